<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AudioRecorder</name>
    <message>
        <source>The sound recorder failed (error %1).</source>
        <translation>Błąd rejestratora dźwięku (błąd %1).</translation>
    </message>
</context>
<context>
    <name>BoardDrop</name>
    <message>
        <source>Categorize</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapowanie</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Dopasowanie 2</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Nie można otworzyć pliku. Sprawdź, czy plik istnieje.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>The picture from the web page could not be saved for the page; nothing was inserted.</source>
        <translation>Nie można zapisać obrazu ze strony internetowej dla strony; nic nie wstawiono.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is too large for the page (%2 x %3 pixels); it was not inserted.</source>
        <translation>Obraz „%1” jest za duży dla strony (%2 x %3 pikseli); nie został wstawiony.</translation>
    </message>
    <message>
        <source>A scaled copy of &apos;%1&apos; could not be saved for the page; it was not inserted.</source>
        <translation>Nie można zapisać przeskalowanej kopii „%1” dla strony; nie została wstawiona.</translation>
    </message>
</context>
<context>
    <name>ColorWidget</name>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
</context>
<context>
    <name>ElementLinkCommands</name>
    <message>
        <source>The linked file &apos;%1&apos; is gone, and no file of that name lies beside the document. Nothing was opened.</source>
        <translation>Połączonego pliku „%1” już nie ma, a obok dokumentu nie ma pliku o tej nazwie. Nic nie otwarto.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; is no valid web address. Nothing was opened.</source>
        <translation>Łącze „%1” nie jest prawidłowym adresem internetowym. Nic nie otwarto.</translation>
    </message>
    <message>
        <source>The linked file &apos;%1&apos; is a program or a script. For safety it was not opened.</source>
        <translation>Połączony plik „%1” jest programem lub skryptem. Ze względów bezpieczeństwa nie został otwarty.</translation>
    </message>
    <message>
        <source>The link &apos;%1&apos; names no file. Nothing was opened.</source>
        <translation>Łącze „%1” nie wskazuje żadnego pliku. Nic nie otwarto.</translation>
    </message>
    <message>
        <source>The link goes to page %1, but the document has %2 pages.</source>
        <translation>Łącze prowadzi do strony %1, ale dokument ma %2 stron.</translation>
    </message>
    <message>
        <source>The sound &apos;%1&apos; could not be copied into the document. The element keeps its sound.</source>
        <translation>Nie można skopiować dźwięku „%1” do dokumentu. Element zachowuje swój dźwięk.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the folder &apos;%2&apos; cannot be made. Nothing was saved.</source>
        <translation>Nie można zapisać „%1” w bibliotece zasobów: nie można utworzyć folderu „%2”. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: a file of that name is there already. Nothing was saved.</source>
        <translation>Nie można zapisać „%1” w bibliotece zasobów: plik o tej nazwie już istnieje. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the file could not be written. Nothing was saved.</source>
        <translation>Nie można zapisać „%1” w bibliotece zasobów: nie można zapisać pliku. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the element&apos;s file is gone. Nothing was saved.</source>
        <translation>Nie można zapisać „%1” w bibliotece zasobów: plik elementu zniknął. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos; to the resource library: the picture could not be written. Nothing was saved.</source>
        <translation>Nie można zapisać „%1” w bibliotece zasobów: nie można zapisać obrazu. Nic nie zapisano.</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Create Folder Failed.</source>
        <translation>Nie udało się utworzyć folderu.</translation>
    </message>
    <message>
        <source>Could not create the working folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>Nie można utworzyć folderu roboczego „%1”. Zmian w dokumencie nie da się zachować.</translation>
    </message>
    <message>
        <source>Could not create the folder &apos;%1&apos;. Changes to the document cannot be kept.</source>
        <translation>Nie można utworzyć folderu „%1”. Zmian w dokumencie nie da się zachować.</translation>
    </message>
</context>
<context>
    <name>FramePropertyMenu</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Visualizing</source>
        <translation>Wizualizacja</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Bring Backward</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Bring to Back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Link to Object</source>
        <translation>Łącze do obiektu</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Add to Resource</source>
        <translation>Dodaj do zasobów</translation>
    </message>
    <message>
        <source>Set Background</source>
        <translation>Ustaw jako tło</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>UnGroup</source>
        <translation>Rozgrupuj</translation>
    </message>
</context>
<context>
    <name>ImportPPTOptionDlg</name>
    <message>
        <source>Import Slide as a Whole Picture</source>
        <translation>Importuj slajd jako jeden obraz</translation>
    </message>
    <message>
        <source>Import Shapes in Slides One by One</source>
        <translation>Importuj kształty slajdów pojedynczo</translation>
    </message>
</context>
<context>
    <name>KtAdvancedSearch</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Moive</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Local Resource</source>
        <translation>Zasoby lokalne</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Moje zasoby</translation>
    </message>
