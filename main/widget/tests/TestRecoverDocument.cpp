// The recovery prompt on left-over working folders: which documents it offers, its layout for any
// number of them, and its three answers.
#include "core/ProgramFlags.h"
#include "document/RecoveryCheck.h"
#include "service/FileService.h"
#include "mainwindow/KtRecoverDocumentWidget.h"

#include "utils/tests/DesignScreen.h"
#include "utils/tests/PrimaryScreenOverride.h"
#include "testsupport/CoreFixtures.h"
#include "KitTestHelpers.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtToolButton.h"
#include "platform/Folders.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KitTest;

namespace {

// The fixtures live in the source tree and are only copied from here, because the sweep and the
// tests delete folders and files in what they are given.
QString fixture(const QString& name)
{
    return KtTests::sourceDir() + QStringLiteral("/tests/data/recovery/") + name;
}

// Copies the fixture folders into the cache and sweeps it as start-up does.
QStringList leftOver(const QString& cache, const QStringList& fixtures, const QString& workingFolder = QString())
{
    // Each copy keeps its fixture's name below the cache, so a test can find it again with that
    // name, as in cache.filePath("withPages").
    for (const QString& name : fixtures)
        FileService::copyDirectory(fixture(name), cache + QLatin1Char('/') + name);
    // The result is the list of folders the sweep kept, which the tests pass to the prompt
    // unchanged.
    return RecoveryCheck::sweepLeftOverFolders(cache, workingFolder);
}

// count folders with one page each, named d0, d1 ...
QStringList documents(const QTemporaryDir& dir, int count)
{
    // The paths come back in creation order, and the grid test relies on it: d4 must be the fifth
    // document. A count of 0 gives an empty list.
    QStringList folders;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("d%1").arg(i);
        QDir(dir.path()).mkpath(name + "/Slides");
        // The list "p;" names one page, matching Slides/p.xml below. No thumbnail is written.
        writeFile(dir, name + "/Board.xml", "<Board><Data><SlideCount>1</SlideCount><Slides>p;</Slides></Data></Board>");
        writeFile(dir, name + "/Slides/p.xml", "<Slide/>");
        folders.append(dir.filePath(name));
    }
    return folders;
}

// Searching below the content widget leaves out the answer buttons, which belong to the prompt but
// are not documents.
QList<KtToolButton*> documentButtons(KtRecoverDocumentWidget& prompt)
{
    return prompt.contentWidget()->findChildren<KtToolButton*>();
}

