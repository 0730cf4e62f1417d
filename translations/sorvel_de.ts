<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument beim Codieren eines Datums</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Frühestes wählbares Datum</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Spätestes wählbares Datum</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>Monatsanfang</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>Monatsende</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>Kalenderanfang</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>Kalenderende</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>Anfang der Woche</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>Ende der Woche</translation>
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
        <translation>Zum Datum springen</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Kein gültiges Datum; Beispiel: 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Außerhalb des Kalenders: Jahre 1 bis 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Außerhalb der wählbaren Tage</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>1 Monat zurück</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 Tag zurück</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 Tag vorwärts</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 Monat vorwärts</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 Jahr zurück</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 Jahr vorwärts</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Zum heutigen Tag</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Dieses Datum übernehmen</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Datumswahl abbrechen</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Monat</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Monat ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Jahr</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Jahr ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 ist nicht verfügbar: Bitte einen anderen Tag wählen</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Heute liegt außerhalb der wählbaren Tage</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Datum auswählen</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Aufruf: sorvel-pick [OPTION...]
Zeigt einen Kalender und gibt das gewählte Datum aus.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>der Titel des Fensters (Vorgabe: „Datum auswählen“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>der Hinweis über dem Kalender; \n und \t werden ersetzt,
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; dargestellt</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>der Tag, mit dem der Kalender öffnet (Vorgabe: heute)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>der Monat, 1 bis 12 (Vorgabe: der aktuelle)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>das Jahr, 1 bis 9999 (Vorgabe: das aktuelle)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>wie das Datum ausgegeben wird, nach den Regeln von
strftime (Vorgabe: %x, das Datum der Locale; %F für
2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>Sprache und Datumsschreibweise des Kalenders (de_DE,
ar_EG, ...; Vorgabe: die Locale aus LC_ALL, LC_TIME
oder LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>der gezeigte Kalender: gregorian, persian, islamic-civil oder thai
(Vorgabe: der, dessen Jahre das Datumsformat ausgibt)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>die erste Spalte der Woche: monday bis sunday oder
1 bis 7 (Vorgabe: die der Locale)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>die Überschrift in der Folge Tag, Monat, Jahr (nur
ohne Locale)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>das Eintippen im Kalender öffnet kein Datumsfeld</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>die Breite des Fensters, mindestens die des Dialogs</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>die Höhe des Fensters, mindestens die des Dialogs</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>nach N Sekunden das gezeigte Datum ausgeben und mit 5
beenden</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>der Text der Annehmen-Schaltfläche neben dem Häkchen</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>der Text der Abbrechen-Schaltfläche neben dem Kreuz</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>eine weitere Schaltfläche: gibt ihren Text aus, Status 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>das Fenster (eine X-Kennung), dem der Dialog zugeordnet
wird und über dem er bleibt</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>das zu verwendende X-Display</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>der Name des Programms für den Fenstermanager</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>für Skripte, die für zenity geschrieben sind, angenommen
und ignoriert</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Jede Option akzeptiert ihren Wert auch als nächstes Argument (--day 23); Wörter,
die keine Option sind, werden ignoriert. Bei einem Datum, das es nicht gibt,
öffnet der Kalender auf dem heutigen Tag.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>ein Datum wurde gewählt und ausgegeben</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>abgebrochen oder weitere Schaltfläche gedrückt (ihr Text wird ausgegeben)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>falscher Aufruf, kein Display oder Datum nicht schreibbar</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>die Verbindung zum Display ging bei offenem Dialog verloren</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>die Zeit ist abgelaufen; das gezeigte Datum wird ausgegeben</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>der früheste wählbare Tag, etwa 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>der späteste wählbare Tag, etwa 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>Wochentage, die nicht gewählt werden können, etwa 6,7
(die Zahlen von %u: 1 Montag bis 7 Sonntag) oder
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>markiert einen Tag, die Notiz als Kurzinfo; wiederholbar</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>eine Spalte mit Kalenderwochen nach ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>der heutige Tag umrandet, welcher Tag auch gewählt ist</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>das Aussehen: desktop (Vorgabe) in Schrift und Stil des
Desktops, oder designed, wie entworfen</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Abbrechen</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Schließen</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Ja</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Nein</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Anwenden</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Beenden</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Speichern</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Drucken</translation>
    </message>
</context>
</TS>
