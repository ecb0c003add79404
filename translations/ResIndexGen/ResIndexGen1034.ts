<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>生 成</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation>Elegir archivo de traducción</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>Elija la hoja</translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation>Elija la columna de claves</translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation>Elija la columna de traducciones</translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation>Archivos de Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation>No se puede escribir el archivo de catálogo</translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation>No se puede escribir el archivo de índice</translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation>Elija primero la carpeta de recursos</translation>
    </message>
    <message>
        <source>资源索引生成器</source>
        <translation>Generador de índices de recursos</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>索引文件已写入 %1：共 %2 个资源。</source>
        <translation>Los archivos de índice se escribieron en %1: %2 recursos.</translation>
    </message>
    <message>
        <source>以下文件未完整列入：</source>
        <translation>No se incluyó todo:</translation>
    </message>
</context>
</TS>
