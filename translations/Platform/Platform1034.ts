<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation>El reconocimiento de escritura en el idioma %1</translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation>%1 necesita el paquete de Debian %2, que no está instalado.</translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation>La grabación con la cámara de documentos y la lectura de la duración e imágenes de las películas</translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation>La importación de archivos PDF y presentaciones</translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation>La importación de presentaciones y documentos de Office</translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation>El teclado táctil</translation>
    </message>
</context>
</TS>
