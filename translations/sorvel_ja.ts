<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日付の変換に無効な引数です</translation>
    </message>
</context>
<context>
    <name>TCalendar</name>
    <message>
        <source>Earliest date that can be picked</source>
        <translation>選択できる最初の日付です</translation>
    </message>
    <message>
        <source>Latest date that can be picked</source>
        <translation>選択できる最後の日付です</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>選択不可</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>第%1週</translation>
    </message>
    <message>
        <source>start of month</source>
        <translation>月の初め</translation>
    </message>
    <message>
        <source>end of month</source>
        <translation>月の終わり</translation>
    </message>
    <message>
        <source>start of calendar</source>
        <translation>カレンダーの初め</translation>
    </message>
    <message>
        <source>end of calendar</source>
        <translation>カレンダーの終わり</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>印付き</translation>
    </message>
    <message>
        <source>start of week</source>
        <translation>週の初め</translation>
    </message>
    <message>
        <source>end of week</source>
        <translation>週の終わり</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>TDateEntry</name>
    <message>
        <source>Go to date</source>
        <translation>日付へ移動</translation>
    </message>
    <message>
        <source>Not a date; type it as 1960-03-14</source>
        <translation>日付ではありません。1960-03-14 の形式で入力してください</translation>
    </message>
    <message>
        <source>Outside the calendar: years 1 to 9999</source>
        <translation>カレンダーの範囲外です（1 年から 9999 年）</translation>
    </message>
    <message>
        <source>Outside the dates that can be picked</source>
        <translation>選択できる日付の範囲外です</translation>
    </message>
</context>
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>1か月前へ</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1日前へ</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1日後へ</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1か月後へ</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1年前へ</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1年後へ</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>今日へ移動</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>この日付に決定</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>日付の選択を取り消す</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>前月</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>翌月</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>前年</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>翌年</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>%1 is unavailable: pick another day</source>
        <translation>%1 は選択できません。別の日を選んでください</translation>
    </message>
    <message>
        <source>Today is outside the dates that can be picked</source>
        <translation>今日は選択できる期間の外です</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>日付の選択</translation>
    </message>
    <message>
        <source>Usage: sorvel-pick [OPTION...]
Shows a calendar and prints the date picked.</source>
        <translation>使い方: sorvel-pick [オプション...]
カレンダーを表示し、選んだ日付を出力します。</translation>
    </message>
    <message>
        <source>the window&apos;s title (default &quot;Select a date&quot;)</source>
        <translation>ウィンドウのタイトル (既定値は「日付の選択」)</translation>
    </message>
    <message>
        <source>the prompt above the calendar; \n and \t are expanded, and
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; drawn</source>
        <translation>カレンダーの上に出す案内文。\n と \t を展開し、
&lt;b&gt;, &lt;i&gt;, &lt;u&gt;, &lt;big&gt;, &lt;small&gt;, &lt;span ...&gt; を描画</translation>
    </message>
    <message>
        <source>the day the calendar opens on (default today&apos;s)</source>
        <translation>カレンダーを開いたときの日 (既定値は今日)</translation>
    </message>
    <message>
        <source>the month, 1 to 12 (default this month)</source>
        <translation>月、1～12 (既定値は今月)</translation>
    </message>
    <message>
        <source>the year, 1 to 9999 (default this year)</source>
        <translation>年、1～9999 (既定値は今年)</translation>
    </message>
    <message>
        <source>how the date is printed, by strftime&apos;s rules (default %x,
the locale&apos;s date; %F for 2026-12-22)</source>
        <translation>日付の出力形式。strftime の規則に従う (既定値は
%x でロケールの日付、%F なら 2026-12-22)</translation>
    </message>
    <message>
        <source>the calendar&apos;s language and way of writing dates (de_DE,
ar_EG, ...; default the locale of LC_ALL, LC_TIME or LANG)</source>
        <translation>カレンダーの言語と日付の書き方 (de_DE、ar_EG など。
既定値は LC_ALL、LC_TIME、LANG のロケール)</translation>
    </message>
    <message>
        <source>the calendar shown: gregorian, persian, islamic-civil or thai
(default the one whose years the date format prints)</source>
        <translation>表示する暦: gregorian、persian、islamic-civil、thai のいずれか
(既定は日付の書式が出力する年の暦)</translation>
    </message>
    <message>
        <source>the first column of the week: monday to sunday, or 1 to 7
(default the locale&apos;s)</source>
        <translation>週の最初の列: monday～sunday、または 1～7
