<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>KtFoucsLineEdit</name>
    <message>
        <source>color:rgb(%1,%2,%3);background-color:rgb(%4,%5,%6);</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtStrechTableWidget</name>
    <message>
        <source>Merge cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtTableCreateWidget</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
