<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ugyldigt argument ved kodning af dato</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>starten af måneden</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>slutningen af måneden</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>starten af ugen</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>slutningen af ugen</translation>
    </message>
    <message>
        <source>today</source>
        <translation>i dag</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>ikke tilgængelig</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markeret</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Uge %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>slutningen af kalenderen</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>starten af kalenderen</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Seneste dato, der kan vælges</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Tidligste dato, der kan vælges</translation>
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
        <translation>Uden for kalenderen: år 1 til 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Uden for de dage, der kan vælges</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 er ikke tilgængelig: vælg en anden dag</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>I dag ligger uden for de dage, der kan vælges</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Gå 1 måned tilbage</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Måned</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Gå 1 dag tilbage</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Gå 1 dag frem</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Gå 1 måned frem</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Måned ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Gå 1 år tilbage</translation>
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
        <translation>Gå 1 år frem</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>År ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Godkend denne dato</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Annullér valg af dato</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Næste måned</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Forrige år</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Næste år</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>vinduets titel (standard “Vælg en dato”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>prompten over kalenderen; \n og \t udfoldes,
og &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; vises</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>dagen, kalenderen åbner på (standard i dag)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>måneden, 1 til 12 (standard denne måned)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>året, 1 til 9999 (standard i år)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>hvordan datoen udskrives, efter reglerne for strftime
(standard %x, sprogets dato; %F for 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>kalenderens sprog og måde at skrive datoer på (de_DE,
ar_EG, ...; standard sproget fra LC_ALL, LC_TIME eller
LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>ugens første kolonne: monday til sunday, eller 1 til 7
(standard sprogets)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>overskriften lyder dag, måned, år (kun uden sprog)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>at skrive i kalenderen åbner ikke et datofelt</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>den tidligste dag, der kan vælges, f.eks. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>den seneste dag, der kan vælges, f.eks. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>ugedage, der ikke kan vælges, f.eks. 6,7 (tallene for
%u: 1 mandag til 7 søndag) eller saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>markerer en dag, med noten som dagens værktøjstip; kan
gentages</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>en kolonne med ugenumre efter ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>dagen i dag med ramme om, uanset hvilken dag der er
valgt</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>vinduets bredde, mindst dialogens egen</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>vinduets højde, mindst dialogens egen</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>efter N sekunder, udskriv den viste dato og afslut med 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>godkend-knappens tekst, ved siden af fluebenet</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>annullér-knappens tekst, ved siden af krydset</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>én knap mere: udskriver sin tekst, afslutningsstatus 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>vinduet (et X-id), som dialogen hører til</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>den X-skærm, der skal bruges</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>programmets navn for vindueshåndteringen</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>accepteres af hensyn til scripts skrevet til zenity, og
ignoreres</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>udskriv denne hjælp og afslut</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>udskriv versionen og afslut</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>en dato blev valgt og udskrevet</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>annulleret, eller den ekstra knap blev trykket (dens
tekst udskrives)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>forkert brug, ingen skærm, eller datoen kunne ikke
skrives</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>forbindelsen til skærmen gik tabt, mens dialogen var
åben</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>tiden løb ud; den viste dato udskrives</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Brug: sorvel-pick [TILVALG...]
Viser en kalender og udskriver den valgte dato.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Hvert tilvalg tager også sin værdi som det næste argument (--day 23); ord, der
ikke er tilvalg, ignoreres. En dato, der ikke findes, åbner på i dag.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Afslutningsstatus:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Vælg en dato</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>den viste kalender: gregorian, persian, islamic-civil eller thai
(standard er den, hvis år datoformatet udskriver)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>dialogens udseende: desktop (standard), i skrivebordets
skrifttype og stil, eller designed, som den blev designet</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Annullér</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Luk</translation>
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
        <translation>_Anvend</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Afslut</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Gem</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Udskriv</translation>
    </message>
</context>
</TS>
