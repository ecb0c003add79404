<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>英寸</translation>
    </message>
</context>
</TS>
