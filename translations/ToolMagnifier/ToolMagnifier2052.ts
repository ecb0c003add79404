<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtMagnifier</name>
    <message>
        <source>Unlock locked 
 turn off Magnifier</source>
        <translation>解除锁定
关闭放大镜</translation>
    </message>
</context>
</TS>
