<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>PlayerStartup</name>
        <message>
            <source>Parameters:
-mediapath "[path]"
-autostart
</source>
            <translation>Parametry:
-mediapath "[ścieżka]"
-autostart
</translation>
        </message>
        <message>
            <source>Playing films of H.264 and AAC (most .mp4 files)</source>
            <translation>Odtwarzanie filmów H.264 i AAC (większości plików .mp4)</translation>
        </message>
    </context>
</TS>
