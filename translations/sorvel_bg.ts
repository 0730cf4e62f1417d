<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Невалиден аргумент при кодиране на дата</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>начало на месеца</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>край на месеца</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>начало на седмицата</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>край на седмицата</translation>
    </message>
    <message>
        <source>today</source>
        <translation>днес</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>недостъпен</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>отбелязан</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Седмица %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>край на календара</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>начало на календара</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Най-късната дата, която може да се избере</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Най-ранната дата, която може да се избере</translation>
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
        <translation>Към дата</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Това не е дата; въведете я като 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Извън календара: години от 1 до 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Извън дните, които могат да се избират</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: този ден е недостъпен, изберете друг</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Днешният ден е извън дните, които могат да се избират</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>1 месец назад</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Месец</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 ден назад</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 ден напред</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 месец напред</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Месец ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 година назад</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Година</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Към днешния ден</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 година напред</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Година ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Приемане на тази дата</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Отказ от избора на дата</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предишен месец</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следващ месец</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предишна година</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следваща година</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>заглавието на прозореца (по подразбиране „Изберете
дата“)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>подканата над календара; \n и \t се заместват, а &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; се изобразяват</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>денят, на който се отваря календарът (по подразбиране
днес)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>месецът, от 1 до 12 (по подразбиране текущият)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>годината, от 1 до 9999 (по подразбиране текущата)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>как се извежда датата, по правилата на strftime (по
подразбиране %x, датата на локала; %F за 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>езикът на календара и начинът на изписване на датите
(de_DE, ar_EG, ...; по подразбиране локалът от LC_ALL,
LC_TIME или LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>първата колона на седмицата: от monday до sunday или от
1 до 7 (по подразбиране според локала)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>заглавието в реда ден, месец, година (само без локал)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>писането в календара не отваря поле за дата</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>най-ранният ден, който може да се избере, напр.
2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>най-късният ден, който може да се избере, напр.
2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>дни от седмицата, които не могат да се избират, напр.
6,7 (числата на %u: 1 понеделник до 7 неделя) или
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>отбелязва ден, бележката е подсказката на деня; може да
се повтаря</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>колона с номерата на седмиците по ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>днешният ден е ограден, който и ден да е избран</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ширината на прозореца, поне тази на диалоговия прозорец</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>височината на прозореца, поне тази на диалоговия
прозорец</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>след N секунди извежда показаната дата и излиза с код 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>текстът на бутона за приемане, до отметката</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>текстът на бутона за отказ, до кръстчето</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>още един бутон: извежда текста си, код на изход 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>прозорецът (X идентификатор), към който принадлежи
диалоговият прозорец</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>X дисплеят, който да се използва</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>името на програмата за мениджъра на прозорци</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>приемат се заради скриптове, писани за zenity, и се
пренебрегват</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>извежда тази помощ и излиза</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>извежда версията и излиза</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>датата е избрана и изведена</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>отказ или натиснат допълнителен бутон (текстът му се
извежда)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>грешна употреба, няма дисплей или датата не може да се
запише</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>връзката с дисплея е прекъсната, докато диалоговият
прозорец е отворен</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>времето изтече; извежда се показаната дата</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Употреба: sorvel-pick [ОПЦИЯ…]
Показва календар и извежда избраната дата.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Всяка опция приема стойността си и като следващ аргумент (--day 23); думите,
които не са опции, се пренебрегват. При несъществуваща дата календарът се
отваря на днешния ден.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код на изход:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Изберете дата</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>показваният календар: gregorian, persian, islamic-civil или thai
(по подразбиране този, чиито години отпечатва форматът)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>видът на прозореца: desktop (по подразбиране), в шрифта
и стила на работния плот, или designed, както е проектиран</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_OK</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Отказ</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Затваряне</translation>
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
        <translation>_Прилагане</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Спиране</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Запазване</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Печат</translation>
    </message>
</context>
</TS>
