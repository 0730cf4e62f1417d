<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Недопустимый аргумент при кодировании даты</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>Самая ранняя дата, которую можно выбрать</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>Самая поздняя дата, которую можно выбрать</translation>
    </message>
    <message>
        <source>today</source>
        <translation>сегодня</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Неделя %1</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>начало месяца</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>конец месяца</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>начало календаря</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>конец календаря</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>отмечен</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>начало недели</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>конец недели</translation>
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
        <translation>Перейти к дате</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>Это не дата; введите, например, 1960-03-14</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>Вне календаря: годы с 1 по 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>За пределами доступных для выбора дней</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Назад на 1 месяц</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Назад на 1 день</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Вперёд на 1 день</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Вперёд на 1 месяц</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Назад на 1 год</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Вперёд на 1 год</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Перейти к сегодняшнему дню</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Принять эту дату</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Отменить выбор даты</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Месяц</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Месяц ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Год</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Год ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1: этот день недоступен, выберите другой</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>Сегодняшний день за пределами доступных для выбора дней</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>Использование: sorvel-pick [ПАРАМЕТР...]
Показывает календарь и выводит выбранную дату.</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>заголовок окна (по умолчанию «Выберите дату»)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>подсказка над календарём; \n и \t раскрываются, а
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; отображаются</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>день, на котором открывается календарь (по умолчанию
сегодняшний)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>месяц, от 1 до 12 (по умолчанию текущий)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>год, от 1 до 9999 (по умолчанию текущий)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>формат вывода даты по правилам strftime (по умолчанию
%x — дата в формате локали; %F даёт 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>язык календаря и способ записи дат (de_DE, ar_EG, ...;
по умолчанию локаль из LC_ALL, LC_TIME или LANG)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>показываемый календарь: gregorian, persian, islamic-civil или thai
(по умолчанию тот, чьи годы выводит формат даты)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>первый столбец недели: от monday до sunday или от 1 до 7
(по умолчанию как в локали)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>заголовок в порядке день, месяц, год (только без локали)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>ввод в календаре не открывает поле для даты</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ширина окна, не меньше ширины самого диалога</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>высота окна, не меньше высоты самого диалога</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>через N секунд вывести показанную дату и выйти с кодом 5</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>текст кнопки принятия рядом с галочкой</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>текст кнопки отмены рядом с крестиком</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ещё одна кнопка: выводит свой текст, код выхода 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>окно (X-идентификатор), которому подчинён диалог и над
которым он остаётся</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>используемый X-дисплей</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>имя программы для оконного менеджера</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>принимаются для совместимости со сценариями для zenity
и игнорируются</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>Каждый параметр принимает значение и следующим аргументом (--day 23); слова,
не являющиеся параметрами, игнорируются. Если даты не существует, календарь
открывается на сегодняшнем дне.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код выхода:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>дата выбрана и выведена</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>отменено или нажата дополнительная кнопка (выводится её текст)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>неверное использование, нет дисплея или дату не удалось записать</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>соединение с дисплеем потеряно при открытом диалоге</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>время истекло; выводится показанная дата</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>самый ранний день для выбора, например 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>самый поздний день для выбора, например 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>дни недели, которые нельзя выбрать, например 6,7 (номера
%u: от 1 понедельник до 7 воскресенье) или
saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>отмечает день, заметка во всплывающей подсказке; можно
повторять</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>столбец номеров недель по ISO 8601</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>сегодняшний день обведён рамкой, какой бы день ни был
выбран</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>вид: desktop (по умолчанию), шрифт и стиль рабочего
стола, или designed, как задумано</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>_ОК</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>_Отменить</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>_Закрыть</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>_Да</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>_Нет</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>_Применить</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>_Выйти</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>_Сохранить</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>_Печать</translation>
    </message>
</context>
</TS>
