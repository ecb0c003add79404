<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutWidget</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Sprel Pro Server</source>
        <translation>Sprel Pro Server</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>CalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>هل تريد حفظ بيانات المعايرة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Tap and hold on the center of the circle for 3 seconds until the circle moves to the next calibration point. Press ESC key or press the Close button to exit calibration.</source>
        <translation>أبقِ إصبعك ثابتًا على مركز الدائرة لمدة 1.5 ثانية تقريبًا حتى تنتقل الدائرة إلى نقطة المعايرة التالية. اضغط Esc أو زر الإغلاق للخروج من المعايرة.</translation>
    </message>
    <message>
        <source>Note:Try to press &apos;Recovery&apos; button if you cannot calibrate in rare cases</source>
        <translation>ملاحظة: جرّب الضغط على زر &quot;استعادة&quot; إذا لم تتمكن من المعايرة في حالات نادرة</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>تم فصل الجهاز</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>تم توصيل الجهاز</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Identifier Code</source>
        <translation>رمز التعريف</translation>
    </message>
    <message>
        <source>Maximum Points</source>
        <translation>الحد الأقصى للنقاط</translation>
    </message>
    <message>
        <source>Number of Lamps</source>
        <translation>عدد المصابيح</translation>
    </message>
    <message>
        <source>Compile Time</source>
        <translation>وقت الإنشاء</translation>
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
        <translation>يحتاج إلى مستقبل الأقلام: صله بمنفذ USB في هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Needs the pen tray&apos;s receiver: plug it into a USB port of this computer.</source>
        <translation>يحتاج إلى مستقبل حامل الأقلام: صله بمنفذ USB في هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Needs a touch frame that is ready: plug its USB cable into this computer.</source>
        <translation>يحتاج إلى إطار لمس جاهز: صل كابل USB الخاص به بهذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>No pen receiver is connected. Plug the pens&apos; USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>لا يوجد مستقبل أقلام متصل. صل مستقبل USB الخاص بالأقلام بهذا الكمبيوتر: ستظهر قناته وأقلامه وبطارياتها في هذه الصفحة.</translation>
    </message>
    <message>
        <source>No pen-tray receiver is connected. Plug the pen tray&apos;s USB receiver into this computer: its channel, its pens and their batteries then show on this page.</source>
        <translation>لا يوجد مستقبل حامل أقلام متصل. صل مستقبل USB الخاص بحامل الأقلام بهذا الكمبيوتر: ستظهر قناته وأقلامه وبطارياتها في هذه الصفحة.</translation>
    </message>
    <message>
        <source>No touch frame is ready. Plug the touch frame&apos;s USB cable into this computer: what needs the frame works a few seconds later, once it has answered.</source>
        <translation>لا يوجد إطار لمس جاهز. صل كابل USB الخاص بإطار اللمس بهذا الكمبيوتر: ستعمل الوظائف التي تحتاج إلى الإطار بعد بضع ثوانٍ بمجرد أن يستجيب.</translation>
    </message>
</context>
<context>
    <name>FCTCalibrateWidget</name>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>هل تريد حفظ بيانات المعايرة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Press ESC key or press the Close button to exit calibration.</source>
        <translation>اضغط مفتاح ESC أو زر الإغلاق للخروج من المعايرة.</translation>
    </message>
    <message>
        <source>The points could not be used. Touch the targets again.</source>
        <translation>لا يمكن استخدام النقاط. المس الأهداف مرة أخرى.</translation>
    </message>
    <message>
        <source>Calibration was done, Press the Close button to exit.</source>
        <translation>تمت المعايرة، اضغط زر الإغلاق للخروج.</translation>
    </message>
</context>
<context>
    <name>FCTDeviceInfoWidget</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Device was disconnected</source>
        <translation>تم فصل الجهاز</translation>
    </message>
    <message>
        <source>Device was connected</source>
        <translation>تم توصيل الجهاز</translation>
    </message>
    <message>
        <source>Device Infomation</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
</context>
<context>
    <name>FCTIWBDevCaliWidget</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
</context>
<context>
    <name>FCTIWBHotkeySettingsWidget</name>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>Halda2HardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>معرّف المستقبل:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>حالة القلم</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>القلم A</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>البطارية:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>القلم B</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>To Test the Buttons, Click &lt;a href=&apos;#&apos;&gt;here&lt;/a&gt;.</source>
        <translation>لاختبار الأزرار، انقر &lt;a href=&apos;#&apos;&gt;هنا&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>جارٍ الشحن</translation>
    </message>
