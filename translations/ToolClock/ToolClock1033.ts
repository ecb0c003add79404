<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KtClock</name>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
</context>
</TS>
