<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BrowserSearchBar</name>
    <message>
        <source>The page &apos;%1&apos; could not be opened: %2. The browser needs a network connection: check it, then press the button again.</source>
        <translation>Nie można otworzyć strony „%1”: %2. Przeglądarka potrzebuje połączenia z siecią: sprawdź je, a potem naciśnij przycisk ponownie.</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Przeglądarka internetowa</translation>
    </message>
</context>
</TS>
