<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Неисправан аргумент при кодирању датума</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>почетак месеца</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>крај месеца</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>почетак седмице</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>крај седмице</translation>
    </message>
    <message>
        <source>today</source>
        <translation>данас</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>означено</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Седмица %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>крај календара</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>почетак календара</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Најкаснији датум који се може изабрати</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Најранији датум који се може изабрати</translation>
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
        <translation>Иди на датум</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Није датум; упишите га као 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Ван календара: године од 1 до 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Ван дана који се могу изабрати</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: овај дан није доступан, изаберите други</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Данашњи дан је ван дана који се могу изабрати</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 месец уназад</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Месец</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 дан уназад</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 дан унапред</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 месец унапред</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Месец ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 година уназад</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Година</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Иди на данас</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Данас</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 година унапред</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Година ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Прихвати овај датум</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Откажи избор датума</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Претходни месец</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следећи месец</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Претходна година</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следећа година</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>наслов прозора (подразумевано „Изаберите датум“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>упит изнад календара; \n и \t се проширују, а &lt;b&gt;, &lt;i&gt;,
&lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; се исцртавају</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>дан на коме се календар отвара (подразумевано данас)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>месец, од 1 до 12 (подразумевано текући)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>година, од 1 до 9999 (подразумевано текућа)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>како се датум исписује, по правилима strftime
(подразумевано %x, датум локалитета; %F за 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>језик календара и начин писања датума (de_DE, ar_EG,
...; подразумевано локалитет из LC_ALL, LC_TIME или
LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>прва колона седмице: од monday до sunday, или од 1 до 7
(подразумевано према локалитету)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>заглавље редом дан, месец, година (само без локалитета)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>куцање у календар не отвара поље за датум</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>најранији дан који се може изабрати, нпр. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>најкаснији дан који се може изабрати, нпр. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>дани у седмици који се не могу изабрати, нпр. 6,7
(бројеви за %u: 1 понедељак до 7 недеља) или
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>означава дан, белешка је његов облачић; може се
понављати</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>колона са бројевима недеља по ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>данашњи дан уоквирен, који год дан био изабран</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ширина прозора, најмање она дијалога</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>висина прозора, најмање она дијалога</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>после N секунди испиши приказани датум и изађи са 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>текст дугмета за прихватање, поред квачице</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>текст дугмета за отказивање, поред крстића</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>још једно дугме: исписује свој текст, излазни статус 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>прозор (X идентификатор) коме дијалог припада</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>X екран који треба користити</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>име програма за управника прозора</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>прихватају се ради скрипти писаних за zenity и
занемарују се</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>испиши ову помоћ и изађи</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>испиши издање и изађи</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>датум је изабран и исписан</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>отказано или је притиснуто додатно дугме (исписује се
његов текст)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>погрешна употреба, нема екрана или датум није могао да
се запише</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>веза са екраном је прекинута док је дијалог био отворен</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>време је истекло; исписује се приказани датум</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Употреба: sorvel-pick [ОПЦИЈА…]
Приказује календар и исписује изабрани датум.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Свака опција прима своју вредност и као следећи аргумент (--day 23); речи које
нису опције се занемарују. Датум који не постоји отвара календар на данашњем
дану.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Излазни статус:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Изаберите датум</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>приказани календар: gregorian, persian, islamic-civil или thai
(подразумевано онај чије године исписује формат датума)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>изглед прозорчета: desktop (подразумевано), у фонту и стилу
радне површи, или designed, како је дизајниран</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_У реду</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Откажи</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Затвори</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Да</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Не</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Примени</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Изађи</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Сачувај</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Штампај</translation>
    </message>
</context>
</TS>
