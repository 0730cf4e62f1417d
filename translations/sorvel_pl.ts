<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Nieprawidłowy argument przy kodowaniu daty</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Najwcześniejsza data, którą można wybrać</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Najpóźniejsza data, którą można wybrać</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dzisiaj</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>niedostępny</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Tydzień %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>początek miesiąca</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>koniec miesiąca</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>początek kalendarza</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>koniec kalendarza</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>zaznaczony</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>początek tygodnia</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>koniec tygodnia</translation>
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
        <translation>Przejdź do daty</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>To nie jest data; wpisz np. 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Poza kalendarzem: lata od 1 do 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Poza datami, które można wybrać</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>1 miesiąc wstecz</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 dzień wstecz</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 dzień naprzód</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 miesiąc naprzód</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 rok wstecz</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 rok naprzód</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Przejdź do dzisiejszej daty</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Przyjmij tę datę</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Anuluj wybór daty</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Miesiąc</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Miesiąc ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Rok</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Rok ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: ten dzień jest niedostępny, wybierz inny</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Dzisiejsza data jest poza zakresem dat, które można wybrać</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Użycie: sorvel-pick [OPCJA...]
Pokazuje kalendarz i wypisuje wybraną datę.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>tytuł okna (domyślnie „Wybierz datę”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>tekst nad kalendarzem; \n i \t są rozwijane, a znaczniki
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; stosowane</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>dzień, na którym otwiera się kalendarz (domyślnie
dzisiejszy)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>miesiąc, od 1 do 12 (domyślnie bieżący)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>rok, od 1 do 9999 (domyślnie bieżący)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>sposób wypisania daty, według reguł strftime (domyślnie
%x, data według ustawień regionalnych; %F dla
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>język kalendarza i sposób zapisu dat (de_DE, ar_EG, ...;
domyślnie ustawienia regionalne z LC_ALL, LC_TIME lub
LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>wyświetlany kalendarz: gregorian, persian, islamic-civil lub thai
(domyślnie ten, którego lata wypisuje format daty)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>pierwsza kolumna tygodnia: od monday do sunday lub od 1
do 7 (domyślnie według ustawień regionalnych)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>nagłówek w kolejności dzień, miesiąc, rok (tylko bez
ustawień regionalnych)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>pisanie w kalendarzu nie otwiera pola daty</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>szerokość okna, co najmniej taka jak okna dialogowego</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>wysokość okna, co najmniej taka jak okna dialogowego</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>po N sekundach wypisuje pokazaną datę i kończy z kodem 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>tekst przycisku akceptacji, obok znacznika wyboru</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>tekst przycisku anulowania, obok krzyżyka</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>dodatkowy przycisk: wypisuje swój tekst, kod wyjścia 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>okno (identyfikator X), któremu podlega okno dialogowe
i nad którym pozostaje</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>ekran X, którego należy użyć</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>nazwa programu dla menedżera okien</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>przyjmowane (dla skryptów pisanych pod zenity)
i pomijane</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Każda opcja przyjmuje wartość także jako następny argument (--day 23); słowa,
które nie są opcjami, są pomijane. Dla daty, która nie istnieje, kalendarz
otwiera się na dniu dzisiejszym.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Kod wyjścia:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>wybrano i wypisano datę</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>anulowano albo naciśnięto dodatkowy przycisk (wypisano jego tekst)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>błędne użycie, brak ekranu albo nie udało się zapisać daty</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>utracono połączenie z ekranem przy otwartym oknie dialogowym</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>upłynął czas; wypisano pokazaną datę</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>najwcześniejszy dzień do wyboru, np. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>najpóźniejszy dzień do wyboru, np. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>dni tygodnia, których nie można wybrać, np. 6,7 (numery
z %u: 1 poniedziałek do 7 niedziela) lub saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>oznacza dzień, z notatką w podpowiedzi; można powtarzać</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>kolumna numerów tygodni według ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>dzisiejszy dzień w obramowaniu, niezależnie od wybranego
dnia</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>wygląd: desktop (domyślnie), czcionka i styl pulpitu,
lub designed, jak zaprojektowano</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Anuluj</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>Za_mknij</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Tak</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nie</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>Za_stosuj</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>Za_kończ</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Zapisz</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>Wy_drukuj</translation>
    </message>
</context>
</TS>
