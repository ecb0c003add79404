<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation>录音机出错（错误 %1）。</translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>匹配 2</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>无法打开此文件。请检查该文件是否存在。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation>无法为页面保存网页中的图片；未插入任何内容。</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation>图片“%1”对于页面太大（%2 x %3 像素）；未插入。</translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation>无法为页面保存“%1”的缩放副本；未插入。</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation>链接的文件“%1”已不存在，文档旁边也没有同名文件。未打开任何内容。</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation>链接“%1”不是有效的网址。未打开任何内容。</translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation>链接的文件“%1”是程序或脚本。为安全起见，未将其打开。</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation>链接“%1”未指向任何文件。未打开任何内容。</translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation>链接指向第 %1 页，但文档只有 %2 页。</translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation>无法将声音“%1”复制到文档中。元素保留其声音。</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation>无法将“%1”保存到资源库：无法创建文件夹“%2”。未保存任何内容。</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation>无法将“%1”保存到资源库：已存在同名文件。未保存任何内容。</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation>无法将“%1”保存到资源库：无法写入文件。未保存任何内容。</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation>无法将“%1”保存到资源库：元素的文件已不存在。未保存任何内容。</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation>无法将“%1”保存到资源库：无法写入图片。未保存任何内容。</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Create Folder Failed.</source>
        <translation>创建文件夹失败。</translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>无法创建工作文件夹“%1”。无法保留对文档的更改。</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>无法创建文件夹“%1”。无法保留对文档的更改。</translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation>可视化</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>排列</translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation>链接到对象</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation>添加到资源</translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation>设置背景</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation>取消组合</translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation>将幻灯片作为整张图片导入</translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation>逐个导入幻灯片中的形状</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Moive</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>请输入关键词</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation>本地资源</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>我的资源</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>网页浏览器</translation>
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
        <translation>计算器</translation>
    </message>
</context>
<context>
    <name>KtCameraWidget</name>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Document camera is not connected</source>
        <translation>展台未连接</translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation>没有可用的摄像头图像。</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>摄像头拍摄</translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation>正在将视频插入画板，请勿退出。</translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation>图片已插入画板。</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>创建文件夹失败</translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation>视频已插入画板。</translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation>正在录屏，是否退出？</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation>无法保存截取的图片：没有用于临时文件的文件夹。未插入任何内容。</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation>无法保存截取的图片：无法创建文件夹“%1”。未插入任何内容。</translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation>无法将截取的图片保存到“%1”。未插入任何内容。</translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
    <message>
        <source>Add to Current Page</source>
        <translation>添加到当前页</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>添加到新页</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>将图片保存到文件</translation>
    </message>
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation>班级设置</translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation>班级名称：</translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation>示例班级</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>学号</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>组号</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>设备号</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>学生</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation>确定要删除所选学生吗？</translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation>ID 不能为空</translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation>学号重复</translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation>设备号重复</translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation>无法读取名单文件“%1”：%2。表格保持不变。</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation>无法将名单写入“%1”：%2。未更改任何内容。</translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation>表格保持不变。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation>组号</translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation>设备号</translation>
    </message>
</context>
<context>
    <name>KtClearPanel</name>
    <message>
        <source>Pixel</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>ClearObject</source>
        <translation>清除对象</translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation>纯色填充</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>渐变填充</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>颜色 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>颜色 2</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation>反向斜线</translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation>正向斜线</translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
</context>
<context>
    <name>KtColorsDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>KtContactDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KtCustomTools</name>
    <message>
        <source>Add Custom Tools</source>
        <translation>添加自定义工具</translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation>您可以配置工具栏</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation>请输入名称！</translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation>请重命名！</translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation>是否保存自定义工具？</translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation>是否修改自定义工具？</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation>“%1”不是工具栏可以显示的图片类型（bmp、png、jpg、tif、svg）。图片未更改。</translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation>无法读取图片“%1”。图片未更改。</translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation>无法将图片另存为“%1”。工具栏保留其原图片。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation>截图已添加到画板。</translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation>插入展台</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
