<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KtCaptureMenu</name>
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
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
