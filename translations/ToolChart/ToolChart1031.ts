<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WebToolWindow</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
</TS>
