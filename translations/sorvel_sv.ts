<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ogiltigt argument vid kodning av datum</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>början av månaden</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>slutet av månaden</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>början av veckan</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>slutet av veckan</translation>
    </message>
    <message>
        <source>today</source>
        <translation>i dag</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>inte tillgänglig</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markerad</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Vecka %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>slutet av kalendern</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>början av kalendern</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Senaste datum som kan väljas</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Tidigaste datum som kan väljas</translation>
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
        <translation>Gå till datum</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Inte ett datum; skriv det som 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Utanför kalendern: år 1 till 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Utanför de dagar som kan väljas</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 är inte tillgänglig: välj en annan dag</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>I dag ligger utanför de dagar som kan väljas</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Gå tillbaka 1 månad</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Månad</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Gå tillbaka 1 dag</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Gå framåt 1 dag</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Gå framåt 1 månad</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Månad ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Gå tillbaka 1 år</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ År</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Gå till i dag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Gå framåt 1 år</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>År ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Godkänn detta datum</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Avbryt val av datum</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Föregående månad</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nästa månad</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Föregående år</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nästa år</translation>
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
        <translation>fönstrets titel (standard ”Välj ett datum”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>uppmaningen ovanför kalendern; \n och \t expanderas,
och &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; återges</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>dagen som kalendern öppnas på (standard i dag)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>månaden, 1 till 12 (standard denna månad)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>året, 1 till 9999 (standard detta år)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>hur datumet skrivs ut, enligt reglerna för strftime
(standard %x, språkinställningens datum; %F för
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalenderns språk och sätt att skriva datum (de_DE,
ar_EG, ...; standard språkinställningen i LC_ALL,
LC_TIME eller LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>veckans första kolumn: monday till sunday, eller 1 till
7 (standard språkinställningens)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>rubriken visar dag, månad, år (endast utan
språkinställning)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>att skriva i kalendern öppnar inget datumfält</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>den tidigaste dag som kan väljas, till exempel
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>den senaste dag som kan väljas, till exempel 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>veckodagar som inte kan väljas, till exempel 6,7 (talen
för %u: 1 måndag till 7 söndag) eller saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>markerar en dag, med anteckningen som dagens inforuta;
kan upprepas</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>en kolumn med veckonummer enligt ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>dagens datum inringat, oavsett vilken dag som är vald</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>fönstrets bredd, minst dialogrutans egen</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>fönstrets höjd, minst dialogrutans egen</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>efter N sekunder, skriv ut det visade datumet och
avsluta med 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>godkänn-knappens text, bredvid bocken</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>avbryt-knappens text, bredvid krysset</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ytterligare en knapp: skriver ut sin text, slutstatus 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>fönstret (ett X-id) som dialogrutan hör till</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>X-skärmen som ska användas</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programmets namn för fönsterhanteraren</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>godtas för skript skrivna för zenity, och ignoreras</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>skriv ut denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>skriv ut versionen och avsluta</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>ett datum valdes och skrevs ut</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>avbrutet, eller den extra knappen trycktes (dess text
skrivs ut)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>felaktig användning, ingen skärm, eller datumet kunde
inte skrivas</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>anslutningen till skärmen förlorades medan dialogrutan
var öppen</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>tiden tog slut; det visade datumet skrivs ut</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Användning: sorvel-pick [FLAGGA...]
Visar en kalender och skriver ut det valda datumet.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Varje flagga tar också sitt värde som nästa argument (--day 23); ord som inte
är flaggor ignoreras. Ett datum som inte finns öppnar på i dag.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Slutstatus:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Välj ett datum</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>kalendern som visas: gregorian, persian, islamic-civil eller thai
(standard är den vars år datumformatet skriver ut)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>dialogens utseende: desktop (standard), i skrivbordets
typsnitt och stil, eller designed, så som den formgavs</translation>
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
        <translation>_Stäng</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ja</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nej</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Verkställ</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>A_vsluta</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Spara</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>Skriv _ut</translation>
    </message>
</context>
</TS>
