<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>生 成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation>Choose translation file</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>Choose the worksheet</translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation>Choose the key column</translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation>Choose the translation column</translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation>Excel files (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation>Cannot write the catalogue file</translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation>Cannot write the index file</translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation>Choose the resource folder first</translation>
    </message>
    <message>
        <source>资源索引生成器</source>
        <translation>Resource index generator</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>索引文件已写入 %1：共 %2 个资源。</source>
        <translation>The index files were written to %1: %2 resources.</translation>
    </message>
    <message>
        <source>以下文件未完整列入：</source>
        <translation>Not everything went in:</translation>
    </message>
</context>
</TS>
