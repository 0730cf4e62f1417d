<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Neveljaven argument pri kodiranju datuma</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>začetek meseca</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>konec meseca</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>začetek tedna</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>konec tedna</translation>
    </message>
    <message>
        <source>today</source>
        <translation>danes</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>ni na voljo</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>označeno</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Teden %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>konec koledarja</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>začetek koledarja</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Najpoznejši datum, ki ga je mogoče izbrati</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Najzgodnejši datum, ki ga je mogoče izbrati</translation>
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
        <translation>Pojdi na datum</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>To ni datum; vnesite ga kot 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Zunaj koledarja: leta od 1 do 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Zunaj dni, ki jih je mogoče izbrati</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: ta dan ni na voljo, izberite drugega</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Današnji dan je zunaj dni, ki jih je mogoče izbrati</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 mesec nazaj</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mesec</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 dan nazaj</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 dan naprej</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 mesec naprej</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mesec ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 leto nazaj</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Leto</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Pojdi na danes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 leto naprej</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Leto ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Sprejmi ta datum</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Prekliči izbiro datuma</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Prejšnji mesec</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Naslednji mesec</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Prejšnje leto</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Naslednje leto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>naslov okna (privzeto »Izberite datum«)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>poziv nad koledarjem; \n in \t se razširita, &lt;b&gt;, &lt;i&gt;,
&lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; pa se izrišejo</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>dan, na katerem se koledar odpre (privzeto danes)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>mesec, od 1 do 12 (privzeto ta mesec)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>leto, od 1 do 9999 (privzeto to leto)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>kako se datum izpiše, po pravilih strftime (privzeto %x,
datum jezikovne nastavitve; %F za 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>jezik koledarja in način pisanja datumov (de_DE, ar_EG,
...; privzeto jezikovna nastavitev iz LC_ALL, LC_TIME
ali LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>prvi stolpec tedna: od monday do sunday ali od 1 do 7
(privzeto po jezikovni nastavitvi)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>glava v zaporedju dan, mesec, leto (samo brez jezikovne
nastavitve)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>tipkanje v koledar ne odpre polja za datum</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>najzgodnejši dan, ki ga je mogoče izbrati, npr.
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>najpoznejši dan, ki ga je mogoče izbrati, npr.
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>dnevi v tednu, ki jih ni mogoče izbrati, npr. 6,7
(številke za %u: 1 ponedeljek do 7 nedelja) ali
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>označi dan, opomba je njegov namig; lahko se ponovi</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>stolpec s številkami tednov po ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>današnji dan obrobljen, ne glede na izbrani dan</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>širina okna, vsaj širina pogovornega okna</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>višina okna, vsaj višina pogovornega okna</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>po N sekundah izpiši prikazani datum in končaj s 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>besedilo gumba za sprejem, poleg kljukice</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>besedilo gumba za preklic, poleg križca</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>še en gumb: izpiše svoje besedilo, izhodno stanje 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>okno (X-ID), ki mu pogovorno okno pripada</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>zaslon X, ki naj se uporabi</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>ime programa za upravljalnik oken</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>sprejeto zaradi skriptov, napisanih za zenity, in
prezrto</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>izpiši to pomoč in končaj</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>izpiši različico in končaj</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>datum je bil izbran in izpisan</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>preklicano ali pritisnjen dodatni gumb (njegovo besedilo
se izpiše)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>napačna uporaba, ni zaslona ali datuma ni bilo mogoče
zapisati</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>povezava z zaslonom je bila prekinjena, ko je bilo
pogovorno okno odprto</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>čas je potekel; izpiše se prikazani datum</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Uporaba: sorvel-pick [MOŽNOST …]
Prikaže koledar in izpiše izbrani datum.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Vsaka možnost sprejme svojo vrednost tudi kot naslednji argument (--day 23);
besede, ki niso možnosti, so prezrte. Datum, ki ne obstaja, odpre koledar na
današnjem dnevu.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Izhodno stanje:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Izberite datum</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>prikazani koledar: gregorian, persian, islamic-civil ali thai
(privzeto tisti, katerega leta izpiše oblika datuma)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>videz pogovornega okna: desktop (privzeto), v pisavi in slogu
namizja, ali designed, kot je bilo oblikovano</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_V redu</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Prekliči</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Zapri</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Da</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ne</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Uveljavi</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Končaj</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Shrani</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Natisni</translation>
    </message>
</context>
</TS>