// Searches the whole prompt and compares exactly, so the text passed in must equal the button's
// caption. The result is null when no button matches.
KtToolButton* buttonWithText(KtRecoverDocumentWidget& prompt, const QString& text)
{
    for (KtToolButton* button : prompt.findChildren<KtToolButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// Each test that needs files works in its own QTemporaryDir, so no test depends on what another
// left on disk. The global rightToLeftFlag is shared, and the layout test puts it back.
class TestRecoverDocument : public QObject
{
    Q_OBJECT

private slots:
    void offersFoldersWithPagesOnly();
    void emptyIdsNamePages_data();
    void emptyIdsNamePages();
    void layoutForAnyCount_data();
    void layoutForAnyCount();
    void answers();
    void paintsVeilAndSheet();
};

// Follows three folders through both filters: the sweep drops one, and of the two it keeps the
// prompt offers only the one that lists pages.
void TestRecoverDocument::offersFoldersWithPagesOnly()
{
    // The sizes and the margin of 795 below hold for a 1920 x 1080 screen, so both the design
    // screen and the primary screen are set before the prompt is built.
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    PrimaryScreenOverride primary(QRect(0, 0, 1920, 1080));
    QTemporaryDir cache;
    const QStringList kept = leftOver(cache.path(), {"withPages", "withoutPages", "markerOnly"});
    // The marker-only folder is deleted by the sweep; the other two reach the prompt.
    QVERIFY(!QFileInfo::exists(cache.filePath("markerOnly")));
    QCOMPARE(kept.size(), 2);

    KtRecoverDocumentWidget prompt(nullptr, kept);
    QCOMPARE(prompt.documentCount(), 1);
    const QList<KtToolButton*> buttons = documentButtons(prompt);
    QCOMPARE(buttons.size(), 1);
    KtToolButton* document = buttons[0];
    // The button carries its folder's path in whatsThis, which is also how the grid test tells the
    // documents apart.
    QCOMPARE(document->whatsThis(), cache.filePath("withPages"));
    QCOMPARE(document->text(),
             QFileInfo(cache.filePath("withPages")).lastModified().toString("dd.MM.yyyy-hh:mm:ss"));
    QCOMPARE(document->size(), QSize(330, 195));
    QCOMPARE(document->iconSize(), QSize(320, 175));
    QCOMPARE(document->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The first page's thumbnail (red) fills the icon.
    const QImage icon = document->icon().pixmap(QSize(320, 175)).toImage();
    // QIcon does not enlarge a pixmap, so an icon made from a smaller picture would fail here.
    QCOMPARE(icon.size(), QSize(320, 175));
    QVERIFY(near(icon.pixelColor(5, 5), QColor(230, 64, 58)));
    QVERIFY(near(icon.pixelColor(315, 170), QColor(230, 64, 58)));
    // One document: the row starts (1920 - 330) / 2 from the left.
    QCOMPARE(prompt.contentWidget()->layout()->contentsMargins(), QMargins(795, 0, 0, 0));

    // A page without its thumbnail shows white.
    QFile::remove(cache.filePath("withPages/Slides/p1.png"));
    // The first prompt was built while the thumbnail still existed, so the fallback needs a second
    // prompt on the same folders.
    KtRecoverDocumentWidget again(nullptr, kept);
    const QImage white = documentButtons(again)[0]->icon().pixmap(QSize(320, 175)).toImage();
    QCOMPARE(white.pixelColor(160, 80), QColor(Qt::white));
}

// Empty entries in the semicolon list yield no id. "a;;b" falls into a, an empty piece and b, of
// which a and b remain in order, while ";" has only empty pieces and gives an empty list.
void TestRecoverDocument::emptyIdsNamePages_data()
{
    QTest::addColumn<QString>("slides");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("a;b; gives a and b") << "a;b;" << QStringList{"a", "b"};
    QTest::newRow("; alone lists no page") << ";" << QStringList{};
    QTest::newRow("empty list") << "" << QStringList{};
    QTest::newRow("a;;b keeps the order") << "a;;b" << QStringList{"a", "b"};
}

// Only Board.xml is written, with neither a Slides folder nor page files, so the ids can come from
// nothing but its list.
void TestRecoverDocument::emptyIdsNamePages()
{
    QFETCH(QString, slides);
    QFETCH(QStringList, ids);
    QTemporaryDir dir;
    writeFile(dir, "Board.xml", QStringLiteral("<Board><Data><Slides>%1</Slides></Data></Board>").arg(slides).toUtf8());
    QCOMPARE(KtRecoverDocumentWidget::pageIds(dir.path()), ids);
    // A folder whose list names no page gets no button.
    KtRecoverDocumentWidget prompt(nullptr, {dir.path()});
    // A document is offered as soon as its list names a page, even though no page file exists
    // here.
    QCOMPARE(prompt.documentCount(), ids.isEmpty() ? 0 : 1);
}

// The margin centres a row of n buttons, each 330 wide with gaps of 20, on 1920. Two take 680,
// leaving 1240 / 2 = 620; a full grid row of three takes 1030, leaving 890 / 2 = 445.
void TestRecoverDocument::layoutForAnyCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("scrollHeight");   // 0: not fixed
    QTest::addColumn<int>("contentHeight");  // 0: not checked

    // The same sum with no button counts minus one gap: (1920 + 20) / 2 = 970. The empty prompt
    // still reports one row.
    QTest::newRow("none readable: title and buttons only") << 0 << false << false << 970 << 1 << 0 << 0;
    QTest::newRow("two in one row") << 2 << false << false << 620 << 1 << 0 << 0;
    QTest::newRow("two, right to left") << 2 << true << false << 620 << 1 << 0 << 0;
    // Each row adds 195 + 20 = 215 to the content, so two rows need 430 and fit into the 487 of
    // the scroll area, while three need 645 and do not.
    QTest::newRow("five: three and two") << 5 << false << true << 445 << 2 << 487 << 430;
    QTest::newRow("seven: three rows scroll") << 7 << false << true << 445 << 3 << 487 << 645;
    QTest::newRow("seven, right to left") << 7 << true << true << 445 << 3 << 487 << 645;
}

void TestRecoverDocument::layoutForAnyCount()
{
    QFETCH(int, count);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, grid);
    QFETCH(int, margin);
    QFETCH(int, rows);
    QFETCH(int, scrollHeight);
    QFETCH(int, contentHeight);
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    PrimaryScreenOverride primary(QRect(0, 0, 1920, 1080));
    // Set before the prompt is built, since the margins are checked straight after construction.
    rightToLeftFlag = rightToLeft;
    // A failing QCOMPARE returns from the test at once, so the flag is reset by a scope guard; a
    // plain assignment at the end would be skipped and later tests would run right to left.
    const auto restore = qScopeGuard([] { rightToLeftFlag = false; });
    QTemporaryDir dir;

    KtRecoverDocumentWidget prompt(nullptr, documents(dir, count));
    QCOMPARE(prompt.documentCount(), count);
    QCOMPARE(prompt.rowCount(), rows);
    QLayout* layout = prompt.contentWidget()->layout();
    QCOMPARE(qobject_cast<QGridLayout*>(layout) != nullptr, grid);
    QCOMPARE(layout->spacing(), 20);
    // The margin moves to the side where the row begins: left normally, right when the flag is
    // set.
    QCOMPARE(layout->contentsMargins(), rightToLeft ? QMargins(0, 0, margin, 0) : QMargins(margin, 0, 0, 0));
    // QWIDGETSIZE_MAX is Qt's default maximum, so it shows that no limit was put on the scroll
    // area.
    if (scrollHeight)
        QCOMPARE(prompt.scrollArea()->maximumHeight(), scrollHeight);
    else
        QVERIFY(prompt.scrollArea()->maximumHeight() == QWIDGETSIZE_MAX);
    // Document i sits at row i / 3 and column i % 3, so d4 is at (1, 1) and d2 at (0, 2). The
    // right-to-left row of the table expects the same cells. The smallest grid case has five
    // documents, so both cells are filled.
    if (auto* gridLayout = qobject_cast<QGridLayout*>(layout)) {
        // Rows of three, left to right, top to bottom.
        QCOMPARE(gridLayout->itemAtPosition(1, 1)->widget()->whatsThis(), dir.filePath("d4"));
        QCOMPARE(gridLayout->itemAtPosition(0, 2)->widget()->whatsThis(), dir.filePath("d2"));
    }
    // The content gets its real height only once the prompt has a size and is shown, so this comes
    // before the height check.
    prompt.resize(1920, 1080);
    prompt.show();
    if (contentHeight)
        QCOMPARE(prompt.contentWidget()->height(), contentHeight);
}

// Runs the three answers in turn on one prompt. The order matters: "Clear All" comes last because
// the steps before it check that the folders still exist.
void TestRecoverDocument::answers()
{
    QTemporaryDir dir;
    // Set up before the file service initialises, so that its cache, working and temporary paths
    // lie below the test's own folder.
    Platform::FoldersOverride folders(dir.path());
    FileService files;
    // Any error the service reports fails the test. QFAIL returns only from the lambda, so the
    // steps after it still run.
    files.setErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
    files.initialize();
    FakeApplication app;
    app.fileService = &files;
    const QStringList kept = leftOver(files.getCachePath(), {"withPages", "withoutPages"}, files.getWorkingPath());
    // writeFile takes a path relative to dir, so the absolute Temp path is converted first. The
    // file gives "Clear All" something to remove.
    writeFile(dir, QDir(dir.path()).relativeFilePath(files.getTempPath() + "/capture.png"), "x");

    KtRecoverDocumentWidget prompt(&app, kept);
    QSignalSpy recover(&prompt, &KtRecoverDocumentWidget::signal_recoverDocument);
    QSignalSpy omit(&prompt, &KtRecoverDocumentWidget::signal_OmitRecoverDocument);

    // Index 0 is the button for withPages, because withoutPages has none.
    documentButtons(prompt)[0]->click();
    QCOMPARE(recover.count(), 1);
    QCOMPARE(recover.at(0).at(0).toString(), files.getCachePath() + "/withPages");

    // "Next Ask me" deletes nothing.
    buttonWithText(prompt, "Next Ask me")->click();
    QCOMPARE(omit.count(), 1);
    for (const QString& folder : kept)
        QVERIFY(QFileInfo::exists(folder));

    // Without a file service "Clear All" does nothing at all.
    {
        KtRecoverDocumentWidget alone(nullptr, kept);
        QSignalSpy aloneOmit(&alone, &KtRecoverDocumentWidget::signal_OmitRecoverDocument);
        buttonWithText(alone, "Clear All")->click();
        QCOMPARE(aloneOmit.count(), 0);
        for (const QString& folder : kept)
            QVERIFY(QFileInfo::exists(folder));
    }

    // "Clear All" deletes every listed folder, the one without a button too, and empties Temp.
    buttonWithText(prompt, "Clear All")->click();
    // Both answers emit the same signal, so this is the second one after "Next Ask me". The prompt
    // without a service had its own spy.
    QCOMPARE(omit.count(), 2);
    for (const QString& folder : kept)
        QVERIFY(!QFileInfo::exists(folder));
    // Checked before isEmpty, which would also hold for a missing folder: Temp is emptied but must
    // itself remain.
    QVERIFY(QFileInfo::exists(files.getTempPath()));
    QVERIFY(QDir(files.getTempPath()).isEmpty());
    QVERIFY(QFileInfo::exists(files.getWorkingPath()));
}

// With no folders given, only the prompt's own painting is tested, at one point near the edge and
// one in the centre.
void TestRecoverDocument::paintsVeilAndSheet()
{
    KtRecoverDocumentWidget prompt(nullptr, {});
    prompt.resize(800, 600);
    const QImage picture = render(&prompt);
    // A translucent white veil at the edge, the grey-framed sheet inside.
    QVERIFY(near(picture.pixelColor(20, 20), QColor(255, 255, 255, 125), 3));
    // Full opacity tells the sheet from the veil, and a red value below 255 shows that it is not
    // plain white.
    QCOMPARE(picture.pixelColor(400, 300).alpha(), 255);
    QVERIFY(picture.pixelColor(400, 300).red() < 255);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
KT_TEST(TestRecoverDocument)
#include "TestRecoverDocument.moc"
