// The camera program's results as the main window handles them (a captured picture inserted and
// selected, a recorded video filed in the personal resources), the board's pictures saved into
// the temporary folder, and the requests of the board, its elements and the element frames:
// picture as background, page colour, missing Flash, the web page's language, a white page during
// an import and the classroom-response placeholder replaced by a picture or a video.
#include "testsupport/MainWindowFixtures.h"

#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "mainwindow/localservers/CameraLocalServers.h"
#include "mainwindow/localservers/CameraServerConstants.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/KrivoIntermediateElement.h"
#include "canvas/KrivoPictureElement.h"
#include "canvas/KrivoVideoElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"
#include "canvas/WebWidgetElement.h"

#include "platform/UserLocalServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Local sockets with a bare name live in the temporary folder: for its lifetime this process gets
// one of its own, so that the window's servers take the camera program's names without meeting
// those of other test programs running at the same time.
class OwnSocketFolder
{
public:
    // The folder member is built before this body runs, so it is created under the old TMPDIR. The
    // flag is kept beside the value because qgetenv returns an empty array both for an unset
    // variable and for one set to nothing.
    OwnSocketFolder()
        : m_hadFolder(qEnvironmentVariableIsSet("TMPDIR"))
        , m_savedFolder(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", m_folder.path().toLocal8Bit());
    }
    // The variable is put back before the members are destroyed, so TMPDIR stops naming the folder
    // before QTemporaryDir removes it.
    ~OwnSocketFolder()
    {
        if (m_hadFolder)
            qputenv("TMPDIR", m_savedFolder);
        else
            qunsetenv("TMPDIR");
    }
    OwnSocketFolder(const OwnSocketFolder&) = delete;
    OwnSocketFolder& operator=(const OwnSocketFolder&) = delete;

private:
    QTemporaryDir m_folder;
    bool m_hadFolder;
    QByteArray m_savedFolder;
};

// The started window with the files a camera or a page would hand over.
struct EventsWorld
{
    // The window is started first because the board and the page are read from it. `page` stays
    // the slide that was current at that moment; it does not follow a later page change.
    explicit EventsWorld(const QByteArray& advanceIni = {})
        : world(QRect(0, 0, 1920, 1080), advanceIni)
    {
        world.start();
        window = world.window.get();
        board = window->getBoard();
        page = board->currentSlide();
    }

    // A picture file of that size in the test's folder, by its canonical path.
    QString picture(const QString& name, const QSize& size = QSize(40, 30)) const
    {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled before saving. The file format
        // follows from the suffix of the name.
        image.fill(Qt::red);
        const QString path = folder() + '/' + name;
        image.save(path);
        return path;
    }
    // The QFile closes when it leaves scope, so the bytes are on disk by the time the caller uses
    // the path. The path is returned even if the file could not be opened.
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = folder() + '/' + name;
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return path;
    }
    // Tests compare paths as plain strings, so links in the temporary folder's path are resolved
    // here, once for all files made by this struct.
    QString folder() const { return QDir(world.dir.path()).canonicalPath(); }

    // The elements of the page that were not there before.
    QList<IElement*> newElements(const QList<IElement*>& before) const
    {
        // Works on a copy of the page's list and takes out one entry per earlier element. Elements
        // that have left the page since are simply not found, and the old pointers are compared
        // but not dereferenced.
        QList<IElement*> added = page->elements();
        for (IElement* element : before)
            added.removeOne(element);
        return added;
    }

    // Builds an element from the forwarded arguments and places it before the page gets it. The
    // returned pointer is for the test to look at; nothing here deletes it.
    template <class Element, class... Args>
    Element* put(const QPointF& pos, Args&&... args)
    {
        auto* element = new Element(std::forward<Args>(args)...);
        element->setPos(pos);
        page->add(element, false);
        return element;
    }

    // Holds the window that the three pointers below lead into, so they are valid only as long as
    // this struct lives.
    MainWindowWorld world;
    MainWindow* window = nullptr;
    Board* board = nullptr;
    Slide* page = nullptr;
};

