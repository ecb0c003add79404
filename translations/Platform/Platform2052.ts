<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation>识别语言 %1 的手写</translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation>%1 需要 Debian 软件包 %2，但该软件包未安装。</translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation>使用展台录像以及读取影片时长和画面</translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation>导入 PDF 文件和演示文稿</translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation>导入演示文稿和 Office 文档</translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation>触摸键盘</translation>
    </message>
</context>
</TS>
