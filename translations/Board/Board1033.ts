<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation>The sound recorder failed (error %1).</translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation>Categorize</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Match 2</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Failed to open this file. Please check  if this file exists.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation>The picture from the web page could not be saved for the page; nothing was inserted.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation>The link &apos;%1&apos; is no valid web address. Nothing was opened.</translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation>The link &apos;%1&apos; names no file. Nothing was opened.</translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation>The link goes to page %1, but the document has %2 pages.</translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Create Folder Failed.</source>
        <translation>Create Folder Failed.</translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation>Visualizing</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation>Bring Backward</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation>Bring to Back</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation>Link to Object</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation>Add to Resource</translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation>Set Background</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation>UnGroup</translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation>Import Slide as a Whole Picture</translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation>Import Shapes in Slides One by One</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Moive</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Please input Keyword</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation>Local Resource</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>My Resource</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Web Browser</translation>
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
        <translation>Calculator</translation>
    </message>
</context>
<context>
    <name>KtCameraWidget</name>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Document camera is not connected</source>
        <translation>Document camera is not connected</translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation>No camera picture is available.</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Camera Capture</translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation>The video has been inserting into the drawing board,not exit.</translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation>The picture has been inserted into the drawing board.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Create folder failed</translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Save Failed</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>Save Successful</translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation>The video has been inserted into the drawing board.</translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation>Is recording screen, whether to quit?</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
    <message>
        <source>Add to Current Page</source>
        <translation>Add to Current Page</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>Add to New Page</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Save Image to File</translation>
    </message>
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation>Class Setting</translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation>Class Name:</translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation>Sample Class</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Student ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Group No.</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Device No.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>LastName</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>No Record</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation>Are you sure you want to delete the selected student(s)?</translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation>ID Cannot Empty</translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation>DuplicateStudentID</translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation>DuplicateDeviceNo</translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import Successful</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export Successful</translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation>The table was left as it was.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation>GroupNo</translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation>DeviceNo</translation>
    </message>
</context>
<context>
    <name>KtClearPanel</name>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>ClearObject</source>
        <translation>ClearObject</translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation>Solid Fill</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Gradient Fill</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation>Backward Diagonal</translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation>Forward Diagonal</translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
</context>
<context>
    <name>KtColorsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
</context>
<context>
    <name>KtCompasses</name>
    <message>
        <source>厘米</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>KtContactDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KtCustomTools</name>
    <message>
        <source>Add Custom Tools</source>
        <translation>Add Custom Tools</translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Please input name</translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation>You can configure toolbar</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation>Please input name!</translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation>Please Rename!</translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation>Do you want to save Custom Tool?</translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation>Do you want to Modity Custom Tool?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation>Could not read the picture &apos;%1&apos;. The picture was not changed.</translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation>Capture has been added to the drawing board.</translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation>Insert Document Camera</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
</context>
<context>
    <name>KtElementBudget</name>
    <message>
        <source>from page %1 on, the elements beyond the %2 that a lesson holds</source>
        <translation>from page %1 on, the elements beyond the %2 that a lesson holds</translation>
    </message>
