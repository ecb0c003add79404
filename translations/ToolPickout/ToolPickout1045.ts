<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation>Z powtórzeniami</translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation>Lista z Excela</translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation>Własny zakres</translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation>Dźwięk domyślny</translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation>Własny dźwięk</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation>Własny zakres nie może być pusty!</translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation>Własny zakres zaczyna się po swoim końcu, sprawdź...</translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation>Czas losowania automatycznego nie może być pusty!</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation>Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation>Wczytywanie pliku Excel, proszę czekać...</translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation>Lista uczniów nie została zmieniona.</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation>Dźwięki (*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation>Dźwięki (*.mp3 *.wav *.wmv)</translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation>Skoroszyt nie zawiera tabeli.</translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation>Tabela nie ma wymaganego formatu; import nie powiódł się!</translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation>Wszyscy zostali już wylosowani. Losować od nowa?</translation>
    </message>
</context>
</TS>
