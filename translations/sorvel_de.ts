<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>1 Tag vor</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 Monat vor</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 Jahr zurück</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 Jahr vor</translation>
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
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument beim Codieren eines Datums</translation>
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
Shows a calendar and prints the date picked.

  --title=TEXT          the window's title (default "Select a date")
  --text=TEXT           the prompt above the calendar; \n and \t are expanded, and
                        &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn
  --day=D               the day the calendar opens on (default today's)
  --month=M             the month, 1 to 12 (default this month)
  --year=Y              the year, 1 to 9999 (default this year)
  --date-format=FORMAT  how the date is printed, by strftime's rules (default %x,
                        the locale's date; %F for 2026-12-22)
  --locale=NAME         the calendar's language and way of writing dates (de_DE,
                        ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)
  --first-weekday=DAY   the first column of the week: monday to sunday, or 1 to 7
                        (default the locale's)
  --day-first           the heading reads day, month, year (no locale only)
  --width=W, --height=H the window's size, at least the dialog's own
  --timeout=N           after N seconds, print the date shown and exit with 5
  --ok-label=TEXT       the accept button's text, beside its check mark
  --cancel-label=TEXT   the cancel button's text, beside its cross
  --extra-button=TEXT   one more button: prints its text, exit status 1
  --display=DISPLAY     the X display to use
  --name=NAME           the program's name for the window manager
  --calendar, --modal, --window-icon=FILE, --attach=WINDOW, --class=CLASS,
  --gtk-module=MODULES, --g-fatal-warnings
                        accepted, for scripts written for zenity, and ignored
  --help                print this help and exit
  --version             print the version and exit

Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.

Exit status: 0 a date was picked and printed, 1 cancelled (or the extra button),
2 bad usage, no display or the date not written, 5 the time ran out.
</source>
        <translation>Aufruf: sorvel-pick [OPTION...]
Zeigt einen Kalender und gibt das gewählte Datum aus.

  --title=TEXT          der Titel des Fensters (Vorgabe „Datum auswählen“)
  --text=TEXT           der Hinweis über dem Kalender; \n und \t werden ersetzt,
                        &lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; dargestellt
  --day=T               der Tag, auf dem der Kalender öffnet (Vorgabe heute)
  --month=M             der Monat, 1 bis 12 (Vorgabe dieser Monat)
  --year=J              das Jahr, 1 bis 9999 (Vorgabe dieses Jahr)
  --date-format=FORMAT  wie das Datum ausgegeben wird, nach den Regeln von strftime
                        (Vorgabe %x, das Datum der Locale; %F für 2026-12-22)
  --locale=NAME         Sprache und Datumsschreibweise des Kalenders (de_DE, ar_EG, ...;
                        Vorgabe die Locale aus LC_ALL, LC_TIME oder LANG)
  --first-weekday=TAG   die erste Spalte der Woche: monday bis sunday oder 1 bis 7
                        (Vorgabe die der Locale)
  --day-first           die Überschrift lautet Tag, Monat, Jahr (nur ohne Locale)
  --width=B, --height=H die Größe des Fensters, mindestens die des Dialogs
  --timeout=N           nach N Sekunden das gezeigte Datum ausgeben, Status 5
  --ok-label=TEXT       der Text der Annehmen-Schaltfläche neben dem Häkchen
  --cancel-label=TEXT   der Text der Abbrechen-Schaltfläche neben dem Kreuz
  --extra-button=TEXT   eine weitere Schaltfläche: gibt ihren Text aus, Status 1
  --display=DISPLAY     das zu verwendende X-Display
  --name=NAME           der Name des Programms für den Fenstermanager
  --calendar, --modal, --window-icon=DATEI, --attach=FENSTER, --class=KLASSE,
  --gtk-module=MODULE, --g-fatal-warnings
                        angenommen, für Skripte für zenity, und übergangen
  --help                diese Hilfe ausgeben und beenden
  --version             die Version ausgeben und beenden

Jede Option nimmt ihren Wert auch als nächstes Argument (--day 23); Wörter, die keine
Option sind, werden übergangen. Ein Datum, das es nicht gibt, öffnet auf heute.

Rückgabewert: 0 ein Datum gewählt und ausgegeben, 1 abgebrochen (oder die weitere
Schaltfläche), 2 falscher Aufruf, kein Display oder das Datum nicht geschrieben,
5 die Zeit ist abgelaufen.
</translation>
    </message>
</context>
</TS>
