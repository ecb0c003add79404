<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>生 成</source>
        <translation>生 成</translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation>选择翻译文件</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>选择工作表</translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation>选择Key所在的列</translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation>选择译文所在的列</translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation>Excel文件 (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation>不能写目录文件</translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation>不能写索引文件</translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation>不能打开文件</translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation>请先选择资源文件夹</translation>
    </message>
    <message>
        <source>资源索引生成器</source>
        <translation>资源索引生成器</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>索引文件已写入 %1：共 %2 个资源。</source>
        <translation>索引文件已写入 %1：共 %2 个资源。</translation>
    </message>
    <message>
        <source>以下文件未完整列入：</source>
        <translation>以下文件未完整列入：</translation>
    </message>
</context>
</TS>
