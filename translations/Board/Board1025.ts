<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation>فشل مسجل الصوت (الخطأ %1).</translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation>تصنيف</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>مطابقة 2</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>تعذر فتح هذا الملف. يرجى التحقق من وجوده.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation>تعذر حفظ الصورة من صفحة الويب للصفحة؛ لم يتم إدراج أي شيء.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation>الصورة &apos;%1&apos; كبيرة جدًا على الصفحة (%2 x %3 بكسل)؛ لم يتم إدراجها.</translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation>تعذر حفظ نسخة مصغرة من &apos;%1&apos; للصفحة؛ لم يتم إدراجها.</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation>الملف المرتبط &apos;%1&apos; لم يعد موجودًا، ولا يوجد ملف بهذا الاسم بجانب المستند. لم يتم فتح أي شيء.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation>الرابط &apos;%1&apos; ليس عنوان ويب صالحًا. لم يتم فتح أي شيء.</translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation>الملف المرتبط &apos;%1&apos; برنامج أو نص برمجي. لم يتم فتحه حفاظًا على الأمان.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation>الرابط &apos;%1&apos; لا يشير إلى أي ملف. لم يتم فتح أي شيء.</translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation>يشير الرابط إلى الصفحة %1، لكن المستند يحتوي على %2 صفحة.</translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation>تعذر نسخ الصوت &apos;%1&apos; إلى المستند. يحتفظ العنصر بصوته.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation>تعذر حفظ &apos;%1&apos; في مكتبة الموارد: لا يمكن إنشاء المجلد &apos;%2&apos;. لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation>تعذر حفظ &apos;%1&apos; في مكتبة الموارد: يوجد ملف بهذا الاسم بالفعل. لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation>تعذر حفظ &apos;%1&apos; في مكتبة الموارد: تعذرت كتابة الملف. لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation>تعذر حفظ &apos;%1&apos; في مكتبة الموارد: ملف العنصر لم يعد موجودًا. لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation>تعذر حفظ &apos;%1&apos; في مكتبة الموارد: تعذرت كتابة الصورة. لم يُحفظ شيء.</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Info</source>
        <translation>معلومة</translation>
    </message>
    <message>
        <source>Create Folder Failed.</source>
        <translation>فشل إنشاء المجلد.</translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>تعذر إنشاء مجلد العمل &apos;%1&apos;. لا يمكن الاحتفاظ بالتغييرات على المستند.</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>تعذر إنشاء المجلد &apos;%1&apos;. لا يمكن الاحتفاظ بالتغييرات على المستند.</translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>استنساخ</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>فك التجميع</translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation>العرض المرئي</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation>إرسال للخلف خطوة</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>إحضار للأمام خطوة</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>إحضار إلى المقدمة</translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>انعكاس</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation>ارتباط بكائن</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation>إضافة إلى الموارد</translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation>تعيين كخلفية</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>تجميع</translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation>فك التجميع</translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation>استيراد الشريحة كصورة كاملة</translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation>استيراد الأشكال في الشرائح واحدًا تلو الآخر</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Moive</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>يرجى إدخال كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation>الموارد المحلية</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>مواردي</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>متصفح الويب</translation>
    </message>
</context>
<context>
    <name>KtCalculator</name>
    <message>
        <source>####</source>
        <translation>####</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
</context>
<context>
    <name>KtCameraWidget</name>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Document camera is not connected</source>
        <translation>كاميرا المستندات غير متصلة</translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation>لا تتوفر صورة من الكاميرا.</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>التقاط بالكاميرا</translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation>جارٍ إدراج الفيديو في لوحة الرسم، لا تخرج.</translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation>تم إدراج الصورة في لوحة الرسم.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>فشل إنشاء المجلد</translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>تم الحفظ بنجاح</translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation>تم إدراج الفيديو في لوحة الرسم.</translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation>جارٍ تسجيل الشاشة، هل تريد الخروج؟</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation>التقاط الشاشة</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation>تعذر حفظ الصورة الملتقطة: لا يوجد مجلد للملفات المؤقتة. لم يتم إدراج أي شيء.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation>تعذر حفظ الصورة الملتقطة: لا يمكن إنشاء المجلد &apos;%1&apos;. لم يتم إدراج أي شيء.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation>تعذر حفظ الصورة الملتقطة في &apos;%1&apos;. لم يتم إدراج أي شيء.</translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
    <message>
        <source>Add to Current Page</source>
        <translation>إضافة إلى الصفحة الحالية</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>إضافة إلى صفحة جديدة</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>حفظ الصورة في ملف</translation>
    </message>
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation>إعدادات الفصل</translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation>اسم الفصل:</translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation>فصل نموذجي</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>رقم الطالب</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>رقم المجموعة</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>رقم الجهاز</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومة</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>الطالب</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>لا يوجد سجل</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation>هل تريد بالتأكيد حذف الطلاب المحددين؟</translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation>لا يمكن أن يكون المعرّف فارغًا</translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation>رقم طالب مكرر</translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation>رقم جهاز مكرر</translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation>تعذرت قراءة ملف قائمة الطلاب &apos;%1&apos;: %2. بقي الجدول كما هو.</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>تم الاستيراد بنجاح</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation>تعذرت كتابة قائمة الطلاب في &apos;%1&apos;: %2. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation>بقي الجدول كما هو.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation>رقم المجموعة</translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation>رقم الجهاز</translation>
    </message>
