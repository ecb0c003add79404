<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>KtScoreBoard</name>
    <message>
        <source>ScoreBoard</source>
        <translation>Tablica wyników</translation>
    </message>
</context>
</TS>
