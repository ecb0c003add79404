<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
