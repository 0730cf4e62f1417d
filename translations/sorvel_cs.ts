<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Neplatný argument při kódování data</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>začátek měsíce</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>konec měsíce</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>začátek týdne</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>konec týdne</translation>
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
        <translation>označeno</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Týden %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>konec kalendáře</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>začátek kalendáře</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Nejpozdější datum, které lze vybrat</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Nejdřívější datum, které lze vybrat</translation>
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
        <translation>Přejít na datum</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Toto není datum; zadejte jej jako 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Mimo kalendář: roky 1 až 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Mimo dny, které lze vybrat</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: tento den není dostupný, vyberte jiný</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Dnešek je mimo dny, které lze vybrat</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Zpět o 1 měsíc</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Měsíc</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Zpět o 1 den</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Vpřed o 1 den</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Vpřed o 1 měsíc</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Měsíc ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Zpět o 1 rok</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Rok</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Přejít na dnešek</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Vpřed o 1 rok</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Rok ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Přijmout toto datum</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Zrušit výběr data</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Následující měsíc</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Předchozí rok</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Následující rok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>titulek okna (výchozí „Vyberte datum“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>výzva nad kalendářem; \n a \t se rozvinou,
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; se vykreslí</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>den, na kterém se kalendář otevře (výchozí dnešek)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>měsíc, 1 až 12 (výchozí tento měsíc)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>rok, 1 až 9999 (výchozí tento rok)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>jak se datum vypíše, podle pravidel strftime (výchozí
%x, datum národního prostředí; %F pro 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>jazyk kalendáře a způsob zápisu dat (de_DE, ar_EG, ...;
výchozí národní prostředí z LC_ALL, LC_TIME nebo LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>první sloupec týdne: monday až sunday, nebo 1 až 7
(výchozí podle národního prostředí)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>záhlaví v pořadí den, měsíc, rok (jen bez národního
prostředí)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>psaní do kalendáře neotevře pole pro datum</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>nejdřívější den, který lze vybrat, např. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>nejpozdější den, který lze vybrat, např. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>dny v týdnu, které nelze vybrat, např. 6,7 (čísla %u: 1
pondělí až 7 neděle) nebo saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>označí den, poznámka je jeho bublinová nápověda; lze
opakovat</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>sloupec čísel týdnů podle ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>dnešní den orámovaný, ať je vybrán kterýkoli den</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>šířka okna, nejméně šířka dialogového okna</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>výška okna, nejméně výška dialogového okna</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>po N sekundách vypsat zobrazené datum a skončit s kódem
5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>text tlačítka pro přijetí, vedle zaškrtnutí</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>text tlačítka pro zrušení, vedle křížku</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>další tlačítko: vypíše svůj text, návratový kód 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>okno (identifikátor X), ke kterému dialogové okno patří</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>displej X, který se má použít</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>název programu pro správce oken</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>přijímá se kvůli skriptům psaným pro zenity a ignoruje
se</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>vypsat tuto nápovědu a skončit</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>vypsat verzi a skončit</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>datum bylo vybráno a vypsáno</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>zrušeno, nebo stisknuto další tlačítko (vypíše se jeho
text)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>chybné použití, žádný displej, nebo datum nešlo zapsat</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>spojení s displejem se ztratilo, když bylo dialogové
okno otevřené</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>čas vypršel; vypíše se zobrazené datum</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Použití: sorvel-pick [VOLBA…]
Zobrazí kalendář a vypíše vybrané datum.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Každá volba přijímá svou hodnotu také jako další argument (--day 23); slova,
která nejsou volbami, se ignorují. Datum, které neexistuje, otevře dnešek.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Návratové kódy:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Vyberte datum</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>zobrazený kalendář: gregorian, persian, islamic-civil nebo thai
(výchozí je ten, jehož roky vypisuje formát data)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>vzhled dialogu: desktop (výchozí), v písmu a stylu
pracovního prostředí, nebo designed, jak byl navržen</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Zrušit</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Zavřít</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ano</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ne</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Použít</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>U_končit</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Uložit</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Tisk</translation>
    </message>
</context>
</TS>