</context>
<context>
    <name>HotkeyCalWidget</name>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>ضع إصبعك لمدة 1.5 ثانية على الزاوية اليمنى العليا لشريط مفاتيح الاختصار الجانبي للسبورة، حيث يشير السهم في الصورة. اضغط Esc أو انقر زر الإغلاق للخروج من المعايرة.</translation>
    </message>
    <message>
        <source>Do you want to save the calibration data?</source>
        <translation>هل تريد حفظ بيانات المعايرة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>IWBDevCaliWidget</name>
    <message>
        <source>2 Points</source>
        <translation>نقطتان</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>9 Points</source>
        <translation>9 نقاط</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>مكرر</translation>
    </message>
    <message>
        <source>Calibration data succesfully reset</source>
        <translation>تمت إعادة تعيين بيانات المعايرة بنجاح</translation>
    </message>
    <message>
        <source>The calibration data could not be reset.</source>
        <translation>تعذرت إعادة تعيين بيانات المعايرة.</translation>
    </message>
</context>
<context>
    <name>IWBHotkeySettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Hotkey Calibration</source>
        <translation>معايرة مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Kids Board(Two sides)</source>
        <translation>سبورة الأطفال (جانبان)</translation>
    </message>
    <message>
        <source>Kids Board(Three sides)</source>
        <translation>سبورة الأطفال (ثلاثة جوانب)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>The hotkey settings could not be saved.</source>
        <translation>تعذر حفظ إعدادات مفاتيح الاختصار.</translation>
    </message>
</context>
<context>
    <name>IWBVirtualMouseWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>الإحداثيات</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>تحريك</translation>
    </message>
    <message>
        <source>Cover Width/Height</source>
        <translation>تغطية العرض/الارتفاع</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Switch Mouse</source>
        <translation>تبديل الفأرة</translation>
    </message>
    <message>
        <source>Switch Multi-Touch</source>
        <translation>تبديل اللمس المتعدد</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>KtShortcutWidget</name>
    <message>
        <source>校准</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>上翻页</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>下翻页</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>新建页</source>
        <translation>صفحة جديدة</translation>
    </message>
    <message>
        <source>黑笔</source>
        <translation>القلم الأسود</translation>
    </message>
    <message>
        <source>红笔</source>
        <translation>القلم الأحمر</translation>
    </message>
    <message>
        <source>蓝笔</source>
        <translation>القلم الأزرق</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>الممحاة</translation>
    </message>
    <message>
        <source>桌面模式</source>
        <translation>وضع سطح المكتب</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>الوظيفة</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>快捷键设置重复</source>
        <translation>تم تعيين اختصار مرتين</translation>
    </message>
    <message>
        <source>The shortcuts could not be saved.</source>
        <translation>تعذر حفظ الاختصارات.</translation>
    </message>
