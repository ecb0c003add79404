<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation>重复挑人</translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation>自动挑人</translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation>手动挑人</translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation>Excel名单</translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation>自订范围</translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation>预设音效</translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation>自订音效</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation>挑选个数</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation>自订范围不可为空！</translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation>自订范围起始区间有误，请检查...</translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation>自动挑人时间不能为空！</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation>Excel文件(*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation>正在加载 Excel，请稍候...</translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation>名单未更改。</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation>声音文件(*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation>声音文件(*.mp3 *.wav *.wmv)</translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation>工作簿中没有表格。</translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation>表格格式不满足要求，导入失败！</translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation>已全部挑选完毕，是否重新挑选？</translation>
    </message>
</context>
</TS>
