<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BrowserSearchBar</name>
    <message>
        <source>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</source>
        <translation>No se pudo abrir la página «%1»: %2. El navegador necesita una conexión de red: compruébela y vuelva a pulsar el botón.</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Navegador web</translation>
    </message>
</context>
</TS>
