<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>MediaPlayerController</name>
    <message>
        <source>the decoders of its format are not installed (the Debian package %1)</source>
        <translation>مفككات ترميز تنسيقه غير مثبتة (حزمة Debian %1)</translation>
    </message>
    <message>
        <source>the player could not read it</source>
        <translation>لم يتمكن المشغل من قراءته</translation>
    </message>
</context>
<context>
    <name>MyVideoPlayerWidget</name>
    <message>
        <source>the file is not there</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>The film &apos;%1&apos; cannot be played: %2.</source>
        <translation>لا يمكن تشغيل الفيلم &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation>المعاملات:
-mediapath &quot;[المسار]&quot;
-autostart
</translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation>تشغيل أفلام H.264 وAAC (معظم ملفات ‎.mp4)</translation>
    </message>
</context>
</TS>
