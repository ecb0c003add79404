<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation>Der Tonrekorder ist fehlgeschlagen (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Zuordnung 2</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Bitte prüfen Sie, ob sie existiert.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation>Das Bild der Webseite konnte nicht für die Seite gespeichert werden; es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation>Das Bild „%1“ ist zu groß für die Seite (%2 x %3 Pixel); es wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation>Eine skalierte Kopie von „%1“ konnte für die Seite nicht gespeichert werden; sie wurde nicht eingefügt.</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation>Die verknüpfte Datei „%1“ ist nicht mehr da, und neben dem Dokument liegt keine Datei dieses Namens. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation>Der Link „%1“ ist keine gültige Webadresse. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation>Die verknüpfte Datei „%1“ ist ein Programm oder Skript. Aus Sicherheitsgründen wurde sie nicht geöffnet.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation>Der Link „%1“ nennt keine Datei. Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation>Der Link führt zu Seite %1, das Dokument hat aber %2 Seiten.</translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation>Der Ton „%1“ konnte nicht in das Dokument kopiert werden. Das Element behält seinen Ton.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation>„%1“ konnte nicht in der Ressourcenbibliothek gespeichert werden: Der Ordner „%2“ lässt sich nicht anlegen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation>„%1“ konnte nicht in der Ressourcenbibliothek gespeichert werden: Eine Datei dieses Namens ist schon vorhanden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation>„%1“ konnte nicht in der Ressourcenbibliothek gespeichert werden: Die Datei ließ sich nicht schreiben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation>„%1“ konnte nicht in der Ressourcenbibliothek gespeichert werden: Die Datei des Elements ist nicht mehr da. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation>„%1“ konnte nicht in der Ressourcenbibliothek gespeichert werden: Das Bild ließ sich nicht schreiben. Es wurde nichts gespeichert.</translation>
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
        <translation>Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>Der Arbeitsordner „%1“ konnte nicht angelegt werden. Änderungen am Dokument können nicht behalten werden.</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden. Änderungen am Dokument können nicht behalten werden.</translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation>Visualisierung</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorn</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation>Link zu Objekt</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation>Zu den Ressourcen hinzufügen</translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation>Als Hintergrund festlegen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation>Folie als ganzes Bild importieren</translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation>Formen der Folien einzeln importieren</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Moive</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Bitte ein Stichwort eingeben</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation>Lokale Ressourcen</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Meine Ressourcen</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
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
        <translation>Taschenrechner</translation>
    </message>
</context>
<context>
    <name>KtCameraWidget</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Document camera is not connected</source>
        <translation>Die Dokumentenkamera ist nicht angeschlossen</translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation>Kein Kamerabild verfügbar.</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Kameraaufnahme</translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation>Das Video wird in die Tafel eingefügt, bitte nicht beenden.</translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation>Das Bild wurde in die Tafel eingefügt.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation>Das Video wurde in die Tafel eingefügt.</translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation>Der Bildschirm wird aufgenommen. Beenden?</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation>Das aufgenommene Bild konnte nicht gespeichert werden: Es gibt keinen Ordner für temporäre Dateien. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation>Das aufgenommene Bild konnte nicht gespeichert werden: Der Ordner „%1“ lässt sich nicht anlegen. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation>Das aufgenommene Bild konnte nicht in „%1“ gespeichert werden. Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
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
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation>Klasseneinstellungen</translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation>Klassenname:</translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation>Beispielklasse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Schülernr.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Gruppennr.</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Gerätenr.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Kein Eintrag</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation>Möchten Sie die ausgewählten Schüler wirklich löschen?</translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation>Die ID darf nicht leer sein</translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation>Doppelte Schülernr.</translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation>Doppelte Gerätenr.</translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation>Die Schülerlistendatei „%1“ konnte nicht gelesen werden: %2. Die Tabelle blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import erfolgreich</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation>Die Schülerliste konnte nicht in „%1“ geschrieben werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation>Die Tabelle blieb, wie sie war.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation>Gruppennr.</translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation>Gerätenr.</translation>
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
        <translation>Objekte löschen</translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation>Einfarbige Füllung</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Verlaufsfüllung</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation>Diagonal rückwärts</translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation>Diagonal vorwärts</translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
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
        <translation>Farbe wählen</translation>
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
        <translation>Eigene Werkzeuge hinzufügen</translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Bitte einen Namen eingeben</translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation>Sie können die Werkzeugleiste einrichten</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation>Bitte einen Namen eingeben!</translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation>Bitte umbenennen!</translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation>Möchten Sie das eigene Werkzeug speichern?</translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation>Möchten Sie das eigene Werkzeug ändern?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation>„%1“ ist kein Bild, das die Werkzeugleiste zeigen kann (bmp, png, jpg, tif, svg). Das Bild wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation>Das Bild „%1“ konnte nicht gelesen werden. Das Bild wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden. Die Werkzeugleiste behält ihr Bild.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation>Das Bildschirmfoto wurde der Tafel hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation>Dokumentenkamera einfügen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>KtElementBudget</name>
    <message>
        <source>from page %1 on, the elements beyond the %2 that a lesson holds</source>
        <translation>ab Seite %1 die Elemente über die %2 hinaus, die eine Stunde fasst</translation>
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
        <translation>Link-Dialog</translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation>Link zu Datei</translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation>Link zu Webseite</translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation>Link zu Seite</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Link löschen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation>URL hier eingeben</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>Seitenzahl eingeben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation>Aufnahmehinweis</translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation>Aktuelle Aufnahmedauer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation>Hinweis: Aufnahmen dürfen nicht länger als 01:00 sein</translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation>Ton anhängen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation>Der Ton konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation>Farbfüllung</translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation>Bildfüllung</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>Der PDF-Leser pdfinfo ist nicht installiert (Debian-Paket poppler-utils). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation>Der Import von „%1“ wurde abgebrochen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation>Das Lesen von „%1“ dauerte länger als %2 Sekunden und wurde abgebrochen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation>Der PDF-Leser ist bei „%1“ abgestürzt. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation>Der PDF-Leser konnte nicht gestartet werden: %1 Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation>es ist nicht genug freier Speicherplatz vorhanden</translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation>der Konverter konnte sie nicht darstellen</translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation>der Konverter brauchte länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation>der Konverter ist dabei abgestürzt</translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>Der PDF-Konverter pdftoppm ist nicht installiert (Debian-Paket poppler-utils). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation>Der PDF-Konverter konnte nicht gestartet werden: %1 Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation>Die Online-Ressourcen konnten nicht abgerufen werden...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation>Notenbuchstaben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>Notenbuchstaben</translation>
    </message>
    <message>
        <source>From_</source>
        <translation>Von_</translation>
    </message>
    <message>
        <source>To_</source>
        <translation>Bis_</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>Kein Eintrag</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>Möchten Sie es wirklich löschen?</translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation>Der Wert „von“ sollte kleiner als der Wert „bis“ sein.</translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation>Doppelter Buchstabe</translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation>Die Prozentbereiche überschneiden sich.</translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Bitte ein Stichwort eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>alle Dateien</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Zuordnung 2</translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation>Das Handbuch ist nicht installiert („%1“ fehlt).</translation>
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
        <translation>Anzahl der Bildschirme</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Bitte ein Stichwort eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Bitte prüfen Sie, ob sie existiert.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Bitte ein Stichwort eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Meine Ressourcen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation>Die Ressource ist belegt und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation>Einige Ressourcen konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation>Neue Ressourcen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Der Name existiert bereits</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation>Der Systemordner kann nicht geändert werden</translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation>Der Systemordner kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Möchten Sie diesen Ordner wirklich löschen?</translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation>Einige Dateien konnten nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation>Tooltips in der Werkzeugleiste zeigen (Englisch, Chinesisch)</translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation>Handschrifterkennung</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation>Größe gezogener Bilder</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation>Standard-Zeichenfarben</translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation>Standard-Füllfarben</translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation>Das Programm muss neu gestartet werden, um die neue Sprache zu verwenden.</translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation>Gruppen verwalten</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation>Löschen bestätigen?</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation>Seitenvorschau</translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>Wiedergabeeinstellungen</translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>Hintergrund löschen</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rasterart</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation>Bildgröße beibehalten</translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation>Bildgröße skalieren</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Bilder (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation>Die Datei „%1“ ist kein Bild, das sich öffnen lässt.</translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation>Einfachauswahl</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Voting</source>
        <translation>Abstimmung</translation>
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
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Bilder (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation>Das Bild „%1“ kann nicht als Textur verwendet werden.</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texturstift</translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation>Countdown-Wert eingeben</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation>die Inhaltsdatei „content.xml“ fehlt oder ist nicht lesbar</translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation>die Inhaltsdatei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation>die Inhaltsdatei wurde abgewiesen (%1)</translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>Die folgenden Dokumente wurden beim letzten Mal nicht richtig geschlossen.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>Nächstes Mal fragen</translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation>Das Video „%1“ kann nicht abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation>Speichern und einfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Speicherort:</translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation>Zur Ressourcenbibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation>Bitte einen Namen eingeben...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Meine Ressourcen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation>Der Pfad darf nicht leer sein.</translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Bitte einen Lauftext eingeben</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation>Der Dateiname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation>Sprel Pro V2.0
Software für interaktive Tafeln</translation>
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
        <translation>Zeilenanzahl</translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation>Spaltenanzahl</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation>Nachrichtennummer 1 bis 60</translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Bitte ein Stichwort eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>人教版</source>
        <translation>Ausgabe PEP</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>Ausgabe BNU Press</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>Ausgabe Jiangsu Education</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>Ausgabe NENU Press</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>Ausgabe Hunan Education</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>Ausgabe Shanghai S&amp;T</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>3D-Videos</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>Ausgabe Yilin</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>Ausgabe FLTRP</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>Ausgabe Educational Science</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>Ausgabe Guangdong Education</translation>
    </message>
    <message>
        <source>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</source>
        <translation>Die Online-Bibliothek kann nicht verwendet werden: Für dieses Programm ist kein Bibliotheksserver eingestellt. Ein Techniker trägt ihn als &quot;NetworkResourceServer&quot; in Lang/Config.ini im Programmordner ein.</translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation>Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation>Diese Art von Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Bitte prüfen Sie, ob sie existiert.</translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Bitte einen Lauftext eingeben</translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation>Links Mitte</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation>Rechts Mitte</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation>Spalte löschen</translation>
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
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Ungültige Zeilen- oder Spaltenzahl</translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation>Neue weiße Folie</translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation>Neue schwarze Folie</translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation>Neue Folie vom Bildschirm</translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Die Seitenzahl hat ihre Grenze erreicht. Bitte löschen Sie eine Seite, bevor Sie eine hinzufügen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Gruppe 1</translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation>Löschen von %1 bestätigen?</translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation>Gruppe löschen</translation>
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
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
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
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation>%1 Die Verknüpfung konnte nicht hinzugefügt werden. Bitte prüfen Sie, ob sie schon existiert.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation>%1 Die Verknüpfung konnte nicht hinzugefügt werden: Sie ließ sich nicht in den Ordner „%2“ schreiben.</translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation>%1 konnte nicht gelöscht werden; die Verknüpfung bleibt erhalten.</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Bitte prüfen Sie, ob sie existiert.</translation>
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
        <translation>Menü</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressourcen</translation>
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
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Die Seitenzahl hat ihre Grenze erreicht. Bitte löschen Sie eine Seite, bevor Sie eine hinzufügen.</translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>KtToolsManagement</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The tools cannot send their results to the board: the board could not open its tool link.</source>
        <translation>Die Werkzeuge können ihre Ergebnisse nicht an die Tafel senden: Die Tafel konnte ihre Werkzeugverbindung nicht öffnen.</translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation>Das Kamerabild konnte nicht in „%1“ gespeichert werden. Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Eigene Einstellungen</translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation>Mehrfachansicht einrichten</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation>Möchten Sie die Änderungen an der Datei speichern?</translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation>Bitte installieren Sie das Flash-Plug-in</translation>
    </message>
    <message>
        <source>saving files</source>
        <translation>Dateien werden gespeichert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation>„%1“ wurde ohne diese Dateien gespeichert, die seine Seiten zeigen, da sie nicht gefunden oder übernommen werden konnten: %2.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2 Das Dokument wurde nicht gespeichert; seine Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation>es ist kein Dokument geöffnet.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation>der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation>Board.xml konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>loading files</source>
        <translation>Dateien werden geladen</translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation>Einige Teile der Unterrichtsstunde konnten nicht gezeigt werden: %1. Was von ihnen gefunden wurde, bleibt bei der Stunde.</translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation>Die Unterrichtsstunde kann jetzt nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation>Die Unterrichtsstunde in „%1“ ist beschädigt und wurde nicht wiederhergestellt. Sie bleibt erhalten und wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation>Die Unterrichtsstunde in „%1“ konnte nicht in den Arbeitsordner kopiert werden. Sie bleibt erhalten und wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation>Einige Dateien der wiederhergestellten Unterrichtsstunde konnten nicht kopiert werden: %1. Ihr Ordner „%2“ bleibt erhalten.</translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation>Die Seitenzahl hat die Obergrenze erreicht.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>file import...</source>
        <translation>Datei wird importiert...</translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation>Fehler: Bilder konnten nicht importiert und PDF-Dateien nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation>Import erfolgreich.</translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation>Es ist kein Präsentationskonverter installiert.</translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation>Microsoft Word ist nicht installiert.</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation>Die Präsentation konnte nicht in Bilder umgewandelt werden.</translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation>Die PDF-Datei kann nicht in Bilder umgewandelt werden.</translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation>Aus diesem Dokument können nur %1 Seiten importiert werden.</translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation>sein Bild konnte nicht gelesen oder gespeichert werden</translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation>Diese Seiten von „%1“ konnten nicht importiert werden und bleiben leer: %2.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation>Der Ordner „%1“ enthält schon Bilder dieser Namen. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Seite %1: %2</translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation>Export erfolgreich.</translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation>Das Desktopbild konnte nicht gespeichert werden und kam deshalb nicht auf die Seite. Die Seite bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Die Seitenzahl hat ihre Grenze erreicht. Bitte löschen Sie eine Seite, bevor Sie eine hinzufügen.</translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation>Bild wurde gespeichert!</translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation>Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation>Nicht genug Speicherplatz für den Import</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation>„%1“ konnte nicht importiert werden: %2. Der Unterrichtsstunde wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation>es enthält keine Seite</translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation>es nennt die Datei „%1“, die außerhalb liegt</translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation>%1 Datei, die das Dokument nennt, war nicht darin: %2.</translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation>%1 Dateien, die das Dokument nennt, waren nicht darin: %2.</translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation>Diese Dateien konnten nicht gezeigt werden (Seite und Datei): %1.</translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation>Das IWB-Dokument wurde ohne das importiert, was es nicht liefern konnte. %1 Alles andere wurde der Unterrichtsstunde hinzugefügt.</translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation>Die geöffnete Unterrichtsstunde blieb unverändert.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2. Die geöffnete Unterrichtsstunde blieb unverändert.</translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation>Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation>es gibt keine Tafel, auf der es sich öffnen ließe</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>die Seitendatei „%1“</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation>Möchten Sie die Mehrfachansicht schließen?</translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation>Stärke auf Maximum</translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation>Stärke auf Minimum</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</source>
        <translation>Der Import von „%1“ wurde abgebrochen. Die bis dahin erstellten Seiten bleiben in der Unterrichtsstunde.</translation>
    </message>
    <message>
        <source>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</source>
        <translation>Die Stunde enthält mehr, als die Tafel aufnimmt, daher wurde dies weggelassen: %1. Die Datei der Stunde behält es, bis die Stunde darüber gespeichert wird.</translation>
    </message>
    <message>
        <source>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</source>
        <translation>Die Präsentation wurde ohne das importiert, was nicht übernommen werden konnte: %1. Alles andere steht auf den neuen Seiten.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</source>
        <translation>Der Import von &apos;%1&apos; endete nach %2 seiner Seiten; diese wurden der Stunde hinzugefügt.</translation>
    </message>
    <message>
        <source>of what the document holds outside its pages, the elements after the first %1</source>
        <translation>von dem, was das Dokument außerhalb seiner Seiten enthält, die Elemente nach den ersten %1</translation>
    </message>
    <message>
        <source>The document holds more than a lesson takes in, so this was not read: %1.</source>
        <translation>Das Dokument enthält mehr, als eine Stunde aufnimmt, daher wurde dies nicht gelesen: %1.</translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation>Leider ist die Erkennung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation>Das Bild konnte nicht gespeichert werden und kam deshalb nicht auf die Seite.</translation>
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
        <translation>Die Ressource „%1“ konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation>Die Seitendatei „%1“ konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>die Seitendatei „%1“</translation>
    </message>
    <message>
        <source>it could not be converted</source>
        <translation>es konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>it needs LibreOffice, which is not installed</source>
        <translation>es braucht LibreOffice, das nicht installiert ist</translation>
    </message>
    <message>
        <source>it is larger than the board takes pictures: %1 x %2 pixels</source>
        <translation>es ist größer, als die Tafel Bilder aufnimmt: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its slide could not be rendered</source>
        <translation>seine Folie konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>only a picture can show it, which needs LibreOffice</source>
        <translation>nur ein Bild kann es zeigen, und dafür braucht es LibreOffice</translation>
    </message>
    <message>
        <source>it lies outside its slide</source>
        <translation>es liegt außerhalb seiner Folie</translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stifte</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation>Pixelradierer</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Objektradierer</translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Winkelmesser</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Zirkel</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation>Mehrere Bildschirme</translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Übertragung</translation>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation>Desktop anpassen</translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation>Desktop wechseln</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation>Formenleiste</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation>Gleichschenkliges Dreieck</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation>Formerkennung</translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation>3D-Formen</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation>Flächenwinkel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation>Halbkugel</translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation>Dreiseitige Pyramide</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation>Wellenlinie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Doppelpfeil</translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation>Parallelen</translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Texturstift</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Laserstift</translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation>Handschrifterkennung</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation>Schüler auslosen</translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Editoren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Einfrieren</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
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
        <translation>Folie %1: %2</translation>
    </message>
</context>
<context>
    <name>VrImpExpPptHelper</name>
    <message>
        <source>its background (it could not be written)</source>
        <translation>sein Hintergrund (er konnte nicht geschrieben werden)</translation>
    </message>
    <message>
        <source>the shapes after its first %1 (a page holds at most %1)</source>
        <translation>die Formen nach den ersten %1 (eine Seite fasst höchstens %1)</translation>
    </message>
    <message>
        <source>its shapes beyond the %1 that a lesson holds</source>
        <translation>seine Formen über die %1 hinaus, die eine Stunde fasst</translation>
    </message>
</context>
</TS>
