<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Neispravan argument pri kodiranju datuma</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>početak mjeseca</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>kraj mjeseca</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>početak tjedna</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>kraj tjedna</translation>
    </message>
    <message>
        <source>today</source>
        <translation>danas</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nedostupno</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>označeno</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Tjedan %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>kraj kalendara</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>početak kalendara</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Najkasniji datum koji se može odabrati</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Najraniji datum koji se može odabrati</translation>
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
        <translation>Idi na datum</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Nije datum; upišite ga kao 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Izvan kalendara: godine od 1 do 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Izvan dana koji se mogu odabrati</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: ovaj dan nije dostupan, odaberite drugi</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Današnji dan je izvan dana koji se mogu odabrati</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 mjesec unatrag</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mjesec</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 dan unatrag</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 dan naprijed</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 mjesec naprijed</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mjesec ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 godina unatrag</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Godina</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Idi na danas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 godina naprijed</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Godina ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Prihvati ovaj datum</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Odustani od odabira datuma</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Prethodni mjesec</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sljedeći mjesec</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Prethodna godina</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Sljedeća godina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>naslov prozora (zadano „Odaberite datum“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>upit iznad kalendara; \n i \t se proširuju, a &lt;b&gt;, &lt;i&gt;,
&lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; se iscrtavaju</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>dan na kojem se kalendar otvara (zadano današnji)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>mjesec, od 1 do 12 (zadano ovaj mjesec)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>godina, od 1 do 9999 (zadano ova godina)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>kako se datum ispisuje, po pravilima strftime (zadano
%x, datum jezične postavke; %F za 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>jezik kalendara i način pisanja datuma (de_DE, ar_EG,
...; zadano jezična postavka iz LC_ALL, LC_TIME ili
LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>prvi stupac tjedna: od monday do sunday, ili od 1 do 7
(zadano prema jezičnoj postavci)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>zaglavlje redom dan, mjesec, godina (samo bez jezične
postavke)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>tipkanje u kalendar ne otvara polje za datum</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>najraniji dan koji se može odabrati, npr. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>najkasniji dan koji se može odabrati, npr. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>dani u tjednu koji se ne mogu odabrati, npr. 6,7
(brojevi za %u: 1 ponedjeljak do 7 nedjelja) ili
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>označava dan, bilješka je njegov opis alata; može se
ponavljati</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>stupac s brojevima tjedana po ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>današnji dan uokviren, koji god dan bio odabran</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>širina prozora, najmanje ona dijaloga</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>visina prozora, najmanje ona dijaloga</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>nakon N sekundi ispiši prikazani datum i završi s 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>tekst gumba za prihvaćanje, pokraj kvačice</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>tekst gumba za odustajanje, pokraj križića</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>još jedan gumb: ispisuje svoj tekst, izlazni status 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>prozor (X identifikator) kojem dijalog pripada</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>X zaslon koji treba koristiti</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>ime programa za upravitelja prozora</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>prihvaćaju se radi skripti pisanih za zenity i
zanemaruju se</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>ispiši ovu pomoć i završi</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>ispiši inačicu i završi</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>datum je odabran i ispisan</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>odustalo se ili je pritisnut dodatni gumb (ispisuje se
njegov tekst)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>pogrešna upotreba, nema zaslona ili se datum nije mogao
zapisati</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>veza sa zaslonom prekinuta je dok je dijalog bio otvoren</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>vrijeme je isteklo; ispisuje se prikazani datum</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Upotreba: sorvel-pick [MOGUĆNOST…]
Prikazuje kalendar i ispisuje odabrani datum.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Svaka mogućnost prima svoju vrijednost i kao sljedeći argument (--day 23);
riječi koje nisu mogućnosti zanemaruju se. Datum koji ne postoji otvara
kalendar na današnjem danu.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Izlazni status:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Odaberite datum</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>prikazani kalendar: gregorian, persian, islamic-civil ili thai
(zadano: onaj čije godine ispisuje format datuma)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>izgled dijaloga: desktop (zadano), u fontu i stilu
radne površine, ili designed, kako je dizajniran</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_U redu</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Odustani</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Zatvori</translation>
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
        <translation>_Primijeni</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Završi</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Spremi</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Ispiši</translation>
    </message>
</context>
</TS>