</context>
<context>
    <name>KtBrowser</name>
    <message>
        <source>Web Browser</source>
        <translation>Przeglądarka internetowa</translation>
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
        <translation>Kalkulator</translation>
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
        <translation>Kamera dokumentów nie jest podłączona</translation>
    </message>
    <message>
        <source>No camera picture is available.</source>
        <translation>Brak dostępnego obrazu z kamery.</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Zdjęcie z kamery</translation>
    </message>
    <message>
        <source>The video has been inserting into the drawing board,not exit.</source>
        <translation>Film jest wstawiany na tablicę, nie zamykaj.</translation>
    </message>
    <message>
        <source>The picture has been inserted into the drawing board.</source>
        <translation>Obraz został wstawiony na tablicę.</translation>
    </message>
    <message>
        <source>Create folder failed</source>
        <translation>Nie udało się utworzyć folderu</translation>
    </message>
    <message>
        <source>Sprel Pro</source>
        <translation>Sprel Pro</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Save Successful</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>The video has been inserted into the drawing board.</source>
        <translation>Film został wstawiony na tablicę.</translation>
    </message>
    <message>
        <source>Is recording screen, whether to quit?</source>
        <translation>Trwa nagrywanie ekranu. Czy zakończyć?</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
</context>
<context>
    <name>KtCaptureFormWidget</name>
    <message>
        <source>Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: there is no folder for temporary files. Nothing was inserted.</source>
        <translation>Nie można zapisać przechwyconego obrazu: brak folderu na pliki tymczasowe. Nic nie wstawiono.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved: the folder &apos;%1&apos; cannot be made. Nothing was inserted.</source>
        <translation>Nie można zapisać przechwyconego obrazu: nie można utworzyć folderu „%1”. Nic nie wstawiono.</translation>
    </message>
    <message>
        <source>The captured picture could not be saved to &apos;%1&apos;. Nothing was inserted.</source>
        <translation>Nie można zapisać przechwyconego obrazu w „%1”. Nic nie wstawiono.</translation>
    </message>
</context>
<context>
    <name>KtCaptureSaveDialog</name>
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
</context>
<context>
    <name>KtChosePeopleSetting</name>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
</context>
<context>
    <name>KtClassSetting</name>
    <message>
        <source>Class Setting</source>
        <translation>Ustawienia klasy</translation>
    </message>
    <message>
        <source>Class Name:</source>
        <translation>Nazwa klasy:</translation>
    </message>
    <message>
        <source>Sample Class</source>
        <translation>Przykładowa klasa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Student ID</source>
        <translation>Nr ucznia</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Group No.</source>
        <translation>Nr grupy</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Nr urządzenia</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>Brak zapisu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected student(s)?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczonych uczniów?</translation>
    </message>
    <message>
        <source>ID Cannot Empty</source>
        <translation>ID nie może być pusty</translation>
    </message>
    <message>
        <source>DuplicateStudentID</source>
        <translation>Powtórzony nr ucznia</translation>
    </message>
    <message>
        <source>DuplicateDeviceNo</source>
        <translation>Powtórzony nr urządzenia</translation>
    </message>
    <message>
        <source>The roster file &apos;%1&apos; could not be read: %2. The table was left as it was.</source>
        <translation>Nie można odczytać pliku listy uczniów „%1”: %2. Tabela pozostała bez zmian.</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import zakończony</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksport zakończony</translation>
    </message>
    <message>
        <source>The roster could not be written to &apos;%1&apos;: %2. Nothing was changed.</source>
        <translation>Nie można zapisać listy uczniów w „%1”: %2. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>The table was left as it was.</source>
        <translation>Tabela pozostała bez zmian.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>GroupNo</source>
        <translation>Nr grupy</translation>
    </message>
    <message>
        <source>DeviceNo</source>
        <translation>Nr urządzenia</translation>
    </message>
</context>
<context>
    <name>KtClearPanel</name>
    <message>
        <source>Pixel</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>ClearObject</source>
        <translation>Wyczyść obiekty</translation>
    </message>
</context>
<context>
    <name>KtColorFillPropertyPage</name>
    <message>
        <source>Solid Fill</source>
        <translation>Wypełnienie jednolite</translation>
    </message>
    <message>
        <source>Gradient Fill</source>
        <translation>Wypełnienie gradientem</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Kolor 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Kolor 2</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Backward Diagonal</source>
        <translation>Ukośne w lewo</translation>
    </message>
    <message>
        <source>Forward Diagonal</source>
        <translation>Ukośne w prawo</translation>
    </message>
</context>
<context>
    <name>KtColorForm</name>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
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
        <translation>Wybierz kolor</translation>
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
        <translation>Dodaj własne narzędzia</translation>
    </message>
</context>
<context>
    <name>KtCustomToolsSetting</name>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Wpisz nazwę</translation>
    </message>
    <message>
        <source>You can configure toolbar</source>
        <translation>Możesz skonfigurować pasek narzędzi</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please input name!</source>
        <translation>Wpisz nazwę!</translation>
    </message>
    <message>
        <source>Please Rename!</source>
        <translation>Zmień nazwę!</translation>
    </message>
    <message>
        <source>Do you want to save Custom Tool?</source>
        <translation>Czy zapisać własne narzędzie?</translation>
    </message>
    <message>
        <source>Do you want to Modity Custom Tool?</source>
        <translation>Czy zmienić własne narzędzie?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). The picture was not changed.</source>
        <translation>„%1” nie jest obrazem, który pasek narzędzi może pokazać (bmp, png, jpg, tif, svg). Obraz nie został zmieniony.</translation>
    </message>
    <message>
        <source>Could not read the picture &apos;%1&apos;. The picture was not changed.</source>
        <translation>Nie można odczytać obrazu „%1”. Obraz nie został zmieniony.</translation>
    </message>
    <message>
        <source>Could not save the picture as &apos;%1&apos;. The toolbar keeps its picture.</source>
        <translation>Nie można zapisać obrazu jako „%1”. Pasek narzędzi zachowuje swój obraz.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
