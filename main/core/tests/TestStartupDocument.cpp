// The real start of the board program, main window and services included: whatever becomes of
// the document named at start-up or of a working folder a crashed run left, the program ends up
// with a usable document.
#include "KtTestRegistry.h"
#include "app/SprelApplication.h"
#include "app/StartupFactory.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "document/KtDocumentConstants.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "mainwindow/MainWindow.h"
#include "testsupport/MainWindowFixtures.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"
#include "mainwindow/KtRecoverDocumentWidget.h"
#include "widget/KtSplashScreen.h"

#include "KtGuiWidget/KtToolButton.h"
#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "platform/Folders.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

class QuietSplash : public KtSplashScreen
{
public:
    using KtSplashScreen::KtSplashScreen;
    void showSplash() override {}
    void closeSplash() override {}
};

// The program's own objects, with the window deleted before the services it uses.
class OwningFactory : public StartupFactory
{
public:
    ~OwningFactory() override
    {
        m_window.reset();
        while (!m_services.empty())
            m_services.pop_back();
    }
    std::unique_ptr<KtSplashScreen> createSplashScreen(const QString& mainGif, const QString& secondGif,
                                                       const QPixmap& logo) override
    {
        return std::make_unique<QuietSplash>(mainGif, secondGif, logo);
    }
    MainWindow* createMainWindow(SprelApplication* app) override
    {
        m_window.reset(StartupFactory::createMainWindow(app));
        return m_window.get();
    }
    ModeService* createModeService() override { return own(StartupFactory::createModeService()); }
    SlideService* createSlideService() override { return own(StartupFactory::createSlideService()); }
    UndoService* createUndoService() override { return own(StartupFactory::createUndoService()); }
    FileService* createFileService() override
    {
        auto* files = own(StartupFactory::createFileService());
        files->setErrorPresenter([](const QString&, const QString& text) { qWarning().noquote() << text; });
        return files;
    }
    KtDesktopMode_Two* createDesktopMode(IApplication* app) override { return own(StartupFactory::createDesktopMode(app)); }

private:
    template <typename T>
    T* own(T* object)
    {
        m_services.emplace_back(object);
        return object;
    }

    std::unique_ptr<MainWindow> m_window;
    std::vector<std::unique_ptr<QObject>> m_services;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A zip package holding name with bytes.
void writePackage(const QString& path, const QString& name, const QByteArray& bytes)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    QuaZipFile entry(&zip);
    QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
    entry.write(bytes);
    entry.close();
    zip.close();
}

// Board.xml nested depth levels deep, as a damaged or hostile file may be.
QByteArray deepBoard(int depth)
{
    return "<Board><Data><Slides>p1;</Slides>" + QByteArray("<x>").repeated(depth) + QByteArray("</x>").repeated(depth)
        + "</Data></Board>";
}

} // namespace

class TestStartupDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void documentNotOpenedStartsANewOne_data();
    void documentNotOpenedStartsANewOne();
    void unreadableLeftOverDoesNotStopTheStart();

private:
    // The start ended with a document of one page on the board, its working folder and its
    // Board.xml listing the page, and a second page can be added.
    static void verifyUsableNewDocument(SprelApplication& app);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Platform::FoldersOverride> m_folders;
};

void TestStartupDocument::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->path());
}

void TestStartupDocument::cleanup()
{
    m_folders.reset();
    m_dir.reset();
}

void TestStartupDocument::verifyUsableNewDocument(SprelApplication& app)
{
    auto* window = qobject_cast<MainWindow*>(app.getMainWindow());
    QVERIFY(window);
    QVERIFY(!window->recoverDocumentWidget());
    KtPageNavigationWidget* pages = window->getPageNavigationWidget();
    QCOMPARE(pages->pageCount(), 1);
    QVERIFY(window->getBoard()->currentSlide());
    QCOMPARE(window->getBoard()->currentSlide()->getID(), pages->getPageId(0));
    FileService* files = app.getFileService();
    QVERIFY(QFileInfo(files->getWorkingPath()).isDir());
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    QCOMPARE(pages->pageCount(), 2);
    files->flush();
    QFile board(files->getBoardFilePath());
    QVERIFY(board.open(QIODevice::ReadOnly));
    const QByteArray text = board.readAll();
    QVERIFY2(text.contains(pages->getPageId(0).toUtf8()) && text.contains(pages->getPageId(1).toUtf8()), text.constData());
}

void TestStartupDocument::documentNotOpenedStartsANewOne_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a missing file") << "missing";
    QTest::newRow("a file that is not a package") << "text";
    QTest::newRow("a package that cannot be opened") << "damaged";
}

void TestStartupDocument::documentNotOpenedStartsANewOne()
{
    QFETCH(QString, kind);
    const QString lesson = m_dir->filePath("Lesson.KTF");
    if (kind == "text")
        writeFile(lesson, "not a package at all");
    else if (kind == "damaged")
        writePackage(lesson, "Board.xml", deepBoard(30000));
    OwningFactory factory;
    // The teacher is told why the lesson did not open, then works on in a new document.
    MessageBoxAnswers told({QMessageBox::Ok});
    std::unique_ptr<SprelApplication> app(SprelApplication::create(true, lesson, nullptr, factory));
    QCOMPARE(told.texts.size(), 1);
    QVERIFY2(told.texts.first().contains("Lesson.KTF"), qPrintable(told.texts.first()));
    verifyUsableNewDocument(*app);
}

void TestStartupDocument::unreadableLeftOverDoesNotStopTheStart()
{
    // A run that crashed left its working folder with pages and a Board.xml nested too deep to
    // read; reading it crashed every later start before the recovery prompt could offer
    // "Clear All".
    const QString cache = Platform::dataLocation() + QLatin1Char('/') + QLatin1String(KtDocument::kCacheFolder);
    const QString leftOver = cache + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    writeFile(leftOver + "/Board.xml", deepBoard(30000));
    writeFile(leftOver + "/Slides/p1", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide/>");

    OwningFactory factory;
    std::unique_ptr<SprelApplication> app(SprelApplication::create(true, QString(), nullptr, factory));
    auto* window = qobject_cast<MainWindow*>(app->getMainWindow());
    QVERIFY(window);
    // The prompt is up; the folder counts as holding no pages, so it shows no document.
    QPointer<KtRecoverDocumentWidget> prompt = window->recoverDocumentWidget();
    QVERIFY(prompt);
    QCOMPARE(prompt->documentCount(), 0);
    KtToolButton* clearAll = nullptr;
    for (KtToolButton* button : prompt->findChildren<KtToolButton*>())
        if (button->text() == QLatin1String("Clear All"))
            clearAll = button;
    QVERIFY(clearAll);
    clearAll->click();
    QTRY_VERIFY(!prompt);
    QVERIFY(!QFileInfo::exists(leftOver));
    verifyUsableNewDocument(*app);
}

KT_TEST(TestStartupDocument)
#include "TestStartupDocument.moc"
