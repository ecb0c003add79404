<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>KtMagnifier</name>
    <message>
        <source>Unlock locked 
 turn off Magnifier</source>
        <translation>إلغاء القفل
إيقاف العدسة المكبرة</translation>
    </message>
</context>
</TS>
