<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>PlayerStartup</name>
        <message>
            <source>Parameters:
-mediapath "[path]"
-autostart
</source>
            <translation>Parameters:
-mediapath "[path]"
-autostart
</translation>
        </message>
        <message>
            <source>Playing films of H.264 and AAC (most .mp4 files)</source>
            <translation>Playing films of H.264 and AAC (most .mp4 files)</translation>
        </message>
    </context>
</TS>
