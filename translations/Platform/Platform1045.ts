<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation>Rozpoznawanie pisma w języku %1</translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation>%1 wymaga pakietu Debiana %2, który nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation>Nagrywanie kamerą dokumentów oraz odczyt długości i klatek filmów</translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation>Import plików PDF i prezentacji</translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation>Import prezentacji i dokumentów Office</translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation>Klawiatura ekranowa</translation>
    </message>
</context>
</TS>
