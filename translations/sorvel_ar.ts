<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>الرجوع شهرًا واحدًا</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>الرجوع يومًا واحدًا</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>التقدم يومًا واحدًا</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>التقدم شهرًا واحدًا</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>الرجوع سنة واحدة</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>التقدم سنة واحدة</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>الانتقال إلى اليوم</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>قبول هذا التاريخ</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>إلغاء اختيار التاريخ</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ شهر</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>شهر ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ سنة</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>سنة ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>وسيطة غير صالحة لترميز التاريخ</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>اختر تاريخًا</translation>
    </message>
</context>
</TS>
