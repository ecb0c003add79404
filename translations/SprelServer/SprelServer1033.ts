<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sprel Pro Server</source>
        <translation>Sprel Pro Server</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Do you want to save the calibration data?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation>Hold a finger still on the centre of the circle for about 1.5 seconds, until the circle moves to the next calibration point. Press Esc or the Close button to leave the calibration.</translation>
    </message>
    <message>
        <source>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</source>
        <translation>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>Device was disconnected</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>Device was connected</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Identifier Code</source>
        <translation>Identifier Code</translation>
    </message>
    <message>
        <source>Maximum Points</source>
        <translation>Maximum Points</translation>
    </message>
    <message>
        <source>Number of Lamps</source>
        <translation>Number of Lamps</translation>
    </message>
    <message>
        <source>Compile Time</source>
        <translation>Compile Time</translation>
    </message>
    <message>
        <source>VID&amp;PID</source>
        <translation>VID&amp;PID</translation>
    </message>
</context>
<context>
    <name>DeviceNotice</name>
    <message>
        <source>Needs the pen receiver: plug it into a USB port of this computer.</source>
        <translation>Needs the pen receiver: plug it into a USB port of this computer.</translation>
    </message>
    <message>
        <source>Needs the pen tray&apos;s receiver: plug it into a USB port of this computer.</source>
        <translation>Needs the pen tray&apos;s receiver: plug it into a USB port of this computer.</translation>
    </message>
    <message>
        <source>Needs a touch frame that is ready: plug its USB cable into this computer.</source>
        <translation>Needs a touch frame that is ready: plug its USB cable into this computer.</translation>
    </message>
    <message>
        <source>No pen receiver is connected. Plug the pens&apos; USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>No pen receiver is connected. Plug the pens&apos; USB receiver into this computer: its channel, its pens and their batteries then show on this page.</translation>
    </message>
    <message>
        <source>No pen-tray receiver is connected. Plug the pen tray&apos;s USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>No pen-tray receiver is connected. Plug the pen tray&apos;s USB receiver into this computer: its channel, its pens and their batteries then show on this page.</translation>
    </message>
    <message>
        <source>No touch frame is ready. Plug the touch frame&apos;s USB cable into this computer: what needs the frame works a few seconds later, once it has answered.</source>
        <translation>No touch frame is ready. Plug the touch frame&apos;s USB cable into this computer: what needs the frame works a few seconds later, once it has answered.</translation>
    </message>
</context>
<context>
    <name>FCTCalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Do you want to save the calibration data?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Press ESC key or press the Close button to exit calibration.</source>
        <translation>Press ESC key or press the Close button to exit calibration.</translation>
    </message>
    <message>
        <source>The points could not be used. Touch the targets again.</source>
        <translation>The points could not be used. Touch the targets again.</translation>
    </message>
    <message>
        <source>Calibration was done, Press the Close button to exit.</source>
        <translation>Calibration was done, Press the Close button to exit.</translation>
    </message>
</context>
<context>
    <name>FCTDeviceInfoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>Device was disconnected</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>Device was connected</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>FCTIWBDevCaliWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>FCTIWBHotkeySettingsWidget</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>Halda2HardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>Dongle ID:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Pen State</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Pen A</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Pen B</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</source>
        <translation>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Hold a finger for 1.5 seconds on the top right corner of the board&apos;s side hotkey strip, where the arrow in the picture points. Press Esc or click the Close button to leave the calibration.</translation>
    </message>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Do you want to save the calibration data?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>IWBDevCaliWidget</name>
    <message>
        <source>2 Points</source>
        <translation>2 Points</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>9 Points</source>
        <translation>9 Points</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Calibration data succesfully reset</source>
        <translation>Calibration data succesfully reset</translation>
    </message>
    <message>
        <source>The calibration data could not be reset.</source>
        <translation>The calibration data could not be reset.</translation>
    </message>
</context>
<context>
    <name>IWBHotkeySettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Hotkey Calibration</source>
        <translation>Hotkey Calibration</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kids Board(Two sides)</source>
        <translation>Kids Board(Two sides)</translation>
    </message>
    <message>
        <source>Kids Board(Three sides)</source>
        <translation>Kids Board(Three sides)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>The hotkey settings could not be saved.</source>
        <translation>The hotkey settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>IWBVirtualMouseWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Cover Width/Height</source>
        <translation>Cover Width/Height</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Switch Mouse</source>
        <translation>Switch Mouse</translation>
    </message>
    <message>
        <source>Switch Multi-Touch</source>
        <translation>Switch Multi-Touch</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
</context>
<context>
    <name>KtShortcutWidget</name>
    <message>
        <source>校准</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>上翻页</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>下翻页</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>新建页</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>黑笔</source>
        <translation>Black pen</translation>
    </message>
    <message>
        <source>红笔</source>
        <translation>Red pen</translation>
    </message>
    <message>
        <source>蓝笔</source>
        <translation>Blue pen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>桌面模式</source>
        <translation>Desktop mode</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>快捷键设置重复</source>
        <translation>A shortcut is set twice</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved.</source>
        <translation>The shortcuts could not be saved.</translation>
    </message>
