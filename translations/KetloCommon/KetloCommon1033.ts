<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KtCaptureMenu</name>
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
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
