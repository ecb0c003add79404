<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>WebToolWindow</name>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
</context>
</TS>