</context>
<context>
    <name>KtDeskModeToolBar</name>
    <message>
        <source>Capture has been added to the drawing board.</source>
        <translation>Zrzut ekranu dodano do tablicy.</translation>
    </message>
</context>
<context>
    <name>KtDeviceListWidget</name>
    <message>
        <source>Insert Document Camera</source>
        <translation>Wstaw obraz z kamery dokumentów</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
</context>
<context>
    <name>KtElementBudget</name>
    <message>
        <source>from page %1 on, the elements beyond the %2 that a lesson holds</source>
        <translation>od strony %1 elementy ponad %2, które mieści lekcja</translation>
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
        <translation>Okno łącza</translation>
    </message>
    <message>
        <source>Link to File</source>
        <translation>Łącze do pliku</translation>
    </message>
    <message>
        <source>Link to Web</source>
        <translation>Łącze do strony WWW</translation>
    </message>
    <message>
        <source>Link to Page</source>
        <translation>Łącze do strony</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Usuń łącze</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Insert Url text here</source>
        <translation>Wpisz tutaj adres URL</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numer strony</translation>
    </message>
    <message>
        <source>Enter Page Number</source>
        <translation>Wpisz numer strony</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>KtElementSoundPropertyWidget</name>
    <message>
        <source>From file</source>
        <translation>Z pliku</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Record sound dip</source>
        <translation>Wskazówka nagrywania</translation>
    </message>
    <message>
        <source>Current recording Length</source>
        <translation>Bieżąca długość nagrania</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Urządzenia audio</translation>
    </message>
    <message>
        <source>Note:Recordings cannot be longer than 01:00</source>
        <translation>Uwaga: nagranie nie może być dłuższe niż 01:00</translation>
    </message>
    <message>
        <source>Attach Sound</source>
        <translation>Dołącz dźwięk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>The sound could not be recorded.</source>
        <translation>Nie można nagrać dźwięku.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>KtGeometryPropertyWidget</name>
    <message>
        <source>Color Fill</source>
        <translation>Wypełnienie kolorem</translation>
    </message>
    <message>
        <source>Picture Fill</source>
        <translation>Wypełnienie obrazem</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Styl linii</translation>
    </message>
</context>
<context>
    <name>KtImportPDF</name>
    <message>
        <source>The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>Czytnik PDF pdfinfo nie jest zainstalowany (pakiet Debiana poppler-utils). Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. Nothing was imported.</source>
        <translation>Import „%1” został anulowany. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos; took longer than %2 seconds and was stopped. Nothing was imported.</source>
        <translation>Odczyt „%1” trwał dłużej niż %2 s i został przerwany. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The PDF reader crashed on &apos;%1&apos;. Nothing was imported.</source>
        <translation>Czytnik PDF uległ awarii przy „%1”. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The PDF reader could not be started: %1 Nothing was imported.</source>
        <translation>Nie można uruchomić czytnika PDF: %1 Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>there is not enough free disk space</source>
        <translation>brakuje wolnego miejsca na dysku</translation>
    </message>
    <message>
        <source>the converter could not render it</source>
        <translation>konwerter nie potrafił jej wyrenderować</translation>
    </message>
    <message>
        <source>the converter took longer than %1 seconds</source>
        <translation>konwerter pracował dłużej niż %1 s</translation>
    </message>
    <message>
        <source>the converter crashed on it</source>
        <translation>konwerter uległ przy niej awarii</translation>
    </message>
    <message>
        <source>The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was imported.</source>
        <translation>Konwerter PDF pdftoppm nie jest zainstalowany (pakiet Debiana poppler-utils). Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The PDF converter could not be started: %1 Nothing was imported.</source>
        <translation>Nie można uruchomić konwertera PDF: %1 Nic nie zaimportowano.</translation>
    </message>
</context>
<context>
    <name>KtJsonAnalysis</name>
    <message>
        <source>网络资源请求错误...</source>
        <translation>Nie można pobrać zasobów z sieci...</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
</context>
<context>
    <name>KtLetterGrade</name>
    <message>
        <source>LetterGrade</source>
        <translation>Ocena literowa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Letter Grade</source>
        <translation>Ocena literowa</translation>
    </message>
    <message>
        <source>From_</source>
        <translation>Od_</translation>
    </message>
    <message>
        <source>To_</source>
        <translation>Do_</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>NoRecord</source>
        <translation>Brak zapisu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>Czy na pewno chcesz to usunąć?</translation>
    </message>
    <message>
        <source>The value of &quot;from&quot; should be less than the value of &quot;to&quot;.</source>
        <translation>Wartość „od” powinna być mniejsza niż wartość „do”.</translation>
    </message>
    <message>
        <source>DuplicateLetter</source>
        <translation>Powtórzona litera</translation>
    </message>
    <message>
        <source>The percent range overlaps.</source>
        <translation>Zakresy procentowe nakładają się.</translation>
    </message>
