<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento inválido para codificar uma data</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Primeira data que pode ser escolhida</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Última data que pode ser escolhida</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoje</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>indisponível</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>início do mês</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>fim do mês</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>início do calendário</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>fim do calendário</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>início da semana</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>fim da semana</translation>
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
        <translation>Ir para a data</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Não é uma data; digite como 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Fora do calendário: anos de 1 a 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Fora das datas que podem ser escolhidas</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Voltar 1 mês</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Voltar 1 dia</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avançar 1 dia</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avançar 1 mês</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Voltar 1 ano</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avançar 1 ano</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Aceitar esta data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Cancelar a escolha da data</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mês</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mês ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Ano</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Ano ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 não está disponível: escolha outro dia</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Hoje está fora das datas que podem ser escolhidas</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Selecione uma data</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Uso: sorvel-pick [OPÇÃO...]
Mostra um calendário e imprime a data escolhida.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>o título da janela (padrão: “Selecione uma data”)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>o texto acima do calendário; \n e \t são expandidos, e
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; desenhados</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>o dia em que o calendário abre (padrão: hoje)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>o mês, de 1 a 12 (padrão: o mês atual)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>o ano, de 1 a 9999 (padrão: o ano atual)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>como a data é impressa, pelas regras do strftime
(padrão: %x, a data da localidade; %F para 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>o idioma do calendário e o modo de escrever datas
(de_DE, ar_EG, ...; padrão: a localidade de LC_ALL,
LC_TIME ou LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>o calendário mostrado: gregorian, persian, islamic-civil ou thai
(padrão: aquele cujos anos o formato de data escreve)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>a primeira coluna da semana: de monday a sunday, ou de
1 a 7 (padrão: o da localidade)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>o cabeçalho na ordem dia, mês, ano (só sem localidade)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>digitar no calendário não abre um campo de data</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>a largura da janela, no mínimo a do próprio diálogo</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>a altura da janela, no mínimo a do próprio diálogo</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>após N segundos, imprimir a data mostrada e sair com 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>o texto do botão de aceitar, ao lado da marca de seleção</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>o texto do botão de cancelar, ao lado do X</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>mais um botão: imprime seu texto, status de saída 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>a janela (um id do X) à qual o diálogo fica vinculado,
sempre acima dela</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>o display X a usar</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>o nome do programa para o gerenciador de janelas</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>aceitas, para scripts escritos para o zenity, e
ignoradas</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>imprimir esta ajuda e sair</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>imprimir a versão e sair</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Cada opção também aceita seu valor como o argumento seguinte (--day 23);
palavras que não são opções são ignoradas. Com uma data que não existe, o
calendário abre no dia de hoje.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Status de saída:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>uma data foi escolhida e impressa</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>cancelado, ou o botão extra foi pressionado (seu texto é impresso)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>uso incorreto, sem display, ou a data não pôde ser escrita</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>a conexão com o display caiu com o diálogo aberto</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>o tempo acabou; a data mostrada é impressa</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>o primeiro dia que pode ser escolhido, por ex. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>o último dia que pode ser escolhido, por ex. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>dias da semana que não podem ser escolhidos, por ex. 6,7
(números de %u: 1 segunda a 7 domingo) ou
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>marca um dia, com a nota como dica; pode ser repetido</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>uma coluna de números de semana ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>o dia de hoje contornado, seja qual for o dia escolhido</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>a aparência: desktop (padrão), com a fonte e o estilo da
área de trabalho, ou designed, como foi projetada</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Cancelar</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Fechar</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Sim</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Não</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Aplicar</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Sair</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Salvar</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Imprimir</translation>
    </message>
</context>
</TS>
