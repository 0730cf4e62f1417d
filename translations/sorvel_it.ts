<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Indietro di 1 mese</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Indietro di 1 giorno</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avanti di 1 giorno</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avanti di 1 mese</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Indietro di 1 anno</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avanti di 1 anno</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Vai a oggi</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Accetta questa data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Annulla la scelta della data</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mese</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mese ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Anno</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Anno ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argomento non valido per la codifica di una data</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Seleziona una data</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
