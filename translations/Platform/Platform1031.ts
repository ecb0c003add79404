<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation>Das Erkennen von Handschrift in der Sprache %1</translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation>%1 benötigt das Debian-Paket %2, das nicht installiert ist.</translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation>Das Aufnehmen mit der Dokumentenkamera und das Lesen von Filmlängen und -bildern</translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation>Das Importieren von PDF-Dateien und Präsentationen</translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation>Das Importieren von Präsentationen und Office-Dokumenten</translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation>Die Bildschirmtastatur</translation>
    </message>
</context>
</TS>
