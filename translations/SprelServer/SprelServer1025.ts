<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprel Pro Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Lamps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VID&amp;PID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FCTCalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press ESC key or press the Close button to exit calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The points could not be used. Touch the targets again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration was done, Press the Close button to exit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FCTDeviceInfoWidget</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FCTIWBDevCaliWidget</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FCTIWBHotkeySettingsWidget</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Halda2HardwareWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IWBDevCaliWidget</name>
    <message>
        <source>2 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration data succesfully reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration data could not be reset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IWBHotkeySettingsWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kids Board(Two sides)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kids Board(Three sides)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IWBVirtualMouseWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Width/Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Multi-Touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtShortcutWidget</name>
    <message>
        <source>校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上翻页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下翻页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蓝笔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桌面模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷键设置重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortcuts could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSettingsWidget</name>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle was Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halda1 was Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halda2 was Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro was Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IWB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft PowerPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halda1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halda2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Altogether</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings (&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not be restarted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IWB was Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IWB device was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey data succesfully reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The touch frame did not take the hotkey zones.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取设备信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>penBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>快捷键定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出快捷键定位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开启键盘快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭键盘快捷键</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load libhello.so failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimization (&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduction (&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyHotkeyGuideWidget</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PentrayInfoWidget</name>
    <message>
        <source>Pentray Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen A ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen A Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen A State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen B ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen B Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen B State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendInputTest</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl + Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetRemoteIDDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SerialNumber:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Remote ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Test(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(1-999).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(8 digits).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release both keys at the same time when indicator light starts flashing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the button &apos;Set&apos; to set the ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remote ID number add one indicates success. Red indicates failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green indicates success. Red indicates failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <extracomment>Restart the service or re-plug the device (opening the port failed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <extracomment>Restart the service or re-plug the device (configuring the port failed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <extracomment>Check the device (the handshake failed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <extracomment>Restart the service or re-plug the device (reading the channel failed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <extracomment>Re-plug the device (reading the version failed)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <extracomment>No host found</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavroHardwareWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Click On the Button &apos;Set&apos; to Change the Channel. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.Click On the Button &apos;Test&apos; to Test the Hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavroPptWidget</name>
    <message>
        <source>QWidget#tabTavroASetting{background: white url(:/res/Settings/TavroA__PPTLines.svg) no-repeat}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Slide Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TavroWidget</name>
    <message>
        <source>Highlighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New white slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Play Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Play Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tavrotray1Widget</name>
    <message>
        <source>Pentray 1 Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pen-tray settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tavrotray2Widget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestDialog</name>
    <message>
        <source>Hardware Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher&apos;s Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