</context>
<context>
    <name>KtClearPanel</name>
    <message>
        <source>Pixel</source>
        <translation>البكسل</translation>
    </message>
    <message>
        <source>ClearObject</source>
        <translation>مسح الكائنات</translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation>تعبئة خالصة</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>تعبئة متدرجة</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>اللون 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>اللون 2</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation>قطري عكسي</translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation>قطري أمامي</translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
</context>
<context>
    <name>KtColorsDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>اختيار اللون</translation>
    </message>
</context>
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>بوصة</translation>
    </message>
</context>
<context>
    <name>KtContactDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>KtCustomTools</name>
    <message>
        <source>Add Custom Tools</source>
        <translation>إضافة أدوات مخصصة</translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation>يمكنك تهيئة شريط الأدوات</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>الخلفية:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation>يرجى إدخال الاسم!</translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation>يرجى إعادة التسمية!</translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation>هل تريد حفظ الأداة المخصصة؟</translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation>هل تريد تعديل الأداة المخصصة؟</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>فتح صورة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation>&apos;%1&apos; ليست صورة من نوع يمكن لشريط الأدوات عرضه (bmp وpng وjpg وtif وsvg). لم يتم تغيير الصورة.</translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation>تعذرت قراءة الصورة &apos;%1&apos;. لم يتم تغيير الصورة.</translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation>تعذر حفظ الصورة باسم &apos;%1&apos;. يحتفظ شريط الأدوات بصورته.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation>تمت إضافة لقطة الشاشة إلى لوحة الرسم.</translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation>إدراج كاميرا المستندات</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
</context>
<context>
    <name>KtElementBudget</name>
    <message>
        <source>from page %1 on, the elements beyond the %2 that a lesson holds</source>
        <translation>ابتداءً من الصفحة %1، العناصر التي تتجاوز %2 التي يتسع لها الدرس</translation>
    </message>
</context>
<context>
    <name>KtElementLinkPropertyWidget</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>LinkDialog</source>
        <translation>مربع حوار الارتباط</translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation>ارتباط بملف</translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation>ارتباط بالويب</translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation>ارتباط بصفحة</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>حذف الرابط</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation>أدخل عنوان URL هنا</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>رقم الصفحة</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>أدخل رقم الصفحة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation>من ملف</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation>تلميح التسجيل</translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation>مدة التسجيل الحالية</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>أجهزة الصوت</translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation>ملاحظة: لا يمكن أن تتجاوز مدة التسجيل 01:00</translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation>إرفاق صوت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation>تعذر تسجيل الصوت.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation>تعبئة بلون</translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation>تعبئة بصورة</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>نمط الخط</translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>قارئ PDF ‏pdfinfo غير مثبت (حزمة Debian ‏poppler-utils). لم يتم استيراد أي شيء.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation>تم إلغاء استيراد &apos;%1&apos;. لم يتم استيراد أي شيء.</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation>استغرقت قراءة &apos;%1&apos; أكثر من %2 ثانية وتم إيقافها. لم يتم استيراد أي شيء.</translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation>تعطّل قارئ PDF أثناء &apos;%1&apos;. لم يتم استيراد أي شيء.</translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation>تعذر تشغيل قارئ PDF: %1 لم يتم استيراد أي شيء.</translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation>لا توجد مساحة خالية كافية على القرص</translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation>تعذر على المحوّل عرضها</translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation>استغرق المحوّل أكثر من %1 ثانية</translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation>تعطّل المحوّل أثناء معالجتها</translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>محوّل PDF ‏pdftoppm غير مثبت (حزمة Debian ‏poppler-utils). لم يتم استيراد أي شيء.</translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation>تعذر تشغيل محوّل PDF: %1 لم يتم استيراد أي شيء.</translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation>تعذر طلب الموارد عبر الإنترنت...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation>التقدير بالحروف</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>التقدير بالحروف</translation>
    </message>
    <message>
        <source>From_</source>
        <translation>من_</translation>
    </message>
    <message>
        <source>To_</source>
        <translation>إلى_</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومة</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>لا يوجد سجل</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>هل تريد حذفه بالتأكيد؟</translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation>يجب أن تكون قيمة &quot;من&quot; أقل من قيمة &quot;إلى&quot;.</translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation>حرف مكرر</translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation>نطاقات النسب المئوية متداخلة.</translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>السماكة</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>يرجى إدخال كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>تصنيف</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>مطابقة 2</translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation>معلومات الإصدار</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation>الدليل غير مثبت (&quot;%1&quot; مفقود).</translation>
    </message>
