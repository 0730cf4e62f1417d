<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ugyldig argument ved koding av dato</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>starten av måneden</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>slutten av måneden</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>starten av uka</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>slutten av uka</translation>
    </message>
    <message>
        <source>today</source>
        <translation>i dag</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>ikke tilgjengelig</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>merket</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Uke %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>slutten av kalenderen</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>starten av kalenderen</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Seneste dato som kan velges</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Tidligste dato som kan velges</translation>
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
        <translation>Gå til dato</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Ikke en dato; skriv den som 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Utenfor kalenderen: år 1 til 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Utenfor dagene som kan velges</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 er ikke tilgjengelig: velg en annen dag</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>I dag ligger utenfor dagene som kan velges</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Gå 1 måned tilbake</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Måned</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Gå 1 dag tilbake</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Gå 1 dag fram</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Gå 1 måned fram</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Måned ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Gå 1 år tilbake</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ År</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Gå til i dag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Gå 1 år fram</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>År ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Godta denne datoen</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Avbryt valg av dato</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Neste måned</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Forrige år</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Neste år</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>vinduets tittel (standard «Velg en dato»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>ledeteksten over kalenderen; \n og \t utvides,
og &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; vises</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>dagen kalenderen åpner på (standard i dag)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>måneden, 1 til 12 (standard denne måneden)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>året, 1 til 9999 (standard i år)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>hvordan datoen skrives ut, etter reglene til strftime
(standard %x, datoen til språkinnstillingen; %F for
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalenderens språk og måte å skrive datoer på (de_DE,
ar_EG, ...; standard språkinnstillingen i LC_ALL,
LC_TIME eller LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>ukas første kolonne: monday til sunday, eller 1 til 7
(standard språkinnstillingens)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>overskriften leses dag, måned, år (bare uten
språkinnstilling)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>å skrive i kalenderen åpner ikke noe datofelt</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>den tidligste dagen som kan velges, f.eks. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>den seneste dagen som kan velges, f.eks. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>ukedager som ikke kan velges, f.eks. 6,7 (tallene til
%u: 1 mandag til 7 søndag) eller saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>merker en dag, med notatet som dagens verktøytips; kan
gjentas</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>en kolonne med ukenumre etter ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>dagen i dag med ramme rundt, uansett hvilken dag som er
valgt</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>vinduets bredde, minst dialogvinduets egen</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>vinduets høyde, minst dialogvinduets egen</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>etter N sekunder, skriv ut datoen som vises og avslutt
med 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>teksten på godta-knappen, ved siden av haken</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>teksten på avbryt-knappen, ved siden av krysset</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>én knapp til: skriver ut teksten sin, avslutningsstatus
1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>vinduet (en X-id) dialogvinduet hører til</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>X-skjermen som skal brukes</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programmets navn for vindusbehandleren</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>godtas for skript skrevet for zenity, og ignoreres</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>skriv ut denne hjelpen og avslutt</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>skriv ut versjonen og avslutt</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>en dato ble valgt og skrevet ut</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>avbrutt, eller ekstraknappen ble trykket (teksten dens
skrives ut)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>feil bruk, ingen skjerm, eller datoen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>forbindelsen til skjermen ble brutt mens dialogvinduet
var åpent</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>tiden gikk ut; datoen som vises, skrives ut</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Bruk: sorvel-pick [VALG...]
Viser en kalender og skriver ut datoen som velges.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Hvert valg tar også verdien sin som neste argument (--day 23); ord som ikke er
valg, ignoreres. En dato som ikke finnes, åpner på i dag.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Avslutningsstatus:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Velg en dato</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>kalenderen som vises: gregorian, persian, islamic-civil eller thai
(standard er den som datoformatet skriver årstallene til)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>dialogens utseende: desktop (standard), i skrivebordets
skrift og stil, eller designed, slik den ble utformet</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Avbryt</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Lukk</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ja</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nei</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Bruk</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Avslutt</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Lagre</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Skriv ut</translation>
    </message>
</context>
</TS>
