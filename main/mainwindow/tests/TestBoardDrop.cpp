// Drops onto the board: which of the formats a drag carries decides, what each format puts on the
// page (asked of a recording mode service) or starts (a fake program starter), where it lands, how
// file-manager pictures are scaled by the drag-size setting, and what is refused.
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/RecordingModes.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktjsonanalysis/KtLibraryProtocol.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceDrag.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSubjectResources.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "widget/KtTimeMsgBox.h"
#include "widget/KtToolDrag.h"

#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"
#include "platform/ScreenshotFolder.h"

#include "KetloCommon/FilmPlayerPlace.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/WebWidgetInfo.h"

#include <QDir>
#include <QDropEvent>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QtTest>

#include <functional>

namespace {

// Notes the ids of the tools asked for instead of opening them, so that a drop's choice of tool
// can be compared as text.
class RecordingCentre : public KtToolWidgetCenter
{
public:
    using KtToolWidgetCenter::KtToolWidgetCenter;
    void dispatchTool(int id) override { dispatched << id; }
    QList<int> dispatched;
};

// The main window with the recording centre in place of its own: whoever asks the window for its
// tool centre gets the one that only takes notes.
class DropWindow : public FixtureMainWindow
{
public:
    explicit DropWindow(IApplication* app) : FixtureMainWindow(app), centre(new RecordingCentre(app, this)) {}
    KtToolWidgetCenter* getToolWidgetCenter() const override { return centre; }
    RecordingCentre* centre;
};

// The files a drag names.
struct DropFiles
{
    QString small;     // 200 x 100 PNG
    QString photo;     // 4000 x 3000 JPEG
    QString gif;       // "ANIM.GIF", 1 x 1
    // The sounds and movies are paths only; makeFiles() writes nothing for them, so the tests that
    // drop them must not need their contents.
    QString sound;
    QString movie;
    QString personalMovie;
    QString personalSound;
    QString huge;      // a picture whose header announces 20000 x 20000, without pixels
    QString jfif;      // 200 x 150 JPEG under a suffix no picture is written with
};

using Payload = std::function<QMimeData*(const DropFiles&)>;

QMimeData* resource(const char* format, const QStringList& texts)
{
    return KtResourceDrag::createMimeData(format, texts);
}

QMimeData* urls(const QList<QUrl>& list)
{
    auto* data = new QMimeData;
    data->setUrls(list);
    return data;
}

QUrl file(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

// Creates the parent folder first, since QFile::open does not. A failed QVERIFY leaves only this
// helper: the test is marked as failed, but the caller runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// Writes the pictures into the given folder and returns the paths of all files. The personal ones
// lie under the program's data location instead, because the folder decides whether a drop is
// reported to the resource panel.
DropFiles makeFiles(const QString& folder)
{
    DropFiles files;
    files.small = folder + "/small.png";
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(Qt::blue);
    small.save(files.small);
    files.photo = folder + "/photo.jpg";
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    photo.save(files.photo);
    files.gif = folder + "/ANIM.GIF";
    // The length is given because the bytes contain NULs; taken as a plain C string they would end
    // at the first one.
    writeBytes(files.gif, QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x00\x00\x00"
                                     "\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                                     43));
    files.sound = folder + "/bell.mp3";
    files.movie = folder + "/lesson.mp4";
    const QString personal = Platform::dataLocation() + "/MyResources/";
    files.personalMovie = personal + "film.mp4";
    files.personalSound = personal + "song.mp3";
    files.huge = folder + "/huge.ppm";
    // Only the header is written. The pixels it announces would take 20000 x 20000 x 3 bytes, 1.2
    // GB, so the refusal has to come from the announced size.
    writeBytes(files.huge, "P6\n20000 20000\n255\n");
    files.jfif = folder + "/scan.jfif";
    QImage scan(200, 150, QImage::Format_RGB32);
    scan.fill(Qt::gray);
    // The format is named because QImage::save would otherwise go by the suffix.
    scan.save(files.jfif, "JPEG");
    return files;
}

// The web activities' widget files, 700 high.
void writeActivityConfigs()
{
    for (const char* folder : {"Categorize", "Mapping", "Match 2"}) {
        const QString path = Platform::programFolder() + "/Data/Resource/Application/" + folder;
        writeBytes(path + "/config.xml", "<widget width=\"1024\" height=\"700\"><content src=\"start.html\"/></widget>");
        writeBytes(path + "/start.html", "");
    }
}

// The player started for a film dropped on the page: over the drop point.
QString player(const QString& path)
{
    // Must match word for word what drops() makes of a recorded start: the media path cut to its
    // file name, and the player's rectangle replaced by "over the drop" once it has been checked.
    return "start VrMediaplayer -mediapath " + QFileInfo(path).fileName() + " -autostart -place over the drop";
}

} // namespace

// Lets a QVariant hold the function, which the test table needs to store it in a column and QFETCH
// to get it back.
Q_DECLARE_METATYPE(Payload)

class TestBoardDrop : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this one first to fill the table, then runs drops() once for each row.
    void drops_data();
    void drops();
    void otherFileThatCannotBeOpened();
    void webPictureThatCannotBeSaved();
    void movieWhosePlayerCannotStartIsTold();
    void largePictureIsFittedIntoThePage();
};

// Each row gives a screen, the drag-size setting, a drag and the effects expected from it. The
// drop point is (500, 400) in the scene throughout, so the expected positions can be worked out
// from there.
void TestBoardDrop::drops_data()
{
    using namespace KtResourceDrag;
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QByteArray>("dragSize");
    // A function rather than the data itself: the files are made only when the row runs, and their
    // paths are handed in then.
    QTest::addColumn<Payload>("payload");
    // What happened, in order: insertions, starts, reports to the resource panel, tools.
    QTest::addColumn<QStringList>("effects");
    const QRect hd(0, 0, 1920, 1080);
    const QRect uhd(0, 0, 3840, 2160);
    const QByteArray half("50%");
    // The values are streamed in the order of the addColumn calls above; a column added there
    // needs its place here too.
    const auto row = [](const char* name, const QRect& screen, const QByteArray& size, Payload payload,
                        QStringList effects) { QTest::newRow(name) << screen << size << payload << effects; };

    // The order of the formats: the first the drag carries decides.
    row("picture before sound and files", hd, half, [](const DropFiles& f) {
        // The picture is centred on the drop point: 500 - 200 / 2 = 400 and 400 - 100 / 2 = 350.
        // It keeps its full size although the setting is 50 %, which applies to file-manager
        // pictures.
        QMimeData* data = resource(kImageFormat, {f.small, "png"});
        data->setData(kMusicFormat, resource(kMusicFormat, {f.sound})->data(kMusicFormat));
        data->setUrls({file(f.photo)});
        return data;
    }, {"image small.png 400,350"});
    // Both formats are present, but no player start is expected: the movie is ignored altogether,
    // not handled second.
    row("Flash before a movie", hd, half, [](const DropFiles& f) {
        QMimeData* data = resource(kFlashFormat, {"/lessons/clock.swf"});
        data->setData(kMovieFormat, resource(kMovieFormat, {f.movie})->data(kMovieFormat));
        return data;
    }, {"flash clock.swf"});
    // 61 is the id that drops() registers for "Ruler".
    row("a tool before HTML", hd, half, [](const DropFiles&) {
        QMimeData* data = KtToolDrag::createMimeData("Ruler");
        data->setHtml("<b>text</b>");
        return data;
    }, {"dispatch 61"});
    row("HTML before files", hd, half, [](const DropFiles& f) {
        auto* data = new QMimeData;
        data->setHtml("<b>text</b>");
        data->setUrls({file(f.small)});
        return data;
    }, {"html <b>text</b> 500,400 board 1"});

    // Web activities: Categorize and Match 2 above the point by half their height.
    row("Categorize", hd, half, [](const DropFiles&) { return resource(kApplicationFormat, {"Categorize"}); },
        {"web Categorize/start.html 500,50 board 1"});
    // Mapping gets the drop point itself, unlike its neighbours, although its widget is just as
    // high.
    row("Mapping", hd, half, [](const DropFiles&) { return resource(kApplicationFormat, {"Mapping"}); },
        {"web Mapping/start.html 500,400 board 1"});
    // Half of the configured height is taken off: 400 - 700 / 2 = 50.
    row("Match 2", hd, half, [](const DropFiles&) { return resource(kApplicationFormat, {"Match 2"}); },
        {"web Match 2/start.html 500,50 board 1"});
    // writeActivityConfigs() makes no folder for Quiz, and the expected call names "default" in
    // place of a start page.
    row("another web application", hd, half, [](const DropFiles&) { return resource(kApplicationFormat, {"Quiz"}); },
        {"web default 500,400 board 1"});

    // Resource-list items.
    row("a GIF by its type text", hd, half, [](const DropFiles& f) { return resource(kImageFormat, {f.gif, "image/GIF"}); },
        {"gif ANIM.GIF 500,400"});
    // The player's start stands before the report because drops() lists starts before reports,
    // whatever order they happened in.
    row("a movie of the Personal folder is reported", hd, half,
        [](const DropFiles& f) { return resource(kMovieFormat, {f.personalMovie}); },
        {player("film.mp4"), "reported film.mp4"});
    row("a movie elsewhere is not", hd, half, [](const DropFiles& f) { return resource(kMovieFormat, {f.movie}); },
        {player("lesson.mp4")});
    // The sound's place is 75 left of and 72 above the drop point: 500 - 75 = 425 and 400 - 72 =
    // 328. Its file is a personal one, so it is reported as well.
    row("a sound at 1920 x 1080", hd, half, [](const DropFiles& f) { return resource(kMusicFormat, {f.personalSound}); },
        {"audio song.mp3 425,328", "reported song.mp3"});
    // On the screen twice as large the offsets double to 150 and 144, which gives 350 and 256.
    row("a sound at 3840 x 2160", uhd, half, [](const DropFiles& f) { return resource(kMusicFormat, {f.sound}); },
        {"audio bell.mp3 350,256"});
    // The file need not exist, as the fake starter only records the request.
    row("another file opens with the desktop", hd, half,
        [](const DropFiles&) { return resource(kOtherFormat, {"/lessons/notes.odt"}); }, {"open notes.odt"});
    // The picture comes from the downloaded file of the list's current row, which drops() prepares
    // as 200 x 100; hence the same 400,350 as for any picture of that size.
    row("a subject resource downloaded before is centred on the point", hd, half,
        [](const DropFiles&) { return resource(kSubjectResourcesFormat, {"item"}); }, {"image s1.png 400,350"});
    // The format is there but its list of texts is empty, so the handler must not reach for a
    // first entry.
    row("an item without its path does nothing", hd, half,
        [](const DropFiles&) { return resource(kMovieFormat, {}); }, {});
    row("a tool key that is unknown starts nothing", hd, half,
        [](const DropFiles&) { return KtToolDrag::createMimeData("NoSuchTool"); }, {});

    // Files from the file manager.
    // The page of the test's screen: 800 x 450 from (0, 74).
    row("a photo larger than the page at 50 %: the file itself, fitted into the page", hd, half,
        [](const DropFiles& f) { return urls({file(f.photo)}); }, {"image photo.jpg 200,74 600x450"});
    // The page's height is the tighter limit: 450 / 3000 = 0.15 against 800 / 4000 = 0.2, so the
    // photo becomes 600 x 450. Centred, it would run from 175 to 625, past the page's lower edge
    // at 524, so it moves up to 74; across, 500 - 300 = 200 fits. Half of the photo, 2000 x 1500,
    // is still larger than the page, which is why 50 % gives the same.
    row("a photo larger than the page at 100 %: the same", hd, "100%",
        [](const DropFiles& f) { return urls({file(f.photo)}); }, {"image photo.jpg 200,74 600x450"});
    row("a photo from the resource panel, fitted into the page", hd, half,
        [](const DropFiles& f) { return resource(kImageFormat, {f.photo, "jpg"}); }, {"image photo.jpg 200,74 600x450"});
    // The effect names the original file, not a scaled copy, despite the 50 % setting; the suffix
    // has to be recognised in capitals for that.
    row("a GIF in capitals is never copied", hd, half, [](const DropFiles& f) { return urls({file(f.gif)}); },
        {"gif ANIM.GIF 500,400"});
    // QUrl(f.small) has no file scheme, yet it counts as a local path. At 50 % the picture is
    // copied as 100 x 50 and centred: 500 - 50 = 450 and 400 - 25 = 375. The web address adds no
    // effect.
    row("a path of its own, a web address skipped", hd, half,
        [](const DropFiles& f) { return urls({QUrl(f.small), QUrl("https://example.com/a.png")}); },
        {"image copy 100x50 png 450,375"});
    // Dropped as a file, the sound stays 75 and 72 from the point on the large screen, where the
    // same sound from the resource panel is moved by twice that.
    row("a sound keeps the design offsets at 3840 x 2160", uhd, half,
        [](const DropFiles& f) { return urls({file(f.sound)}); }, {"audio bell.mp3 425,328"});
    // The very file that is reported when it comes from the resource panel; here only the player
    // starts.
    row("a movie from the Personal folder is not reported", hd, half,
        [](const DropFiles& f) { return urls({file(f.personalMovie)}); }, {player("film.mp4")});
    // The player is expected last although the movie comes before the sound in the drag, since
    // drops() lists insertions ahead of starts. The document in the middle has no effect and does
    // not stop the files after it. At 100 % the small picture is inserted from its own file,
    // without a copy.
    row("several files in order", hd, "100%", [](const DropFiles& f) {
        return urls({file(f.small), file(f.movie), file("/lessons/notes.odt"), file(f.sound)});
    }, {"image small.png 400,350", "audio bell.mp3 425,328", player("lesson.mp4")});
    // Half of 200 x 150 is 100 x 75, so the left edge is at 500 - 50 = 450, and 400 less half of
    // 75 comes out as 363.
    row("a picture whose format is not written is copied as PNG", hd, half,
        [](const DropFiles& f) { return urls({file(f.jfif)}); }, {"image copy 100x75 png 450,363"});
    // The drag carries HTML too, but the picture is what gets inserted. It keeps its 80 x 60 at 50
    // %, centred: 500 - 40 = 460 and 400 - 30 = 370.
    row("a web page's picture", hd, half, [](const DropFiles&) {
        auto* data = new QMimeData;
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::green);
        data->setHtml("<img src=\"x.png\">");
        data->setImageData(picture);
        return data;
    }, {"image copy 80x60 png 460,370"});
    // The message is the only effect: neither an insertion nor a copy may come before it.
    row("a picture above the limit is refused", hd, half, [](const DropFiles& f) { return urls({file(f.huge)}); },
        {"told The picture 'huge.ppm' is too large for the page (20000 x 20000 pixels); it was not inserted."});
}

