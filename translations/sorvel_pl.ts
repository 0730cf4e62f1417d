<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Cofnij o 1 miesiąc</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Cofnij o 1 dzień</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Naprzód o 1 dzień</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Naprzód o 1 miesiąc</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Cofnij o 1 rok</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Naprzód o 1 rok</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Przejdź do dziś</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Przyjmij tę datę</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Anuluj wybór daty</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Miesiąc</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Miesiąc ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Rok</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Rok ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Nieprawidłowy argument przy kodowaniu daty</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Wybierz datę</translation>
    </message>
</context>
</TS>
