<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TSorvelBox</name>
    <message>
        <source>Go back 1 month</source>
        <translation>Voltar 1 mês</translation>
    </message>
    <message>
        <source>Go back 1 day</source>
        <translation>Voltar 1 dia</translation>
    </message>
    <message>
        <source>Go forward 1 day</source>
        <translation>Avançar 1 dia</translation>
    </message>
    <message>
        <source>Go forward 1 month</source>
        <translation>Avançar 1 mês</translation>
    </message>
    <message>
        <source>Go back 1 year</source>
        <translation>Voltar 1 ano</translation>
    </message>
    <message>
        <source>Go forward 1 year</source>
        <translation>Avançar 1 ano</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Accept this date</source>
        <translation>Aceitar esta data</translation>
    </message>
    <message>
        <source>Cancel date assignment</source>
        <translation>Cancelar a escolha da data</translation>
    </message>
    <message>
        <source>Prev Mo</source>
        <translation>‹ Mês</translation>
    </message>
    <message>
        <source>Next Mo</source>
        <translation>Mês ›</translation>
    </message>
    <message>
        <source>Prev Yr</source>
        <translation>‹ Ano</translation>
    </message>
    <message>
        <source>Next Yr</source>
        <translation>Ano ›</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>Sorvel::Exception</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento inválido para codificar uma data</translation>
    </message>
</context>
<context>
    <name>sorvel-pick</name>
    <message>
        <source>Select a date</source>
        <translation>Selecione uma data</translation>
    </message>
</context>
</TS>
