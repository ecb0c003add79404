<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MediaPlayerController</name>
    <message>
        <source>the decoders of its format are not installed (the Debian package %1)</source>
        <translation>dekodery jego formatu nie są zainstalowane (pakiet Debiana %1)</translation>
    </message>
    <message>
        <source>the player could not read it</source>
        <translation>odtwarzacz nie mógł go odczytać</translation>
    </message>
</context>
<context>
    <name>MyVideoPlayerWidget</name>
    <message>
        <source>the file is not there</source>
        <translation>pliku nie ma</translation>
    </message>
    <message>
        <source>The film &apos;%1&apos; cannot be played: %2.</source>
        <translation>Nie można odtworzyć filmu „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation>Parametry:
-mediapath &quot;[ścieżka]&quot;
-autostart
</translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation>Odtwarzanie filmów H.264 i AAC (większości plików .mp4)</translation>
    </message>
</context>
</TS>