</context>
<context>
    <name>KtMsgBox</name>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
</context>
<context>
    <name>KtMultiScreenWidget</name>
    <message>
        <source>Number of Screen</source>
        <translation>عدد الشاشات</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>KtMyComputer</name>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>يرجى إدخال كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>تعذر فتح هذا الملف. يرجى التحقق من وجوده.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>يرجى إدخال كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>مواردي</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation>المورد قيد الاستخدام، ولا يمكن حذفه.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation>تعذر حذف بعض الموارد.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation>موارد جديدة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>الاسم موجود بالفعل</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation>لا يمكن تعديل مجلد النظام</translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation>تعذر حذف مجلد النظام</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>هل تريد بالتأكيد حذف هذا المجلد؟</translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation>تعذرت إضافة بعض الملفات.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
</context>
<context>
    <name>KtOptionsWidget</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>اختيار اللغة</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation>عرض التلميحات على شريط الأدوات (الإنجليزية، الصينية)</translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation>التعرف على الكتابة اليدوية</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation>حجم الصورة المسحوبة</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>الألوان الافتراضية</translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation>ألوان الرسم الافتراضية</translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation>ألوان التعبئة الافتراضية</translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation>يجب إعادة تشغيل البرنامج لاستخدام اللغة الجديدة.</translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation>إدارة المجموعات</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation>تأكيد الحذف؟</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation>معاينة الصفحات</translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>إعدادات العرض</translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>حذف الخلفية</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>نوع الشبكة</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>نمط الخط</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation>الاحتفاظ بحجم الصورة</translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation>تغيير حجم الصورة</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>الصور (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation>الملف &apos;%1&apos; ليس صورة يمكن فتحها.</translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation>اختيار واحد</translation>
    </message>
    <message>
        <source>True</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>False</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>التصويت</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>الحصول</translation>
    </message>
    <message>
        <source>Voting</source>
        <translation>التصويت</translation>
    </message>
</context>
<context>
    <name>KtPageResourceWidget</name>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Local&apos;s</source>
        <translation>المحلية</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>الشخصية</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>المادة</translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>الصور (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation>لا يمكن استخدام الصورة &quot;%1&quot; كنسيج.</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>قلم النسيج</translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation>أدخل قيمة العد التنازلي</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>KtProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation>ملف المحتوى &quot;content.xml&quot; مفقود أو لا يمكن قراءته</translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation>ملف المحتوى أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation>تم رفض ملف المحتوى (%1)</translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation>جارٍ التسجيل</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>لم تُغلق المستندات التالية بشكل صحيح في المرة الأخيرة.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>اسألني في المرة القادمة</translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation>لا يمكن تشغيل الفيديو &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation>التجوال</translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation> حفظ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation>حفظ وإدراج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation>إضافة إلى مكتبة الموارد</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation>يرجى إدخال اسم...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>مواردي</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>لا يمكن أن يكون الاسم فارغًا.</translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation>لا يمكن أن يكون المسار فارغًا.</translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>يرجى إدخال نص متحرك</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>KtSourcesMsgBox</name>
    <message>
        <source>   %1</source>
        <translation>   %1</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation>لا يمكن أن يكون اسم الملف فارغًا</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تلميح</translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation>Sprel Pro V2.0
برنامج السبورة التفاعلية</translation>
    </message>
</context>
<context>
    <name>KtSplitterDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Row Num</source>
        <translation>عدد الصفوف</translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation>عدد الأعمدة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation>رقم الرسالة من 1 إلى 60</translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>يرجى إدخال كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>人教版</source>
        <translation>طبعة دار التعليم الشعبي</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>طبعة دار نشر جامعة بكين العادية</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>طبعة جيانغسو التعليمية</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>طبعة دار نشر جامعة شمال شرق الصين العادية</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>طبعة هونان التعليمية</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>طبعة شنغهاي للعلوم والتكنولوجيا</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>مقاطع فيديو ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>طبعة يي لين</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>طبعة FLTRP</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>طبعة العلوم التربوية</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>طبعة غوانغدونغ التعليمية</translation>
    </message>
    <message>
        <source>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</source>
        <translation>لا يمكن استخدام المكتبة عبر الإنترنت: لم يُعيَّن خادم مكتبة لهذا البرنامج. يحدده الفني باسم &quot;NetworkResourceServer&quot; في الملف Lang/Config.ini في مجلد البرنامج.</translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation>فشل التنزيل.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation>لا يمكن فتح هذا النوع من الملفات.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>تعذر فتح هذا الملف. يرجى التحقق من وجوده.</translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>يرجى إدخال نص متحرك</translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation>منتصف اليسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation>منتصف اليمين</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation>إدراج صف</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>حذف صف</translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation>إدراج عمود</translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation>حذف عمود</translation>
    </message>
</context>
<context>
    <name>KtTableCreateWidget</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>إدراج جدول</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>عدد الصفوف أو الأعمدة غير صالح</translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation>شريحة بيضاء جديدة</translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation>شريحة سوداء جديدة</translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation>شريحة جديدة من الشاشة</translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>وصل عدد الصفحات إلى الحد الأقصى، يرجى إضافة الصفحة بعد الحذف.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>تجميع</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>المجموعة 1</translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation>هل تؤكد حذف %1؟</translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation>حذف مجموعة</translation>
    </message>
</context>
<context>
    <name>KtTimerForm</name>
    <message>
        <source>00:00:00:00</source>
        <translation>00:00:00:00</translation>
    </message>
</context>
<context>
    <name>KtTimerPourForm</name>
    <message>
        <source>00:00:00:00</source>
        <translation>00:00:00:00</translation>
    </message>
</context>
<context>
    <name>KtTimerSetting</name>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>ساعة الإيقاف</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>العد التنازلي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation>%1 تعذرت إضافة الاختصار. تحقق مما إذا كان الاختصار موجودًا بالفعل.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>تلميحات</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation>%1 تعذرت إضافة الاختصار: لا يمكن كتابته في المجلد &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation>تعذر حذف %1؛ تم الإبقاء على الاختصار.</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>تعذر فتح هذا الملف. يرجى التحقق من وجوده.</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetCenter</name>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetLeft</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>الموارد</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetRight</name>
    <message>
        <source>AddPage</source>
        <translation>إضافة صفحة</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>وصل عدد الصفحات إلى الحد الأقصى، يرجى إضافة الصفحة بعد الحذف.</translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
</context>
<context>
    <name>KtToolsManagement</name>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>The tools cannot send their results to the board: the board could not open its tool link.</source>
        <translation>لا يمكن للأدوات إرسال نتائجها إلى السبورة: تعذر على السبورة فتح رابط الأدوات.</translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation>تعذر حفظ صورة الكاميرا في &quot;%1&quot;. لم يتم إدراج أي شيء.</translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>KtZoomForm</name>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Custom Settings</source>
        <translation>إعدادات مخصصة</translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation>تعيين الشاشات المتعددة</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation>هل تريد حفظ التغييرات على الملف؟</translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation>يرجى تثبيت ملحق Flash</translation>
    </message>
    <message>
        <source>saving files</source>
        <translation>جارٍ حفظ الملفات</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation>تم حفظ &apos;%1&apos; بدون هذه الملفات التي تعرضها صفحاته، إذ تعذر العثور عليها أو تضمينها: %2.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation>تعذر حفظ &apos;%1&apos;: %2 لم يتم حفظ المستند؛ تم الاحتفاظ بتغييراته.</translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation>لا يوجد مستند مفتوح.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation>تعذر إنشاء المجلد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation>تعذر نسخ Board.xml.</translation>
    </message>
    <message>
        <source>loading files</source>
        <translation>جارٍ تحميل الملفات</translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation>تعذر عرض بعض أجزاء الدرس: %1. ما وُجد منها محفوظ مع الدرس.</translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation>لا يمكن استعادة الدرس الآن.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation>الدرس الموجود في &apos;%1&apos; تالف ولم تتم استعادته. تم الاحتفاظ به وسيُعرض مجددًا عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation>تعذر نسخ الدرس الموجود في &apos;%1&apos; إلى مجلد العمل. تم الاحتفاظ به وسيُعرض مجددًا عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation>تعذر نسخ بعض ملفات الدرس المستعاد: %1. تم الإبقاء على مجلد الدرس &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation>وصل عدد الصفحات إلى الحد الأقصى.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>file import...</source>
        <translation>استيراد ملف...</translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation>خطأ: تعذر استيراد الصورة واستخراج ملفات PDF.</translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation>تم الاستيراد بنجاح.</translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation>لم يتم تثبيت محوّل العروض التقديمية.</translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation>برنامج Microsoft Word غير مثبت.</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>تعذر فتح الملف.</translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation>تعذر تحويل العرض التقديمي إلى صور.</translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation>لا يمكن تحويل ملف PDF إلى صور.</translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation>يمكن استيراد %1 صفحة فقط من هذا المستند.</translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation>تعذرت قراءة صورته أو تخزينها</translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation>تعذر استيراد هذه الصفحات من &apos;%1&apos; وتبقى فارغة: %2.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation>يحتوي المجلد &apos;%1&apos; بالفعل على صور بهذه الأسماء. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation>تعذر إنشاء المجلد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>الصفحة %1: %2</translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation>تم التصدير بنجاح.</translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation>فشل التصدير.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>فشل التصدير.</translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation>لا توجد طابعة</translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation>تعذر حفظ صورة سطح المكتب، لذا لم توضع على الصفحة. تبقى الصفحة كما هي.</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>وصل عدد الصفحات إلى الحد الأقصى، يرجى إضافة الصفحة بعد الحذف.</translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation>تم حفظ الصورة بنجاح!</translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation>فشل حفظ الصورة!</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation>مساحة القرص غير كافية للاستيراد</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation>تعذر استيراد &apos;%1&apos;: %2. لم تتم إضافة أي شيء إلى الدرس.</translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation>لا يحتوي على أي صفحة</translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation>يشير إلى الملف &apos;%1&apos; الذي يقع خارجه</translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation>لم يكن %1 ملف يشير إليه المستند موجودًا فيه: %2.</translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation>لم تكن %1 ملفات يشير إليها المستند موجودة فيه: %2.</translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation>تعذر عرض هذه الملفات (الصفحة والملف): %1.</translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation>تم استيراد مستند IWB دون ما لم يستطع تقديمه. %1 تمت إضافة كل ما عدا ذلك إلى الدرس.</translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation>لم يتغير الدرس المفتوح.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation>تعذر فتح &apos;%1&apos;: %2. لم يتغير الدرس المفتوح.</translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation>هل تريد استبدال الملف؟</translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation>لا توجد سبورة لفتحه عليها</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>ملف الصفحة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation>هل تريد إغلاق الشاشات المتعددة؟</translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation>السماكة إلى الحد الأقصى</translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation>السماكة إلى الحد الأدنى</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</source>
        <translation>أُلغي استيراد &apos;%1&apos;. تبقى الصفحات التي أُنشئت قبل ذلك في الدرس.</translation>
    </message>
    <message>
        <source>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</source>
        <translation>يحتوي الدرس على أكثر مما تتسع له السبورة، لذا تُرك هذا: %1. يحتفظ ملف الدرس به إلى أن يُحفظ الدرس فوقه.</translation>
    </message>
    <message>
        <source>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</source>
        <translation>استُورد العرض التقديمي دون ما تعذّر نقله: %1. كل ما عدا ذلك موجود في الصفحات الجديدة.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</source>
        <translation>توقف استيراد &apos;%1&apos; بعد %2 من صفحاته؛ وقد أُضيفت هذه إلى الدرس.</translation>
    </message>
    <message>
        <source>of what the document holds outside its pages, the elements after the first %1</source>
        <translation>مما يحتويه المستند خارج صفحاته، العناصر بعد أول %1</translation>
    </message>
    <message>
        <source>The document holds more than a lesson takes in, so this was not read: %1.</source>
        <translation>يحتوي المستند على أكثر مما يتسع له الدرس، لذا لم يُقرأ هذا: %1.</translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation>عذرًا، فشل التعرف</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation>تعذر حفظ الصورة، لذا لم توضع على الصفحة.</translation>
    </message>
</context>
<context>
    <name>PptShapeConversion</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (%2)</source>
        <translation>&apos;%1&apos; (%2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The resource &apos;%1&apos; could not be copied.</source>
        <translation>تعذر نسخ المورد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation>تعذر نسخ ملف الصفحة &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>ملف الصفحة &apos;%1&apos;</translation>
    </message>
    <message>
        <source>it could not be converted</source>
        <translation>تعذّر تحويله</translation>
    </message>
    <message>
        <source>it needs LibreOffice, which is not installed</source>
        <translation>يحتاج إلى LibreOffice، وهو غير مثبّت</translation>
    </message>
    <message>
        <source>it is larger than the board takes pictures: %1 x %2 pixels</source>
        <translation>أكبر مما تقبله السبورة من الصور: %1 x %2 بكسل</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>لا يمكن قراءته</translation>
    </message>
    <message>
        <source>its slide could not be rendered</source>
        <translation>تعذّر رسم شريحته</translation>
    </message>
    <message>
        <source>only a picture can show it, which needs LibreOffice</source>
        <translation>لا تعرضه إلا صورة، وهذا يحتاج إلى LibreOffice</translation>
    </message>
    <message>
        <source>it lies outside its slide</source>
        <translation>يقع خارج شريحته</translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>الأقلام</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>الممحاة</translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation>ممحاة البكسل</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>ممحاة الكائنات</translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation>مسح الكائن</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>الأشكال</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>التجوال</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط الشاشة</translation>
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
        <source>Protractor</source>
        <translation>المنقلة</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>المسطرة</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>الفرجار</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>الستارة</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>الكشاف</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>الدالة</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>التصويت</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation>شاشات متعددة</translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation>العدسة المكبرة</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>بث</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation>تخصيص سطح المكتب</translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation>تبديل سطح المكتب</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PPT</source>
        <translation>PPT</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>Printview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation>منطقة الطباعة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>الدليل</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation>لوحة الأشكال</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation>مثلث متساوي الساقين</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>متوازي أضلاع</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>خماسي</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>سداسي</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>مثمن</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation>التعرف على الأشكال</translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation>الأشكال ثلاثية الأبعاد</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>مخروط</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>مكعب</translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation>زاوية زوجية</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>أسطوانة</translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation>نصف كرة</translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation>هرم ثلاثي</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>خط منقط</translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation>خط متموج</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>سهم</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>سهم مزدوج</translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation>خطان متوازيان</translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation>قوس</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>قطعة مستقيمة</translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation>فرشاة الكتابة</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>قلم التمييز</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>قلم النسيج</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>قلم الليزر</translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation>التعرف على الكتابة اليدوية</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>تعبئة</translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation>اختيار طالب</translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation>لوحة النتائج</translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>مخصصة</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>المحررات</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>اليد</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>الالتقاط</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>تجميد</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>تقسيم</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
</context>
<context>
    <name>VrCompasses</name>
    <message>
        <source>cm</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>in</source>
        <translation>بوصة</translation>
    </message>
</context>
<context>
    <name>VrImpExpHelperBase</name>
    <message>
        <source>slide %1: %2</source>
        <translation>الشريحة %1: %2</translation>
    </message>
</context>
<context>
    <name>VrImpExpPptHelper</name>
    <message>
        <source>its background (it could not be written)</source>
        <translation>خلفيتها (تعذّرت كتابتها)</translation>
    </message>
    <message>
        <source>the shapes after its first %1 (a page holds at most %1)</source>
        <translation>الأشكال بعد أول %1 (تتسع الصفحة لـ %1 على الأكثر)</translation>
    </message>
    <message>
        <source>its shapes beyond the %1 that a lesson holds</source>
        <translation>أشكالها التي تتجاوز %1 التي يتسع لها الدرس</translation>
    </message>
</context>
</TS>