// One client that writes the bytes and hangs up, as the camera program does.
bool sendToServer(const char* server, const QByteArray& bytes)
{
    // Where the camera program finds the board's servers: the user's runtime folder.
    const Result<QString> path = Platform::userSocketPath(QLatin1String(server));
    if (!path)
        return false;
    QLocalSocket client;
    client.connectToServer(path.value());
    if (!client.waitForConnected(KtTests::kWaitMs))
        return false;
    client.write(bytes);
    // The client is destroyed when this function returns, so the bytes are pushed out before
    // hanging up. True means only that they were sent, not that the window has handled them;
    // callers wait for the effect with QTRY_COMPARE.
    client.flush();
    client.disconnectFromServer();
    return true;
}

// Gives null for an empty list, for more than one element and for a single element of another
// type, so one null check covers all three. The size test also keeps first() from being called on
// an empty list.
PictureElemnt* onlyPicture(const QList<IElement*>& elements)
{
    return elements.size() == 1 ? dynamic_cast<PictureElemnt*>(elements.first()) : nullptr;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. Each test builds its own window, so no page or settings are carried
// over.
class TestCameraAndBoardEvents : public QObject
{
    Q_OBJECT

private slots:
    void capturedPictureIsInsertedAndSelected();
    void recordedVideosGoToThePersonalResources();
    void boardPictureIsSavedAndInserted_data();
    void boardPictureIsSavedAndInserted();
    void pixelFillPictureReplacesThePicture();
    void pictureBecomesThePageBackground();
    void pageColourWithUndo();
    void missingFlashIsReported();
    void webPageIsToldTheLanguage_data();
    void webPageIsToldTheLanguage();
    void whitePageDuringAnImport();
    void placeholderIsReplaced_data();
    void placeholderIsReplaced();
};

void TestCameraAndBoardEvents::capturedPictureIsInsertedAndSelected()
{
    // Must stand before the world: the servers take their names when the window starts, and being
    // declared first it is also destroyed last, after the window has gone.
    OwnSocketFolder sockets;
    EventsWorld events;
    // Checked first, so that a server name that could not be taken shows up here and not as a
    // picture that fails to arrive.
    QVERIFY(events.window->cameraServers()->isCameraServerListening());
    const QString shot = events.picture("shot.png");
    const QList<IElement*> before = events.page->elements();

    // The message is a keyword, a semicolon and the path. Latin-1 has no room for other
    // characters, so the test folder's path must fit into it.
    QVERIFY(sendToServer(kCameraServerName, "capture;" + shot.toLatin1()));

    // The message arrives through the socket some time after sending, so this keeps the event loop
    // running until the element appears.
    QTRY_COMPARE(events.newElements(before).size(), 1);
    PictureElemnt* picture = onlyPicture(events.newElements(before));
    QVERIFY(picture);
    QCOMPARE(picture->imageSource(), shot);
    QVERIFY(picture->isSelected());
}

void TestCameraAndBoardEvents::recordedVideosGoToThePersonalResources()
{
    OwnSocketFolder sockets;
    EventsWorld events;
    QVERIFY(events.window->cameraServers()->isRecordServerListening());
    const QString fromCamera = events.file("lesson.mp4", "a recording");
    const QString fromRecorder = events.file("screen.mp4", "another recording");
    const QList<IElement*> before = events.page->elements();
    KtPageResourceWidget* resources = events.window->getPageResourceWidget();

    // The camera server needs the "record;" keyword because it also takes captures; the record
    // server further down gets the bare path.
    QVERIFY(sendToServer(kCameraServerName, "record;" + fromCamera.toLatin1()));
    // The first recording is awaited before the second is sent. The two go through different
    // servers, and the final comparison depends on their order.
    QTRY_COMPARE(resources->mySourcesPaths(), QStringList{fromCamera});
    QVERIFY(sendToServer(kRecordServerName, fromRecorder.toLatin1()));
    QTRY_COMPARE(resources->mySourcesPaths(), (QStringList{fromCamera, fromRecorder}));
    // A recording is filed, not put on the page.
    QVERIFY(events.newElements(before).isEmpty());
}

void TestCameraAndBoardEvents::boardPictureIsSavedAndInserted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inserted");
    QTest::newRow("a picture name") << "fill.png" << true;
    // Joined to the temporary folder this name would lead to its parent, so neither a file there
    // nor an element may result.
    QTest::newRow("a path out of the folder") << "../fill.png" << false;
    QTest::newRow("no name") << "" << false;
}

