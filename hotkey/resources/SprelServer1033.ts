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
    <name>MainSettingsWidget</name>
    <message>
        <source>Microsoft PowerPoint</source>
        <translation>LibreOffice Impress</translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation>Tavro is ready for LibreOffice Impress</translation>
    </message>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation>The pen and pen-tray receiver was unplugged.</translation>
    </message>
</context>
<context>
    <name>CalibrateWidget</name>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation>Hold a finger still on the centre of the circle for about 1.5 seconds, until the circle moves to the next calibration point. Press Esc or the Close button to leave the calibration.</translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Hold a finger for 1.5 seconds on the top right corner of the board&apos;s side hotkey strip, where the arrow in the picture points. Press Esc or click the Close button to leave the calibration.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Hold a finger for 1.5 seconds on the bottom right corner of the board&apos;s side hotkey strip, where the arrow in the picture points. Press Esc or click the Close button to leave the calibration.</translation>
    </message>
    <message>
        <source>Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Hold a finger for 1.5 seconds on the top left corner of the board&apos;s bottom hotkey strip, where the arrow in the picture points. Press Esc or click the Close button to leave the calibration.</translation>
    </message>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Hold a finger for 1.5 seconds on the top right corner of the board&apos;s bottom hotkey strip, where the arrow in the picture points. Press Esc or click the Close button to leave the calibration.</translation>
    </message>
</context>
</TS>
