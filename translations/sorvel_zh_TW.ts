<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日期編碼的引數無效</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>start of month</source>
        <translation>月初</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>月底</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>本週第一天</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>本週最後一天</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>無法選取</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>已標記</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>第 %1 週</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>行事曆終點</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>行事曆起點</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>可選取的最晚日期</translation>
    </message>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>可選取的最早日期</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>TDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>前往日期</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>不是日期；請以 1960-03-14 的格式輸入</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>超出行事曆範圍：年份須為 1 至 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>超出可選取的日子</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 無法選取：請選擇其他日子</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>今天不在可選取的日子之內</translation>
    </message>
    <message>
        <source>Go back 1 month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>後一天</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>前往今天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>接受此日期</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>取消選取日期</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>視窗標題（預設為「選取日期」）</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>行事曆上方的提示文字；會展開 \n 與 \t，並繪製 &lt;b&gt;, &lt;i&gt;,
&lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt;</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>行事曆開啟時所在的日子（預設為今天）</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>月份，1 至 12（預設為本月）</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>年份，1 至 9999（預設為今年）</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>日期的輸出方式，依 strftime 的規則（預設為 %x，即語系的
日期格式；%F 為 2026-12-22）</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>行事曆的語言與日期寫法（de_DE、ar_EG、...；預設為
LC_ALL、LC_TIME 或 LANG 的語系）</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>每週的第一欄：monday 至 sunday，或 1 至 7（預設依語系）</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>標題依日、月、年的順序（僅限未指定語系時）</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>在行事曆中打字時不開啟日期輸入欄</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>可選取的最早日子，例如 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>可選取的最晚日子，例如 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>不能選取的星期幾，例如 6,7（%u 的數字：1 為星期一至 7 為
星期日）或 saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>標記某一天，附註作為該日的工具提示；可重複使用</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ISO 8601 週次的一欄</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>不論選取哪一天，都為今天加上外框</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>視窗寬度，至少為對話框本身的寬度</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>視窗高度，至少為對話框本身的高度</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N 秒後輸出顯示中的日期並以 5 結束</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>接受按鈕的文字，位於勾號旁</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>取消按鈕的文字，位於叉號旁</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>再加一個按鈕：輸出其文字，結束狀態為 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>對話框所附屬的視窗（X 識別碼）</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>要使用的 X 顯示器</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>供視窗管理員使用的程式名稱</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>為相容於給 zenity 寫的指令稿而接受，但會忽略</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>輸出此說明並結束</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>輸出版本並結束</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>已選取並輸出日期</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>已取消，或按下了額外的按鈕（輸出其文字）</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>用法錯誤、沒有顯示器，或無法寫出日期</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>對話框開啟期間與顯示器的連線中斷</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>時間已到；輸出顯示中的日期</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>用法：sorvel-pick [選項...]
顯示行事曆並輸出所選取的日期。</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>每個選項也可以將值作為下一個引數（--day 23）；不是選項的字詞會被忽略。不存在的
日期會開啟在今天。</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>結束狀態：</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>選取日期</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>顯示的曆法：gregorian、persian、islamic-civil 或 thai
（預設為日期格式所印年份的曆法）</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>對話框的外觀：desktop（預設），使用桌面的字型
和樣式；或 designed，依原設計</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>確定(_O)</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>取消(_C)</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>關閉(_C)</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>是(_Y)</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>否(_N)</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>套用(_A)</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>結束(_Q)</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>儲存(_S)</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>列印(_P)</translation>
    </message>
</context>
</TS>
