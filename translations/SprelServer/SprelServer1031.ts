<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Möchten Sie die Kalibrierdaten speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation>Halten Sie einen Finger etwa 1,5 Sekunden still auf die Mitte des Kreises, bis der Kreis zum nächsten Kalibrierpunkt springt. Drücken Sie Esc oder „Schließen“, um die Kalibrierung zu verlassen.</translation>
    </message>
    <message>
        <source>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</source>
        <translation>Hinweis: Falls sich in seltenen Fällen nicht kalibrieren lässt, drücken Sie „Wiederherstellen“</translation>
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
        <translation>Das Gerät wurde getrennt</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>Das Gerät wurde verbunden</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Identifier Code</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Maximum Points</source>
        <translation>Maximale Punktzahl</translation>
    </message>
    <message>
        <source>Number of Lamps</source>
        <translation>Anzahl der Lampen</translation>
    </message>
    <message>
        <source>Compile Time</source>
        <translation>Erstellungszeit</translation>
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
        <translation>Braucht den Stiftempfänger: Stecken Sie ihn in einen USB-Anschluss dieses Computers.</translation>
    </message>
    <message>
        <source>Needs the pen tray&apos;s receiver: plug it into a USB port of this computer.</source>
        <translation>Braucht den Empfänger der Stiftablage: Stecken Sie ihn in einen USB-Anschluss dieses Computers.</translation>
    </message>
    <message>
        <source>Needs a touch frame that is ready: plug its USB cable into this computer.</source>
        <translation>Braucht einen betriebsbereiten Touchrahmen: Stecken Sie sein USB-Kabel in diesen Computer.</translation>
    </message>
    <message>
        <source>No pen receiver is connected. Plug the pens&apos; USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>Es ist kein Stiftempfänger angeschlossen. Stecken Sie den USB-Empfänger der Stifte in diesen Computer: Sein Kanal, seine Stifte und deren Akkus erscheinen dann auf dieser Seite.</translation>
    </message>
    <message>
        <source>No pen-tray receiver is connected. Plug the pen tray&apos;s USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>Es ist kein Empfänger der Stiftablage angeschlossen. Stecken Sie den USB-Empfänger der Stiftablage in diesen Computer: Sein Kanal, seine Stifte und deren Akkus erscheinen dann auf dieser Seite.</translation>
    </message>
    <message>
        <source>No touch frame is ready. Plug the touch frame&apos;s USB cable into this computer: what needs the frame works a few seconds later, once it has answered.</source>
        <translation>Es ist kein Touchrahmen bereit. Stecken Sie das USB-Kabel des Touchrahmens in diesen Computer: Was den Rahmen braucht, funktioniert wenige Sekunden später, sobald er geantwortet hat.</translation>
    </message>
</context>
<context>
    <name>FCTCalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Möchten Sie die Kalibrierdaten speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Press ESC key or press the Close button to exit calibration.</source>
        <translation>Drücken Sie Esc oder „Schließen“, um die Kalibrierung zu beenden.</translation>
    </message>
    <message>
        <source>The points could not be used. Touch the targets again.</source>
        <translation>Die Punkte sind nicht verwendbar. Berühren Sie die Ziele erneut.</translation>
    </message>
    <message>
        <source>Calibration was done, Press the Close button to exit.</source>
        <translation>Die Kalibrierung ist abgeschlossen. Klicken Sie zum Beenden auf „Schließen“.</translation>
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
        <translation>Das Gerät wurde getrennt</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>Das Gerät wurde verbunden</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>FCTIWBHotkeySettingsWidget</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>Halda2HardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>Empfänger-ID:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Stiftstatus</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Stift A</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Akku:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Stift B</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</source>
        <translation>Um die Tasten zu testen, klicken Sie &lt;a href=&apos;#&apos;&gt;hier&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Gebrauch</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Halten Sie einen Finger 1,5 Sekunden auf die rechte obere Ecke der seitlichen Tastenkürzelleiste der Tafel, wohin der Pfeil im Bild zeigt. Drücken Sie Esc oder klicken Sie auf „Schließen“, um die Kalibrierung zu verlassen.</translation>
    </message>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Möchten Sie die Kalibrierdaten speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>IWBDevCaliWidget</name>
    <message>
        <source>2 Points</source>
        <translation>2 Punkte</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>9 Points</source>
        <translation>9 Punkte</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Calibration data succesfully reset</source>
        <translation>Kalibrierdaten wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>The calibration data could not be reset.</source>
        <translation>Die Kalibrierdaten konnten nicht zurückgesetzt werden.</translation>
    </message>
