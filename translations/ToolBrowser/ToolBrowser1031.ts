<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>KtBrowser</name>
        <message>
            <source>Web Browser</source>
            <translation>Webbrowser</translation>
        </message>
    </context>
</TS>
