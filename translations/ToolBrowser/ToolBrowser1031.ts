<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BrowserSearchBar</name>
    <message>
        <source>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</source>
        <translation>Die Seite „%1“ konnte nicht geöffnet werden: %2. Der Browser braucht eine Netzwerkverbindung: Prüfen Sie sie und drücken Sie dann die Taste erneut.</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
</context>
</TS>
