<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation>Excel-Liste</translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation>Eigener Bereich</translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation>Vorgabeton</translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation>Eigener Ton</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation>Der eigene Bereich darf nicht leer sein!</translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation>Der eigene Bereich beginnt nach seinem Ende, bitte prüfen...</translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation>Die Zeit für das automatische Auslosen darf nicht leer sein!</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation>Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation>Excel wird geladen, bitte einen Moment Geduld...</translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation>Die Schülerliste wurde nicht geändert.</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation>Töne (*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation>Töne (*.mp3 *.wav *.wmv)</translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation>Die Arbeitsmappe enthält keine Tabelle.</translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation>Die Tabelle hat nicht das verlangte Format; der Import ist fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation>Alle wurden ausgelost. Neu beginnen?</translation>
    </message>
</context>
</TS>
