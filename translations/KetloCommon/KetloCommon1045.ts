<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>KtCaptureMenu</name>
    <message>
        <source>Add to Current Page</source>
        <translation>Dodaj do bieżącej strony</translation>
    </message>
    <message>
        <source>Add to New Page</source>
        <translation>Dodaj do nowej strony</translation>
    </message>
    <message>
        <source>Save Image to File</source>
        <translation>Zapisz obraz do pliku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
