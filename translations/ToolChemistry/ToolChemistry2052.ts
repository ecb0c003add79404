<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WebToolWindow</name>
    <message>
        <source>Chemistry</source>
        <translation>化学</translation>
    </message>
</context>
</TS>
