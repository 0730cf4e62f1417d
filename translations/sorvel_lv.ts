<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Nederīgs arguments, kodējot datumu</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>mēneša sākums</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>mēneša beigas</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>nedēļas sākums</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>nedēļas beigas</translation>
    </message>
    <message>
        <source>today</source>
        <translation>šodien</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nav pieejams</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>atzīmēts</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1. nedēļa</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>kalendāra beigas</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>kalendāra sākums</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Vēlākais datums, ko var izvēlēties</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Agrākais datums, ko var izvēlēties</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>Iet uz datumu</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Tas nav datums; ievadiet to kā 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Ārpus kalendāra: gadi no 1 līdz 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Ārpus dienām, ko var izvēlēties</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: šī diena nav pieejama, izvēlieties citu</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Šodiena ir ārpus dienām, ko var izvēlēties</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 mēnesi atpakaļ</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mēnesis</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 dienu atpakaļ</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 dienu uz priekšu</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 mēnesi uz priekšu</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mēnesis ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 gadu atpakaļ</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Gads</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Iet uz šodienu</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šodien</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 gadu uz priekšu</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Gads ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Pieņemt šo datumu</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Atcelt datuma izvēli</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Iepriekšējais mēnesis</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nākamais mēnesis</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Iepriekšējais gads</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nākamais gads</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>loga virsraksts (noklusējums “Izvēlieties datumu”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>uzvedne virs kalendāra; \n un \t tiek izvērsti, bet &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; attēloti</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>diena, kurā kalendārs atveras (noklusējums šodiena)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>mēnesis, no 1 līdz 12 (noklusējums šis mēnesis)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>gads, no 1 līdz 9999 (noklusējums šis gads)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>kā datums tiek izvadīts, pēc strftime noteikumiem
(noklusējums %x, lokāles datums; %F – 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalendāra valoda un datumu rakstības veids (de_DE,
ar_EG, ...; noklusējums lokāle no LC_ALL, LC_TIME vai
LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>nedēļas pirmā kolonna: no monday līdz sunday vai no 1
līdz 7 (noklusējums pēc lokāles)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>virsraksts secībā diena, mēnesis, gads (tikai bez
lokāles)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>rakstīšana kalendārā neatver datuma lauku</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>agrākā diena, ko var izvēlēties, piem., 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>vēlākā diena, ko var izvēlēties, piem., 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>nedēļas dienas, ko nevar izvēlēties, piem., 6,7 (%u
skaitļi: 1 pirmdiena līdz 7 svētdiena) vai
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>atzīmē dienu, piezīme kļūst par dienas rīka padomu; var
atkārtot</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>kolonna ar nedēļu numuriem pēc ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>šodiena apvilkta ar rāmi, lai kura diena būtu izvēlēta</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>loga platums, vismaz dialoga paša platums</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>loga augstums, vismaz dialoga paša augstums</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>pēc N sekundēm izvadīt parādīto datumu un beigt ar 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>pieņemšanas pogas teksts, blakus ķeksītim</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>atcelšanas pogas teksts, blakus krustiņam</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>vēl viena poga: izvada savu tekstu, izejas statuss 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>logs (X identifikators), kuram dialogs pieder</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>izmantojamais X displejs</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programmas nosaukums logu pārvaldniekam</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>pieņemts skriptiem, kas rakstīti zenity, un ignorēts</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>izvadīt šo palīdzību un beigt</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>izvadīt versiju un beigt</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>datums izvēlēts un izvadīts</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>atcelts vai nospiesta papildu poga (tiek izvadīts tās
teksts)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>nepareiza lietošana, nav displeja vai datumu neizdevās
ierakstīt</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>savienojums ar displeju pārtrūka, kamēr dialogs bija
atvērts</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>laiks beidzies; tiek izvadīts parādītais datums</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Lietošana: sorvel-pick [OPCIJA...]
Parāda kalendāru un izvada izvēlēto datumu.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Katra opcija savu vērtību pieņem arī kā nākamo argumentu (--day 23); vārdi, kas
nav opcijas, tiek ignorēti. Neesošs datums atver šodienu.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Izejas statuss:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Izvēlieties datumu</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>rādītais kalendārs: gregorian, persian, islamic-civil vai thai
(noklusējums – tas, kura gadus izvada datuma formāts)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>dialoga izskats: desktop (noklusējums), darbvirsmas fontā
un stilā, vai designed, kā tas tika izstrādāts</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Labi</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Atcelt</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Aizvērt</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Jā</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nē</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Pielietot</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Iziet</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Saglabāt</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Drukāt</translation>
    </message>
</context>
</TS>
