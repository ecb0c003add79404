<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation>Repeat picks</translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation>Excel roster</translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation>Custom range</translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation>Preset sound</translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation>Custom sound</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation>Number to pick</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation>The custom range cannot be empty!</translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation>The custom range starts after it ends, please check...</translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation>The automatic picking time cannot be empty!</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation>excel(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation>Loading Excel, please wait a moment...</translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation>The roster was not changed.</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation>excel(*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation>excel(*.mp3 *.wav *.wmv)</translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation>The workbook holds no table.</translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation>The table does not have the required format; import failed!</translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation>Everyone has been picked. Start picking again?</translation>
    </message>
</context>
</TS>