</context>
<context>
    <name>MainSettingsWidget</name>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation>The pen and pen-tray receiver was unplugged.</translation>
    </message>
    <message>
        <source>Dongle was Connected</source>
        <translation>Dongle was Connected</translation>
    </message>
    <message>
        <source>Halda1 was Connected</source>
        <translation>Halda1 was Connected</translation>
    </message>
    <message>
        <source>Halda2 was Connected</source>
        <translation>Halda2 was Connected</translation>
    </message>
    <message>
        <source>Tavro was Connected</source>
        <translation>Tavro was Connected</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>Tavro</translation>
    </message>
    <message>
        <source>Pentray</source>
        <translation>Pentray</translation>
    </message>
    <message>
        <source>IWB</source>
        <translation>IWB</translation>
    </message>
    <message>
        <source>Krivo</source>
        <translation>Krivo</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtual Mouse</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint</source>
        <translation>LibreOffice Impress</translation>
    </message>
    <message>
        <source>Ovilo</source>
        <translation>Ovilo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Halda1</source>
        <translation>Halda1</translation>
    </message>
    <message>
        <source>Halda2</source>
        <translation>Halda2</translation>
    </message>
    <message>
        <source>Device Calibration</source>
        <translation>Device Calibration</translation>
    </message>
    <message>
        <source>Hotkey Settings</source>
        <translation>Hotkey Settings</translation>
    </message>
    <message>
        <source>Calibrate Altogether</source>
        <translation>Calibrate Altogether</translation>
    </message>
    <message>
        <source>Calibrate Separately</source>
        <translation>Calibrate Separately</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardware Test</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings (&amp;S)</source>
        <translation>Settings (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>About (&amp;A)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Exit (&amp;Q)</translation>
    </message>
    <message>
        <source>The server could not be restarted: %1</source>
        <translation>The server could not be restarted: %1</translation>
    </message>
    <message>
        <source>IWB was Connected</source>
        <translation>IWB was Connected</translation>
    </message>
    <message>
        <source>IWB device was disconnected.</source>
        <translation>IWB device was disconnected.</translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation>Tavro is ready for LibreOffice Impress</translation>
    </message>
    <message>
        <source>Hotkey data succesfully reset</source>
        <translation>Hotkey data succesfully reset</translation>
    </message>
    <message>
        <source>The touch frame did not take the hotkey zones.</source>
        <translation>The touch frame did not take the hotkey zones.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>获取设备信息</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>penBox</source>
        <translation>penBox</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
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
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>load libhello.so failed!</source>
        <translation>load libhello.so failed!</translation>
    </message>
    <message>
        <source>hotKey</source>
        <translation>hotKey</translation>
    </message>
    <message>
        <source>Ketlo</source>
        <translation>Ketlo</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>HotKey</translation>
    </message>
    <message>
        <source>Minimization (&amp;I)</source>
        <translation>Minimization (&amp;I)</translation>
    </message>
    <message>
        <source>Reduction (&amp;R)</source>
        <translation>Reduction (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Exit (&amp;Q)</translation>
    </message>
</context>
<context>
    <name>MyHotkeyGuideWidget</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PentrayInfoWidget</name>
    <message>
        <source>Pentray Information</source>
        <translation>Pentray Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>Dongle ID</translation>
    </message>
    <message>
        <source>Pen A ID</source>
        <translation>Pen A ID</translation>
    </message>
    <message>
        <source>Pen A Battery</source>
        <translation>Pen A Battery</translation>
    </message>
    <message>
        <source>Pen A State</source>
        <translation>Pen A State</translation>
    </message>
    <message>
        <source>Pen B ID</source>
        <translation>Pen B ID</translation>
    </message>
    <message>
        <source>Pen B Battery</source>
        <translation>Pen B Battery</translation>
    </message>
    <message>
        <source>Pen B State</source>
        <translation>Pen B State</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Burn-in</source>
        <translation>Burn-in</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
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
<context>
    <name>SendInputTest</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Ctrl + S</source>
        <translation>Ctrl + S</translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation>Ctrl + C</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Ctrl + A</source>
        <translation>Ctrl + A</translation>
    </message>
    <message>
        <source>Ctrl + Y</source>
        <translation>Ctrl + Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ctrl + Z</source>
        <translation>Ctrl + Z</translation>
    </message>
</context>
<context>
    <name>SetRemoteIDDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardware Test</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>SerialNumber:</source>
        <translation>SerialNumber:</translation>
    </message>
    <message>
        <source>Set Remote ID</source>
        <translation>Set Remote ID</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Change To:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>No Host</source>
        <translation>No Host</translation>
    </message>
    <message>
        <source>Hardware Test(%1)</source>
        <translation>Hardware Test(%1)</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(1-999).</source>
        <translation>Enter the remote ID number in the textbox(1-999).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(8 digits).</source>
        <translation>Enter the remote ID number in the textbox(8 digits).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</translation>
    </message>
    <message>
        <source>Release both keys at the same time when indicator light starts flashing.</source>
        <translation>Release both keys at the same time when indicator light starts flashing.</translation>
    </message>
    <message>
        <source>Click the button &apos;Set&apos; to set the ID.</source>
        <translation>Click the button &apos;Set&apos; to set the ID.</translation>
    </message>
    <message>
        <source>remote ID number add one indicates success. Red indicates failure.</source>
        <translation>remote ID number add one indicates success. Red indicates failure.</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</source>
        <translation>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</translation>
    </message>
    <message>
        <source>Green indicates success. Red indicates failure.</source>
        <translation>Green indicates success. Red indicates failure.</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <extracomment>Restart the service or re-plug the device (opening the port failed)</extracomment>
        <translation>Restart the service or plug the device in again (the port could not be opened)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <extracomment>Restart the service or re-plug the device (configuring the port failed)</extracomment>
        <translation>Restart the service or plug the device in again (the port settings failed)</translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <extracomment>Check the device (the handshake failed)</extracomment>
        <translation>Check the device (the handshake failed)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <extracomment>Restart the service or re-plug the device (reading the channel failed)</extracomment>
        <translation>Restart the service or plug the device in again (the channel could not be read)</translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <extracomment>Re-plug the device (reading the version failed)</extracomment>
        <translation>Plug the device in again (the version could not be read)</translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <extracomment>No host found</extracomment>
        <translation>No host found</translation>
    </message>
</context>
<context>
    <name>TavroHardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Channel NO.</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardware Test</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>1.Click On the Button &apos;Set&apos; to Change the Channel. </source>
        <translation>1.Click On the Button &apos;Set&apos; to Change the Channel. </translation>
    </message>
    <message>
        <source>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</source>
        <translation>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</translation>
    </message>
    <message>
        <source>3.Click On the Button &apos;Test&apos; to Test the Hardware.</source>
        <translation>3.Click On the Button &apos;Test&apos; to Test the Hardware.</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Rematch</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Pen A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Pen B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>Dongle ID:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Pen State</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
</context>
<context>
    <name>TavroPptWidget</name>
    <message>
        <source>QWidget#tabTavroASetting{background: white url(:/res/Settings/TavroA__PPTLines.svg) no-repeat}</source>
        <translation>QWidget#tabTavroASetting{background: white url(:/res/Settings/TavroA__PPTLines.svg) no-repeat}</translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation>Tavro A Setting</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Pen Color</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</source>
        <translation>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Tavro B Setting</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Color switch</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Eraser All</source>
        <translation>Eraser All</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Black Screen</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>White Screen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Arrow Pointer</source>
        <translation>Arrow Pointer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Slide Show</translation>
    </message>
    <message>
        <source>Exit Slide Show</source>
        <translation>Exit Slide Show</translation>
    </message>
    <message>
        <source>Laser Pointer</source>
        <translation>Laser Pointer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>The pen settings could not be saved.</translation>
    </message>
    <message>
        <source>%1 (no effect with LibreOffice Impress)</source>
        <translation>%1 (no effect with LibreOffice Impress)</translation>
    </message>
    <message>
        <source>LibreOffice Impress has no such function; this button does nothing in a slide show.</source>
        <translation>LibreOffice Impress has no such function; this button does nothing in a slide show.</translation>
    </message>
</context>
<context>
    <name>TavroWidget</name>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Handwrite</source>
        <translation>Handwrite</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Clear Object</source>
        <translation>Clear Object</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Clear Page</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Screen Capture</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>New white slide</source>
        <translation>New white slide</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Thicker</translation>
    </message>
    <message>
        <source>Thinning</source>
        <translation>Thinning</translation>
    </message>
    <message>
        <source>Enter Play Mode</source>
        <translation>Enter Play Mode</translation>
    </message>
    <message>
        <source>Exit Play Mode</source>
        <translation>Exit Play Mode</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation>Tavro A Setting</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Tavro B Setting</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Pen Color</translation>
    </message>
    <message>
        <source>%0(%1)</source>
        <translation>%0(%1)</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Color switch</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>The pen settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>Tavrotray1Widget</name>
    <message>
        <source>Pentray 1 Setting</source>
        <translation>Pentray 1 Setting</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The pen-tray settings could not be saved.</source>
        <translation>The pen-tray settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>Tavrotray2Widget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Rematch</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardware Test</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Channel NO.</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Pen A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Pen B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>Dongle ID:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Pen State</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In use</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Charging</translation>
    </message>
</context>
<context>
    <name>TestDialog</name>
    <message>
        <source>Hardware Test</source>
        <translation>Hardware Test</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Teacher&apos;s Key:</source>
        <translation>Teacher&apos;s Key:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
</context>
</TS>
