<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>Czy zapisać dane kalibracji?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation>Przytrzymaj palec nieruchomo na środku koła przez około 1,5 sekundy, aż koło przesunie się do następnego punktu kalibracji. Naciśnij Esc lub przycisk Zamknij, aby zakończyć kalibrację.</translation>
    </message>
    <message>
        <source>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</source>
        <translation>Uwaga: jeśli w rzadkich przypadkach kalibracja się nie udaje, naciśnij przycisk „Przywróć”</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>Urządzenie zostało odłączone</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>Urządzenie zostało podłączone</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Identifier Code</source>
        <translation>Kod identyfikacyjny</translation>
    </message>
    <message>
        <source>Maximum Points</source>
        <translation>Maksymalna liczba punktów</translation>
    </message>
    <message>
        <source>Number of Lamps</source>
        <translation>Liczba lamp</translation>
    </message>
    <message>
        <source>Compile Time</source>
        <translation>Czas kompilacji</translation>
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
        <translation>Wymaga odbiornika piór: podłącz go do portu USB tego komputera.</translation>
    </message>
    <message>
        <source>Needs the pen tray&apos;s receiver: plug it into a USB port of this computer.</source>
        <translation>Wymaga odbiornika podajnika piór: podłącz go do portu USB tego komputera.</translation>
    </message>
    <message>
        <source>Needs a touch frame that is ready: plug its USB cable into this computer.</source>
        <translation>Wymaga gotowej ramki dotykowej: podłącz jej kabel USB do tego komputera.</translation>
    </message>
    <message>
        <source>No pen receiver is connected. Plug the pens&apos; USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>Nie podłączono odbiornika piór. Podłącz odbiornik USB piór do tego komputera: jego kanał, pióra i ich baterie pojawią się wtedy na tej stronie.</translation>
    </message>
    <message>
        <source>No pen-tray receiver is connected. Plug the pen tray&apos;s USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>Nie podłączono odbiornika podajnika piór. Podłącz odbiornik USB podajnika do tego komputera: jego kanał, pióra i ich baterie pojawią się wtedy na tej stronie.</translation>
    </message>
    <message>
        <source>No touch frame is ready. Plug the touch frame&apos;s USB cable into this computer: what needs the frame works a few seconds later, once it has answered.</source>
        <translation>Żadna ramka dotykowa nie jest gotowa. Podłącz kabel USB ramki do tego komputera: funkcje wymagające ramki zadziałają kilka sekund później, gdy ramka odpowie.</translation>
    </message>
</context>
<context>
    <name>FCTCalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Czy zapisać dane kalibracji?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Press ESC key or press the Close button to exit calibration.</source>
        <translation>Naciśnij klawisz Esc lub przycisk Zamknij, aby zakończyć kalibrację.</translation>
    </message>
    <message>
        <source>The points could not be used. Touch the targets again.</source>
        <translation>Tych punktów nie można użyć. Dotknij celów ponownie.</translation>
    </message>
    <message>
        <source>Calibration was done, Press the Close button to exit.</source>
        <translation>Kalibracja zakończona. Naciśnij przycisk Zamknij, aby wyjść.</translation>
    </message>
</context>
<context>
    <name>FCTDeviceInfoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>Urządzenie zostało odłączone</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>Urządzenie zostało podłączone</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>FCTIWBDevCaliWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>FCTIWBHotkeySettingsWidget</name>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Halda2HardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>ID odbiornika:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Stan pióra</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Pióro A</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Pióro B</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</source>
        <translation>Aby przetestować przyciski, kliknij &lt;a href=&apos;#&apos;&gt;tutaj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Przytrzymaj palec przez 1,5 sekundy na prawym górnym rogu bocznego paska klawiszy skrótu tablicy, tam gdzie wskazuje strzałka na rysunku. Naciśnij Esc lub kliknij przycisk Zamknij, aby zakończyć kalibrację.</translation>
    </message>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>Czy zapisać dane kalibracji?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>IWBDevCaliWidget</name>
    <message>
        <source>2 Points</source>
        <translation>2 punkty</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>9 Points</source>
        <translation>9 punktów</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powtórzenie</translation>
    </message>
    <message>
        <source>Calibration data succesfully reset</source>
        <translation>Dane kalibracji zostały zresetowane</translation>
    </message>
    <message>
        <source>The calibration data could not be reset.</source>
        <translation>Nie można zresetować danych kalibracji.</translation>
    </message>
