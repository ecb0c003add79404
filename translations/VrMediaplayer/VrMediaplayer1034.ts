<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>PlayerStartup</name>
        <message>
            <source>Parameters:
-mediapath "[path]"
-autostart
</source>
            <translation>Parámetros:
-mediapath "[ruta]"
-autostart
</translation>
        </message>
        <message>
            <source>Playing films of H.264 and AAC (most .mp4 files)</source>
            <translation>La reproducción de películas H.264 y AAC (la mayoría de los archivos .mp4)</translation>
        </message>
    </context>
</TS>
