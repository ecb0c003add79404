<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Sprel Pro Server</source>
        <translation>Sprel Pro Server</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>¿Desea guardar los datos de calibración?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation>Mantenga un dedo quieto en el centro del círculo durante 1,5 segundos, hasta que el círculo pase al siguiente punto de calibración. Pulse Esc o el botón Cerrar para salir de la calibración.</translation>
    </message>
    <message>
        <source>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</source>
        <translation>Nota: si en casos raros no puede calibrar, pulse el botón «Recuperar»</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>El dispositivo se desconectó</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>El dispositivo se conectó</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Identifier Code</source>
        <translation>Código de identificación</translation>
    </message>
    <message>
        <source>Maximum Points</source>
        <translation>Número máximo de puntos</translation>
    </message>
    <message>
        <source>Number of Lamps</source>
        <translation>Número de lámparas</translation>
    </message>
    <message>
        <source>Compile Time</source>
        <translation>Fecha de compilación</translation>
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
        <translation>Necesita el receptor de lápices: conéctelo a un puerto USB de este equipo.</translation>
    </message>
    <message>
        <source>Needs the pen tray&apos;s receiver: plug it into a USB port of this computer.</source>
        <translation>Necesita el receptor de la bandeja de lápices: conéctelo a un puerto USB de este equipo.</translation>
    </message>
    <message>
        <source>Needs a touch frame that is ready: plug its USB cable into this computer.</source>
        <translation>Necesita un marco táctil preparado: conecte su cable USB a este equipo.</translation>
    </message>
    <message>
        <source>No pen receiver is connected. Plug the pens&apos; USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>No hay ningún receptor de lápices conectado. Conecte el receptor USB de los lápices a este equipo: su canal, sus lápices y sus baterías aparecerán entonces en esta página.</translation>
    </message>
    <message>
        <source>No pen-tray receiver is connected. Plug the pen tray&apos;s USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>No hay ningún receptor de bandeja de lápices conectado. Conecte el receptor USB de la bandeja a este equipo: su canal, sus lápices y sus baterías aparecerán entonces en esta página.</translation>
    </message>
    <message>
        <source>No touch frame is ready. Plug the touch frame&apos;s USB cable into this computer: what needs the frame works a few seconds later, once it has answered.</source>
        <translation>No hay ningún marco táctil preparado. Conecte el cable USB del marco a este equipo: lo que necesita el marco funcionará unos segundos después, cuando haya respondido.</translation>
    </message>
</context>
<context>
    <name>FCTCalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>¿Desea guardar los datos de calibración?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Press ESC key or press the Close button to exit calibration.</source>
        <translation>Pulse Esc o el botón Cerrar para salir de la calibración.</translation>
    </message>
    <message>
        <source>The points could not be used. Touch the targets again.</source>
        <translation>No se pueden usar los puntos. Toque de nuevo los objetivos.</translation>
    </message>
    <message>
        <source>Calibration was done, Press the Close button to exit.</source>
        <translation>Calibración terminada. Pulse el botón Cerrar para salir.</translation>
    </message>
</context>
<context>
    <name>FCTDeviceInfoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>El dispositivo se desconectó</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>El dispositivo se conectó</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>FCTIWBDevCaliWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>FCTIWBHotkeySettingsWidget</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>Halda2HardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>ID del receptor:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Estado del lápiz</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Lápiz A</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Lápiz B</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</source>
        <translation>Para probar los botones, haga clic &lt;a href=&apos;#&apos;&gt;aquí&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Mantenga un dedo 1,5 segundos en la esquina superior derecha de la franja lateral de teclas rápidas de la pizarra, donde señala la flecha de la imagen. Pulse Esc o haga clic en Cerrar para salir de la calibración.</translation>
    </message>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>¿Desea guardar los datos de calibración?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IWBDevCaliWidget</name>
    <message>
        <source>2 Points</source>
        <translation>2 puntos</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>9 Points</source>
        <translation>9 puntos</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
    </message>
    <message>
        <source>Calibration data succesfully reset</source>
        <translation>Los datos de calibración se restablecieron correctamente</translation>
    </message>
    <message>
        <source>The calibration data could not be reset.</source>
        <translation>No se pudieron restablecer los datos de calibración.</translation>
    </message>
