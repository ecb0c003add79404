<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BrowserSearchBar</name>
    <message>
        <source>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</source>
        <translation>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Web Browser</translation>
    </message>
</context>
</TS>