</context>
<context>
    <name>KtLineStylePropertyPage</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
</context>
<context>
    <name>KtLocalResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>wszystkie pliki</translation>
    </message>
    <message>
        <source>Categorize</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapowanie</translation>
    </message>
    <message>
        <source>Match 2</source>
        <translation>Dopasowanie 2</translation>
    </message>
</context>
<context>
    <name>KtMenuWidget</name>
    <message>
        <source>Version Information</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The manual is not installed (&quot;%1&quot; is missing).</source>
        <translation>Podręcznik nie jest zainstalowany (brak „%1”).</translation>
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
        <translation>Liczba ekranów</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>KtMyComputer</name>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Please input Keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Nie można otworzyć pliku. Sprawdź, czy plik istnieje.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
</context>
<context>
    <name>KtMySources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Moje zasoby</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Resources occupied, can not be deleted.</source>
        <translation>Zasób jest w użyciu i nie można go usunąć.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Some resources could not be deleted.</source>
        <translation>Niektórych zasobów nie można usunąć.</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>New Resources</source>
        <translation>Nowe zasoby</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Nazwa już istnieje</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>System folder cannot be modified</source>
        <translation>Folderu systemowego nie można zmienić</translation>
    </message>
    <message>
        <source>System folder could not be deleted</source>
        <translation>Folderu systemowego nie można usunąć</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this folder?</source>
        <translation>Czy na pewno chcesz usunąć ten folder?</translation>
    </message>
    <message>
        <source>Some files cannot be added.</source>
        <translation>Niektórych plików nie można dodać.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Show tooltips on toolbar(English,Chinese)</source>
        <translation>Pokazuj podpowiedzi na pasku narzędzi (angielski, chiński)</translation>
    </message>
    <message>
        <source>HandWriting Recognition</source>
        <translation>Rozpoznawanie pisma</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Dragging image size</source>
        <translation>Rozmiar przeciąganego obrazu</translation>
    </message>
    <message>
        <source>Default colors</source>
        <translation>Kolory domyślne</translation>
    </message>
    <message>
        <source>Default drawing colors</source>
        <translation>Domyślne kolory rysowania</translation>
    </message>
    <message>
        <source>Default fill colors</source>
        <translation>Domyślne kolory wypełnienia</translation>
    </message>
    <message>
        <source>Software need to restart to use the new language.</source>
        <translation>Aby użyć nowego języka, program musi zostać uruchomiony ponownie.</translation>
    </message>
</context>
<context>
    <name>KtPageNavigationWidget</name>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Manage Group</source>
        <translation>Zarządzaj grupami</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Confirm the deletion?</source>
        <translation>Potwierdzić usunięcie?</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Page Preview</source>
        <translation>Podgląd stron</translation>
    </message>
</context>
<context>
    <name>KtPagePlaySettingsFormsWidget</name>
    <message>
        <source>Loop</source>
        <translation>Pętla</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Play Setting</source>
        <translation>Ustawienia pokazu</translation>
    </message>