// Runs one row: builds a window whose surroundings only take notes, hands it the drop, then writes
// everything noted as one list of texts and compares that with the expected effects. The list is
// grouped by kind, in the order insertions, starts, reports, tools, messages.
void TestBoardDrop::drops()
{
    QFETCH(QRect, screen);
    QFETCH(QByteArray, dragSize);
    QFETCH(Payload, payload);
    QFETCH(QStringList, effects);
    // Declared before the world, so it outlives the window that starts programs through it.
    Platform::FakeProgramStarter starter;
    MainWindowWorld world(screen, "[ExPort]\nDragPixSize=" + dragSize + "\n");
    // Must be set before start(), which makes the window; the cast below relies on its being a
    // DropWindow.
    world.makeWindow = [](IApplication* app) { return std::make_unique<DropWindow>(app); };
    world.start();
    auto* window = static_cast<DropWindow*>(world.window.get());
    world.app.getButtonIds().insert("Ruler", 61);
    RecordingModes modes(world.files.getTempPath());
    world.app.modeService = &modes;
    writeActivityConfigs();
    const DropFiles files = makeFiles(world.dir.path());
    KtPageResourceWidget* resources = window->getPageResourceWidget();
    // The list as it was before the drop; only entries added after these count as reported.
    const QStringList personalBefore = resources->mySourcesPaths();
    // The message box is shared by the whole program, so one left open by an earlier test would be
    // read as this drop's message.
    KtTimeMsgBox::instance()->hide();
    // The Subject tab lists one picture, already downloaded, as its current item.
    const QStringList subjectRow{"s1", "Lava", "png", "0.1MB", ""};
    // QImage::save creates no folders, so the download folder has to exist first.
    QDir().mkpath(KtLibraryProtocol::downloadFolder());
    QVERIFY(QImage(200, 100, QImage::Format_RGB32).save(KtLibraryProtocol::cachedDownload(subjectRow)));
    // The list is filled before a row is made current, as there is no row to choose until then.
    resources->subjectResources()->on_sourcesInfo_slot(true, {subjectRow});
    resources->subjectResources()->fileList()->setCurrentRow(0);

    // The drop at scene point (500, 400) of the page.
    Board* board = window->getBoard();
    // A drop event carries view coordinates, while the table speaks of the scene. The check after
    // it makes sure that rounding to whole pixels loses nothing; otherwise each expected position
    // would be off.
    const QPoint at = board->mapFromScene(QPointF(500, 400));
    QCOMPARE(board->mapToScene(at), QPointF(500, 400));
    // The event only points to the data and does not take it over, so the test has to free it.
    std::unique_ptr<QMimeData> data(payload(files));
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    window->onDropEvent(&drop);

    QStringList happened = modes.calls;
    for (const Platform::FakeProgramStarter::Call& call : starter.calls) {
        // The media player is the one of our program folder, whatever else is on the path.
        if (call.kind == "start")
            QCOMPARE(Platform::resolveProgram(call.program), Platform::programFile("VrMediaplayer"));
        // A copy, because the paths and the rectangle in it are replaced by texts that are the
        // same on each machine.
        QStringList arguments = call.arguments;
        // The media path follows "-mediapath"; its temporary folder changes with each run, so only
        // the file name is kept.
        if (arguments.size() > 1)
            arguments[1] = QFileInfo(arguments[1]).fileName();
        // The player's window: as large as a class sees, around the drop point.
        const int place = arguments.indexOf("-place");
        if (place >= 0 && place + 1 < arguments.size()) {
            const QRect shown = FilmPlayerPlace::fromArgument(arguments[place + 1]);
            const QPoint dropped = board->viewport()->mapToGlobal(at);
            // screenAt gives null for a point outside all screens; the primary screen's width is
            // used then.
            const QScreen* screen = QGuiApplication::screenAt(dropped);
            const int screenWidth = (screen ? screen : QGuiApplication::primaryScreen())->geometry().width();
            QVERIFY2(shown.contains(dropped), qPrintable(arguments[place + 1]));
            // Two fifths of the width in whole numbers, multiplied first: 1920 * 2 / 5 = 768, and
            // 1366 * 2 / 5 = 546.
            QVERIFY2(shown.width() == screenWidth * 2 / 5, qPrintable(arguments[place + 1]));
            arguments[place + 1] = "over the drop";
        }
        happened << QStringList{call.kind, QFileInfo(call.program).fileName()}.join(' ') +
                        (arguments.isEmpty() ? QString() : ' ' + arguments.join(' '));
    }
    // mid() skips as many entries as there were before, which holds as long as new ones are added
    // at the end.
    for (const QString& path : resources->mySourcesPaths().mid(personalBefore.size()))
        happened << "reported " + QFileInfo(path).fileName();
    for (int id : window->centre->dispatched)
        happened << QStringLiteral("dispatch %1").arg(id);
    if (KtTimeMsgBox::instance()->isVisible())
        for (QLabel* label : KtTimeMsgBox::instance()->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                happened << "told " + label->text();
    // Hidden before the comparison, because a failing QCOMPARE leaves the function at once and the
    // box would stay open for the next row.
    KtTimeMsgBox::instance()->hide();
    QCOMPARE(happened, effects);
    QVERIFY(!modalDialogOpen);
}

// When the desktop cannot open the file, a modal box tells the user, and modalDialogOpen must be
// true while it is up and false again afterwards.
void TestBoardDrop::otherFileThatCannotBeOpened()
{
    Platform::FakeProgramStarter starter;
    starter.failWith = QStringLiteral("Could not open 'notes.odt': the desktop has no program for it.");
    MainWindowWorld world;
    world.start();
    std::unique_ptr<QMimeData> data(KtResourceDrag::createMimeData(KtResourceDrag::kOtherFormat, {"/x/notes.odt"}));
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // onDropEvent() returns only after the box is answered, so the flag cannot be looked at from
    // here meanwhile. The timer fires in the box's own event loop and remembers whether it ever
    // saw the flag set.
    bool modalWhileAsked = false;
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] { modalWhileAsked = modalWhileAsked || modalDialogOpen; });
    watch.start(5);
    world.window->onDropEvent(&drop);
    QCOMPARE(starter.calls.size(), 1);
    QCOMPARE(starter.calls[0].program, QStringLiteral("/x/notes.odt"));
    // Title and text, compared to the letter, the two spaces after "check" included. The starter's
    // own reason does not appear in it.
    QCOMPARE(boxes.texts, QStringList{"Open File|Failed to open this file. Please check  if this file exists."});
    QVERIFY(modalWhileAsked);
    QVERIFY(!modalDialogOpen);
}

