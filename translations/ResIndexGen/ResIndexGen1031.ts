<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>生 成</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation>Übersetzungsdatei wählen</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>Tabellenblatt wählen</translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation>Spalte der Schlüssel wählen</translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation>Spalte der Übersetzungen wählen</translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation>Excel-Dateien (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation>Die Katalogdatei lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation>Die Indexdatei lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation>Wählen Sie zuerst den Ressourcenordner</translation>
    </message>
    <message>
        <source>资源索引生成器</source>
        <translation>Ressourcenindex-Generator</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>索引文件已写入 %1：共 %2 个资源。</source>
        <translation>Die Indexdateien wurden nach %1 geschrieben: %2 Ressourcen.</translation>
    </message>
    <message>
        <source>以下文件未完整列入：</source>
        <translation>Nicht alles wurde aufgenommen:</translation>
    </message>
</context>
</TS>