</context>
<context>
    <name>IWBHotkeySettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Hotkey Calibration</source>
        <translation>Tastenkürzel kalibrieren</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kids Board(Two sides)</source>
        <translation>Kindertafel (zwei Seiten)</translation>
    </message>
    <message>
        <source>Kids Board(Three sides)</source>
        <translation>Kindertafel (drei Seiten)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>The hotkey settings could not be saved.</source>
        <translation>Die Tastenkürzel-Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>IWBVirtualMouseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Cover Width/Height</source>
        <translation>Abdeckung Breite/Höhe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Switch Mouse</source>
        <translation>Maus umschalten</translation>
    </message>
    <message>
        <source>Switch Multi-Touch</source>
        <translation>Multitouch umschalten</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>KtShortcutWidget</name>
    <message>
        <source>校准</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>上翻页</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>下翻页</source>
        <translation>Seite vor</translation>
    </message>
    <message>
        <source>新建页</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>黑笔</source>
        <translation>Schwarzer Stift</translation>
    </message>
    <message>
        <source>红笔</source>
        <translation>Roter Stift</translation>
    </message>
    <message>
        <source>蓝笔</source>
        <translation>Blauer Stift</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>桌面模式</source>
        <translation>Desktopmodus</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>快捷键设置重复</source>
        <translation>Ein Tastenkürzel ist doppelt vergeben</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved.</source>
        <translation>Die Tastenkürzel konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MainSettingsWidget</name>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation>Der Empfänger der Stifte und der Stiftablage wurde abgezogen.</translation>
    </message>
    <message>
        <source>Dongle was Connected</source>
        <translation>Der Empfänger wurde verbunden</translation>
    </message>
    <message>
        <source>Halda1 was Connected</source>
        <translation>Halda1 wurde verbunden</translation>
    </message>
    <message>
        <source>Halda2 was Connected</source>
        <translation>Halda2 wurde verbunden</translation>
    </message>
    <message>
        <source>Tavro was Connected</source>
        <translation>Tavro wurde verbunden</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>Tavro</translation>
    </message>
    <message>
        <source>Pentray</source>
        <translation>Stiftablage</translation>
    </message>
    <message>
        <source>IWB</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Krivo</source>
        <translation>Krivo</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Virtuelle Maus</translation>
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
        <translation>Gerätekalibrierung</translation>
    </message>
    <message>
        <source>Hotkey Settings</source>
        <translation>Tastenkürzel-Einstellungen</translation>
    </message>
    <message>
        <source>Calibrate Altogether</source>
        <translation>Gemeinsam kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate Separately</source>
        <translation>Einzeln kalibrieren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardwaretest</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings (&amp;S)</source>
        <translation>Einstellungen (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>Info (&amp;A)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Beenden (&amp;Q)</translation>
    </message>
    <message>
        <source>The server could not be restarted: %1</source>
        <translation>Der Server konnte nicht neu gestartet werden: %1</translation>
    </message>
    <message>
        <source>IWB was Connected</source>
        <translation>Die interaktive Tafel wurde verbunden</translation>
    </message>
    <message>
        <source>IWB device was disconnected.</source>
        <translation>Die interaktive Tafel wurde getrennt.</translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation>Tavro ist für LibreOffice Impress bereit</translation>
    </message>
    <message>
        <source>Hotkey data succesfully reset</source>
        <translation>Tastenkürzeldaten wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>The touch frame did not take the hotkey zones.</source>
        <translation>Der Touchrahmen hat die Tastenkürzel-Zonen nicht übernommen.</translation>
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
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>penBox</source>
        <translation>Stiftbox</translation>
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
        <translation>Tastenkürzel ein</translation>
    </message>
    <message>
        <source>关闭快捷键</source>
        <translation>Tastenkürzel aus</translation>
    </message>
    <message>
        <source>快捷键定位</source>
        <translation>Tasten orten</translation>
    </message>
    <message>
        <source>退出快捷键定位</source>
        <translation>Orten beenden</translation>
    </message>
    <message>
        <source>开启键盘快捷键</source>
        <translation>Tastatur ein</translation>
    </message>
    <message>
        <source>关闭键盘快捷键</source>
        <translation>Tastatur aus</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>load libhello.so failed!</source>
        <translation>libhello.so konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>hotKey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Ketlo</source>
        <translation>Ketlo</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Minimization (&amp;I)</source>
        <translation>Minimieren (&amp;I)</translation>
    </message>
    <message>
        <source>Reduction (&amp;R)</source>
        <translation>Wiederherstellen (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Beenden (&amp;Q)</translation>
    </message>
</context>
<context>
    <name>MyHotkeyGuideWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PentrayInfoWidget</name>
    <message>
        <source>Pentray Information</source>
        <translation>Informationen zur Stiftablage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>Empfänger-ID</translation>
    </message>
    <message>
        <source>Pen A ID</source>
        <translation>ID Stift A</translation>
    </message>
    <message>
        <source>Pen A Battery</source>
        <translation>Akku Stift A</translation>
    </message>
    <message>
        <source>Pen A State</source>
        <translation>Status Stift A</translation>
    </message>
    <message>
        <source>Pen B ID</source>
        <translation>ID Stift B</translation>
    </message>
    <message>
        <source>Pen B Battery</source>
        <translation>Akku Stift B</translation>
    </message>
    <message>
        <source>Pen B State</source>
        <translation>Status Stift B</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Burn-in</source>
        <translation>Dauertest</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Gebrauch</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Halten Sie einen Finger 1,5 Sekunden auf die rechte untere Ecke der seitlichen Tastenkürzelleiste der Tafel, wohin der Pfeil im Bild zeigt. Drücken Sie Esc oder klicken Sie auf „Schließen“, um die Kalibrierung zu verlassen.</translation>
    </message>
    <message>
        <source>Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Halten Sie einen Finger 1,5 Sekunden auf die linke obere Ecke der unteren Tastenkürzelleiste der Tafel, wohin der Pfeil im Bild zeigt. Drücken Sie Esc oder klicken Sie auf „Schließen“, um die Kalibrierung zu verlassen.</translation>
    </message>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Halten Sie einen Finger 1,5 Sekunden auf die rechte obere Ecke der seitlichen Tastenkürzelleiste der Tafel, wohin der Pfeil im Bild zeigt. Drücken Sie Esc oder klicken Sie auf „Schließen“, um die Kalibrierung zu verlassen.</translation>
    </message>
</context>
<context>
    <name>SendInputTest</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Ctrl + S</source>
        <translation>Strg + S</translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation>Strg + C</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Strg + V</translation>
    </message>
    <message>
        <source>Ctrl + A</source>
        <translation>Strg + A</translation>
    </message>
    <message>
        <source>Ctrl + Y</source>
        <translation>Strg + Y</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ctrl + Z</source>
        <translation>Strg + Z</translation>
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
        <translation>Hardwaretest</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>SerialNumber:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Set Remote ID</source>
        <translation>Fernbedienungs-ID festlegen</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Ändern in:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>No Host</source>
        <translation>Kein Host</translation>
    </message>
    <message>
        <source>Hardware Test(%1)</source>
        <translation>Hardwaretest (%1)</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(1-999).</source>
        <translation>Geben Sie im Textfeld die ID der Fernbedienung ein (1-999).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Halten Sie die Taste „B“ gedrückt und drücken Sie dann „Schnellantwort“.</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(8 digits).</source>
        <translation>Geben Sie im Textfeld die ID der Fernbedienung ein (8 Ziffern).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Halten Sie die Taste „D“ gedrückt und drücken Sie dann „Schnellantwort“.</translation>
    </message>
    <message>
        <source>Release both keys at the same time when indicator light starts flashing.</source>
        <translation>Lassen Sie beide Tasten gleichzeitig los, sobald die Anzeige zu blinken beginnt.</translation>
    </message>
    <message>
        <source>Click the button &apos;Set&apos; to set the ID.</source>
        <translation>Klicken Sie auf „Festlegen“, um die ID festzulegen.</translation>
    </message>
    <message>
        <source>remote ID number add one indicates success. Red indicates failure.</source>
        <translation>Steigt die ID der Fernbedienung um eins, war es erfolgreich; Rot bedeutet Misserfolg.</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</source>
        <translation>Halten Sie die Taste „Start“ gedrückt und drücken Sie dann „OK“.</translation>
    </message>
    <message>
        <source>Green indicates success. Red indicates failure.</source>
        <translation>Grün bedeutet Erfolg, Rot Misserfolg.</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <extracomment>Restart the service or re-plug the device (opening the port failed)</extracomment>
        <translation>Starten Sie den Dienst neu oder stecken Sie das Gerät neu ein (der Anschluss ließ sich nicht öffnen)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <extracomment>Restart the service or re-plug the device (configuring the port failed)</extracomment>
        <translation>Starten Sie den Dienst neu oder stecken Sie das Gerät neu ein (die Einstellungen des Anschlusses sind fehlgeschlagen)</translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <extracomment>Check the device (the handshake failed)</extracomment>
        <translation>Prüfen Sie das Gerät (der Verbindungsaufbau ist fehlgeschlagen)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <extracomment>Restart the service or re-plug the device (reading the channel failed)</extracomment>
        <translation>Starten Sie den Dienst neu oder stecken Sie das Gerät neu ein (der Kanal ließ sich nicht lesen)</translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <extracomment>Re-plug the device (reading the version failed)</extracomment>
        <translation>Stecken Sie das Gerät neu ein (die Version ließ sich nicht lesen)</translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <extracomment>No host found</extracomment>
        <translation>Kein Host gefunden</translation>
    </message>
</context>
<context>
    <name>TavroHardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Kanalnr.</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardwaretest</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>1.Click On the Button &apos;Set&apos; to Change the Channel. </source>
        <translation>1. Klicken Sie auf „Festlegen“, um den Kanal zu ändern. </translation>
    </message>
    <message>
        <source>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</source>
        <translation>2. Klicken Sie auf „Koppeln“ und halten Sie dann am Tavro die Auf- und die Ab-Taste gleichzeitig gedrückt.</translation>
    </message>
    <message>
        <source>3.Click On the Button &apos;Test&apos; to Test the Hardware.</source>
        <translation>3. Klicken Sie auf „Testen“, um die Hardware zu prüfen.</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Neu koppeln</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Stift A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Stift B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>Empfänger-ID:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Stiftstatus</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Akku:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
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
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Gebrauch</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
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
        <translation>Einstellungen Tavro A</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Stiftfarbe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</source>
        <translation>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Einstellungen Tavro B</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Eraser All</source>
        <translation>Alles radieren</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Schwarzer Bildschirm</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Weißer Bildschirm</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Arrow Pointer</source>
        <translation>Pfeilzeiger</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Bildschirmpräsentation</translation>
    </message>
    <message>
        <source>Exit Slide Show</source>
        <translation>Bildschirmpräsentation beenden</translation>
    </message>
    <message>
        <source>Laser Pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>Die Stifteinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 (no effect with LibreOffice Impress)</source>
        <translation>%1 (ohne Wirkung in LibreOffice Impress)</translation>
    </message>
    <message>
        <source>LibreOffice Impress has no such function; this button does nothing in a slide show.</source>
        <translation>LibreOffice Impress hat diese Funktion nicht; diese Taste bewirkt in einer Bildschirmpräsentation nichts.</translation>
    </message>
</context>
<context>
    <name>TavroWidget</name>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Handwrite</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Clear Object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Seite leeren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Blättern</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>New white slide</source>
        <translation>Neue weiße Folie</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Dicker</translation>
    </message>
    <message>
        <source>Thinning</source>
        <translation>Dünner</translation>
    </message>
    <message>
        <source>Enter Play Mode</source>
        <translation>Wiedergabemodus starten</translation>
    </message>
    <message>
        <source>Exit Play Mode</source>
        <translation>Wiedergabemodus beenden</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation>Einstellungen Tavro A</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Einstellungen Tavro B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Stiftfarbe</translation>
    </message>
    <message>
        <source>%0(%1)</source>
        <translation>%0 (%1)</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>Die Stifteinstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Tavrotray1Widget</name>
    <message>
        <source>Pentray 1 Setting</source>
        <translation>Einstellungen Stiftablage 1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The pen-tray settings could not be saved.</source>
        <translation>Die Einstellungen der Stiftablage konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Tavrotray2Widget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Neu koppeln</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Hardwaretest</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Kanalnr.</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Stift A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Stift B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>Empfänger-ID:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Stiftstatus</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Akku:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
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
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Gebrauch</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
</context>
<context>
    <name>TestDialog</name>
    <message>
        <source>Hardware Test</source>
        <translation>Hardwaretest</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Teacher&apos;s Key:</source>
        <translation>Lehrkrafttaste:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
</context>
</TS>
