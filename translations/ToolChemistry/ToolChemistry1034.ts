<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WebToolWindow</name>
    <message>
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
</context>
</TS>
