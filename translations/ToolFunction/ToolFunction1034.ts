<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>WebToolWindow</name>
    <message>
        <source>Function plot</source>
        <translation>Gráfica de funciones</translation>
    </message>
</context>
</TS>
