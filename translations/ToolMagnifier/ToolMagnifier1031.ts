<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KtMagnifier</name>
    <message>
        <source>Unlock locked 
 turn off Magnifier</source>
        <translation>Entsperren
Lupe ausschalten</translation>
    </message>
</context>
</TS>
