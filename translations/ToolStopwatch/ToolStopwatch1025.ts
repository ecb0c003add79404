<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>KtStopWatch</name>
    <message>
        <source>%1 seconds is up.</source>
        <translation>انتهت %1 ثانية.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تلميح</translation>
    </message>
</context>
</TS>
