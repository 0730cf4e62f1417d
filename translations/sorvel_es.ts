<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Retroceder 1 mes</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Retroceder 1 día</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avanzar 1 día</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avanzar 1 mes</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Retroceder 1 año</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avanzar 1 año</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Aceptar esta fecha</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Cancelar la elección de fecha</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mes</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mes ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Año</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Año ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento no válido al codificar una fecha</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Seleccione una fecha</translation>
    </message>
</context>
</TS>
