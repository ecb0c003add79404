<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IndexGen::MainWindow</name>
    <message>
        <source>选择文件夹</source>
        <translation>اختر مجلدًا</translation>
    </message>
    <message>
        <source>生 成</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>选择翻译文件</source>
        <translation>اختر ملف الترجمة</translation>
    </message>
    <message>
        <source>选择工作表</source>
        <translation>اختر ورقة العمل</translation>
    </message>
    <message>
        <source>选择Key所在的列</source>
        <translation>اختر عمود المفاتيح</translation>
    </message>
    <message>
        <source>选择译文所在的列</source>
        <translation>اختر عمود الترجمة</translation>
    </message>
    <message>
        <source>Excel文件 (*.xls *.xlsx)</source>
        <translation>ملفات Excel ‏(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>不能写目录文件</source>
        <translation>لا يمكن كتابة ملف الفهرس</translation>
    </message>
    <message>
        <source>不能写索引文件</source>
        <translation>لا يمكن كتابة ملف الفهرسة</translation>
    </message>
    <message>
        <source>不能打开文件</source>
        <translation>لا يمكن فتح الملف</translation>
    </message>
    <message>
        <source>请先选择资源文件夹</source>
        <translation>اختر مجلد الموارد أولًا</translation>
    </message>
    <message>
        <source>资源索引生成器</source>
        <translation>منشئ فهرس الموارد</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>索引文件已写入 %1：共 %2 个资源。</source>
        <translation>تمت كتابة ملفات الفهرسة في %1: %2 من الموارد.</translation>
    </message>
    <message>
        <source>以下文件未完整列入：</source>
        <translation>لم يُدرج كل شيء:</translation>
    </message>
</context>
</TS>
