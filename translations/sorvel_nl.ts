<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ongeldig argument bij het coderen van een datum</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Vroegste datum die gekozen kan worden</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Laatste datum die gekozen kan worden</translation>
    </message>
    <message>
        <source>today</source>
        <translation>vandaag</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>niet beschikbaar</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Week %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>begin van de maand</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>einde van de maand</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>begin van de kalender</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>einde van de kalender</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>gemarkeerd</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>begin van de week</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>einde van de week</translation>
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
        <translation>Ga naar datum</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Geen datum; typ bijvoorbeeld 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Buiten de kalender: jaren 1 tot en met 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Buiten de datums die gekozen kunnen worden</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>1 maand terug</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 dag terug</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 dag vooruit</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 maand vooruit</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 jaar terug</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 jaar vooruit</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Naar vandaag</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Deze datum bevestigen</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Datumkeuze annuleren</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Maand</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Maand ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Jaar</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Jaar ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 is niet beschikbaar: kies een andere dag</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Vandaag valt buiten de datums die gekozen kunnen worden</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorig jaar</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Volgend jaar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Kies een datum</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Gebruik: sorvel-pick [OPTIE...]
Toont een kalender en geeft de gekozen datum uit.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>de titel van het venster (standaard “Kies een datum”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>de tekst boven de kalender; \n en \t worden vervangen,
en &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; weergegeven</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>de dag waarop de kalender opent (standaard vandaag)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>de maand, 1 tot en met 12 (standaard deze maand)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>het jaar, 1 tot en met 9999 (standaard dit jaar)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>hoe de datum wordt uitgevoerd, volgens strftime
(standaard %x, de datum van de locale; %F voor
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>de taal van de kalender en de schrijfwijze van data
(de_DE, ar_EG, ...; standaard de locale van LC_ALL,
LC_TIME of LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>de getoonde kalender: gregorian, persian, islamic-civil of thai
(standaard die waarvan de datumnotatie de jaren schrijft)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>de eerste kolom van de week: monday tot en met sunday,
of 1 tot en met 7 (standaard die van de locale)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>de kop in de volgorde dag, maand, jaar (alleen zonder locale)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>typen in de kalender opent geen datumveld</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>de breedte van het venster, minstens die van de dialoog</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>de hoogte van het venster, minstens die van de dialoog</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>na N seconden de getoonde datum uitvoeren en afsluiten
met status 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>de tekst van de bevestigingsknop, naast het vinkje</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>de tekst van de annuleerknop, naast het kruisje</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>nog een knop: geeft de tekst ervan uit, afsluitstatus 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>het venster (een X-id) waar de dialoog bij hoort en
boven blijft</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>het te gebruiken X-display</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>de naam van het programma voor de vensterbeheerder</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>geaccepteerd, voor scripts geschreven voor zenity, en
genegeerd</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Elke optie accepteert haar waarde ook als volgend argument (--day 23); woorden die
geen optie zijn, worden genegeerd. Bij een datum die niet bestaat, opent de
kalender op vandaag.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Afsluitstatus:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>er is een datum gekozen en uitgevoerd</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>geannuleerd, of de extra knop ingedrukt (de tekst ervan uitgevoerd)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>verkeerd gebruik, geen display, of de datum kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>de verbinding met het display viel weg terwijl de dialoog open was</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>de tijd is verstreken; de getoonde datum wordt uitgevoerd</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>de vroegste dag die gekozen kan worden, bijv. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>de laatste dag die gekozen kan worden, bijv. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>weekdagen die niet gekozen kunnen worden, bijv. 6,7
(nummers van %u: 1 maandag t/m 7 zondag) of
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>markeert een dag, met de notitie als tooltip;
herhaalbaar</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>een kolom met weeknummers volgens ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>de dag van vandaag omlijnd, welke dag ook gekozen is</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>het uiterlijk: desktop (standaard), in lettertype en stijl
van het bureaublad, of designed, zoals ontworpen</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Annuleren</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Sluiten</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ja</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nee</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Toepassen</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Afsluiten</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>Op_slaan</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>Af_drukken</translation>
    </message>
</context>
</TS>
