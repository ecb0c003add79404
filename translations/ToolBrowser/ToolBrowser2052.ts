<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BrowserSearchBar</name>
    <message>
        <source>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</source>
        <translation>无法打开页面“%1”：%2。浏览器需要网络连接：请检查后再按一次按钮。</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>网页浏览器</translation>
    </message>
</context>
</TS>
