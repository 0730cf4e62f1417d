<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument no vàlid en codificar una data</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>inici del mes</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>final del mes</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>inici de la setmana</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>final de la setmana</translation>
    </message>
    <message>
        <source>today</source>
        <translation>avui</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcat</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Setmana %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>final del calendari</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>inici del calendari</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>La data més tardana que es pot triar</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>La data més primerenca que es pot triar</translation>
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
        <translation>Ves a la data</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>No és una data; escriviu-la com a 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Fora del calendari: anys de l’1 al 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Fora dels dies que es poden triar</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 no està disponible: trieu un altre dia</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Avui és fora dels dies que es poden triar</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Retrocedeix 1 mes</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mes</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Retrocedeix 1 dia</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avança 1 dia</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avança 1 mes</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mes ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Retrocedeix 1 any</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Any</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ves a avui</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Avui</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avança 1 any</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Any ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Accepta aquesta data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Cancel·la la tria de la data</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes següent</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Any anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Any següent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>el títol de la finestra (per defecte «Trieu una data»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>el missatge sobre el calendari; \n i \t s’expandeixen, i
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; es dibuixen</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>el dia en què s’obre el calendari (per defecte avui)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>el mes, de l’1 al 12 (per defecte el mes actual)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>l’any, de l’1 al 9999 (per defecte l’any actual)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>com s’escriu la data, segons les regles de strftime (per
defecte %x, la data de la configuració regional; %F per
a 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>la llengua del calendari i la manera d’escriure les
dates (de_DE, ar_EG, ...; per defecte la configuració
regional de LC_ALL, LC_TIME o LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>la primera columna de la setmana: de monday a sunday, o
de l’1 al 7 (per defecte la de la configuració regional)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>la capçalera en l’ordre dia, mes, any (només sense
configuració regional)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>escriure al calendari no obre cap camp de data</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>el dia més primerenc que es pot triar, com ara
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>el dia més tardà que es pot triar, com ara 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>els dies de la setmana que no es poden triar, com ara
6,7 (els números de %u: 1 dilluns a 7 diumenge) o
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>marca un dia, amb la nota com a indicador de funció del
dia; es pot repetir</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>una columna amb els números de setmana ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>el dia d’avui emmarcat, sigui quin sigui el dia
seleccionat</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>l’amplada de la finestra, com a mínim la del diàleg</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>l’alçada de la finestra, com a mínim la del diàleg</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>després de N segons, escriu la data mostrada i surt amb
5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>el text del botó d’acceptar, al costat de la marca de
selecció</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>el text del botó de cancel·lar, al costat de la creu</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>un botó més: escriu el seu text, estat de sortida 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>la finestra (un identificador X) a la qual pertany el
diàleg</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>la pantalla X que cal utilitzar</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>el nom del programa per al gestor de finestres</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>s’accepten, per als scripts escrits per a zenity, i
s’ignoren</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra aquesta ajuda i surt</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra la versió i surt</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>s’ha triat i escrit una data</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>s’ha cancel·lat, o s’ha premut el botó addicional (se
n’escriu el text)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>ús incorrecte, cap pantalla, o no s’ha pogut escriure la
data</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>s’ha perdut la connexió amb la pantalla mentre el diàleg
era obert</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>s’ha exhaurit el temps; s’escriu la data mostrada</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Ús: sorvel-pick [OPCIÓ...]
Mostra un calendari i escriu la data triada.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Cada opció accepta també el seu valor com a argument següent (--day 23); les
paraules que no són opcions s’ignoren. Una data que no existeix obre el
calendari en el dia d’avui.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estat de sortida:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Trieu una data</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>el calendari que es mostra: gregorian, persian, islamic-civil o thai
(per defecte, el dels anys que escriu el format de data)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>l’aspecte del diàleg: desktop (per defecte), amb el tipus de lletra
i l’estil de l’escriptori, o designed, tal com es va dissenyar</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_D’acord</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Cancel·la</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Tanca</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Sí</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_No</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Aplica</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Surt</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Desa</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Imprimeix</translation>
    </message>
</context>
</TS>