</context>
<context>
    <name>KtPagePropertyWidget</name>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Delete Background</source>
        <translation>Usuń tło</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rodzaj siatki</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Keep image size</source>
        <translation>Zachowaj rozmiar obrazu</translation>
    </message>
    <message>
        <source>Scale image size</source>
        <translation>Skaluj rozmiar obrazu</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Obrazy (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a picture that can be opened.</source>
        <translation>Plik „%1” nie jest obrazem, który można otworzyć.</translation>
    </message>
</context>
<context>
    <name>KtPageQuestionWidget</name>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>SingleChoice</source>
        <translation>Jednokrotny wybór</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Głosowanie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Voting</source>
        <translation>Głosowanie</translation>
    </message>
</context>
<context>
    <name>KtPageResourceWidget</name>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Local&apos;s</source>
        <translation>Lokalne</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Osobiste</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Przedmiot</translation>
    </message>
</context>
<context>
    <name>KtPensFormWidget</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Images (*.bmp *.gif  *.png *.jpg)</source>
        <translation>Obrazy (*.bmp *.gif  *.png *.jpg)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as a texture.</source>
        <translation>Obrazu „%1” nie można użyć jako tekstury.</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Pióro z teksturą</translation>
    </message>
</context>
<context>
    <name>KtPlayPageWidget</name>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>KtPourTimerSetting</name>
    <message>
        <source>Enter count-down value</source>
        <translation>Wpisz czas odliczania</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>KtReadIWBFile</name>
    <message>
        <source>the content file &quot;content.xml&quot; is missing or cannot be read</source>
        <translation>brakuje pliku treści „content.xml” lub nie można go odczytać</translation>
    </message>
    <message>
        <source>the content file is larger than %1 MB</source>
        <translation>plik treści jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>the content file was refused (%1)</source>
        <translation>plik treści został odrzucony (%1)</translation>
    </message>
</context>
<context>
    <name>KtRecordTimeWidget</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
</context>
<context>
    <name>KtRecoverDocumentWidget</name>
    <message>
        <source>Last time you have the following documents do not closed correctly.</source>
        <translation>Następujące dokumenty nie zostały ostatnio poprawnie zamknięte.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Next Ask me</source>
        <translation>Zapytaj następnym razem</translation>
    </message>
</context>
<context>
    <name>KtResourceKinds</name>
    <message>
        <source>The video &apos;%1&apos; cannot be played: %2</source>
        <translation>Nie można odtworzyć filmu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>KtRoamingFormWidget</name>
    <message>
        <source>Roaming</source>
        <translation>Przesuwanie</translation>
    </message>
</context>
<context>
    <name>KtSaveRecordingWidget</name>
    <message>
        <source> Save</source>
        <translation> Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save and Insert</source>
        <translation>Zapisz i wstaw</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Ścieżka zapisu:</translation>
    </message>
</context>
<context>
    <name>KtSavetoResources</name>
    <message>
        <source>Add to resource library</source>
        <translation>Dodaj do biblioteki zasobów</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Please enter a name...</source>
        <translation>Wpisz nazwę...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>My Resource</source>
        <translation>Moje zasoby</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>Path cannot be empty.</source>
        <translation>Ścieżka nie może być pusta.</translation>
    </message>
</context>
<context>
    <name>KtSettingWid</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Wpisz tekst przewijany</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>File name cannot be empty</source>
        <translation>Nazwa pliku nie może być pusta</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Wskazówka</translation>
    </message>
</context>
<context>
    <name>KtSplashScreen</name>
    <message>
        <source>Sprel Pro V2.0
Interactive whiteboard software</source>
        <translation>Sprel Pro V2.0
Oprogramowanie tablicy interaktywnej</translation>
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
        <translation>Liczba wierszy</translation>
    </message>
    <message>
        <source>Column Num</source>
        <translation>Liczba kolumn</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Message Number 1 to 60</source>
        <translation>Numer wiadomości od 1 do 60</translation>
    </message>
</context>
<context>
    <name>KtSubjectResources</name>
    <message>
        <source>Please input Keyword</source>
        <translation>Wpisz słowo kluczowe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>人教版</source>
        <translation>Wydanie PEP</translation>
    </message>
    <message>
        <source>北师版</source>
        <translation>Wydanie BNU Press</translation>
    </message>
    <message>
        <source>苏教版</source>
        <translation>Wydanie Jiangsu Education</translation>
    </message>
    <message>
        <source>东师版</source>
        <translation>Wydanie NENU Press</translation>
    </message>
    <message>
        <source>湘教版</source>
        <translation>Wydanie Hunan Education</translation>
    </message>
    <message>
        <source>沪科版</source>
        <translation>Wydanie Shanghai S&amp;T</translation>
    </message>
    <message>
        <source>三维视频</source>
        <translation>Filmy 3D</translation>
    </message>
    <message>
        <source>译林版</source>
        <translation>Wydanie Yilin</translation>
    </message>
    <message>
        <source>外研社</source>
        <translation>Wydanie FLTRP</translation>
    </message>
    <message>
        <source>科教版</source>
        <translation>Wydanie Educational Science</translation>
    </message>
    <message>
        <source>粤教版</source>
        <translation>Wydanie Guangdong Education</translation>
    </message>
    <message>
        <source>The online library cannot be used: no library server is set for this program. A technician names one as &quot;NetworkResourceServer&quot; in Lang/Config.ini of the program folder.</source>
        <translation>Nie można korzystać z biblioteki online: dla tego programu nie ustawiono serwera biblioteki. Technik wskazuje go jako &quot;NetworkResourceServer&quot; w pliku Lang/Config.ini w folderze programu.</translation>
    </message>
</context>
<context>
    <name>KtSubjectSourcesItem</name>
    <message>
        <source>Download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>This kind of file cannot be opened.</source>
        <translation>Tego rodzaju pliku nie można otworzyć.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Nie można otworzyć pliku. Sprawdź, czy plik istnieje.</translation>
    </message>
</context>
<context>
    <name>KtSubtitleRoll</name>
    <message>
        <source>Please enter a scrolling information</source>
        <translation>Wpisz tekst przewijany</translation>
    </message>
</context>
<context>
    <name>KtTable</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Góra, lewo</translation>
    </message>
    <message>
        <source>TopCenter</source>
        <translation>Góra, środek</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Góra, prawo</translation>
    </message>
    <message>
        <source>LeftCenter</source>
        <translation>Lewo, środek</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>RightCenter</source>
        <translation>Prawo, środek</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Dół, lewo</translation>
    </message>
    <message>
        <source>BottomCenter</source>
        <translation>Dół, środek</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Dół, prawo</translation>
    </message>
    <message>
        <source>BackColor</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>InsertRow</source>
        <translation>Wstaw wiersz</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>InsertColumn</source>
        <translation>Wstaw kolumnę</translation>
    </message>
    <message>
        <source>DeleteColumn</source>
        <translation>Usuń kolumnę</translation>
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
        <translation>Wstaw tabelę</translation>
    </message>
    <message>
        <source>Rows Or Cols Unless</source>
        <translation>Nieprawidłowa liczba wierszy lub kolumn</translation>
    </message>
</context>
<context>
    <name>KtThumbnailWidget</name>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>New White Slide</source>
        <translation>Nowy biały slajd</translation>
    </message>
    <message>
        <source>New Black Slide</source>
        <translation>Nowy czarny slajd</translation>
    </message>
    <message>
        <source>New Screen Slide</source>
        <translation>Nowy slajd z ekranu</translation>
    </message>
</context>
<context>
    <name>KtThumnailTreeWidget</name>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Osiągnięto limit stron. Usuń stronę, aby dodać nową.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Group 1</source>
        <translation>Grupa 1</translation>
    </message>
    <message>
        <source>To confirm the deletion of %1?</source>
        <translation>Czy potwierdzić usunięcie %1?</translation>
    </message>
    <message>
        <source>Delete a group</source>
        <translation>Usuń grupę</translation>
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
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Pour</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>KtToolAddAplication</name>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut. Please check if shortcut exits already.</source>
        <translation>%1 Nie udało się dodać skrótu. Sprawdź, czy skrót już istnieje.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówki</translation>
    </message>
    <message>
        <source>%1 Failed to add shortcut: it could not be written to the folder &apos;%2&apos;.</source>
        <translation>%1 Nie udało się dodać skrótu: nie można go zapisać w folderze „%2”.</translation>
    </message>
    <message>
        <source>%1 could not be deleted; the shortcut is kept.</source>
        <translation>Nie można usunąć %1; skrót pozostaje.</translation>
    </message>
    <message>
        <source>Failed to open this file. Please check  if this file exists.</source>
        <translation>Nie można otworzyć pliku. Sprawdź, czy plik istnieje.</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetCenter</name>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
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
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
</context>
<context>
    <name>KtToolWidgetRight</name>
    <message>
        <source>AddPage</source>
        <translation>Dodaj stronę</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Osiągnięto limit stron. Usuń stronę, aby dodać nową.</translation>
    </message>
</context>
<context>
    <name>KtToolsFormWidget</name>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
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
        <translation>Narzędzia nie mogą wysyłać wyników na tablicę: tablica nie mogła otworzyć połączenia z narzędziami.</translation>
    </message>
    <message>
        <source>Could not save the camera picture in &quot;%1&quot;. Nothing was inserted.</source>
        <translation>Nie można zapisać zdjęcia z kamery w „%1”. Nic nie wstawiono.</translation>
    </message>
</context>
<context>
    <name>KtUploadHead</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>KtZoomForm</name>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Custom Settings</source>
        <translation>Ustawienia własne</translation>
    </message>
    <message>
        <source>setMutilScreen</source>
        <translation>Ustaw wiele ekranów</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Do you want to save changes to the file?</source>
        <translation>Czy zapisać zmiany w pliku?</translation>
    </message>
    <message>
        <source>Please setup flash plug-in</source>
        <translation>Zainstaluj wtyczkę Flash</translation>
    </message>
    <message>
        <source>saving files</source>
        <translation>zapisywanie plików</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was saved without these files that its pages show, since they could not be found or taken into it: %2.</source>
        <translation>„%1” zapisano bez tych plików pokazywanych na jego stronach, ponieważ nie można ich było znaleźć ani dołączyć: %2.</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Could not save &apos;%1&apos;: %2 The document was not saved; its changes are kept.</source>
        <translation>Nie można zapisać „%1”: %2 Dokument nie został zapisany; jego zmiany zostały zachowane.</translation>
    </message>
    <message>
        <source>there is no open document.</source>
        <translation>nie ma otwartego dokumentu.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made.</source>
        <translation>nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Board.xml could not be copied.</source>
        <translation>Nie można skopiować pliku Board.xml.</translation>
    </message>
    <message>
        <source>loading files</source>
        <translation>wczytywanie plików</translation>
    </message>
    <message>
        <source>Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.</source>
        <translation>Niektórych części lekcji nie można było pokazać: %1. To, co z nich znaleziono, pozostaje w lekcji.</translation>
    </message>
    <message>
        <source>The lesson cannot be recovered now.</source>
        <translation>Lekcji nie można teraz odzyskać.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; is damaged and was not recovered. It is kept and offered again at the next start.</source>
        <translation>Lekcja w „%1” jest uszkodzona i nie została odzyskana. Zostaje zachowana i zostanie zaproponowana przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The lesson in &apos;%1&apos; could not be copied into the working folder. It is kept and offered again at the next start.</source>
        <translation>Lekcji z „%1” nie można było skopiować do folderu roboczego. Zostaje zachowana i zostanie zaproponowana przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Some files of the recovered lesson could not be copied: %1. The lesson&apos;s folder &apos;%2&apos; is kept.</source>
        <translation>Niektórych plików odzyskanej lekcji nie można było skopiować: %1. Folder lekcji „%2” zostaje zachowany.</translation>
    </message>
    <message>
        <source>Page number has reached the upper limit.</source>
        <translation>Osiągnięto górny limit liczby stron.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>file import...</source>
        <translation>import pliku...</translation>
    </message>
    <message>
        <source>Error Unable to import image extract PDF files.</source>
        <translation>Błąd: nie można zaimportować obrazów ani wyodrębnić plików PDF.</translation>
    </message>
    <message>
        <source>Import Successful.</source>
        <translation>Import zakończony.</translation>
    </message>
    <message>
        <source>No presentation converter is installed.</source>
        <translation>Nie zainstalowano programu do konwersji prezentacji.</translation>
    </message>
    <message>
        <source>Microsoft Word is not installed.</source>
        <translation>Program Microsoft Word nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>The presentation could not be converted to pictures.</source>
        <translation>Nie można przekonwertować prezentacji na obrazy.</translation>
    </message>
    <message>
        <source>The file PDF cannot be converted to images.</source>
        <translation>Nie można przekonwertować pliku PDF na obrazy.</translation>
    </message>
    <message>
        <source>This document can only import %1 pages.</source>
        <translation>Z tego dokumentu można zaimportować tylko %1 stron.</translation>
    </message>
    <message>
        <source>its picture could not be read or stored</source>
        <translation>nie można było odczytać ani zapisać jego obrazu</translation>
    </message>
    <message>
        <source>These pages of &apos;%1&apos; could not be imported and stay empty: %2.</source>
        <translation>Tych stron z „%1” nie można było zaimportować i pozostają puste: %2.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>export</source>
        <translation>eksport</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; already holds pictures of these names. Do you want to replace them?</source>
        <translation>Folder „%1” zawiera już obrazy o tych nazwach. Czy je zastąpić?</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be made.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>Strona %1: %2</translation>
    </message>
    <message>
        <source>Export Successful.</source>
        <translation>Eksport zakończony.</translation>
    </message>
    <message>
        <source>Export Failed.</source>
        <translation>Eksport nie powiódł się.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Eksport nie powiódł się.</translation>
    </message>
    <message>
        <source>Nothing Printer</source>
        <translation>Brak drukarki</translation>
    </message>
    <message>
        <source>The desktop picture could not be saved, so it was not put on the page. The page stays as it was.</source>
        <translation>Nie można zapisać obrazu pulpitu, więc nie trafił na stronę. Strona pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Page has reached its limit, please add page after deletion.</source>
        <translation>Osiągnięto limit stron. Usuń stronę, aby dodać nową.</translation>
    </message>
    <message>
        <source>Save Image Suceess!</source>
        <translation>Obraz został zapisany!</translation>
    </message>
    <message>
        <source>Save Image Failed!</source>
        <translation>Nie udało się zapisać obrazu!</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Insuffient Disk Space for Importing</source>
        <translation>Za mało miejsca na dysku do importu</translation>
    </message>
    <message>
        <source>Could not import &apos;%1&apos;: %2. Nothing was added to the lesson.</source>
        <translation>Nie można zaimportować „%1”: %2. Do lekcji nic nie dodano.</translation>
    </message>
    <message>
        <source>it holds no page</source>
        <translation>nie zawiera żadnej strony</translation>
    </message>
    <message>
        <source>it names the file &apos;%1&apos;, which lies outside it</source>
        <translation>wskazuje plik „%1”, który leży poza nim</translation>
    </message>
    <message>
        <source>%1 file named by the document was not in it: %2.</source>
        <translation>W dokumencie brakowało %1 pliku, do którego się odwołuje: %2.</translation>
    </message>
    <message>
        <source>%1 files named by the document were not in it: %2.</source>
        <translation>W dokumencie brakowało %1 plików, do których się odwołuje: %2.</translation>
    </message>
    <message>
        <source>These files could not be shown (page and file): %1.</source>
        <translation>Tych plików nie można było pokazać (strona i plik): %1.</translation>
    </message>
    <message>
        <source>The IWB document was imported without what it could not give. %1 Everything else was added to the lesson.</source>
        <translation>Dokument IWB zaimportowano bez tego, czego nie mógł dostarczyć. %1 Wszystko inne dodano do lekcji.</translation>
    </message>
    <message>
        <source>The open lesson was not changed.</source>
        <translation>Otwarta lekcja nie została zmieniona.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2. The open lesson was not changed.</source>
        <translation>Nie można otworzyć „%1”: %2. Otwarta lekcja nie została zmieniona.</translation>
    </message>
    <message>
        <source>Do you want to override the file?</source>
        <translation>Czy zastąpić plik?</translation>
    </message>
    <message>
        <source>there is no board to open it on</source>
        <translation>nie ma tablicy, na której można go otworzyć</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>plik strony „%1”</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Do you want to close mutil screen?</source>
        <translation>Czy zamknąć wiele ekranów?</translation>
    </message>
    <message>
        <source>Thickness to Maximum</source>
        <translation>Grubość maksymalna</translation>
    </message>
    <message>
        <source>Thickness to Minimum</source>
        <translation>Grubość minimalna</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; was cancelled. The pages it made before stay in the lesson.</source>
        <translation>Import pliku „%1” został anulowany. Utworzone wcześniej strony pozostają w lekcji.</translation>
    </message>
    <message>
        <source>The lesson holds more than the board takes in, so this was left out: %1. The lesson&apos;s file keeps it until the lesson is saved over it.</source>
        <translation>Lekcja zawiera więcej, niż tablica może przyjąć, więc pominięto: %1. Plik lekcji zachowuje to, dopóki lekcja nie zostanie na nim zapisana.</translation>
    </message>
    <message>
        <source>The presentation was imported without what could not be brought over: %1. Everything else is on the new pages.</source>
        <translation>Prezentację zaimportowano bez tego, czego nie dało się przenieść: %1. Cała reszta jest na nowych stronach.</translation>
    </message>
    <message>
        <source>The import of &apos;%1&apos; stopped after %2 of its pages; those were added to the lesson.</source>
        <translation>Import &apos;%1&apos; zatrzymał się po %2 stronach; zostały one dodane do lekcji.</translation>
    </message>
    <message>
        <source>of what the document holds outside its pages, the elements after the first %1</source>
        <translation>z tego, co dokument zawiera poza stronami, elementy po pierwszych %1</translation>
    </message>
    <message>
        <source>The document holds more than a lesson takes in, so this was not read: %1.</source>
        <translation>Dokument zawiera więcej, niż mieści lekcja, więc tego nie odczytano: %1.</translation>
    </message>
</context>
<context>
    <name>ModeService</name>
    <message>
        <source>Sorry,identification failed</source>
        <translation>Niestety, rozpoznawanie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>PagePicture</name>
    <message>
        <source>The picture could not be saved, so it was not put on the page.</source>
        <translation>Nie można zapisać obrazu, więc nie trafił na stronę.</translation>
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
        <translation>Nie można skopiować zasobu „%1”.</translation>
    </message>
    <message>
        <source>The page file &apos;%1&apos; could not be copied.</source>
        <translation>Nie można skopiować pliku strony „%1”.</translation>
    </message>
    <message>
        <source>the page file &apos;%1&apos;</source>
        <translation>plik strony „%1”</translation>
    </message>
    <message>
        <source>it could not be converted</source>
        <translation>nie udało się go przekształcić</translation>
    </message>
    <message>
        <source>it needs LibreOffice, which is not installed</source>
        <translation>wymaga programu LibreOffice, który nie jest zainstalowany</translation>
    </message>
    <message>
        <source>it is larger than the board takes pictures: %1 x %2 pixels</source>
        <translation>jest większy, niż tablica przyjmuje obrazy: %1 x %2 pikseli</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>its slide could not be rendered</source>
        <translation>nie udało się wyrenderować jego slajdu</translation>
    </message>
    <message>
        <source>only a picture can show it, which needs LibreOffice</source>
        <translation>może go pokazać tylko obraz, który wymaga programu LibreOffice</translation>
    </message>
    <message>
        <source>it lies outside its slide</source>
        <translation>leży poza swoim slajdem</translation>
    </message>
</context>
<context>
    <name>SprelApplication</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pióra</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Pixel Eraser</source>
        <translation>Gumka pikselowa</translation>
    </message>
    <message>
        <source>Object Eraser</source>
        <translation>Gumka obiektów</translation>
    </message>
    <message>
        <source>Object Clear</source>
        <translation>Wyczyść obiekt</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Edytor</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Protractor</source>
        <translation>Kątomierz</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linijka</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Cyrkiel</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Kurtyna</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Głosowanie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Multiscreen</source>
        <translation>Wiele ekranów</translation>
    </message>
    <message>
        <source>Magnig</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Transmisja</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>DeskCustom</source>
        <translation>Własne pulpitu</translation>
    </message>
    <message>
        <source>DeskSwitch</source>
        <translation>Przełącz pulpit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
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
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Printview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>PrintArea</source>
        <translation>Obszar wydruku</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>ShapesPanel</source>
        <translation>Panel kształtów</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Isosceles Triangle</source>
        <translation>Trójkąt równoramienny</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Równoległobok</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pięciokąt</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąt</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Ośmiokąt</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Gwiazda</translation>
    </message>
    <message>
        <source>Shape Recognition</source>
        <translation>Rozpoznawanie kształtów</translation>
    </message>
    <message>
        <source>Shapes3D</source>
        <translation>Bryły</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Dihedron</source>
        <translation>Kąt dwuścienny</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>HemiSphere</source>
        <translation>Półkula</translation>
    </message>
    <message>
        <source>Three pyramid</source>
        <translation>Ostrosłup trójkątny</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>ShapesLine</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>WavyLine</source>
        <translation>Linia falista</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Podwójna strzałka</translation>
    </message>
    <message>
        <source>ParallelLine</source>
        <translation>Proste równoległe</translation>
    </message>
    <message>
        <source>ArcLine</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Line Segment</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>WritingBrush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Zakreślacz</translation>
    </message>
    <message>
        <source>Texture Pen</source>
        <translation>Pióro z teksturą</translation>
    </message>
    <message>
        <source>Laser Pen</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>Handwriting Recognition</source>
        <translation>Rozpoznawanie pisma</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Pickout</source>
        <translation>Losowanie ucznia</translation>
    </message>
    <message>
        <source>ScoreBoard</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>ShortCut</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Customs</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Editors</source>
        <translation>Edytory</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Rączka</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Przyciąganie</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Zamroź</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podział</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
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
        <translation>slajd %1: %2</translation>
    </message>
</context>
<context>
    <name>VrImpExpPptHelper</name>
    <message>
        <source>its background (it could not be written)</source>
        <translation>jego tło (nie udało się go zapisać)</translation>
    </message>
    <message>
        <source>the shapes after its first %1 (a page holds at most %1)</source>
        <translation>kształty po pierwszych %1 (strona mieści najwyżej %1)</translation>
    </message>
    <message>
        <source>its shapes beyond the %1 that a lesson holds</source>
        <translation>jego kształty ponad %1, które mieści lekcja</translation>
    </message>
</context>
</TS>
