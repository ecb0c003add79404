<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BrowserSearchBar</name>
    <message>
        <source>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</source>
        <translation>تعذر فتح الصفحة &apos;%1&apos;: %2. يحتاج المتصفح إلى اتصال بالشبكة: تحقق منه، ثم اضغط الزر مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>متصفح الويب</translation>
    </message>
</context>
</TS>
