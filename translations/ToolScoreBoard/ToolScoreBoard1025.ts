<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>KtScoreBoard</name>
    <message>
        <source>ScoreBoard</source>
        <translation>لوحة النتائج</translation>
    </message>
</context>
</TS>