</context>
<context>
    <name>KtElementBudget</name>
    <message>
        <source>from page %1 on, the elements beyond the %2 that a lesson holds</source>
        <translation>从第 %1 页起，超出一节课可容纳的 %2 个元素的部分</translation>
    </message>
</context>
<context>
    <name>KtElementLinkPropertyWidget</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>LinkDialog</source>
        <translation>链接对话框</translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation>链接到文件</translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation>链接到网页</translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation>链接到页面</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>删除链接</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation>在此插入网址</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>输入页码</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation>来自文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation>录音提示</translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation>当前录音时长</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录音</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation>注意：录音不能超过 01:00</translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation>附加声音</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation>无法录音。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation>颜色填充</translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation>图片填充</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>线型</translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>未安装 PDF 阅读程序 pdfinfo（Debian 软件包 poppler-utils）。未导入任何内容。</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation>“%1”的导入已取消。未导入任何内容。</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation>读取“%1”超过 %2 秒，已停止。未导入任何内容。</translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation>PDF 阅读程序在处理“%1”时崩溃。未导入任何内容。</translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation>无法启动 PDF 阅读程序：%1 未导入任何内容。</translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation>磁盘可用空间不足</translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation>转换程序无法渲染它</translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation>转换程序用时超过 %1 秒</translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation>转换程序在处理它时崩溃</translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>未安装 PDF 转换程序 pdftoppm（Debian 软件包 poppler-utils）。未导入任何内容。</translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation>无法启动 PDF 转换程序：%1 未导入任何内容。</translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation>网络资源请求错误...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>From_</source>
        <translation>从_</translation>
    </message>
    <message>
        <source>To_</source>
        <translation>到_</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>无记录</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation>“从”的值应小于“到”的值。</translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation>字母重复</translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation>百分比范围重叠。</translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>请输入关键词</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>匹配 2</translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation>未安装手册（缺少“%1”）。</translation>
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
        <translation>屏幕数量</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KtMyComputer</name>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>请输入关键词</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>无法打开此文件。请检查该文件是否存在。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>请输入关键词</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>我的资源</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation>资源被占用，无法删除。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation>部分资源无法删除。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation>新资源</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>名称已存在</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation>系统文件夹不能修改</translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation>系统文件夹无法删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>确定要删除此文件夹吗？</translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation>部分文件无法添加。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KtOptionsWidget</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation>在工具栏上显示提示（英文、中文）</translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation>手写识别</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation>拖动图片大小</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation>默认绘图颜色</translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation>默认填充颜色</translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation>软件需要重新启动才能使用新语言。</translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation>管理分组</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation>确认删除？</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation>页面预览</translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>播放设置</translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>删除背景</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>网格类型</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation>保持图片大小</translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation>缩放图片大小</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>图片 (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation>文件“%1”不是可以打开的图片。</translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation>单选</translation>
    </message>
    <message>
        <source>True</source>
        <translation>对</translation>
    </message>
    <message>
        <source>False</source>
        <translation>错</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Voting</source>
        <translation>投票</translation>
    </message>
</context>
<context>
    <name>KtPageResourceWidget</name>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Local&apos;s</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>学科</translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>图片 (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation>图片“%1”不能用作纹理。</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>纹理笔</translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation>输入倒计时值</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KtProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation>内容文件“content.xml”缺失或无法读取</translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation>内容文件大于 %1 MB</translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation>内容文件被拒绝（%1）</translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>以下文档上次未正确关闭。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>下次询问我</translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation>无法播放视频“%1”：%2</translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation>漫游</translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation> 保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation>保存并插入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation>添加到资源库</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation>请输入名称...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>我的资源</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation>路径不能为空。</translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>请输入滚动信息</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>文件夹名：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation>文件名不能为空</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation>Sprel Pro V2.0
交互式白板软件</translation>
    </message>
</context>
<context>
    <name>KtSplitterDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Row Num</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation>消息编号 1 到 60</translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>请输入关键词</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>人教版</source>
        <translation>人教版</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>北师版</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>苏教版</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>东师版</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>湘教版</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>沪科版</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>三维视频</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>译林版</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>外研社</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>科教版</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>粤教版</translation>
    </message>
    <message>
        <source>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</source>
        <translation>无法使用在线资源库：本程序未设置资源库服务器。请技术人员在程序文件夹的 Lang/Config.ini 中以 &quot;NetworkResourceServer&quot; 指定一个。</translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation>无法打开此类文件。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>无法打开此文件。请检查该文件是否存在。</translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>请输入滚动信息</translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation>顶部居中</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation>左侧居中</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation>右侧居中</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation>删除列</translation>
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
        <translation>插入表格</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>行数或列数无效</translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation>新建白色页</translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation>新建黑色页</translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation>新建屏幕页</translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>页数已达上限，请删除页面后再添加。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>第 1 组</translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation>确认删除 %1？</translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation>删除分组</translation>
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
        <translation>时钟</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation>%1 添加快捷方式失败。请检查快捷方式是否已存在。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation>%1 添加快捷方式失败：无法写入文件夹“%2”。</translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation>无法删除 %1；快捷方式已保留。</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>无法打开此文件。请检查该文件是否存在。</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetCenter</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetLeft</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetRight</name>
    <message>
        <source>AddPage</source>
        <translation>添加页</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>页数已达上限，请删除页面后再添加。</translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>KtToolsManagement</name>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>The tools cannot send their results to the board: the board could not open its tool link.</source>
        <translation>工具无法将结果发送到白板：白板无法打开其工具链接。</translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation>无法将摄像头图片保存到“%1”。未插入任何内容。</translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KtZoomForm</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Custom Settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation>设置多屏</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation>是否保存对文件的更改？</translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation>请安装 Flash 插件</translation>
    </message>
    <message>
        <source>saving files</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation>“%1”已保存，但缺少其页面显示的以下文件，因为找不到它们或无法将其纳入：%2。</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation>无法保存“%1”：%2 文档未保存；其更改已保留。</translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation>没有打开的文档。</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation>无法复制 Board.xml。</translation>
    </message>
    <message>
        <source>loading files</source>
        <translation>正在加载文件</translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation>课件的某些部分无法显示：%1。已找到的部分随课件保留。</translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation>现在无法恢复课件。</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation>“%1”中的课件已损坏，未恢复。已保留该课件，下次启动时将再次提供。</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation>“%1”中的课件无法复制到工作文件夹。已保留该课件，下次启动时将再次提供。</translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation>恢复的课件中有些文件无法复制：%1。课件的文件夹“%2”已保留。</translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation>页数已达上限。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>file import...</source>
        <translation>导入文件...</translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation>错误：无法导入图片，无法提取 PDF 文件。</translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation>未安装演示文稿转换程序。</translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation>未安装 Microsoft Word。</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation>无法将演示文稿转换为图片。</translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation>无法将 PDF 文件转换为图片。</translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation>此文档只能导入 %1 页。</translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation>无法读取或存储其图片</translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation>“%1”的以下页面无法导入，保持为空：%2。</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation>文件夹“%1”中已有同名图片。是否替换？</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>第 %1 页：%2</translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation>没有打印机</translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation>无法保存桌面图片，因此未放到页面上。页面保持不变。</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>页数已达上限，请删除页面后再添加。</translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation>保存图片成功！</translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation>保存图片失败！</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation>磁盘空间不足，无法导入</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation>无法导入“%1”：%2。未向课件添加任何内容。</translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation>其中没有页面</translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation>它引用了文件“%1”，该文件位于其外部</translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation>文档中引用的 %1 个文件不在其中：%2。</translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation>文档中引用的 %1 个文件不在其中：%2。</translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation>以下文件无法显示（页面和文件）：%1。</translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation>IWB 文档已导入，但缺少无法提供的内容。%1 其余内容均已添加到课件。</translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation>打开的课件未更改。</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation>无法打开“%1”：%2。打开的课件未更改。</translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation>是否覆盖该文件？</translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation>没有可打开它的白板</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>页面文件“%1”</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation>是否关闭多屏？</translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation>粗细调至最大</translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation>粗细调至最小</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</source>
        <translation>“%1”的导入已取消。之前已生成的页面保留在课件中。</translation>
    </message>
    <message>
        <source>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</source>
        <translation>该课的内容超出白板可容纳的范围，因此未载入：%1。在该课被覆盖保存之前，课件文件仍保留这些内容。</translation>
    </message>
    <message>
        <source>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</source>
        <translation>演示文稿已导入，但以下内容无法导入：%1。其余内容都在新页面上。</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</source>
        <translation>“%1”的导入在其第 %2 页后停止；这些页面已添加到该课中。</translation>
    </message>
    <message>
        <source>of what the document holds outside its pages, the elements after the first %1</source>
        <translation>文档在页面之外的内容中，前 %1 个之后的元素</translation>
    </message>
    <message>
        <source>The document holds more than a lesson takes in, so this was not read: %1.</source>
        <translation>该文档的内容超出一节课可容纳的范围，因此未读取：%1。</translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation>抱歉，识别失败</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation>无法保存图片，因此未放到页面上。</translation>
    </message>
</context>
<context>
    <name>PptShapeConversion</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (%2)</source>
        <translation>“%1”（%2）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The resource &apos;%1&apos; could not be copied.</source>
        <translation>无法复制资源“%1”。</translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation>无法复制页面文件“%1”。</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>页面文件“%1”</translation>
    </message>
    <message>
        <source>it could not be converted</source>
        <translation>无法转换</translation>
    </message>
    <message>
        <source>it needs LibreOffice, which is not installed</source>
        <translation>需要 LibreOffice，但尚未安装</translation>
    </message>
    <message>
        <source>it is larger than the board takes pictures: %1 x %2 pixels</source>
        <translation>超出白板可接受的图片大小：%1 x %2 像素</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>its slide could not be rendered</source>
        <translation>无法渲染其幻灯片</translation>
    </message>
    <message>
        <source>only a picture can show it, which needs LibreOffice</source>
        <translation>只能以图片显示，而这需要 LibreOffice</translation>
    </message>
    <message>
        <source>it lies outside its slide</source>
        <translation>位于其幻灯片之外</translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation>像素擦除</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>对象擦除</translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation>清除对象</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>漫游</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>量角器</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>直尺</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>圆规</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>幕布</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation>多屏</translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation>桌面自定义</translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation>桌面切换</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Printview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation>打印区域</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手册</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation>图形面板</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆</translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation>等腰三角形</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>平行四边形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>五边形</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>八边形</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星形</translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation>图形识别</translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation>立体图形</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation>二面角</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation>半球</translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation>三棱锥</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation>波浪线</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>双箭头</translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation>平行线</translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation>弧线</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>线段</translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation>毛笔</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>纹理笔</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>激光笔</translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation>手写识别</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation>挑人</translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation>计分板</translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>漫游</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>吸附</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>VrCompasses</name>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>VrImpExpHelperBase</name>
    <message>
        <source>slide %1: %2</source>
        <translation>第 %1 张幻灯片：%2</translation>
    </message>
</context>
<context>
    <name>VrImpExpPptHelper</name>
    <message>
        <source>its background (it could not be written)</source>
        <translation>其背景（无法写入）</translation>
    </message>
    <message>
        <source>the shapes after its first %1 (a page holds at most %1)</source>
        <translation>前 %1 个之后的形状（一页最多容纳 %1 个）</translation>
    </message>
    <message>
        <source>its shapes beyond the %1 that a lesson holds</source>
        <translation>超出一节课可容纳的 %1 个形状的部分</translation>
    </message>
</context>
</TS>
