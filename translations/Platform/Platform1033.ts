<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation>Reading handwriting in language %1</translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation>%1 needs the Debian package %2, which is not installed.</translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation>Recording with the document camera and reading films&apos; lengths and pictures</translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation>Importing PDF files and presentations</translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation>Importing presentations and Office documents</translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation>The touch keyboard</translation>
    </message>
</context>
</TS>