</context>
<context>
    <name>KtElementLinkPropertyWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LinkDialog</source>
        <translation>LinkDialog</translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation>Link to File</translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation>Link to Web</translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation>Link to Page</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Delete Link</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation>Insert Url text here</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Page Number</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>Enter Page Number</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation>From file</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation>Record sound dip</translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation>Current recording Length</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Start Record</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Audio Devices</translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation>Note:Recordings cannot be longer than 01:00</translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation>Attach Sound</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop Record</translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation>The sound could not be recorded.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation>Color Fill</translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation>Picture Fill</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Line Style</translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation>The import of &apos;%1&apos; was cancelled. Nothing was imported.</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation>The PDF reader could not be started: %1 Nothing was imported.</translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation>there is not enough free disk space</translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation>the converter could not render it</translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation>the converter took longer than %1 seconds</translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation>the converter crashed on it</translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation>The PDF converter could not be started: %1 Nothing was imported.</translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation>The online resources could not be requested...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation>LetterGrade</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>Letter Grade</translation>
    </message>
    <message>
        <source>From_</source>
        <translation>From_</translation>
    </message>
    <message>
        <source>To_</source>
        <translation>To_</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>NoRecord</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>Are you sure you want to delete it?</translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation>DuplicateLetter</translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation>The percent range overlaps.</translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Please input Keyword</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>all files</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Categorize</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Match 2</translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation>The manual is not installed (&quot;%1&quot; is missing).</translation>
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
        <translation>Number of Screen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KtMyComputer</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Please input Keyword</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Failed to open this file. Please check  if this file exists.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Please input Keyword</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>My Resource</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation>Resources occupied, can not be deleted.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation>Some resources could not be deleted.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation>New Resources</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Rename folder</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation>System folder cannot be modified</translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation>System folder could not be deleted</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Are you sure you want to delete this folder?</translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation>Some files cannot be added.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>KtOptionsWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>ToolBar</translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation>Show tooltips on toolbar(English,Chinese)</translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation>HandWriting Recognition</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>FontSize</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation>Dragging image size</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>Default colors</translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation>Default drawing colors</translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation>Default fill colors</translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation>Software need to restart to use the new language.</translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation>Manage Group</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation>Confirm the deletion?</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation>Page Preview</translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>Play Setting</translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>Delete Background</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Grid Type</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Line Style</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation>Keep image size</translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation>Scale image size</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Images (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation>The file &apos;%1&apos; is not a picture that can be opened.</translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation>SingleChoice</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choices</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>Obtain</translation>
    </message>
    <message>
        <source>Voting</source>
        <translation>Voting</translation>
    </message>
</context>
<context>
    <name>KtPageResourceWidget</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Local&apos;s</source>
        <translation>Local&apos;s</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Images (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation>The picture &quot;%1&quot; cannot be used as a texture.</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texture Pen</translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation>Enter count-down value</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KtProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation>the content file &quot;content.xml&quot; is missing or cannot be read</translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation>the content file is larger than %1 MB</translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation>the content file was refused (%1)</translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>These documents were not closed correctly last time.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>Ask Me Next Time</translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation>The video &apos;%1&apos; cannot be played: %2</translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation> Save</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation>Save and Insert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Save Path:</translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation>Add to resource library</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Describe</translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation>Please enter a name...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>My Resource</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Name cannot be empty.</translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation>Path cannot be empty.</translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Please enter a scrolling information</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Folder name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation>File name cannot be empty</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation>Sprel Pro V2.0
Interactive whiteboard software</translation>
    </message>
</context>
<context>
    <name>KtSplitterDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Row Num</source>
        <translation>Row Num</translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation>Column Num</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation>Message Number 1 to 60</translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Please input Keyword</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>人教版</source>
        <translation>Renjiao</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>Beishi</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>Sujiao</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>Dongshi</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>Xiangjiao</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>Huke</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>3D Videos</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>Yilin</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>Waiyan</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>Kejiao</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>Yuejiao</translation>
    </message>
    <message>
        <source>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</source>
        <translation>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation>Download failed.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation>This kind of file cannot be opened.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Failed to open this file. Please check  if this file exists.</translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Please enter a scrolling information</translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>TopLeft</translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation>TopCenter</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>TopRight</translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation>LeftCenter</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation>RightCenter</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>BottomLeft</translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation>BottomCenter</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>BottomRight</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>BackColor</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>FontColor</translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation>InsertRow</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>DeleteRow</translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation>InsertColumn</translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation>DeleteColumn</translation>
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
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Rows Or Cols Unless</translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation>New White Slide</translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation>New Black Slide</translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation>New Screen Slide</translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Page has reached its limit, please add page after deletion.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Group 1</translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation>To confirm the deletion of %1?</translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation>Delete a group</translation>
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
        <translation>Clock</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation>%1 Failed to add shortcut. Please check if shortcut exits already.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation>%1 could not be deleted; the shortcut is kept.</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Failed to open this file. Please check  if this file exists.</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetCenter</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetLeft</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetRight</name>
    <message>
        <source>AddPage</source>
        <translation>AddPage</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Page has reached its limit, please add page after deletion.</translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>KtToolsManagement</name>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>The tools cannot send their results to the board: the board could not open its tool link.</source>
        <translation>The tools cannot send their results to the board: the board could not open its tool link.</translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KtZoomForm</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Custom Settings</source>
        <translation>Custom Settings</translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation>Split Screen</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation>Do you want to save changes to the file?</translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation>Please setup flash plug-in</translation>
    </message>
    <message>
        <source>saving files</source>
        <translation>saving files</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>SaveAs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation>there is no open document.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation>the folder &apos;%1&apos; could not be made.</translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation>Board.xml could not be copied.</translation>
    </message>
    <message>
        <source>loading files</source>
        <translation>loading files</translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation>The lesson cannot be recovered now.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation>Page number has reached the upper limit.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>file import...</source>
        <translation>file import...</translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation>Error Unable to import image extract PDF files.</translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation>Import Successful.</translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation>No presentation converter is installed.</translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation>Microsoft Word is not installed.</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>Unable to open the file.</translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation>The presentation could not be converted to pictures.</translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation>The file PDF cannot be converted to images.</translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation>This document can only import %1 pages.</translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation>its picture could not be read or stored</translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>export</source>
        <translation>export</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation>The folder &apos;%1&apos; could not be made.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Page %1: %2</translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation>Export Successful.</translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation>Export Failed.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation>Nothing Printer</translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Page has reached its limit, please add page after deletion.</translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation>Save Image Suceess!</translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation>Save Image Failed!</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation>Insuffient Disk Space for Importing</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation>it holds no page</translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation>it names the file &apos;%1&apos;, which lies outside it</translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation>%1 file named by the document was not in it: %2.</translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation>%1 files named by the document were not in it: %2.</translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation>These files could not be shown (page and file): %1.</translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation>The open lesson was not changed.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation>Do you want to override the file?</translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation>there is no board to open it on</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>the page file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation>Do you want to close mutil screen?</translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation>Thickness to Maximum</translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation>Thickness to Minimum</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</source>
        <translation>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</translation>
    </message>
    <message>
        <source>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</source>
        <translation>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</translation>
    </message>
    <message>
        <source>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</source>
        <translation>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</source>
        <translation>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</translation>
    </message>
    <message>
        <source>of what the document holds outside its pages, the elements after the first %1</source>
        <translation>of what the document holds outside its pages, the elements after the first %1</translation>
    </message>
    <message>
        <source>The document holds more than a lesson takes in, so this was not read: %1.</source>
        <translation>The document holds more than a lesson takes in, so this was not read: %1.</translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation>Sorry,identification failed</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation>The picture could not be saved, so it was not put on the page.</translation>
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
        <translation>The resource &apos;%1&apos; could not be copied.</translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation>The page file &apos;%1&apos; could not be copied.</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>the page file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>it could not be converted</source>
        <translation>it could not be converted</translation>
    </message>
    <message>
        <source>it needs LibreOffice, which is not installed</source>
        <translation>it needs LibreOffice, which is not installed</translation>
    </message>
    <message>
        <source>it is larger than the board takes pictures: %1 x %2 pixels</source>
        <translation>it is larger than the board takes pictures: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>its slide could not be rendered</source>
        <translation>its slide could not be rendered</translation>
    </message>
    <message>
        <source>only a picture can show it, which needs LibreOffice</source>
        <translation>only a picture can show it, which needs LibreOffice</translation>
    </message>
    <message>
        <source>it lies outside its slide</source>
        <translation>it lies outside its slide</translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pens</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation>Pixel Eraser</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Object Eraser</translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation>Object Clear</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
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
        <source>Protractor</source>
        <translation>Protractor</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation>Multiscreen</translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation>DeskCustom</translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation>DeskSwitch</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>SaveAs</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Printview</source>
        <translation>Printview</translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation>PrintArea</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation>ShapesPanel</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation>Isosceles Triangle</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogram</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octagon</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation>Shape Recognition</translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation>Shapes3D</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation>Dihedron</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation>HemiSphere</translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation>Three pyramid</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation>ShapesLine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Dotted Line</translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation>WavyLine</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Double Arrow</translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation>ParallelLine</translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation>ArcLine</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Line Segment</translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation>WritingBrush</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texture Pen</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Laser Pen</translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation>Handwriting Recognition</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation>Pickout</translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation>ScoreBoard</translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation>ShortCut</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>Customs</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Editors</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
</context>
<context>
    <name>VrCompasses</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>VrImpExpHelperBase</name>
    <message>
        <source>slide %1: %2</source>
        <translation>slide %1: %2</translation>
    </message>
</context>
<context>
    <name>VrImpExpPptHelper</name>
    <message>
        <source>its background (it could not be written)</source>
        <translation>its background (it could not be written)</translation>
    </message>
    <message>
        <source>the shapes after its first %1 (a page holds at most %1)</source>
        <translation>the shapes after its first %1 (a page holds at most %1)</translation>
    </message>
    <message>
        <source>its shapes beyond the %1 that a lesson holds</source>
        <translation>its shapes beyond the %1 that a lesson holds</translation>
    </message>
</context>
</TS>