</context>
<context>
    <name>IWBHotkeySettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Hotkey Calibration</source>
        <translation>Kalibracja klawiszy skrótu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Kids Board(Two sides)</source>
        <translation>Tablica dla dzieci (dwa boki)</translation>
    </message>
    <message>
        <source>Kids Board(Three sides)</source>
        <translation>Tablica dla dzieci (trzy boki)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>The hotkey settings could not be saved.</source>
        <translation>Nie można zapisać ustawień klawiszy skrótu.</translation>
    </message>
</context>
<context>
    <name>IWBVirtualMouseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Współrzędne</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Cover Width/Height</source>
        <translation>Pokrycie szerokość/wysokość</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Switch Mouse</source>
        <translation>Przełącz mysz</translation>
    </message>
    <message>
        <source>Switch Multi-Touch</source>
        <translation>Przełącz wielodotyk</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
</context>
<context>
    <name>KtShortcutWidget</name>
    <message>
        <source>校准</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>上翻页</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>下翻页</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>新建页</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>黑笔</source>
        <translation>Czarne pióro</translation>
    </message>
    <message>
        <source>红笔</source>
        <translation>Czerwone pióro</translation>
    </message>
    <message>
        <source>蓝笔</source>
        <translation>Niebieskie pióro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>桌面模式</source>
        <translation>Tryb pulpitu</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>快捷键设置重复</source>
        <translation>Skrót ustawiono dwukrotnie</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved.</source>
        <translation>Nie można zapisać skrótów.</translation>
    </message>
