<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KtMagnifier</name>
    <message>
        <source>Unlock locked 
 turn off Magnifier</source>
        <translation>Desbloquear
apagar la lupa</translation>
    </message>
</context>
</TS>
