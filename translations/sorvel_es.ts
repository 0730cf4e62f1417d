<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento no válido al codificar una fecha</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Primera fecha que se puede elegir</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Última fecha que se puede elegir</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>inicio del mes</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>fin del mes</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>inicio del calendario</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>fin del calendario</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>inicio de la semana</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>fin de la semana</translation>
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
        <translation>Ir a la fecha</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>No es una fecha; escríbala como 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Fuera del calendario: años 1 a 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Fuera de las fechas que se pueden elegir</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Retroceder 1 mes</translation>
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
        <source>Go back 1 year</source>
        <translation>Retroceder 1 año</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avanzar 1 año</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Aceptar esta fecha</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Cancelar la elección de fecha</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mes</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mes ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Año</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Año ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 no está disponible: elija otro día</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Hoy está fuera de las fechas que se pueden elegir</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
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
        <source>Select a date</source>
        <translation>Seleccione una fecha</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Uso: sorvel-pick [OPCIÓN...]
Muestra un calendario e imprime la fecha elegida.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>el título de la ventana (por omisión, «Seleccione una
fecha»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>el texto sobre el calendario; \n y \t se expanden, y
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; se dibujan</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>el día en que se abre el calendario (por omisión, hoy)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>el mes, de 1 a 12 (por omisión, el actual)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>el año, de 1 a 9999 (por omisión, el actual)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>cómo se imprime la fecha, según las reglas de strftime
(por omisión %x, la fecha de la configuración regional;
%F para 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>el idioma del calendario y su forma de escribir fechas
(de_DE, ar_EG, ...; por omisión, la configuración
regional de LC_ALL, LC_TIME o LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>el calendario mostrado: gregorian, persian, islamic-civil o thai
(por omisión, aquel cuyos años imprime el formato de fecha)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>la primera columna de la semana: de monday a sunday,
o de 1 a 7 (por omisión, la de la configuración
regional)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>el encabezado en orden día, mes, año (solo sin
configuración regional)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>escribir en el calendario no abre un campo de fecha</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>el ancho de la ventana, como mínimo el del diálogo</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>el alto de la ventana, como mínimo el del diálogo</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>tras N segundos, imprimir la fecha mostrada y salir
con 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>el texto del botón de aceptar, junto a su marca de
verificación</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>el texto del botón de cancelar, junto a su aspa</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>un botón más: imprime su texto, estado de salida 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>la ventana (un id. de X) de la que depende el diálogo,
que se mantiene encima de ella</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>la pantalla X que se usará</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>el nombre del programa para el gestor de ventanas</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>se aceptan, por los scripts escritos para zenity, y se
ignoran</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>mostrar la versión y salir</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Cada opción acepta también su valor como el argumento siguiente (--day 23); las
palabras que no son opciones se ignoran. Con una fecha que no existe, el
calendario se abre en el día de hoy.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>se eligió e imprimió una fecha</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>cancelado, o se pulsó el botón adicional (se imprime su texto)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>uso incorrecto, sin pantalla, o no se pudo escribir la fecha</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>se perdió la conexión con la pantalla con el diálogo abierto</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>se agotó el tiempo; se imprime la fecha mostrada</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>el primer día que se puede elegir, p. ej. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>el último día que se puede elegir, p. ej. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>días de la semana que no se pueden elegir, p. ej. 6,7
(números de %u: 1 lunes a 7 domingo) o saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>marca un día, con su nota como información emergente;
repetible</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>una columna de números de semana ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>el día de hoy recuadrado, sea cual sea el día elegido</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>el aspecto: desktop (predeterminado), con la fuente y el
estilo del escritorio, o designed, tal como se diseñó</translation>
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
        <translation>_Cerrar</translation>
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
        <translation>_Aplicar</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Salir</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Guardar</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Imprimir</translation>
    </message>
</context>
</TS>
