<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MediaPlayerController</name>
    <message>
        <source>the decoders of its format are not installed (the Debian package %1)</source>
        <translation>die Decoder seines Formats sind nicht installiert (das Debian-Paket %1)</translation>
    </message>
    <message>
        <source>the player could not read it</source>
        <translation>der Player konnte sie nicht lesen</translation>
    </message>
</context>
<context>
    <name>MyVideoPlayerWidget</name>
    <message>
        <source>the file is not there</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The film &apos;%1&apos; cannot be played: %2.</source>
        <translation>Der Film „%1“ kann nicht abgespielt werden: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation>Parameter:
-mediapath &quot;[Pfad]&quot;
-autostart
</translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation>Das Abspielen von Filmen in H.264 und AAC (die meisten .mp4-Dateien)</translation>
    </message>
</context>
</TS>
