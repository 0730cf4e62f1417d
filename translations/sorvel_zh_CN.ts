<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日期编码的参数无效</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>可选择的最早日期</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>可选择的最晚日期</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>第 %1 周</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>月初</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>月末</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>日历开头</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>日历末尾</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>已标记</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>本周第一天</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>本周最后一天</translation>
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
        <translation>转到日期</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>不是日期；请按 1960-03-14 的格式输入</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>超出日历范围：年份为 1 至 9999</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>超出可选日期范围</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>后退 1 个月</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>后退 1 天</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>前进 1 天</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>前进 1 个月</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>后退 1 年</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>前进 1 年</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>确认此日期</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>取消日期选择</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 不可用：请选择其他日期</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>今天不在可选择的日期范围内</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>用法：sorvel-pick [选项...]
显示日历并输出所选日期。</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>窗口标题（默认为“选择日期”）</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>日历上方的提示文字；展开 \n 和 \t，并绘制
&lt;b&gt;、&lt;i&gt;、&lt;u&gt;、&lt;big&gt;、&lt;small&gt;、&lt;span ...&gt;</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>日历打开时所在的日期（默认为今天）</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>月份，1 到 12（默认为本月）</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>年份，1 到 9999（默认为今年）</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>日期的输出格式，遵循 strftime 的规则（默认为
%x，即区域设置的日期格式；%F 得到 2026-12-22）</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>日历的语言和日期写法（de_DE、ar_EG 等；默认为
LC_ALL、LC_TIME 或 LANG 中的区域设置）</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>显示的历法：gregorian、persian、islamic-civil 或 thai
（默认为日期格式所输出年份的历法）</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>每周的第一列：monday 到 sunday，或 1 到 7
（默认为区域设置的一周首日）</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>标题按日、月、年的顺序显示（仅在无区域设置时）</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>在日历中键入时不打开日期输入框</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>窗口宽度，不小于对话框本身的宽度</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>窗口高度，不小于对话框本身的高度</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N 秒后输出当前显示的日期，并以状态 5 退出</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>确认按钮上对勾旁的文字</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>取消按钮上叉号旁的文字</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>再加一个按钮：输出其文字，退出状态为 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>对话框所从属并始终位于其上方的窗口（X 窗口 ID）</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>要使用的 X 显示</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>窗口管理器所见的程序名称</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>为兼容为 zenity 编写的脚本而接受，但会忽略</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>每个选项也可以把值作为下一个参数给出（--day 23）；不是选项的词会被忽略。
日期不存在时，日历打开到今天。</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>退出状态：</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>已选择并输出日期</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>已取消，或按下了附加按钮（输出其文字）</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>用法错误、没有显示，或无法写出日期</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>对话框打开期间与显示的连接中断</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>超时；输出当前显示的日期</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>可选择的最早日期，如 2026-12-22</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>可选择的最晚日期，如 2027-03-22</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>不可选择的星期几，如 6,7（%u 的编号：1 周一至 7 周日）
或 saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>标记某天，备注显示为提示；可重复</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>一列 ISO 8601 周数</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>无论选中哪天，今天都带边框</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>外观：desktop（默认）使用桌面的字体和样式，
designed 按原设计</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>确定(_O)</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>取消(_C)</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>关闭(_C)</translation>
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
        <translation>应用(_A)</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>退出(_Q)</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>保存(_S)</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>打印(_P)</translation>
    </message>
</context>
</TS>
