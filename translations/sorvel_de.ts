<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>1 Monat zurück</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 Tag zurück</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 Tag vor</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 Monat vor</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 Jahr zurück</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 Jahr vor</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Zum heutigen Tag</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Dieses Datum übernehmen</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Datumswahl abbrechen</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Monat</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Monat ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Jahr</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Jahr ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument beim Codieren eines Datums</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Datum auswählen</translation>
    </message>
</context>
</TS>
