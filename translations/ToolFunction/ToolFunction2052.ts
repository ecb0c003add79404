<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>WebToolWindow</name>
    <message>
        <source>Function plot</source>
        <translation>函数图像</translation>
    </message>
</context>
</TS>
