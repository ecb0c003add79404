<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtScoreBoard</name>
    <message>
        <source>ScoreBoard</source>
        <translation>计分板</translation>
    </message>
</context>
</TS>