</context>
<context>
    <name>MainSettingsWidget</name>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation>Odbiornik piór i podajnika piór został odłączony.</translation>
    </message>
    <message>
        <source>Dongle was Connected</source>
        <translation>Odbiornik został podłączony</translation>
    </message>
    <message>
        <source>Halda1 was Connected</source>
        <translation>Halda1 został podłączony</translation>
    </message>
    <message>
        <source>Halda2 was Connected</source>
        <translation>Halda2 został podłączony</translation>
    </message>
    <message>
        <source>Tavro was Connected</source>
        <translation>Tavro został podłączony</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>Tavro</translation>
    </message>
    <message>
        <source>Pentray</source>
        <translation>Podajnik piór</translation>
    </message>
    <message>
        <source>IWB</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Krivo</source>
        <translation>Krivo</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Wirtualna mysz</translation>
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
        <translation>Sprzęt</translation>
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
        <translation>Kalibracja urządzenia</translation>
    </message>
    <message>
        <source>Hotkey Settings</source>
        <translation>Ustawienia klawiszy skrótu</translation>
    </message>
    <message>
        <source>Calibrate Altogether</source>
        <translation>Kalibruj wszystkie razem</translation>
    </message>
    <message>
        <source>Calibrate Separately</source>
        <translation>Kalibruj osobno</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Test sprzętu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings (&amp;S)</source>
        <translation>Ustawienia (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>O programie (&amp;A)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Zakończ (&amp;Q)</translation>
    </message>
    <message>
        <source>The server could not be restarted: %1</source>
        <translation>Nie można ponownie uruchomić serwera: %1</translation>
    </message>
    <message>
        <source>IWB was Connected</source>
        <translation>Tablica interaktywna została podłączona</translation>
    </message>
    <message>
        <source>IWB device was disconnected.</source>
        <translation>Tablica interaktywna została odłączona.</translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation>Tavro jest gotowy do pracy z LibreOffice Impress</translation>
    </message>
    <message>
        <source>Hotkey data succesfully reset</source>
        <translation>Dane klawiszy skrótu zostały zresetowane</translation>
    </message>
    <message>
        <source>The touch frame did not take the hotkey zones.</source>
        <translation>Ramka dotykowa nie przyjęła stref klawiszy skrótu.</translation>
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
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>penBox</source>
        <translation>Pudełko piór</translation>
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
        <translation>Klawisze skrótu wł.</translation>
    </message>
    <message>
        <source>关闭快捷键</source>
        <translation>Klawisze skrótu wył.</translation>
    </message>
    <message>
        <source>快捷键定位</source>
        <translation>Ustal klawisze</translation>
    </message>
    <message>
        <source>退出快捷键定位</source>
        <translation>Zakończ ustalanie</translation>
    </message>
    <message>
        <source>开启键盘快捷键</source>
        <translation>Klawiatura wł.</translation>
    </message>
    <message>
        <source>关闭键盘快捷键</source>
        <translation>Klawiatura wył.</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>load libhello.so failed!</source>
        <translation>Nie udało się wczytać libhello.so!</translation>
    </message>
    <message>
        <source>hotKey</source>
        <translation>Klawisze skrótu</translation>
    </message>
    <message>
        <source>Ketlo</source>
        <translation>Ketlo</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>Klawisze skrótu</translation>
    </message>
    <message>
        <source>Minimization (&amp;I)</source>
        <translation>Minimalizuj (&amp;I)</translation>
    </message>
    <message>
        <source>Reduction (&amp;R)</source>
        <translation>Przywróć (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Zakończ (&amp;Q)</translation>
    </message>
</context>
<context>
    <name>MyHotkeyGuideWidget</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PentrayInfoWidget</name>
    <message>
        <source>Pentray Information</source>
        <translation>Informacje o podajniku piór</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ID odbiornika</translation>
    </message>
    <message>
        <source>Pen A ID</source>
        <translation>ID pióra A</translation>
    </message>
    <message>
        <source>Pen A Battery</source>
        <translation>Bateria pióra A</translation>
    </message>
    <message>
        <source>Pen A State</source>
        <translation>Stan pióra A</translation>
    </message>
    <message>
        <source>Pen B ID</source>
        <translation>ID pióra B</translation>
    </message>
    <message>
        <source>Pen B Battery</source>
        <translation>Bateria pióra B</translation>
    </message>
    <message>
        <source>Pen B State</source>
        <translation>Stan pióra B</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Burn-in</source>
        <translation>Test wygrzewania</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Przytrzymaj palec przez 1,5 sekundy na prawym dolnym rogu bocznego paska klawiszy skrótu tablicy, tam gdzie wskazuje strzałka na rysunku. Naciśnij Esc lub kliknij przycisk Zamknij, aby zakończyć kalibrację.</translation>
    </message>
    <message>
        <source>Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Przytrzymaj palec przez 1,5 sekundy na lewym górnym rogu dolnego paska klawiszy skrótu tablicy, tam gdzie wskazuje strzałka na rysunku. Naciśnij Esc lub kliknij przycisk Zamknij, aby zakończyć kalibrację.</translation>
    </message>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Przytrzymaj palec przez 1,5 sekundy na prawym górnym rogu bocznego paska klawiszy skrótu tablicy, tam gdzie wskazuje strzałka na rysunku. Naciśnij Esc lub kliknij przycisk Zamknij, aby zakończyć kalibrację.</translation>
    </message>
</context>
<context>
    <name>SendInputTest</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Usuń</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Test sprzętu</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>SerialNumber:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Set Remote ID</source>
        <translation>Ustaw ID pilota</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Zmień na:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Nauczyciel</translation>
    </message>
    <message>
        <source>No Host</source>
        <translation>Brak hosta</translation>
    </message>
    <message>
        <source>Hardware Test(%1)</source>
        <translation>Test sprzętu (%1)</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(1-999).</source>
        <translation>Wpisz w polu numer identyfikatora pilota (1-999).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Przytrzymaj klawisz „B”, a następnie naciśnij klawisz „Szybka odpowiedź”.</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(8 digits).</source>
        <translation>Wpisz w polu numer identyfikatora pilota (8 cyfr).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Przytrzymaj klawisz „D”, a następnie naciśnij klawisz „Szybka odpowiedź”.</translation>
    </message>
    <message>
        <source>Release both keys at the same time when indicator light starts flashing.</source>
        <translation>Zwolnij oba klawisze jednocześnie, gdy kontrolka zacznie migać.</translation>
    </message>
    <message>
        <source>Click the button &apos;Set&apos; to set the ID.</source>
        <translation>Kliknij przycisk „Ustaw”, aby ustawić identyfikator.</translation>
    </message>
    <message>
        <source>remote ID number add one indicates success. Red indicates failure.</source>
        <translation>Zwiększenie numeru ID pilota o jeden oznacza powodzenie, czerwony niepowodzenie.</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</source>
        <translation>Przytrzymaj klawisz „Start”, a następnie naciśnij klawisz „OK”.</translation>
    </message>
    <message>
        <source>Green indicates success. Red indicates failure.</source>
        <translation>Zielony oznacza powodzenie, czerwony niepowodzenie.</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <extracomment>Restart the service or re-plug the device (opening the port failed)</extracomment>
        <translation>Uruchom usługę ponownie lub podłącz urządzenie jeszcze raz (nie można otworzyć portu)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <extracomment>Restart the service or re-plug the device (configuring the port failed)</extracomment>
        <translation>Uruchom usługę ponownie lub podłącz urządzenie jeszcze raz (nie udało się ustawić portu)</translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <extracomment>Check the device (the handshake failed)</extracomment>
        <translation>Sprawdź urządzenie (uzgadnianie nie powiodło się)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <extracomment>Restart the service or re-plug the device (reading the channel failed)</extracomment>
        <translation>Uruchom usługę ponownie lub podłącz urządzenie jeszcze raz (nie można odczytać kanału)</translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <extracomment>Re-plug the device (reading the version failed)</extracomment>
        <translation>Podłącz urządzenie jeszcze raz (nie można odczytać wersji)</translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <extracomment>No host found</extracomment>
        <translation>Nie wykryto hosta</translation>
    </message>
</context>
<context>
    <name>TavroHardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Ustawienia kanału</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Paruj</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Test sprzętu</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroki:</translation>
    </message>
    <message>
        <source>1.Click On the Button &apos;Set&apos; to Change the Channel. </source>
        <translation>1. Kliknij przycisk „Ustaw”, aby zmienić kanał. </translation>
    </message>
    <message>
        <source>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</source>
        <translation>2. Kliknij przycisk „Paruj”, a następnie przytrzymaj jednocześnie przyciski w górę i w dół na pilocie Tavro.</translation>
    </message>
    <message>
        <source>3.Click On the Button &apos;Test&apos; to Test the Hardware.</source>
        <translation>3. Kliknij przycisk „Test”, aby przetestować sprzęt.</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Paruj ponownie</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Pióro A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Pióro B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>ID odbiornika:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Stan pióra</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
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
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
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
        <translation>Ustawienia Tavro A</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Kolor pióra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</source>
        <translation>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Ustawienia Tavro B</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Zmiana koloru</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Eraser All</source>
        <translation>Wymaż wszystko</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Czarny ekran</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Biały ekran</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Arrow Pointer</source>
        <translation>Wskaźnik strzałki</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Exit Slide Show</source>
        <translation>Zakończ pokaz slajdów</translation>
    </message>
    <message>
        <source>Laser Pointer</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>Nie można zapisać ustawień pióra.</translation>
    </message>
    <message>
        <source>%1 (no effect with LibreOffice Impress)</source>
        <translation>%1 (bez działania w LibreOffice Impress)</translation>
    </message>
    <message>
        <source>LibreOffice Impress has no such function; this button does nothing in a slide show.</source>
        <translation>LibreOffice Impress nie ma takiej funkcji; ten przycisk nic nie robi podczas pokazu slajdów.</translation>
    </message>
</context>
<context>
    <name>TavroWidget</name>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Tekstura</translation>
    </message>
    <message>
        <source>Handwrite</source>
        <translation>Pismo ręczne</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Clear Object</source>
        <translation>Wyczyść obiekt</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Wyczyść stronę</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Przewijanie</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>New white slide</source>
        <translation>Nowy biały slajd</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Usuń stronę</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Grubiej</translation>
    </message>
    <message>
        <source>Thinning</source>
        <translation>Cieniej</translation>
    </message>
    <message>
        <source>Enter Play Mode</source>
        <translation>Włącz tryb pokazu</translation>
    </message>
    <message>
        <source>Exit Play Mode</source>
        <translation>Wyłącz tryb pokazu</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation>Ustawienia Tavro A</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Ustawienia Tavro B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Kolor pióra</translation>
    </message>
    <message>
        <source>%0(%1)</source>
        <translation>%0 (%1)</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Zmiana koloru</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>Nie można zapisać ustawień pióra.</translation>
    </message>
</context>
<context>
    <name>Tavrotray1Widget</name>
    <message>
        <source>Pentray 1 Setting</source>
        <translation>Ustawienia podajnika piór 1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The pen-tray settings could not be saved.</source>
        <translation>Nie można zapisać ustawień podajnika piór.</translation>
    </message>
</context>
<context>
    <name>Tavrotray2Widget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Ustawienia kanału</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Paruj ponownie</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Paruj</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Test sprzętu</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Pióro A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Pióro B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>ID odbiornika:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Stan pióra</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Bateria:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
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
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>TestDialog</name>
    <message>
        <source>Hardware Test</source>
        <translation>Test sprzętu</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Teacher&apos;s Key:</source>
        <translation>Klawisz nauczyciela:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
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
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
</context>
</TS>
