<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento non válido ao codificar unha data</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>inicio do mes</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>fin do mes</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>inicio da semana</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>fin da semana</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoxe</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>non dispoñíbel</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>fin do calendario</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>inicio do calendario</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>A data máis tardía que se pode escoller</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>A data máis temperá que se pode escoller</translation>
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
        <translation>Ir á data</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Non é unha data; escríbaa como 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Fóra do calendario: anos do 1 ao 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Fóra dos días que se poden escoller</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 non está dispoñíbel: escolla outro día</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Hoxe está fóra dos días que se poden escoller</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Retroceder 1 mes</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mes</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Retroceder 1 día</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avanzar 1 día</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avanzar 1 mes</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mes ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Retroceder 1 ano</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Ano</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir a hoxe</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoxe</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avanzar 1 ano</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Ano ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Aceptar esta data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Cancelar a escolla da data</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes seguinte</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Ano seguinte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>o título da xanela (predeterminado «Escolla unha data»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>a mensaxe sobre o calendario; \n e \t expándense, e &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; debúxanse</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>o día no que se abre o calendario (predeterminado hoxe)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>o mes, do 1 ao 12 (predeterminado o mes actual)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>o ano, do 1 ao 9999 (predeterminado o ano actual)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>como se escribe a data, segundo as regras de strftime
(predeterminado %x, a data da configuración rexional; %F
para 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>a lingua do calendario e o xeito de escribir as datas
(de_DE, ar_EG, ...; predeterminado a configuración
rexional de LC_ALL, LC_TIME ou LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>a primeira columna da semana: de monday a sunday, ou do
1 ao 7 (predeterminado a da configuración rexional)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>a cabeceira na orde día, mes, ano (só sen configuración
rexional)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>escribir no calendario non abre ningún campo de data</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>o día máis temperán que se pode escoller, por exemplo
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>o día máis tardío que se pode escoller, por exemplo
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>os días da semana que non se poden escoller, por exemplo
6,7 (os números de %u: 1 luns a 7 domingo) ou
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>marca un día, coa nota como axuda emerxente do día;
pódese repetir</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>unha columna cos números de semana ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>o día de hoxe enmarcado, sexa cal sexa o día
seleccionado</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>a largura da xanela, como mínimo a do diálogo</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>a altura da xanela, como mínimo a do diálogo</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>despois de N segundos, escribe a data mostrada e sae con
5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>o texto do botón de aceptar, á beira da marca</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>o texto do botón de cancelar, á beira da cruz</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>un botón máis: escribe o seu texto, estado de saída 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>a xanela (un identificador X) á que pertence o diálogo</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>a pantalla X que se usará</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>o nome do programa para o xestor de xanelas</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>acéptanse, para os scripts escritos para zenity, e
ignóranse</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra esta axuda e sae</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostra a versión e sae</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>escolleuse e escribiuse unha data</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>cancelouse, ou premeuse o botón adicional (escríbese o
seu texto)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>uso incorrecto, sen pantalla, ou non se puido escribir a
data</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>perdeuse a conexión coa pantalla mentres o diálogo
estaba aberto</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>esgotouse o tempo; escríbese a data mostrada</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Uso: sorvel-pick [OPCIÓN...]
Mostra un calendario e escribe a data escollida.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Cada opción acepta tamén o seu valor como o argumento seguinte (--day 23); as
palabras que non son opcións ignóranse. Unha data que non existe abre o
calendario no día de hoxe.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de saída:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Escolla unha data</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>o calendario que se mostra: gregorian, persian, islamic-civil ou thai
(por omisión, o dos anos que escribe o formato de data)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>o aspecto do diálogo: desktop (por omisión), co tipo de letra
e o estilo do escritorio, ou designed, tal como se deseñou</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Aceptar</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Cancelar</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Pechar</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Si</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Non</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Aplicar</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Saír</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Gardar</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Imprimir</translation>
    </message>
</context>
</TS>
