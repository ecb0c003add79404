<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>KtBrowser</name>
        <message>
            <source>Web Browser</source>
            <translation>متصفح الويب</translation>
        </message>
    </context>
</TS>
