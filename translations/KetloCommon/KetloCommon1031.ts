<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KtCaptureMenu</name>
    <message>
        <source>Add to Current Page</source>
        <translation>Zur aktuellen Seite hinzufügen</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>Zu einer neuen Seite hinzufügen</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Bild in Datei speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
