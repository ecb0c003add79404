<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KtFoucsLineEdit</name>
    <message>
        <source>color:rgb(%1,%2,%3);background-color:rgb(%4,%5,%6);</source>
        <translation>color:rgb(%1,%2,%3);background-color:rgb(%4,%5,%6);</translation>
    </message>
</context>
<context>
    <name>KtStrechTableWidget</name>
    <message>
        <source>Merge cells</source>
        <translation>Zellen verbinden</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>Spalte löschen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation>Zellschattierung hinzufügen</translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation>Zellschattierung entfernen</translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation>Zeile oberhalb einfügen</translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation>Zeile unterhalb einfügen</translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation>Links einfügen</translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation>Rechts einfügen</translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation>Verbinden aufheben</translation>
    </message>
</context>
<context>
    <name>KtTableCreateWidget</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Ungültige Zeilen- oder Spaltenzahl</translation>
    </message>
</context>
</TS>
