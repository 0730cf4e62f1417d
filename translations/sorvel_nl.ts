<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>1 maand terug</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>1 dag terug</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>1 dag vooruit</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>1 maand vooruit</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>1 jaar terug</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>1 jaar vooruit</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Naar vandaag</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Deze datum aannemen</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Datumkeuze annuleren</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Maand</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Maand ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Jaar</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Jaar ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ongeldig argument bij het coderen van een datum</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Kies een datum</translation>
    </message>
</context>
</TS>
