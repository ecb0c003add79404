<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>KtCaptureMenu</name>
    <message>
        <source>Add to Current Page</source>
        <translation>إضافة إلى الصفحة الحالية</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>إضافة إلى صفحة جديدة</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>حفظ الصورة في ملف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
