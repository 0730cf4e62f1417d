<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument nevalid la codificarea datei</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>începutul lunii</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>sfârșitul lunii</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>începutul săptămânii</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>sfârșitul săptămânii</translation>
    </message>
    <message>
        <source>today</source>
        <translation>astăzi</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>indisponibil</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcat</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Săptămâna %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>sfârșitul calendarului</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>începutul calendarului</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Cea mai târzie dată care poate fi aleasă</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Cea mai devreme dată care poate fi aleasă</translation>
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
        <translation>Salt la dată</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Nu este o dată; scrieți-o ca 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>În afara calendarului: anii 1–9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>În afara zilelor care pot fi alese</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: această zi nu este disponibilă, alegeți alta</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Ziua de astăzi este în afara zilelor care pot fi alese</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Înapoi cu 1 lună</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Luna</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Înapoi cu 1 zi</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Înainte cu 1 zi</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Înainte cu 1 lună</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Luna ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Înapoi cu 1 an</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Anul</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Salt la astăzi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Înainte cu 1 an</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Anul ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Acceptă această dată</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Renunță la alegerea datei</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Luna anterioară</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anul anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anul următor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>titlul ferestrei (implicit „Alegeți o dată”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>textul de peste calendar; \n și \t sunt expandate, iar
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; se afișează</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>ziua pe care se deschide calendarul (implicit astăzi)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>luna, de la 1 la 12 (implicit luna curentă)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>anul, de la 1 la 9999 (implicit anul curent)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>cum se scrie data, după regulile strftime (implicit %x,
data din setările regionale; %F pentru 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>limba calendarului și felul de a scrie datele (de_DE,
ar_EG, ...; implicit setările regionale din LC_ALL,
LC_TIME sau LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>prima coloană a săptămânii: de la monday la sunday, sau
de la 1 la 7 (implicit cea din setările regionale)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>titlul în ordinea zi, lună, an (doar fără setări
regionale)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>tastarea în calendar nu deschide niciun câmp pentru dată</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>cea mai devreme zi care poate fi aleasă, de exemplu
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>cea mai târzie zi care poate fi aleasă, de exemplu
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>zilele săptămânii care nu pot fi alese, de exemplu 6,7
(numerele lui %u: 1 luni – 7 duminică) sau
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>marchează o zi, nota fiind indiciul zilei; se poate
repeta</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>o coloană cu numerele săptămânilor după ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>ziua de astăzi încadrată, oricare zi ar fi aleasă</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>lățimea ferestrei, cel puțin cea a dialogului</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>înălțimea ferestrei, cel puțin cea a dialogului</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>după N secunde, scrie data afișată și ieși cu 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>textul butonului de acceptare, lângă bifă</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>textul butonului de renunțare, lângă cruce</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>încă un buton: își scrie textul, starea de ieșire 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>fereastra (un id X) căreia îi aparține dialogul</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>ecranul X folosit</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>numele programului pentru managerul de ferestre</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>acceptate, pentru scripturile scrise pentru zenity, și
ignorate</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>scrie acest ajutor și ieși</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>scrie versiunea și ieși</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>o dată a fost aleasă și scrisă</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>s-a renunțat, sau s-a apăsat butonul suplimentar (textul
lui este scris)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>utilizare greșită, niciun ecran, sau data nu a putut fi
scrisă</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>legătura cu ecranul s-a pierdut cât dialogul era deschis</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>timpul a expirat; data afișată este scrisă</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Utilizare: sorvel-pick [OPȚIUNE...]
Afișează un calendar și tipărește data aleasă.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Fiecare opțiune își primește valoarea și ca argument următor (--day 23);
cuvintele care nu sunt opțiuni sunt ignorate. O dată care nu există deschide
calendarul pe ziua de astăzi.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Stare de ieșire:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Alegeți o dată</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>calendarul afișat: gregorian, persian, islamic-civil sau thai
(implicit, cel ai cărui ani îi scrie formatul datei)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>aspectul dialogului: desktop (implicit), cu fontul și stilul
biroului, sau designed, așa cum a fost proiectat</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Anulează</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Închide</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Da</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nu</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Aplică</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Ieșire</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Salvează</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Tipărește</translation>
    </message>
</context>
</TS>
