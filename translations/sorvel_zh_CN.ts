<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>接受此日期</translation>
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
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日期编码的参数无效</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>选择日期</translation>
    </message>
</context>
</TS>