(既定値はロケールに従う)</translation>
    </message>
    <message>
        <source>the heading reads day, month, year (no locale only)</source>
        <translation>見出しを日、月、年の順にする (ロケールなしの場合のみ)</translation>
    </message>
    <message>
        <source>typing into the calendar opens no entry for a date</source>
        <translation>カレンダーに文字を入力しても日付の入力欄を開かない</translation>
    </message>
    <message>
        <source>the window&apos;s width, at least the dialog&apos;s own</source>
        <translation>ウィンドウの幅 (ダイアログ自体の幅以上)</translation>
    </message>
    <message>
        <source>the window&apos;s height, at least the dialog&apos;s own</source>
        <translation>ウィンドウの高さ (ダイアログ自体の高さ以上)</translation>
    </message>
    <message>
        <source>after N seconds, print the date shown and exit with 5</source>
        <translation>N 秒後に表示中の日付を出力し、状態 5 で終了する</translation>
    </message>
    <message>
        <source>the accept button&apos;s text, beside its check mark</source>
        <translation>決定ボタンのチェックマークの横の文字</translation>
    </message>
    <message>
        <source>the cancel button&apos;s text, beside its cross</source>
        <translation>取り消しボタンの × 印の横の文字</translation>
    </message>
    <message>
        <source>one more button: prints its text, exit status 1</source>
        <translation>ボタンを 1 つ追加: その文字を出力し、終了状態は 1</translation>
    </message>
    <message>
        <source>the window (an X id) the dialog is made transient for</source>
        <translation>ダイアログを従属させ、その上に表示するウィンドウ
(X のウィンドウ ID)</translation>
    </message>
    <message>
        <source>the X display to use</source>
        <translation>使用する X ディスプレイ</translation>
    </message>
    <message>
        <source>the program&apos;s name for the window manager</source>
        <translation>ウィンドウマネージャー向けのプログラム名</translation>
    </message>
    <message>
        <source>accepted, for scripts written for zenity, and ignored</source>
        <translation>zenity 向けのスクリプトのために受け付けるが、
無視する</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Each option also takes its value as the next argument (--day 23); words that are no
option are ignored. A date that does not exist opens on today.</source>
        <translation>各オプションは値を次の引数としても受け取ります (--day 23)。
オプションでない語は無視します。存在しない日付の場合は今日で開きます。</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>終了状態:</translation>
    </message>
    <message>
        <source>a date was picked and printed</source>
        <translation>日付が選ばれ、出力された</translation>
    </message>
    <message>
        <source>cancelled, or the extra button pressed (its text printed)</source>
        <translation>取り消された、または追加のボタンが押された (その文字を出力)</translation>
    </message>
    <message>
        <source>bad usage, no display, or the date could not be written</source>
        <translation>使い方の誤り、ディスプレイがない、または日付を書き込めなかった</translation>
    </message>
    <message>
        <source>the display was lost while the dialog was open</source>
        <translation>ダイアログを開いている間にディスプレイとの接続が切れた</translation>
    </message>
    <message>
        <source>the time ran out; the date shown is printed</source>
        <translation>時間切れ。表示中の日付を出力</translation>
    </message>
    <message>
        <source>the earliest day that can be picked, as 2026-12-22</source>
        <translation>選択できる最初の日（例: 2026-12-22）</translation>
    </message>
    <message>
        <source>the latest day that can be picked, as 2027-03-22</source>
        <translation>選択できる最後の日（例: 2027-03-22）</translation>
    </message>
    <message>
        <source>days of the week that cannot be picked, as 6,7 (%u&apos;s
numbers: 1 Monday to 7 Sunday) or saturday,sunday</source>
        <translation>選択できない曜日。例: 6,7（%u の番号:
1 月曜日〜7 日曜日）または saturday,sunday</translation>
    </message>
    <message>
        <source>marks a day, its note as the day&apos;s tooltip; repeatable</source>
        <translation>日に印を付け、メモをツールチップに表示する
（繰り返し指定可）</translation>
    </message>
    <message>
        <source>a column of ISO 8601 week numbers</source>
        <translation>ISO 8601 の週番号の列</translation>
    </message>
    <message>
        <source>today&apos;s day outlined, whatever day is selected</source>
        <translation>選択中の日にかかわらず、今日の日を枠で囲む</translation>
    </message>
    <message>
        <source>the dialog&apos;s look: desktop (the default), in the desktop&apos;s
font and style, or designed, as it was designed</source>
        <translation>外観: desktop (既定) はデスクトップのフォントとスタイル、
designed は設計どおり</translation>
    </message>
    <message>
        <source>_OK</source>
        <translation>OK(_O)</translation>
    </message>
    <message>
        <source>_Cancel</source>
        <translation>キャンセル(_C)</translation>
    </message>
    <message>
        <source>_Close</source>
        <translation>閉じる(_C)</translation>
    </message>
    <message>
        <source>_Yes</source>
        <translation>はい(_Y)</translation>
    </message>
    <message>
        <source>_No</source>
        <translation>いいえ(_N)</translation>
    </message>
    <message>
        <source>_Apply</source>
        <translation>適用(_A)</translation>
    </message>
    <message>
        <source>_Quit</source>
        <translation>終了(_Q)</translation>
    </message>
    <message>
        <source>_Save</source>
        <translation>保存(_S)</translation>
    </message>
    <message>
        <source>_Print</source>
        <translation>印刷(_P)</translation>
    </message>
</context>
</TS>
