<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Neplatný argument pri kódovaní dátumu</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>začiatok mesiaca</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>koniec mesiaca</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>začiatok týždňa</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>koniec týždňa</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dnes</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nedostupné</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>označené</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Týždeň %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>koniec kalendára</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>začiatok kalendára</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Najneskorší dátum, ktorý možno vybrať</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Najskorší dátum, ktorý možno vybrať</translation>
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
        <translation>Prejsť na dátum</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Toto nie je dátum; zadajte ho ako 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Mimo kalendára: roky 1 až 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Mimo dní, ktoré možno vybrať</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: tento deň nie je dostupný, vyberte iný</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Dnešok je mimo dní, ktoré možno vybrať</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Späť o 1 mesiac</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mesiac</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Späť o 1 deň</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Dopredu o 1 deň</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Dopredu o 1 mesiac</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mesiac ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Späť o 1 rok</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Rok</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Prejsť na dnešok</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Dopredu o 1 rok</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Rok ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Prijať tento dátum</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Zrušiť výber dátumu</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nasledujúci mesiac</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Predchádzajúci rok</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nasledujúci rok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>titulok okna (predvolený „Vyberte dátum“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>výzva nad kalendárom; \n a \t sa rozvinú,
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; sa vykreslia</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>deň, na ktorom sa kalendár otvorí (predvolený dnešok)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>mesiac, 1 až 12 (predvolený tento mesiac)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>rok, 1 až 9999 (predvolený tento rok)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>ako sa dátum vypíše, podľa pravidiel strftime
(predvolený %x, dátum miestneho nastavenia; %F pre
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>jazyk kalendára a spôsob zápisu dátumov (de_DE, ar_EG,
...; predvolené miestne nastavenie z LC_ALL, LC_TIME
alebo LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>prvý stĺpec týždňa: monday až sunday, alebo 1 až 7
(predvolený podľa miestneho nastavenia)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>záhlavie v poradí deň, mesiac, rok (len bez miestneho
nastavenia)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>písanie do kalendára neotvorí pole pre dátum</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>najskorší deň, ktorý možno vybrať, napr. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>najneskorší deň, ktorý možno vybrať, napr. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>dni v týždni, ktoré nemožno vybrať, napr. 6,7 (čísla %u:
1 pondelok až 7 nedeľa) alebo saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>označí deň, poznámka je jeho bublinový tip; možno
opakovať</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>stĺpec čísel týždňov podľa ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>dnešný deň orámovaný, nech je vybraný ktorýkoľvek deň</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>šírka okna, najmenej šírka dialógového okna</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>výška okna, najmenej výška dialógového okna</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>po N sekundách vypísať zobrazený dátum a skončiť s kódom
5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>text tlačidla na prijatie, vedľa značky začiarknutia</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>text tlačidla na zrušenie, vedľa krížika</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ďalšie tlačidlo: vypíše svoj text, návratový kód 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>okno (identifikátor X), ku ktorému dialógové okno patrí</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>displej X, ktorý sa má použiť</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>názov programu pre správcu okien</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>prijíma sa kvôli skriptom písaným pre zenity a ignoruje
sa</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>vypísať tohto pomocníka a skončiť</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>vypísať verziu a skončiť</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>dátum bol vybraný a vypísaný</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>zrušené, alebo stlačené ďalšie tlačidlo (vypíše sa jeho
text)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>chybné použitie, žiadny displej, alebo dátum nebolo
možné zapísať</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>spojenie s displejom sa stratilo, keď bolo dialógové
okno otvorené</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>čas vypršal; vypíše sa zobrazený dátum</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Použitie: sorvel-pick [VOĽBA…]
Zobrazí kalendár a vypíše vybraný dátum.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Každá voľba prijíma svoju hodnotu aj ako ďalší argument (--day 23); slová,
ktoré nie sú voľbami, sa ignorujú. Dátum, ktorý neexistuje, otvorí dnešok.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Návratové kódy:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Vyberte dátum</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>zobrazený kalendár: gregorian, persian, islamic-civil alebo thai
(predvolený je ten, ktorého roky vypisuje formát dátumu)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>vzhľad dialógu: desktop (predvolený), v písme a štýle
pracovného prostredia, alebo designed, ako bol navrhnutý</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Zrušiť</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Zavrieť</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>Án_o</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nie</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Použiť</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Skončiť</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Uložiť</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Tlačiť</translation>
    </message>
</context>
</TS>
