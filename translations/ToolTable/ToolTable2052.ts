<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtFoucsLineEdit</name>
    <message>
        <source>color:rgb(%1,%2,%3);background-color:rgb(%4,%5,%6);</source>
        <translation>color:rgb(%1,%2,%3);background-color:rgb(%4,%5,%6);</translation>
    </message>
</context>
<context>
    <name>KtStrechTableWidget</name>
    <message>
        <source>Merge cells</source>
        <translation>合并单元格</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>删除列</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation>添加单元格底纹</translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation>删除单元格底纹</translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation>在上方插入行</translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation>在下方插入行</translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation>在左侧插入</translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation>在右侧插入</translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation>取消合并</translation>
    </message>
</context>
<context>
    <name>KtTableCreateWidget</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>插入表格</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>行数或列数无效</translation>
    </message>
</context>
</TS>
