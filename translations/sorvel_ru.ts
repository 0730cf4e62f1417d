<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Недопустимый аргумент при кодировании даты</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Выберите дату</translation>
    </message>
</context>
</TS>