</context>
<context>
    <name>MainSettingsWidget</name>
    <message>
        <source>Pentray/Dongle was Disconnected</source>
        <translation>تم فصل مستقبل الأقلام وحامل الأقلام.</translation>
    </message>
    <message>
        <source>Dongle was Connected</source>
        <translation>تم توصيل المستقبل</translation>
    </message>
    <message>
        <source>Halda1 was Connected</source>
        <translation>تم توصيل Halda1</translation>
    </message>
    <message>
        <source>Halda2 was Connected</source>
        <translation>تم توصيل Halda2</translation>
    </message>
    <message>
        <source>Tavro was Connected</source>
        <translation>تم توصيل Tavro</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>Tavro</translation>
    </message>
    <message>
        <source>Pentray</source>
        <translation>حامل الأقلام</translation>
    </message>
    <message>
        <source>IWB</source>
        <translation>السبورة</translation>
    </message>
    <message>
        <source>Krivo</source>
        <translation>Krivo</translation>
    </message>
    <message>
        <source>Virtual Mouse</source>
        <translation>الفأرة الافتراضية</translation>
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
        <translation>الأجهزة</translation>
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
        <translation>معايرة الجهاز</translation>
    </message>
    <message>
        <source>Hotkey Settings</source>
        <translation>إعدادات مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Calibrate Altogether</source>
        <translation>معايرة الكل معًا</translation>
    </message>
    <message>
        <source>Calibrate Separately</source>
        <translation>معايرة كل على حدة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>اختبار الأجهزة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Settings (&amp;S)</source>
        <translation>الإعدادات (&amp;S)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>حول (&amp;A)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>خروج (&amp;Q)</translation>
    </message>
    <message>
        <source>The server could not be restarted: %1</source>
        <translation>تعذرت إعادة تشغيل الخادم: %1</translation>
    </message>
    <message>
        <source>IWB was Connected</source>
        <translation>تم توصيل السبورة التفاعلية</translation>
    </message>
    <message>
        <source>IWB device was disconnected.</source>
        <translation>تم فصل السبورة التفاعلية.</translation>
    </message>
    <message>
        <source>Tavro is ready for Powerpoint</source>
        <translation>جهاز Tavro جاهز لبرنامج LibreOffice Impress</translation>
    </message>
    <message>
        <source>Hotkey data succesfully reset</source>
        <translation>تمت إعادة تعيين بيانات مفاتيح الاختصار بنجاح</translation>
    </message>
    <message>
        <source>The touch frame did not take the hotkey zones.</source>
        <translation>لم يقبل إطار اللمس مناطق مفاتيح الاختصار.</translation>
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
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>penBox</source>
        <translation>علبة الأقلام</translation>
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
        <translation>تشغيل الاختصارات</translation>
    </message>
    <message>
        <source>关闭快捷键</source>
        <translation>إيقاف الاختصارات</translation>
    </message>
    <message>
        <source>快捷键定位</source>
        <translation>تحديد المفاتيح</translation>
    </message>
    <message>
        <source>退出快捷键定位</source>
        <translation>إيقاف التحديد</translation>
    </message>
    <message>
        <source>开启键盘快捷键</source>
        <translation>تشغيل لوحة المفاتيح</translation>
    </message>
    <message>
        <source>关闭键盘快捷键</source>
        <translation>إيقاف لوحة المفاتيح</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>load libhello.so failed!</source>
        <translation>فشل تحميل libhello.so!</translation>
    </message>
    <message>
        <source>hotKey</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Ketlo</source>
        <translation>Ketlo</translation>
    </message>
    <message>
        <source>HotKey</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Minimization (&amp;I)</source>
        <translation>تصغير (&amp;I)</translation>
    </message>
    <message>
        <source>Reduction (&amp;R)</source>
        <translation>استعادة (&amp;R)</translation>
    </message>
    <message>
        <source>Exit (&amp;Q)</source>
        <translation>خروج (&amp;Q)</translation>
    </message>
</context>
<context>
    <name>MyHotkeyGuideWidget</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>PentrayInfoWidget</name>
    <message>
        <source>Pentray Information</source>
        <translation>معلومات حامل الأقلام</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>معرّف المستقبل</translation>
    </message>
    <message>
        <source>Pen A ID</source>
        <translation>معرّف القلم A</translation>
    </message>
    <message>
        <source>Pen A Battery</source>
        <translation>بطارية القلم A</translation>
    </message>
    <message>
        <source>Pen A State</source>
        <translation>حالة القلم A</translation>
    </message>
    <message>
        <source>Pen B ID</source>
        <translation>معرّف القلم B</translation>
    </message>
    <message>
        <source>Pen B Battery</source>
        <translation>بطارية القلم B</translation>
    </message>
    <message>
        <source>Pen B State</source>
        <translation>حالة القلم B</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Burn-in</source>
        <translation>اختبار التشغيل المستمر</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>جارٍ الشحن</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tap and hold on the bottom right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>ضع إصبعك لمدة 1.5 ثانية على الزاوية اليمنى السفلى لشريط مفاتيح الاختصار الجانبي للسبورة، حيث يشير السهم في الصورة. اضغط Esc أو انقر زر الإغلاق للخروج من المعايرة.</translation>
    </message>
    <message>
        <source>Tap and hold on the top left corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>ضع إصبعك لمدة 1.5 ثانية على الزاوية اليسرى العليا لشريط مفاتيح الاختصار السفلي للسبورة، حيث يشير السهم في الصورة. اضغط Esc أو انقر زر الإغلاق للخروج من المعايرة.</translation>
    </message>
    <message>
        <source>Tap and hold on the top right corner of the whiteboard hotkey for 3 seconds refer to the position indicated by the arrow in the picture. Press ESC key or press the Close button by Mouse to exit calibration.</source>
        <translation>ضع إصبعك لمدة 1.5 ثانية على الزاوية اليمنى العليا لشريط مفاتيح الاختصار الجانبي للسبورة، حيث يشير السهم في الصورة. اضغط Esc أو انقر زر الإغلاق للخروج من المعايرة.</translation>
    </message>
