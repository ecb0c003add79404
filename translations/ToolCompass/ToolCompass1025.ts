<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>بوصة</translation>
    </message>
</context>
</TS>