void TestCameraAndBoardEvents::boardPictureIsSavedAndInserted()
{
    QFETCH(QString, name);
    QFETCH(bool, inserted);
    EventsWorld events;
    const QString temp = events.world.files.getTempPath();
    const QList<IElement*> before = events.page->elements();
    QPixmap pixmap(24, 16);
    pixmap.fill(Qt::green);

    // Nothing waits after this emit: the file and the element have to be there when it returns.
    emit events.board->signal_SavePixmapAddInsertScene(pixmap, name);

    const QString path = temp + '/' + name;
    PictureElemnt* picture = onlyPicture(events.newElements(before));
    QCOMPARE(picture != nullptr, inserted);
    QCOMPARE(QFileInfo(path).isFile(), inserted);
    // In the refused rows the picture is null, so the checks that dereference it are left out.
    if (!inserted)
        return;
    QCOMPARE(picture->imageSource(), path);
    // Unlike a captured picture, this one is inserted without being selected.
    QVERIFY(!picture->isSelected());
    QCOMPARE(QImage(path).size(), QSize(24, 16));
}

void TestCameraAndBoardEvents::pixelFillPictureReplacesThePicture()
{
    EventsWorld events;
    const QString temp = events.world.files.getTempPath();
    const QString original = events.picture("original.png");
    auto* picture = events.put<PictureElemnt>(QPointF(10, 10), original);
    QPixmap filled(32, 32);
    filled.fill(Qt::blue);

    emit events.board->signal_SavePixelFillPixamp(filled, picture);
    const QFileInfo saved(picture->imageSource());
    QCOMPARE(saved.absolutePath(), QFileInfo(temp).absoluteFilePath());
    QCOMPARE(saved.suffix(), QStringLiteral("png"));
    // The signal carries no file name, so the name is made up by the handler and only its length
    // can be checked. completeBaseName is everything before the last dot.
    QCOMPARE(saved.completeBaseName().size(), 36);
    // The original file is 40 by 30, so a size of 32 by 32 shows that the element now points to
    // the filled picture.
    QCOMPARE(QImage(saved.filePath()).size(), QSize(32, 32));

    // Without a picture element only the file is written.
    const int files = QDir(temp).entryList(QDir::Files).size();
    // The count grows by one only if this save gets a new name; reusing the earlier one would
    // overwrite that file and leave the count unchanged.
    emit events.board->signal_SavePixelFillPixamp(filled, nullptr);
    QCOMPARE(QDir(temp).entryList(QDir::Files).size(), files + 1);

    // A picture that could not be saved leaves the element's picture as it was.
    const QString shown = picture->imageSource();
    // A null pixmap cannot be written to a file, which brings about the failed save.
    emit events.board->signal_SavePixelFillPixamp(QPixmap(), picture);
    QCOMPARE(picture->imageSource(), shown);
}

void TestCameraAndBoardEvents::pictureBecomesThePageBackground()
{
    EventsWorld events;
    // The background request is a signal of the customised frame, so the board must be using that
    // frame for the test to emit it.
    auto* frame = dynamic_cast<CustomizedElementFrame*>(events.board->elementFrame());
    QVERIFY(frame);
    const QString path = events.picture("background.png", QSize(64, 48));
    auto* text = events.put<TextElement>(QPointF(5, 5));
    auto* picture = events.put<PictureElemnt>(QPointF(10, 10), path);

    // Only a picture can be the background.
    emit frame->sgSetBackgroundImage(text);
    QVERIFY(events.page->elements().contains(text));
    QVERIFY(events.page->backgroundImagePath().isEmpty());
    emit frame->sgSetBackgroundImage(nullptr);
    QVERIFY(events.page->backgroundImagePath().isEmpty());

    // Comes after the refused requests, whose checks rely on the background path still being
    // empty. On success the picture leaves the page as an element, and the property widget has to
    // show the same path as the page.
    emit frame->sgSetBackgroundImage(picture);
    QVERIFY(!events.page->elements().contains(picture));
    QCOMPARE(events.page->backgroundImagePath(), path);
    QCOMPARE(events.page->backgroundImageAlpha(), 255);
    QCOMPARE(events.window->getPagePropertyWidget()->m_strBackgroundImagePath, path);
}

