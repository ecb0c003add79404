<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KtCaptureMenu</name>
    <message>
        <source>Add to Current Page</source>
        <translation>Añadir a la página actual</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>Añadir a una página nueva</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Guardar imagen en archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
