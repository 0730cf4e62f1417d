<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Неправильний аргумент під час кодування дати</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>початок місяця</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>кінець місяця</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>початок тижня</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>кінець тижня</translation>
    </message>
    <message>
        <source>today</source>
        <translation>сьогодні</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>позначено</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Тиждень %1</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>кінець календаря</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>початок календаря</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Найпізніша дата, яку можна вибрати</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Найраніша дата, яку можна вибрати</translation>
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
        <translation>Перейти до дати</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Це не дата; введіть її як 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Поза календарем: роки від 1 до 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>Поза днями, які можна вибрати</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: цей день недоступний, виберіть інший</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Сьогоднішній день поза днями, які можна вибрати</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>Назад на 1 місяць</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Місяць</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Назад на 1 день</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Вперед на 1 день</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Вперед на 1 місяць</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Місяць ›</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Назад на 1 рік</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Рік</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Перейти до сьогодні</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Вперед на 1 рік</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Рік ›</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Прийняти цю дату</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Скасувати вибір дати</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Попередній рік</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Наступний рік</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>заголовок вікна (типово «Виберіть дату»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>підказка над календарем; \n і \t розгортаються, а &lt;b&gt;,
&lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; відображаються</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>день, на якому відкривається календар (типово сьогодні)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>місяць, від 1 до 12 (типово поточний)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>рік, від 1 до 9999 (типово поточний)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>як виводиться дата, за правилами strftime (типово %x,
дата локалі; %F для 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>мова календаря і спосіб запису дат (de_DE, ar_EG, ...;
типово локаль з LC_ALL, LC_TIME або LANG)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>перший стовпчик тижня: від monday до sunday або від 1 до
7 (типово за локаллю)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>заголовок у порядку день, місяць, рік (лише без локалі)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>введення в календарі не відкриває поля для дати</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>найраніший день, який можна вибрати, напр. 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>найпізніший день, який можна вибрати, напр. 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>дні тижня, які не можна вибрати, напр. 6,7 (числа %u: 1
понеділок – 7 неділя) або saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>позначає день, примітка стає підказкою дня; можна
повторювати</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>стовпчик номерів тижнів за ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>сьогоднішній день обведено, хоч би який день був
вибраний</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ширина вікна, щонайменше ширина діалогового вікна</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>висота вікна, щонайменше висота діалогового вікна</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>через N секунд вивести показану дату і завершити з кодом
5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>текст кнопки прийняття, поруч із позначкою</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>текст кнопки скасування, поруч із хрестиком</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ще одна кнопка: виводить свій текст, код виходу 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>вікно (ідентифікатор X), до якого належить діалогове
вікно</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>дисплей X, який слід використати</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>назва програми для менеджера вікон</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>приймаються заради скриптів, написаних для zenity, і
ігноруються</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>вивести цю довідку і завершити роботу</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>вивести версію і завершити роботу</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>дату вибрано і виведено</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>скасовано або натиснуто додаткову кнопку (виводиться її
текст)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>неправильне використання, немає дисплея або дату не
вдалося записати</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>з’єднання з дисплеєм втрачено, поки діалогове вікно було
відкрите</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>час вичерпано; виводиться показана дата</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Використання: sorvel-pick [ПАРАМЕТР…]
Показує календар і виводить вибрану дату.</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Кожен параметр приймає значення і наступним аргументом (--day 23); слова, що не
є параметрами, ігноруються. Якщо дати не існує, календар відкривається на
сьогоднішньому дні.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код виходу:</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Виберіть дату</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>календар, що показується: gregorian, persian, islamic-civil або thai
(типово той, чиї роки виводить формат дати)</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>вигляд діалогу: desktop (типово), у шрифті та стилі
стільниці, або designed, як його спроєктовано</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_Гаразд</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Скасувати</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Закрити</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Так</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Ні</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Застосувати</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Вийти</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Зберегти</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Друкувати</translation>
    </message>
</context>
</TS>
