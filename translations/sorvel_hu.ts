<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Érvénytelen argumentum a dátum kódolásakor</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>hónap eleje</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>hónap vége</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>hét eleje</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>hét vége</translation>
    </message>
    <message>
        <source>today</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nem választható</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>megjelölt</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>%1. hét</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>naptár vége</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>naptár eleje</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>A legkésőbbi választható dátum</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>A legkorábbi választható dátum</translation>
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
        <translation>Ugrás dátumra</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Nem dátum; írja be így: 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>A naptáron kívül: 1 és 9999 közötti évek</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>A választható napokon kívül</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 nem választható: válasszon másik napot</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>A mai nap a választható napokon kívül esik</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Vissza 1 hónappal</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Hónap</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Vissza 1 nappal</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Előre 1 nappal</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Előre 1 hónappal</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Hónap ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Vissza 1 évvel</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Év</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ugrás a mai napra</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Előre 1 évvel</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Év ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>A dátum elfogadása</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>A dátumválasztás megszakítása</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Előző hónap</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Következő hónap</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Előző év</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Következő év</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>az ablak címe (alapértelmezés: „Válasszon dátumot”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>a naptár feletti szöveg; a \n és \t kifejtésre kerül,
a &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; megjelenik</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>a nap, amelyen a naptár megnyílik (alapértelmezés: ma)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>a hónap, 1 és 12 között (alapértelmezés: az aktuális)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>az év, 1 és 9999 között (alapértelmezés: az aktuális)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>a dátum kiírásának módja a strftime szabályai szerint
(alapértelmezés: %x, a területi beállítás dátuma; %F a
2026-12-22 alakhoz)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>a naptár nyelve és dátumírási módja (de_DE, ar_EG, ...;
alapértelmezés: az LC_ALL, LC_TIME vagy LANG területi
beállítása)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>a hét első oszlopa: monday–sunday, vagy 1–7
(alapértelmezés: a területi beállításé)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>a fejléc sorrendje nap, hónap, év (csak területi
beállítás nélkül)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>a naptárba gépelés nem nyit dátummezőt</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>a legkorábbi választható nap, például 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>a legkésőbbi választható nap, például 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>a hét nem választható napjai, például 6,7 (a %u számai:
1 hétfő – 7 vasárnap) vagy saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>megjelöl egy napot, a megjegyzés a nap buboréksúgója;
ismételhető</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>egy oszlop ISO 8601 szerinti hétszámokkal</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>a mai nap bekeretezve, bármelyik nap is van kiválasztva</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>az ablak szélessége, legalább a párbeszédablaké</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>az ablak magassága, legalább a párbeszédablaké</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N másodperc után kiírja a megjelenített dátumot, és
5-tel kilép</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>az elfogadás gomb szövege, a pipa mellett</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>a mégse gomb szövege, a kereszt mellett</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>még egy gomb: kiírja a szövegét, kilépési állapot 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>az ablak (X-azonosító), amelyhez a párbeszédablak
tartozik</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>a használandó X-megjelenítő</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>a program neve az ablakkezelő számára</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>a zenityhez írt parancsfájlok kedvéért elfogadva, és
figyelmen kívül hagyva</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>kiírja ezt a súgót, és kilép</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>kiírja a verziót, és kilép</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>egy dátumot választottak és kiírtak</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>megszakítva, vagy a további gombot nyomták meg (a
szövege kiírásra kerül)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>hibás használat, nincs megjelenítő, vagy a dátum nem
írható ki</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>a megjelenítővel megszakadt a kapcsolat, amíg a
párbeszédablak nyitva volt</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>lejárt az idő; a megjelenített dátum kiírásra kerül</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Használat: sorvel-pick [KAPCSOLÓ…]
Naptárt jelenít meg, és kiírja a választott dátumot.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Minden kapcsoló a következő argumentumként is átveheti az értékét (--day 23); a
nem kapcsoló szavakat a program figyelmen kívül hagyja. Nem létező dátum esetén
a naptár a mai napon nyílik meg.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Kilépési állapot:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Válasszon dátumot</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>a megjelenített naptár: gregorian, persian, islamic-civil vagy thai
(alapértelmezés: amelynek éveit a dátumformátum kiírja)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>a párbeszédablak megjelenése: desktop (alapértelmezés), az asztal
betűkészletével és stílusával, vagy designed, ahogy tervezték</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Mégse</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Bezárás</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Igen</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nem</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Alkalmaz</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Kilépés</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Mentés</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Nyomtatás</translation>
    </message>
</context>
</TS>
