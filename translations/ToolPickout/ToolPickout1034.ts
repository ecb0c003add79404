<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>重复挑人</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>自动挑人</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>手动挑人</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Excel名单</source>
        <translation>Lista de Excel</translation>
    </message>
    <message>
        <source>自订范围</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>预设音效</source>
        <translation>Sonido predefinido</translation>
    </message>
    <message>
        <source>自订音效</source>
        <translation>Sonido personalizado</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>挑选个数</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>自订范围不可为空！</source>
        <translation>¡El intervalo personalizado no puede estar vacío!</translation>
    </message>
    <message>
        <source>自订范围起始区间有误，请检查...</source>
        <translation>El intervalo personalizado empieza después de terminar; compruébelo...</translation>
    </message>
    <message>
        <source>自动挑人时间不能为空！</source>
        <translation>¡El tiempo de elección automática no puede estar vacío!</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>excel(*.xls *.xlsx)</source>
        <translation>Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Loading Excel, please wait a moment...</source>
        <translation>Cargando Excel, espere un momento...</translation>
    </message>
    <message>
        <source>The roster was not changed.</source>
        <translation>La lista de alumnos no cambió.</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wma)</source>
        <translation>Sonidos (*.mp3 *.wav *.wma)</translation>
    </message>
    <message>
        <source>excel(*.mp3 *.wav *.wmv)</source>
        <translation>Sonidos (*.mp3 *.wav *.wmv)</translation>
    </message>
    <message>
        <source>The workbook holds no table.</source>
        <translation>El libro no contiene ninguna tabla.</translation>
    </message>
    <message>
        <source>表格格式不满足要求，导入失败！</source>
        <translation>La tabla no tiene el formato necesario; ¡falló la importación!</translation>
    </message>
</context>
<context>
    <name>KtPhotoManage</name>
    <message>
        <source>已全部挑选完毕，是否重新挑选？</source>
        <translation>Ya se ha elegido a todos. ¿Volver a empezar?</translation>
    </message>
</context>
</TS>
