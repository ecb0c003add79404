<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
