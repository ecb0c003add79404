<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
