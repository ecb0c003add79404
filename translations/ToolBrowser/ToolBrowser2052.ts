<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>KtBrowser</name>
        <message>
            <source>Web Browser</source>
            <translation>网页浏览器</translation>
        </message>
    </context>
</TS>
