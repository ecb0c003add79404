<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SetRemoteIDDialog</name>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <translation>Restart the service or plug the device in again (the port could not be opened)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <translation>Restart the service or plug the device in again (the port settings failed)</translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <translation>Check the device (the handshake failed)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <translation>Restart the service or plug the device in again (the channel could not be read)</translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <translation>Plug the device in again (the version could not be read)</translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <translation>No host found</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>获取设备信息</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>打开快捷键</source>
        <translation>Hotkeys on</translation>
    </message>
    <message>
        <source>关闭快捷键</source>
        <translation>Hotkeys off</translation>
    </message>
    <message>
        <source>快捷键定位</source>
        <translation>Locate hotkeys</translation>
    </message>
    <message>
        <source>退出快捷键定位</source>
        <translation>Stop locating</translation>
    </message>
    <message>
        <source>开启键盘快捷键</source>
        <translation>Keyboard keys on</translation>
    </message>
    <message>
        <source>关闭键盘快捷键</source>
        <translation>Keyboard keys off</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Device Infomation</source>
        <translation>Device Information</translation>
    </message>
</context>
<context>
    <name>FCTDeviceInfoWidget</name>
    <message>
        <source>Device Infomation</source>
        <translation>Device Information</translation>
    </message>
</context>
</TS>
