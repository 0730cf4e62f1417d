<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>חודש אחד אחורה</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>יום אחד אחורה</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>יום אחד קדימה</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>חודש אחד קדימה</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>שנה אחת אחורה</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>שנה אחת קדימה</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>מעבר להיום</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>אישור התאריך הזה</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>ביטול בחירת התאריך</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ חודש</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>חודש ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ שנה</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>שנה ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>ארגומנט לא חוקי לקידוד תאריך</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>בחירת תאריך</translation>
    </message>
</context>
</TS>
