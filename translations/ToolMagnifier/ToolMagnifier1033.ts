<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KtMagnifier</name>
    <message>
        <source>Unlock locked 
 turn off Magnifier</source>
        <translation>Unlock locked 
 turn off Magnifier</translation>
    </message>
</context>
</TS>
