<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Folder Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCalculator</name>
    <message>
        <source>####</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCameraWidget</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document camera is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
    <message>
        <source>Add to Current Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LastName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtClearPanel</name>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClearObject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtColorsDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英寸</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtContactDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCustomTools</name>
    <message>
        <source>Add Custom Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtElementLinkPropertyWidget</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LinkDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtMsgBox</name>
    <message>
        <source>Sprel Pro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtMultiScreenWidget</name>
    <message>
        <source>Number of Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtMyComputer</name>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtOptionsWidget</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPageResourceWidget</name>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content file is damaged (line %1, column %2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSourcesMsgBox</name>
    <message>
        <source>   %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSplitterDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人教版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北师版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>东师版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>译林版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外研社</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科教版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtTableCreateWidget</name>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtTimerForm</name>
    <message>
        <source>00:00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtTimerPourForm</name>
    <message>
        <source>00:00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtTimerSetting</name>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtToolWidgetCenter</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtToolWidgetLeft</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtToolWidgetRight</name>
    <message>
        <source>AddPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtToolsManagement</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tools cannot send their results to the board: the board could not open its tool link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtZoomForm</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Custom Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saving files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The resource &apos;%1&apos; could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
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
        <source>Protractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VrCompasses</name>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
