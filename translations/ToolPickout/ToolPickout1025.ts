<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation>اختيار متكرر</translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation>قائمة من Excel</translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation>نطاق مخصص</translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation>صوت مسبق</translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation>صوت مخصص</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation>لا يمكن أن يكون النطاق المخصص فارغًا!</translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation>يبدأ النطاق المخصص بعد نهايته، يرجى التحقق...</translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation>لا يمكن أن يكون وقت الاختيار التلقائي فارغًا!</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation>ملفات Excel ‏(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation>جارٍ تحميل ملف Excel، يرجى الانتظار قليلًا...</translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation>لم تتغير قائمة الطلاب.</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation>ملفات الصوت (*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation>ملفات الصوت (*.mp3 *.wav *.wmv)</translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation>لا يحتوي المصنف على جدول.</translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation>الجدول ليس بالتنسيق المطلوب؛ فشل الاستيراد!</translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation>تم اختيار الجميع. هل تريد بدء الاختيار من جديد؟</translation>
    </message>
</context>
</TS>
