<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>生 成</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation>Wybierz plik tłumaczenia</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>Wybierz arkusz</translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation>Wybierz kolumnę kluczy</translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation>Wybierz kolumnę tłumaczeń</translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation>Pliki Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation>Nie można zapisać pliku katalogu</translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation>Nie można zapisać pliku indeksu</translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation>Najpierw wybierz folder zasobów</translation>
    </message>
    <message>
        <source>资源索引生成器</source>
        <translation>Generator indeksu zasobów</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>索引文件已写入 %1：共 %2 个资源。</source>
        <translation>Pliki indeksu zapisano w %1: zasobów: %2.</translation>
    </message>
    <message>
        <source>以下文件未完整列入：</source>
        <translation>Nie wszystko zostało ujęte:</translation>
    </message>
</context>
</TS>