</context>
<context>
    <name>SendInputTest</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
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
        <translation>حذف</translation>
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
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>اختبار الأجهزة</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>SerialNumber:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>Set Remote ID</source>
        <translation>تعيين معرّف جهاز التحكم</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>الطالب</translation>
    </message>
    <message>
        <source>Change To:</source>
        <translation>تغيير إلى:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>المعلم</translation>
    </message>
    <message>
        <source>No Host</source>
        <translation>لا يوجد مضيف</translation>
    </message>
    <message>
        <source>Hardware Test(%1)</source>
        <translation>اختبار الأجهزة (%1)</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(1-999).</source>
        <translation>أدخل رقم معرّف جهاز التحكم في المربع (1-999).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;B&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>اضغط مع الاستمرار على المفتاح &apos;B&apos; ثم اضغط على مفتاح &apos;الإجابة السريعة&apos;.</translation>
    </message>
    <message>
        <source>Enter the remote ID number in the textbox(8 digits).</source>
        <translation>أدخل رقم معرّف جهاز التحكم في المربع (8 أرقام).</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;D&apos; and than press the key &apos;Rush Quiz&apos;.</source>
        <translation>اضغط مع الاستمرار على المفتاح &apos;D&apos; ثم اضغط على مفتاح &apos;الإجابة السريعة&apos;.</translation>
    </message>
    <message>
        <source>Release both keys at the same time when indicator light starts flashing.</source>
        <translation>حرّر المفتاحين في الوقت نفسه عندما يبدأ ضوء المؤشر بالوميض.</translation>
    </message>
    <message>
        <source>Click the button &apos;Set&apos; to set the ID.</source>
        <translation>انقر على زر &quot;تعيين&quot; لتعيين المعرّف.</translation>
    </message>
    <message>
        <source>remote ID number add one indicates success. Red indicates failure.</source>
        <translation>زيادة رقم معرّف جهاز التحكم بواحد تعني النجاح، والأحمر يعني الفشل.</translation>
    </message>
    <message>
        <source>Press and hold the key &apos;Start&apos; and than press the key &apos;OK&apos;.</source>
        <translation>اضغط مع الاستمرار على مفتاح &apos;البدء&apos; ثم اضغط على مفتاح &apos;موافق&apos;.</translation>
    </message>
    <message>
        <source>Green indicates success. Red indicates failure.</source>
        <translation>الأخضر يعني النجاح والأحمر يعني الفشل.</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(创建文件失败)</source>
        <extracomment>Restart the service or re-plug the device (opening the port failed)</extracomment>
        <translation>أعد تشغيل الخدمة أو أعد توصيل الجهاز (تعذر فتح المنفذ)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(属性设置失败)</source>
        <extracomment>Restart the service or re-plug the device (configuring the port failed)</extracomment>
        <translation>أعد تشغيل الخدمة أو أعد توصيل الجهاز (فشل ضبط المنفذ)</translation>
    </message>
    <message>
        <source>请检查设备(设备握手失败)</source>
        <extracomment>Check the device (the handshake failed)</extracomment>
        <translation>تحقق من الجهاز (فشلت المصافحة)</translation>
    </message>
    <message>
        <source>请重启服务或拔插设备(读通道号失败)</source>
        <extracomment>Restart the service or re-plug the device (reading the channel failed)</extracomment>
        <translation>أعد تشغيل الخدمة أو أعد توصيل الجهاز (تعذرت قراءة القناة)</translation>
    </message>
    <message>
        <source>请重拔插设备(读版本号失败)</source>
        <extracomment>Re-plug the device (reading the version failed)</extracomment>
        <translation>أعد توصيل الجهاز (تعذرت قراءة الإصدار)</translation>
    </message>
    <message>
        <source>没有检测到主机</source>
        <extracomment>No host found</extracomment>
        <translation>لم يتم العثور على مضيف</translation>
    </message>
