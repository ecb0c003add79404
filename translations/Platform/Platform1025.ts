<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Platform</name>
    <message>
        <source>Reading handwriting in language %1</source>
        <translation>التعرف على الكتابة اليدوية باللغة %1</translation>
    </message>
    <message>
        <source>%1 needs the Debian package %2, which is not installed.</source>
        <translation>يحتاج %1 إلى حزمة Debian ‏%2، وهي غير مثبتة.</translation>
    </message>
    <message>
        <source>Recording with the document camera and reading films&apos; lengths and pictures</source>
        <translation>التسجيل بكاميرا المستندات وقراءة مدد الأفلام وصورها</translation>
    </message>
    <message>
        <source>Importing PDF files and presentations</source>
        <translation>استيراد ملفات PDF والعروض التقديمية</translation>
    </message>
    <message>
        <source>Importing presentations and Office documents</source>
        <translation>استيراد العروض التقديمية ومستندات Office</translation>
    </message>
    <message>
        <source>The touch keyboard</source>
        <translation>لوحة المفاتيح اللمسية</translation>
    </message>
</context>
</TS>
