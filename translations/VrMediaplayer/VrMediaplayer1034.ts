<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MediaPlayerController</name>
    <message>
        <source>the decoders of its format are not installed (the Debian package %1)</source>
        <translation>los decodificadores de su formato no están instalados (el paquete de Debian %1)</translation>
    </message>
    <message>
        <source>the player could not read it</source>
        <translation>el reproductor no pudo leerlo</translation>
    </message>
</context>
<context>
    <name>MyVideoPlayerWidget</name>
    <message>
        <source>the file is not there</source>
        <translation>el archivo no está</translation>
    </message>
    <message>
        <source>The film &apos;%1&apos; cannot be played: %2.</source>
        <translation>No se puede reproducir la película «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation>Parámetros:
-mediapath &quot;[ruta]&quot;
-autostart
</translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation>La reproducción de películas H.264 y AAC (la mayoría de los archivos .mp4)</translation>
    </message>
</context>
</TS>