// A picture dragged from a web page has no file of its own. When its copy cannot be written,
// nothing may reach the page and the user has to be told.
void TestBoardDrop::webPictureThatCannotBeSaved()
{
    MainWindowWorld world;
    world.start();
    RecordingModes modes(world.files.getTempPath());
    world.app.modeService = &modes;
    KtTimeMsgBox::instance()->hide();
    // A file where the temporary folder should be: no copy can be written there.
    const QString temp = world.files.getTempPath();
    // The folder has to go first, because a file cannot be created under the name of an existing
    // folder.
    QVERIFY(QDir(temp).removeRecursively());
    writeBytes(temp, "in the way");
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::green);
    auto* data = new QMimeData;
    data->setHtml("<img src=\"x.png\">");
    data->setImageData(picture);
    std::unique_ptr<QMimeData> owned(data);
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    world.window->onDropEvent(&drop);
    QVERIFY(modes.calls.isEmpty());
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    KtTimeMsgBox::instance()->hide();
}

// A dropped video shows nothing on the page: without its player the teacher would see nothing
// happen, so the message says why.
void TestBoardDrop::movieWhosePlayerCannotStartIsTold()
{
    Platform::FakeProgramStarter starter;
    const QString reason = QStringLiteral("Could not start 'VrMediaplayer': no such program in '%1'.")
                               .arg(Platform::programFolder());
    starter.failWith = reason;
    MainWindowWorld world;
    world.start();
    KtTimeMsgBox::instance()->hide();
    const DropFiles files = makeFiles(world.dir.path());
    std::unique_ptr<QMimeData> data(urls({file(files.movie)}));
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    world.window->onDropEvent(&drop);
    // One attempt and no second try; the failure is then told in the passing message box, not in a
    // modal one.
    QCOMPARE(starter.calls.size(), 1);
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    QStringList told;
    for (QLabel* label : KtTimeMsgBox::instance()->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            told << label->text();
    // The starter's reason is passed on unchanged behind the name of the video.
    QCOMPARE(told, QStringList{"The video 'lesson.mp4' cannot be played: " + reason});
    KtTimeMsgBox::instance()->hide();
    QVERIFY(!modalDialogOpen);
}

void TestBoardDrop::largePictureIsFittedIntoThePage()
{
    // Dragged from the resource panel onto the real page, near its right edge.
    MainWindowWorld world;
    world.start();
    // The page's area is read from the shown window, so the window gets its size before anything
    // is measured.
    world.showAt(QRect(0, 0, 1920, 1080));
    const DropFiles files = makeFiles(world.dir.path());
    Board* board = world.window->getBoard();
    Slide* page = board->currentSlide();
    const QRectF area = page->backgroundItem()->sceneBoundingRect();
    // Only 50 from the right edge: a large picture centred here would stick out, so it passes only
    // if it is moved back onto the page.
    const QPointF point(area.right() - 50, area.center().y());
    std::unique_ptr<QMimeData> data(KtResourceDrag::createMimeData(KtResourceDrag::kImageFormat, {files.photo, "jpg"}));
    QDropEvent drop(QPointF(board->mapFromScene(point)), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    world.window->onDropEvent(&drop);

    QCOMPARE(page->elements().size(), 1);
    auto* picture = dynamic_cast<PictureElemnt*>(page->elements().first());
    QVERIFY(picture);
    const QRectF shown = picture->sceneBoundingRect();
    // Its shape kept (4 : 3), as large as the page allows, and all of it on the page.
    QVERIFY2(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown),
             qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    QVERIFY(qAbs(shown.width() / shown.height() - 4.0 / 3) < 0.01);
    // One of the two sides has to fill the page; which one depends on the page's shape, so either
    // is accepted.
    QVERIFY(qAbs(shown.height() - area.height()) < 1 || qAbs(shown.width() - area.width()) < 1);
    // Nearest the drop point it can be: against the page's right edge.
    QVERIFY(qAbs(shown.right() - area.right()) < 1);
    // The page's file has it at that size.
    const QString record = board->toJson(picture, Q_CANVAS_ENUM::ElementType(picture->type()));
    // The width is looked for as a whole number, cut rather than rounded: 600.7 would be sought as
    // "600".
    QVERIFY2(record.contains(QString::number(int(shown.width()))), qPrintable(record));
    QImage pagePicture(area.size().toSize(), QImage::Format_RGB32);
    pagePicture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&pagePicture);
        page->render(&painter, QRectF(pagePicture.rect()), area);
    }
    Platform::saveScreenshot(pagePicture, QStringLiteral("large_picture_fitted.png"));
}

KT_TEST(TestBoardDrop)
#include "TestBoardDrop.moc"
