<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>PlayerStartup</name>
        <message>
            <source>Parameters:
-mediapath "[path]"
-autostart
</source>
            <translation>Parameter:
-mediapath "[Pfad]"
-autostart
</translation>
        </message>
        <message>
            <source>Playing films of H.264 and AAC (most .mp4 files)</source>
            <translation>Das Abspielen von Filmen in H.264 und AAC (die meisten .mp4-Dateien)</translation>
        </message>
    </context>
</TS>
