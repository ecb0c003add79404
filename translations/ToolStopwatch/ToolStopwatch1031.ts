<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KtStopWatch</name>
    <message>
        <source>%1 seconds is up.</source>
        <translation>%1 Sekunden sind um.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
</context>
</TS>
