<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日付の変換に無効な引数です</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>日付の選択</translation>
    </message>
</context>
</TS>