</context>
<context>
    <name>IWBHotkeySettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Hotkey Calibration</source>
        <translation>Calibración de teclas rápidas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kids Board(Two sides)</source>
        <translation>Pizarra infantil (dos lados)</translation>
    </message>
    <message>
        <source>Kids Board(Three sides)</source>
        <translation>Pizarra infantil (tres lados)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>The hotkey settings could not be saved.</source>
        <translation>No se pudo guardar la configuración de teclas rápidas.</translation>
    </message>
</context>
<context>
    <name>IWBVirtualMouseWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Cover Width/Height</source>
        <translation>Cobertura ancho/alto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Switch Mouse</source>
        <translation>Cambiar ratón</translation>
    </message>
    <message>
        <source>Switch Multi-Touch</source>
        <translation>Cambiar multitáctil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>KtShortcutWidget</name>
    <message>
        <source>校准</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>上翻页</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>下翻页</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>新建页</source>
        <translation>Página nueva</translation>
    </message>
    <message>
        <source>黑笔</source>
        <translation>Lápiz negro</translation>
    </message>
    <message>
        <source>红笔</source>
        <translation>Lápiz rojo</translation>
    </message>
    <message>
        <source>蓝笔</source>
        <translation>Lápiz azul</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>桌面模式</source>
        <translation>Modo escritorio</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>快捷键设置重复</source>
        <translation>Hay un atajo asignado dos veces</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved.</source>
        <translation>No se pudieron guardar los atajos.</translation>
    </message>
