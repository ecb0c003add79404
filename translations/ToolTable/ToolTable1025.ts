<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>دمج الخلايا</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>إدراج صف</translation>
    </message>
    <message>
        <source>Delete row</source>
        <translation>حذف صف</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>إدراج عمود</translation>
    </message>
    <message>
        <source>Delete column</source>
        <translation>حذف عمود</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Add cell shade</source>
        <translation>إضافة تظليل للخلية</translation>
    </message>
    <message>
        <source>Remove cell shade</source>
        <translation>إزالة تظليل الخلية</translation>
    </message>
    <message>
        <source>Insert above the row</source>
        <translation>إدراج صف أعلى</translation>
    </message>
    <message>
        <source>Insert below the row</source>
        <translation>إدراج صف أسفل</translation>
    </message>
    <message>
        <source>Insert on the left</source>
        <translation>إدراج إلى اليسار</translation>
    </message>
    <message>
        <source>Insert on the right</source>
        <translation>إدراج إلى اليمين</translation>
    </message>
    <message>
        <source>Cancel to merge</source>
        <translation>إلغاء الدمج</translation>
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
        <translation>إدراج جدول</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>عدد الصفوف أو الأعمدة غير صالح</translation>
    </message>
</context>
</TS>
