<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MediaPlayerController</name>
    <message>
        <source>the decoders of its format are not installed (the Debian package %1)</source>
        <translation>the decoders of its format are not installed (the Debian package %1)</translation>
    </message>
    <message>
        <source>the player could not read it</source>
        <translation>the player could not read it</translation>
    </message>
</context>
<context>
    <name>MyVideoPlayerWidget</name>
    <message>
        <source>the file is not there</source>
        <translation>the file is not there</translation>
    </message>
    <message>
        <source>The film &apos;%1&apos; cannot be played: %2.</source>
        <translation>The film &apos;%1&apos; cannot be played: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation>Playing films of H.264 and AAC (most .mp4 files)</translation>
    </message>
</context>
</TS>