</context>
<context>
    <name>MainSettingsWidget</name>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation>Se desconectó el receptor de los lápices y de la bandeja.</translation>
    </message>
    <message>
        <source>Dongle was Connected</source>
        <translation>El receptor se conectó</translation>
    </message>
    <message>
        <source>Halda1 was Connected</source>
        <translation>Halda1 se conectó</translation>
    </message>
    <message>
        <source>Halda2 was Connected</source>
        <translation>Halda2 se conectó</translation>
    </message>
    <message>
        <source>Tavro was Connected</source>
        <translation>Tavro se conectó</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>Tavro</translation>
    </message>
    <message>
        <source>Pentray</source>
        <translation>Bandeja de lápices</translation>
    </message>
    <message>
        <source>IWB</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Krivo</source>
        <translation>Krivo</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>Ratón virtual</translation>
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
        <translation>Calibración del dispositivo</translation>
    </message>
    <message>
        <source>Hotkey Settings</source>
        <translation>Configuración de teclas rápidas</translation>
    </message>
    <message>
        <source>Calibrate Altogether</source>
        <translation>Calibrar todo junto</translation>
    </message>
    <message>
        <source>Calibrate Separately</source>
        <translation>Calibrar por separado</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Prueba de hardware</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Settings (&amp;S)</source>
        <translation>Configuración (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>Acerca de (&amp;A)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Salir (&amp;Q)</translation>
    </message>
    <message>
        <source>The server could not be restarted: %1</source>
        <translation>No se pudo reiniciar el servidor: %1</translation>
    </message>
    <message>
        <source>IWB was Connected</source>
        <translation>La pizarra interactiva se conectó</translation>
    </message>
    <message>
        <source>IWB device was disconnected.</source>
        <translation>La pizarra interactiva se desconectó.</translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation>Tavro está listo para LibreOffice Impress</translation>
    </message>
    <message>
        <source>Hotkey data succesfully reset</source>
        <translation>Los datos de teclas rápidas se restablecieron correctamente</translation>
    </message>
    <message>
        <source>The touch frame did not take the hotkey zones.</source>
        <translation>El marco táctil no aceptó las zonas de teclas rápidas.</translation>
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
        <translation>Info del dispositivo</translation>
    </message>
    <message>
        <source>penBox</source>
        <translation>Caja de lápices</translation>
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
        <translation>Teclas rápidas sí</translation>
    </message>
    <message>
        <source>关闭快捷键</source>
        <translation>Teclas rápidas no</translation>
    </message>
    <message>
        <source>快捷键定位</source>
        <translation>Localizar teclas</translation>
    </message>
    <message>
        <source>退出快捷键定位</source>
        <translation>Dejar de localizar</translation>
    </message>
    <message>
        <source>开启键盘快捷键</source>
        <translation>Teclado sí</translation>
    </message>
    <message>
        <source>关闭键盘快捷键</source>
        <translation>Teclado no</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>load libhello.so failed!</source>
        <translation>¡No se pudo cargar libhello.so!</translation>
    </message>
    <message>
        <source>hotKey</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Ketlo</source>
        <translation>Ketlo</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>Teclas rápidas</translation>
    </message>
    <message>
        <source>Minimization (&amp;I)</source>
        <translation>Minimizar (&amp;I)</translation>
    </message>
    <message>
        <source>Reduction (&amp;R)</source>
        <translation>Restaurar (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>Salir (&amp;Q)</translation>
    </message>
</context>
<context>
    <name>MyHotkeyGuideWidget</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PentrayInfoWidget</name>
    <message>
        <source>Pentray Information</source>
        <translation>Información de la bandeja de lápices</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ID del receptor</translation>
    </message>
    <message>
        <source>Pen A ID</source>
        <translation>ID del lápiz A</translation>
    </message>
    <message>
        <source>Pen A Battery</source>
        <translation>Batería del lápiz A</translation>
    </message>
    <message>
        <source>Pen A State</source>
        <translation>Estado del lápiz A</translation>
    </message>
    <message>
        <source>Pen B ID</source>
        <translation>ID del lápiz B</translation>
    </message>
    <message>
        <source>Pen B Battery</source>
        <translation>Batería del lápiz B</translation>
    </message>
    <message>
        <source>Pen B State</source>
        <translation>Estado del lápiz B</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Burn-in</source>
        <translation>Prueba de rodaje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Mantenga un dedo 1,5 segundos en la esquina inferior derecha de la franja lateral de teclas rápidas de la pizarra, donde señala la flecha de la imagen. Pulse Esc o haga clic en Cerrar para salir de la calibración.</translation>
    </message>
    <message>
        <source>Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Mantenga un dedo 1,5 segundos en la esquina superior izquierda de la franja inferior de teclas rápidas de la pizarra, donde señala la flecha de la imagen. Pulse Esc o haga clic en Cerrar para salir de la calibración.</translation>
    </message>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>Mantenga un dedo 1,5 segundos en la esquina superior derecha de la franja lateral de teclas rápidas de la pizarra, donde señala la flecha de la imagen. Pulse Esc o haga clic en Cerrar para salir de la calibración.</translation>
    </message>
</context>
<context>
    <name>SendInputTest</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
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
        <translation>Eliminar</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Prueba de hardware</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>SerialNumber:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Set Remote ID</source>
        <translation>Establecer ID del mando</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>Cambiar a:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Profesor</translation>
    </message>
    <message>
        <source>No Host</source>
        <translation>Sin host</translation>
    </message>
    <message>
        <source>Hardware Test(%1)</source>
        <translation>Prueba de hardware (%1)</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(1-999).</source>
        <translation>Introduzca en el cuadro el número de ID del mando (1-999).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Mantenga pulsada la tecla «B» y pulse la tecla «Respuesta rápida».</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(8 digits).</source>
        <translation>Introduzca en el cuadro el número de ID del mando (8 dígitos).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>Mantenga pulsada la tecla «D» y pulse la tecla «Respuesta rápida».</translation>
    </message>
    <message>
        <source>Release both keys at the same time when indicator light starts flashing.</source>
        <translation>Suelte ambas teclas a la vez cuando la luz indicadora empiece a parpadear.</translation>
    </message>
    <message>
        <source>Click the button &apos;Set&apos; to set the ID.</source>
        <translation>Haga clic en el botón «Establecer» para establecer el ID.</translation>
    </message>
    <message>
        <source>remote ID number add one indicates success. Red indicates failure.</source>
        <translation>Si el número de ID del mando aumenta en uno, fue correcto; el rojo indica error.</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</source>
        <translation>Mantenga pulsada la tecla «Inicio» y pulse la tecla «OK».</translation>
    </message>
    <message>
        <source>Green indicates success. Red indicates failure.</source>
        <translation>El verde indica éxito; el rojo, error.</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <extracomment>Restart the service or re-plug the device (opening the port failed)</extracomment>
        <translation>Reinicie el servicio o vuelva a conectar el dispositivo (no se pudo abrir el puerto)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <extracomment>Restart the service or re-plug the device (configuring the port failed)</extracomment>
        <translation>Reinicie el servicio o vuelva a conectar el dispositivo (falló la configuración del puerto)</translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <extracomment>Check the device (the handshake failed)</extracomment>
        <translation>Compruebe el dispositivo (falló el saludo inicial)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <extracomment>Restart the service or re-plug the device (reading the channel failed)</extracomment>
        <translation>Reinicie el servicio o vuelva a conectar el dispositivo (no se pudo leer el canal)</translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <extracomment>Re-plug the device (reading the version failed)</extracomment>
        <translation>Vuelva a conectar el dispositivo (no se pudo leer la versión)</translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <extracomment>No host found</extracomment>
        <translation>No se encontró ningún host</translation>
    </message>
</context>
<context>
    <name>TavroHardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Configuración del canal</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Prueba de hardware</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>1.Click On the Button &apos;Set&apos; to Change the Channel. </source>
        <translation>1. Haga clic en el botón «Establecer» para cambiar el canal. </translation>
    </message>
    <message>
        <source>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</source>
        <translation>2. Haga clic en el botón «Emparejar» y mantenga pulsados a la vez los botones arriba y abajo del Tavro.</translation>
    </message>
    <message>
        <source>3.Click On the Button &apos;Test&apos; to Test the Hardware.</source>
        <translation>3. Haga clic en el botón «Probar» para probar el hardware.</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Volver a emparejar</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Lápiz A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Lápiz B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>ID del receptor:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Estado del lápiz</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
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
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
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
        <translation>Configuración de Tavro A</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Color del lápiz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</source>
        <translation>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Configuración de Tavro B</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Cambio de color</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Eraser All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>Pantalla negra</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>Pantalla blanca</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Arrow Pointer</source>
        <translation>Puntero de flecha</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Exit Slide Show</source>
        <translation>Salir de la presentación</translation>
    </message>
    <message>
        <source>Laser Pointer</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>No se pudo guardar la configuración del lápiz.</translation>
    </message>
    <message>
        <source>%1 (no effect with LibreOffice Impress)</source>
        <translation>%1 (sin efecto en LibreOffice Impress)</translation>
    </message>
    <message>
        <source>LibreOffice Impress has no such function; this button does nothing in a slide show.</source>
        <translation>LibreOffice Impress no tiene esta función; este botón no hace nada en una presentación.</translation>
    </message>
</context>
<context>
    <name>TavroWidget</name>
    <message>
        <source>Highlighter</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Handwrite</source>
        <translation>Escritura a mano</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <source>Clear Object</source>
        <translation>Borrar objeto</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Borrar página</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>New white slide</source>
        <translation>Nueva diapositiva blanca</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>Más grueso</translation>
    </message>
    <message>
        <source>Thinning</source>
        <translation>Más fino</translation>
    </message>
    <message>
        <source>Enter Play Mode</source>
        <translation>Entrar en modo de presentación</translation>
    </message>
    <message>
        <source>Exit Play Mode</source>
        <translation>Salir del modo de presentación</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation>Configuración de Tavro A</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>Configuración de Tavro B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>Color del lápiz</translation>
    </message>
    <message>
        <source>%0(%1)</source>
        <translation>%0 (%1)</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>Cambio de color</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>No se pudo guardar la configuración del lápiz.</translation>
    </message>
</context>
<context>
    <name>Tavrotray1Widget</name>
    <message>
        <source>Pentray 1 Setting</source>
        <translation>Configuración de la bandeja de lápices 1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The pen-tray settings could not be saved.</source>
        <translation>No se pudo guardar la configuración de la bandeja de lápices.</translation>
    </message>
</context>
<context>
    <name>Tavrotray2Widget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>Configuración del canal</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Volver a emparejar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>Prueba de hardware</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>Lápiz A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>Lápiz B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>ID del receptor:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>Estado del lápiz</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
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
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>TestDialog</name>
    <message>
        <source>Hardware Test</source>
        <translation>Prueba de hardware</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Teacher&apos;s Key:</source>
        <translation>Tecla del profesor:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
</context>
</TS>
