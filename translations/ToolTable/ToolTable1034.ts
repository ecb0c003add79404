<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Combinar celdas</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>Eliminar columna</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation>Añadir sombreado de celda</translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation>Quitar sombreado de celda</translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation>Insertar fila encima</translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation>Insertar fila debajo</translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation>Insertar a la izquierda</translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation>Insertar a la derecha</translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation>Deshacer combinación</translation>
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
        <translation>Insertar tabla</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Número de filas o columnas no válido</translation>
    </message>
</context>
</TS>
