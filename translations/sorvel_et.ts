<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Vigane argument kuupäeva kodeerimisel</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>kuu algus</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>kuu lõpp</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>nädala algus</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>nädala lõpp</translation>
    </message>
    <message>
        <source>today</source>
        <translation>täna</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>pole saadaval</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>märgitud</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Nädal %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>kalendri lõpp</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>kalendri algus</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Hiliseim kuupäev, mida saab valida</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Varaseim kuupäev, mida saab valida</translation>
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
        <translation>Mine kuupäevale</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>See pole kuupäev; sisesta see kujul 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Kalendrist väljas: aastad 1 kuni 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Väljaspool päevi, mida saab valida</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: see päev pole saadaval, vali mõni muu</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Tänane päev on väljaspool päevi, mida saab valida</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 kuu tagasi</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Kuu</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 päev tagasi</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 päev edasi</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 kuu edasi</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Kuu ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 aasta tagasi</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Aasta</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Mine tänasele päevale</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Täna</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 aasta edasi</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Aasta ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Nõustu selle kuupäevaga</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Loobu kuupäeva valimisest</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Eelmine kuu</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Järgmine kuu</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Eelmine aasta</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Järgmine aasta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sobib</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>akna pealkiri (vaikimisi „Vali kuupäev“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>kalendri kohal olev juhis; \n ja \t laiendatakse, &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; kuvatakse</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>päev, millel kalender avaneb (vaikimisi täna)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>kuu, 1 kuni 12 (vaikimisi käesolev kuu)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>aasta, 1 kuni 9999 (vaikimisi käesolev aasta)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>kuidas kuupäev väljastatakse, strftime reeglite järgi
(vaikimisi %x, lokaadi kuupäev; %F annab 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalendri keel ja kuupäevade kirjutamise viis (de_DE,
ar_EG, ...; vaikimisi LC_ALL, LC_TIME või LANG lokaat)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>nädala esimene veerg: monday kuni sunday või 1 kuni 7
(vaikimisi lokaadi oma)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>päis järjekorras päev, kuu, aasta (ainult ilma
lokaadita)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>kalendrisse trükkimine ei ava kuupäevavälja</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>varaseim päev, mida saab valida, nt 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>hiliseim päev, mida saab valida, nt 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>nädalapäevad, mida ei saa valida, nt 6,7 (%u numbrid: 1
esmaspäev kuni 7 pühapäev) või saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>märgib päeva, märkus on päeva kohtspikker; korratav</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>veerg ISO 8601 nädalanumbritega</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>tänane päev ümbritsetud, ükskõik milline päev on valitud</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>akna laius, vähemalt dialoogi enda oma</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>akna kõrgus, vähemalt dialoogi enda oma</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N sekundi pärast väljasta näidatud kuupäev ja välju
koodiga 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>nõustumisnupu tekst linnukese kõrval</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>loobumisnupu tekst risti kõrval</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>veel üks nupp: väljastab oma teksti, väljumisolek 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>aken (X-i identifikaator), mille juurde dialoog kuulub</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>kasutatav X-ekraan</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programmi nimi aknahalduri jaoks</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>aktsepteeritakse zenity jaoks kirjutatud skriptide
pärast ja eiratakse</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>väljasta see abi ja välju</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>väljasta versioon ja välju</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>kuupäev valiti ja väljastati</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>loobuti või vajutati lisanuppu (selle tekst
väljastatakse)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>vale kasutus, ekraan puudub või kuupäeva ei saanud
kirjutada</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>ühendus ekraaniga katkes, kui dialoog oli avatud</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>aeg sai läbi; näidatud kuupäev väljastatakse</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Kasutus: sorvel-pick [VALIK...]
Näitab kalendrit ja väljastab valitud kuupäeva.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Iga valik võtab oma väärtuse ka järgmise argumendina (--day 23); sõnu, mis pole
valikud, eiratakse. Kuupäev, mida pole olemas, avab tänase päeva.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Väljumisolek:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Vali kuupäev</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>näidatav kalender: gregorian, persian, islamic-civil või thai
(vaikimisi see, mille aastaid kuupäevavorming väljastab)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>dialoogi välimus: desktop (vaikimisi), töölaua fondi
ja stiiliga, või designed, nagu see kujundati</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Sobib</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Loobu</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Sulge</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Jah</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ei</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Rakenda</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Välju</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Salvesta</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Prindi</translation>
    </message>
</context>
</TS>