void TestCameraAndBoardEvents::pageColourWithUndo()
{
    EventsWorld events;
    const QColor before = events.page->backgroundColor();

    emit events.board->signal_NeedChangeBoardBackgroundColor(QColor(Qt::yellow));
    QCOMPARE(events.page->backgroundColor(), QColor(Qt::yellow));
    // A single step has to bring the old colour back, so the change must be recorded as one undo
    // entry.
    events.board->undoManager()->undo(1);
    QCOMPARE(events.page->backgroundColor(), before);
}

void TestCameraAndBoardEvents::missingFlashIsReported()
{
    EventsWorld events;
    events.board->insertFlash(events.file("movie.swf", "FWS"), false);

    KtTimeMsgBox* bubble = KtTimeMsgBox::instance();
    QVERIFY(bubble->isVisible());
    QStringList texts;
    // The bubble's labels are not told apart here; the message may stand in any of them.
    for (QLabel* label : bubble->findChildren<QLabel*>())
        texts.append(label->text());
    QVERIFY(texts.contains(QStringLiteral("Please setup flash plug-in")));
    // The bubble is one shared instance that outlives this test's window, so it is hidden again
    // for the tests that follow.
    bubble->hide();
}

void TestCameraAndBoardEvents::webPageIsToldTheLanguage_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("told");
    QTest::newRow("no setting: English") << QVariant() << "1033";
    QTest::newRow("Chinese") << QVariant("2052") << "2052";
    // Pasted unchecked into a call, this would read setLanguage(0);got='injected';(0) and set
    // `got` to "injected". The expected "none" shows that setLanguage was not called at all.
    QTest::newRow("script in the setting is not run") << QVariant("0);got='injected';(0") << "none";
    QTest::newRow("a language name is no id") << QVariant("en-US") << "none";
    QTest::newRow("empty") << QVariant("") << "none";
}

void TestCameraAndBoardEvents::webPageIsToldTheLanguage()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, told);
    MainWindowWorld world;
    // The setting has to be written between building the world and starting it, which is why
    // EventsWorld, starting in its constructor, is not used. An invalid QVariant leaves the key
    // unwritten.
    if (setting.isValid())
        world.advance->setValue(QStringLiteral("HWRRecognize/HWLanguage"), setting);
    world.start();
    Board* board = world.window->getBoard();
    const QString pagePath = QDir(world.dir.path()).filePath(QStringLiteral("page.html"));
    QFile html(pagePath);
    QVERIFY(html.open(QIODevice::WriteOnly));
    // `got` begins as "none" and changes only when setLanguage is called. String() makes the
    // number 2052 and the text "2052" compare alike.
    html.write("<html><head><script>var got = 'none';"
               "function setLanguage(id) { got = String(id); }</script></head><body></body></html>");
    html.close();
    WebWidgetInfo info;
    info.pagePath = pagePath;
    // Created before the widget is inserted, so that a load that finishes quickly is still
    // counted.
    QSignalSpy loaded(board, &Board::signal_WebWidgetElementLoadCompleted);

    WebWidgetElement* element = board->insertWebWidget(info, QPointF(0, 0));
    QVERIFY(element);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    QCOMPARE(element->evaluateJavascript(QStringLiteral("got")).toString(), told);
}

void TestCameraAndBoardEvents::whitePageDuringAnImport()
{
    EventsWorld events;
    KtPageNavigationWidget* navigator = events.window->getPageNavigationWidget();
    const int pages = navigator->pageCount();
    const int current = navigator->currentPageIndex();

    events.window->onNewWhiteSlideOnImport();

    // The new page has to become the current one, directly after the old: from index 0 of one page
    // to index 1 of two.
    QCOMPARE(navigator->pageCount(), pages + 1);
    QCOMPARE(navigator->currentPageIndex(), current + 1);
}

