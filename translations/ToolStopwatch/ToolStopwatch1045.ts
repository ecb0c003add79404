<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>KtStopWatch</name>
    <message>
        <source>%1 seconds is up.</source>
        <translation>Minęło %1 sekund.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
</context>
</TS>
