<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KtScoreBoard</name>
    <message>
        <source>ScoreBoard</source>
        <translation>Punktetafel</translation>
    </message>
</context>
</TS>
