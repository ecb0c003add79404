<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生 成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
