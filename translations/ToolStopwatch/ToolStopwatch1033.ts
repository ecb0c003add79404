<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KtStopWatch</name>
    <message>
        <source>%1 seconds is up.</source>
        <translation>%1 seconds is up.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
</context>
</TS>
