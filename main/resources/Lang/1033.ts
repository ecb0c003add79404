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
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>人教版</source>
        <translation>Renjiao</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>Beishi</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>Sujiao</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>Dongshi</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>Xiangjiao</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>Huke</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>3D Videos</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>Yilin</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>Waiyan</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>Kejiao</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>Yuejiao</translation>
    </message></context>
</TS>
