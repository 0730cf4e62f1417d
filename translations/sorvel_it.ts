<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Indietro di 1 mese</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Indietro di 1 giorno</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avanti di 1 giorno</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avanti di 1 mese</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Indietro di 1 anno</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avanti di 1 anno</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Vai a oggi</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Accetta questa data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Annulla la scelta della data</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mese</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mese ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Anno</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Anno ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argomento non valido per la codifica di una data</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Seleziona una data</translation>
    </message>
</context>
</TS>