</context>
<context>
    <name>TavroHardwareWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>إعدادات القناة</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>مطابقة</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>اختبار الأجهزة</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>الخطوات:</translation>
    </message>
    <message>
        <source>1.Click On the Button &apos;Set&apos; to Change the Channel. </source>
        <translation>1. انقر على زر &quot;تعيين&quot; لتغيير القناة. </translation>
    </message>
    <message>
        <source>2.Click On the Button &apos;Match&apos; , and then Hold Down the Up and Down Buttons On the Tavro at the Same Time.</source>
        <translation>2. انقر على زر &quot;مطابقة&quot;، ثم اضغط مع الاستمرار على زري الأعلى والأسفل في Tavro في الوقت نفسه.</translation>
    </message>
    <message>
        <source>3.Click On the Button &apos;Test&apos; to Test the Hardware.</source>
        <translation>3. انقر على زر &quot;اختبار&quot; لاختبار الجهاز.</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>إعادة المطابقة</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>القلم A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>القلم B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>ملخص</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>معرّف المستقبل:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>حالة القلم</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>البطارية:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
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
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>جارٍ الشحن</translation>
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
        <translation>إعدادات Tavro A</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ضغط مستمر</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>لون القلم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</source>
        <translation>QWidget#tabTavroBSetting{background: white url(:/res/Settings/TavroB__PPTLines.svg) no-repeat}</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>إعدادات Tavro B</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>تبديل اللون</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>الممحاة</translation>
    </message>
    <message>
        <source>Eraser All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Black Screen</source>
        <translation>شاشة سوداء</translation>
    </message>
    <message>
        <source>White Screen</source>
        <translation>شاشة بيضاء</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Arrow Pointer</source>
        <translation>مؤشر السهم</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>عرض الشرائح</translation>
    </message>
    <message>
        <source>Exit Slide Show</source>
        <translation>إنهاء عرض الشرائح</translation>
    </message>
    <message>
        <source>Laser Pointer</source>
        <translation>مؤشر الليزر</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>تعذر حفظ إعدادات القلم.</translation>
    </message>
    <message>
        <source>%1 (no effect with LibreOffice Impress)</source>
        <translation>%1 (لا تأثير له في LibreOffice Impress)</translation>
    </message>
    <message>
        <source>LibreOffice Impress has no such function; this button does nothing in a slide show.</source>
        <translation>لا يحتوي LibreOffice Impress على هذه الوظيفة؛ لا يفعل هذا الزر شيئًا أثناء عرض الشرائح.</translation>
    </message>
</context>
<context>
    <name>TavroWidget</name>
    <message>
        <source>Highlighter</source>
        <translation>قلم التمييز</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>النسيج</translation>
    </message>
    <message>
        <source>Handwrite</source>
        <translation>الكتابة اليدوية</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>البكسل</translation>
    </message>
    <message>
        <source>Clear Object</source>
        <translation>مسح الكائن</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>مسح الصفحة</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>التقاط الشاشة</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>تمرير</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>New white slide</source>
        <translation>شريحة بيضاء جديدة</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>Thicker</source>
        <translation>أسمك</translation>
    </message>
    <message>
        <source>Thinning</source>
        <translation>أرفع</translation>
    </message>
    <message>
        <source>Enter Play Mode</source>
        <translation>الدخول إلى وضع العرض</translation>
    </message>
    <message>
        <source>Exit Play Mode</source>
        <translation>الخروج من وضع العرض</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>ضغط مستمر</translation>
    </message>
    <message>
        <source>Tavro A Setting</source>
        <translation>إعدادات Tavro A</translation>
    </message>
    <message>
        <source>Tavro B Setting</source>
        <translation>إعدادات Tavro B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Pen Color</source>
        <translation>لون القلم</translation>
    </message>
    <message>
        <source>%0(%1)</source>
        <translation>%0 (%1)</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Color switch</source>
        <translation>تبديل اللون</translation>
    </message>
    <message>
        <source>The pen settings could not be saved.</source>
        <translation>تعذر حفظ إعدادات القلم.</translation>
    </message>
</context>
<context>
    <name>Tavrotray1Widget</name>
    <message>
        <source>Pentray 1 Setting</source>
        <translation>إعدادات حامل الأقلام 1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>The pen-tray settings could not be saved.</source>
        <translation>تعذر حفظ إعدادات حامل الأقلام.</translation>
    </message>
</context>
<context>
    <name>Tavrotray2Widget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Channel Settings</source>
        <translation>إعدادات القناة</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>إعادة المطابقة</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>مطابقة</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Hardware Test</source>
        <translation>اختبار الأجهزة</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Pen A</source>
        <translation>القلم A</translation>
    </message>
    <message>
        <source>Pen B</source>
        <translation>القلم B</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>ملخص</translation>
    </message>
    <message>
        <source>Dongle ID:</source>
        <translation>معرّف المستقبل:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>Pen State</source>
        <translation>حالة القلم</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>البطارية:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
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
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>جارٍ الشحن</translation>
    </message>
</context>
<context>
    <name>TestDialog</name>
    <message>
        <source>Hardware Test</source>
        <translation>اختبار الأجهزة</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>القناة:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Teacher&apos;s Key:</source>
        <translation>مفتاح المعلم:</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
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
        <translation>موافق</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
</context>
</TS>
