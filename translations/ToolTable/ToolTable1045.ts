<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Scal komórki</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Wstaw wiersz</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Wstaw kolumnę</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>Usuń kolumnę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation>Dodaj cieniowanie komórki</translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation>Usuń cieniowanie komórki</translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation>Wstaw wiersz powyżej</translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation>Wstaw wiersz poniżej</translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation>Wstaw po lewej</translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation>Wstaw po prawej</translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation>Cofnij scalanie</translation>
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
        <translation>Wstaw tabelę</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Nieprawidłowa liczba wierszy lub kolumn</translation>
    </message>
</context>
</TS>