void TestCameraAndBoardEvents::placeholderIsReplaced_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("textEditedFirst");
    QTest::newRow("picture") << int(Q_CANVAS_ENUM::KrivoFile_Picture) << "picture" << false;
    QTest::newRow("video") << int(Q_CANVAS_ENUM::KrivoFile_Video) << "video" << false;
    QTest::newRow("another kind: kept") << 0 << "" << false;
    // The page's frame framed the text before: the placeholder goes, the text stays.
    QTest::newRow("picture after a text was edited") << int(Q_CANVAS_ENUM::KrivoFile_Picture) << "picture" << true;
}

void TestCameraAndBoardEvents::placeholderIsReplaced()
{
    QFETCH(int, fileType);
    QFETCH(QString, replacement);
    QFETCH(bool, textEditedFirst);
    EventsWorld events;
    QVERIFY(dynamic_cast<CustomizedSceneElementFrame*>(events.page->sceneElementFrame()));
    auto* bystander = events.put<PictureElemnt>(QPointF(300, 300), events.picture("other.png"));
    // Its position and the 120 by 90 size of its picture are what the replacement is measured
    // against below.
    auto* placeholder = events.put<KrivoIntermediateElement>(QPointF(50, 60), fileType,
                                                             events.picture("ask.png", QSize(120, 90)));
    // The test puts the placeholder on the page itself, so it also makes the connection that
    // carries the chosen file to the window.
    QObject::connect(placeholder, &KrivoIntermediateElement::fileSelected, events.window,
                     &MainWindow::onKrivoItermediateFileSelected);
    TextElement* text = nullptr;
    if (textEditedFirst) {
        text = events.put<TextElement>(QPointF(500, 400));
        text->setPlainText(QStringLiteral("edited"));
        // The text is selected before editing begins, so that the page's frame is working on it
        // and not on another element.
        events.board->setSelected(text, true);
        events.page->sceneElementFrame()->textItemBeginEdit();
        events.page->sceneElementFrame()->textItemEndEdit();
    }
    // Another element is selected when the file comes back.
    events.board->setSelected(bystander, true);
    // Taken while the placeholder is still on the page, so only the replacement can count as new.
    const QList<IElement*> before = events.page->elements();
    const QString chosen = replacement == "video" ? events.file("answer.mp4", "a video") : events.picture("answer.png");

    emit placeholder->fileSelected(chosen);
    // A video is probed on a worker thread first; the board goes on meanwhile.
    if (replacement == "video")
        QTRY_VERIFY_WITH_TIMEOUT(!events.page->elements().contains(placeholder), 40000);

    QVERIFY(events.page->elements().contains(bystander));
    if (text)
        QVERIFY(events.page->elements().contains(text));
    const QList<IElement*> added = events.newElements(before);
    if (replacement.isEmpty()) {
        QVERIFY(added.isEmpty());
        QVERIFY(events.page->elements().contains(placeholder));
        return;
    }
    QVERIFY(!events.page->elements().contains(placeholder));
    QCOMPARE(added.size(), 1);
    QGraphicsItem* item = added.first()->graphicsItem();
    QCOMPARE(item->pos(), QPointF(50, 60));
    QVERIFY(item->isSelected());
    QVERIFY(item->isVisible());
    QVERIFY(!bystander->isSelected());
    if (replacement == "picture") {
        auto* picture = dynamic_cast<KrivoPictureElement*>(added.first());
        QVERIFY(picture);
        QCOMPARE(picture->imageSource(), chosen);
        // The new file is 40 by 30, yet it must be shown at the placeholder's 120 by 90.
        QCOMPARE(picture->displaySize(), QSizeF(120, 90));
    } else {
        QVERIFY(dynamic_cast<KrivoVideoElement*>(added.first()));
    }
    // Taking the placeholder off is the undo step.
    events.board->undoManager()->undo(1);
    // Pointers are compared, so undo has to bring back the same object and not a copy; the
    // placeholder must therefore outlive its removal from the page.
    QVERIFY(events.page->elements().contains(placeholder));
}

KT_TEST(TestCameraAndBoardEvents)
#include "TestCameraAndBoardEvents.moc"
