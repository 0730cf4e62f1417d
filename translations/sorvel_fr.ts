<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Reculer d’un mois</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Reculer d’un jour</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avancer d’un jour</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avancer d’un mois</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Reculer d’un an</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avancer d’un an</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Aller à aujourd’hui</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Accepter cette date</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Annuler le choix de la date</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mois</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mois ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Année</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Année ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ce jour</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument incorrect pour le codage d’une date</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Choisir une date</translation>
    </message>
</context>
</TS>
