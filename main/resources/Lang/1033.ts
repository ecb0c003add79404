<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The board program's English words where its own texts are not English or are misspelt: the
     sources stay as they are (custom toolbars, documents and other translations use them). -->
<TS version="2.1" language="en_US">
<context>
    <name>SprelApplication</name>
    <message>
        <source>Magnig</source>
        <translation>Magnifier</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Moive</source>
        <translation>Movie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>setMutilScreen</source>
        <translation>Split Screen</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>These documents were not closed correctly last time.</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>Ask Me Next Time</translation>
    </message>
</context>
<context>
    <name>KtSourcesMsgBox</name>
    <message>
        <source>Reset</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Done</translation>
    </message>
</context>
</TS>
