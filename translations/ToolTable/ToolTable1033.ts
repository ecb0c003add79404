<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Merge cells</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Insert column</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>Delete column</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation>Add cell shade</translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation>Remove cell shade</translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation>Insert above the row</translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation>Insert below the row</translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation>Insert on the left</translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation>Insert on the right</translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation>Cancel to merge</translation>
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
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Rows Or Cols Unless</translation>
    </message>
</context>
</TS>
