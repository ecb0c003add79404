// One file of the Subject tab: the progress bar's range, where and how a downloaded file is put
// on the page, played or opened (and which files are never opened), and the download itself
// against a resource server of the test's own: progress, a second double click meanwhile, a file
// kept only when it came whole, and what a failed download leaves (nothing) and says.

#include "ktpageresourcewidget/tests/SubjectWorld.h"

#include "KtTestRegistry.h"
#include "ktjsonanalysis/KtLibraryProtocol.h"
#include "ktpageresourcewidget/KtNetworkDownload.h"
#include "ktpageresourcewidget/KtSubjectSourcesItem.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <climits>

namespace Library = KtLibraryProtocol;

// Creates single items without the tab around them and compares everything they cause as a list of
// short texts, built by outcome() from fakes for the board, the program starter and the message
// boxes. An item whose file is in the cache opens it directly; otherwise it downloads first and
// then takes the same path. Table-driven tests supply the formats and the failing answers. The
// declaration below lets a server answer be a column of such a table and has to come before its
// use there.
Q_DECLARE_METATYPE(LibraryServer::Answer)

namespace {

// The order is id, name, format, size and thumbnail address. The id is always "r", so a cached
// file is named "r." plus the format, with its case kept.
QStringList fileRow(const QString& format, const QString& size = QStringLiteral("1.5MB"))
{
    return {QStringLiteral("r"), QStringLiteral("Lesson file"), format, size, QStringLiteral("/t/r.png")};
}

// What the item did: the board's insertions, the programs started or files opened (by file name),
// the boxes shown.
QStringList outcome(const SubjectWorld& w)
{
    // Entries are grouped by kind, not by time: board insertions, then programs, then boxes. A box
    // shown before an insertion still comes after it in the result.
    QStringList done = w.modes.calls;
    for (const Platform::FakeProgramStarter::Call& call : w.starter.calls) {
        QStringList arguments;
        // Full paths depend on the test's own folders, so an argument with a slash is cut to its
        // file name.
        for (const QString& argument : call.arguments)
            arguments << (argument.contains('/') ? QFileInfo(argument).fileName() : argument);
        done << (QStringList{call.kind, QFileInfo(call.program).fileName()} + arguments).join(' ');
    }
    for (const QString& text : w.boxes.texts)
        done << "box " + text;
    return done;
}

struct ItemWorld : SubjectWorld
{
    // Some tests place a file in the cache before any download, so the folder must already exist.
    ItemWorld() { QDir().mkpath(Library::downloadFolder()); }
    // Includes hidden files, so that a partial download left under a hidden name would be noticed.
    QStringList cacheFiles() const { return QDir(Library::downloadFolder()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

class TestSubjectSourcesItem : public QObject
{
    Q_OBJECT

private slots:
    void progressMaximum_data();
    void progressMaximum();
    void look();
    void opening_data();
    void opening();
    void downloadThenOpen();
    void failedDownloads_data();
    void failedDownloads();
    void downloadedLauncherIsNotOpened();
};

void TestSubjectSourcesItem::progressMaximum_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("maximum");
    // The last two characters are dropped as the unit, and the bar counts in hundreds of bytes:
    // 2.5 × 1048576 / 100 = 26214.4, cut to 26214.
    QTest::newRow("2.5MB") << "2.5MB" << 26214;
    QTest::newRow("0.35MB") << "0.35MB" << 3670;
    // The unit itself is never read: 12 × 1048576 / 100 = 125829.12, as if the text were "12MB".
    QTest::newRow("12KB is read as megabytes") << "12KB" << 125829;
    QTest::newRow("no number") << "largeMB" << 0;
    QTest::newRow("shorter than its unit") << "5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("negative") << "-3MB" << 0;
    // The bar takes an int, so a larger result is held at the highest int value.
    QTest::newRow("beyond the bar") << "1e30MB" << INT_MAX;
}

void TestSubjectSourcesItem::progressMaximum()
{
    QFETCH(QString, size);
    QFETCH(int, maximum);
    QCOMPARE(KtSubjectSourcesItem::progressMaximum(size), maximum);
}

void TestSubjectSourcesItem::look()
{
    ItemWorld w;
    KtSubjectSourcesItem item(&w.app, QPixmap(), {"r", "A very long name of a lesson file", "pptx", "2.5MB", ""});
    QCOMPARE(item.size(), QSize(97, 117));
    // The item is never shown, so isVisible() would be false in any case; isHidden() tells that
    // the bar itself was hidden.
    QVERIFY(item.progressBar()->isHidden());
    QCOMPARE(item.progressBar()->size(), QSize(87, 4));
    QCOMPARE(item.progressBar()->value(), 50);
    const QList<QLabel*> labels = item.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels[0]->text(), QString("2.5MB"));
    QVERIFY(labels[1]->text().endsWith(QChar(0x2026)));
    // The name is shortened to fit 94 pixels and ends in a single ellipsis character.
    QVERIFY(labels[1]->fontMetrics().horizontalAdvance(labels[1]->text()) <= 94);
}

void TestSubjectSourcesItem::opening_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QPoint>("drop");
    QTest::addColumn<QStringList>("done");
    const QPoint none(0, 0);
    const QPoint at(500, 400);
    // The picture is 400 by 300, so centring it on 500,400 puts its corner at 500 - 200 = 300 and
    // 400 - 150 = 250. A double click passes 0,0, which is used as it is.
    QTest::newRow("picture dropped: centred") << "png" << at << QStringList{"image r.png 300,250"};
    QTest::newRow("picture double-clicked") << "JPG" << none << QStringList{"image r.JPG 0,0"};
    // Case matters here: "GIF" is inserted as an animation, "Gif" as a still picture. "SWF" and
    // "Swf" below differ in the same way.
    QTest::newRow("GIF animated") << "GIF" << at << QStringList{"gif r.GIF 300,250"};
    QTest::newRow("Gif still") << "Gif" << none << QStringList{"image r.Gif 0,0"};
    // A dropped sound is shifted by fixed amounts: 500 - 75 = 425 and 400 - 72 = 328.
    QTest::newRow("sound dropped") << "mp3" << at << QStringList{"audio r.mp3 425,328"};
    QTest::newRow("sound double-clicked") << "WAV" << none << QStringList{"audio r.WAV 0,0"};
    QTest::newRow("MP4 plays") << "MP4" << at << QStringList{"start VrMediaplayer -mediapath r.MP4 -autostart"};
    QTest::newRow("SWF on the board") << "SWF" << none << QStringList{"flash r.SWF"};
    QTest::newRow("Swf opened") << "Swf" << none << QStringList{"open r.Swf"};
    QTest::newRow("document opened") << "pptx" << at << QStringList{"open r.pptx"};
    // The refusal is a box and nothing else: no program start appears in the expected list.
    QTest::newRow("launcher refused") << "desktop" << none
                                      << QStringList{"box Open File|This kind of file cannot be opened."};
    QTest::newRow("script refused") << "SH" << none << QStringList{"box Open File|This kind of file cannot be opened."};
}

void TestSubjectSourcesItem::opening()
{
    QFETCH(QString, format);
    QFETCH(QPoint, drop);
    QFETCH(QStringList, done);
    ItemWorld w;
    KtSubjectSourcesItem item(&w.app, QPixmap(), fileRow(format));
    // Downloaded before: opened at once, nothing asked of the server.
    QFile cached(item.cachedPath());
    QVERIFY(cached.open(QIODevice::WriteOnly));
    // Every format gets the same picture bytes, so the outcome depends on the format in the row
    // and not on the content.
    cached.write(LibraryServer::noisyPicture(400, 300));
    cached.close();
    item.startDownload(drop.x(), drop.y());
    QTRY_COMPARE(outcome(w), done);
    QVERIFY(!item.isDownloading());
    QVERIFY(item.progressBar()->isHidden());
    // No answer was registered; an empty request list shows that the cached file was enough.
    QVERIFY(w.server.requests().isEmpty());
    QVERIFY(cached.exists());
}

void TestSubjectSourcesItem::downloadThenOpen()
{
    ItemWorld w;
    const QByteArray body = LibraryServer::noisyPicture(400, 300);
    LibraryServer::Answer slow;
    slow.body = body;
    slow.mode = LibraryServer::Answer::Hold;
    w.server.answer(LibraryServer::downloadTarget("r"), slow);
    KtSubjectSourcesItem item(&w.app, QPixmap(), fileRow("png", "0.35MB"));
    // This first position is the one that counts. The corner expected later is 300,250; the call
    // with 900,900 would have given 700,750.
    item.startDownload(500, 400);
    QVERIFY(item.isDownloading());
    QVERIFY(!item.progressBar()->isHidden());
    QCOMPARE(item.progressBar()->maximum(), 3670);
    // The transfer reports its progress every so often while data comes in.
    QTRY_VERIFY((w.server.sendMore("", 2000), item.progressBar()->value() > 0));
    QVERIFY(item.progressBar()->value() < item.progressBar()->maximum());
    // A second double click, or a drop elsewhere, during the download changes nothing.
    item.startDownload(0, 0);
    item.startDownload(900, 900);
    w.server.release();
    QTRY_COMPARE(outcome(w), QStringList{"image r.png 300,250"});
    QVERIFY(item.progressBar()->isHidden());
    QVERIFY(!item.isDownloading());
    QCOMPARE(w.server.countOf(LibraryServer::downloadTarget("r")), 1);
    QFile cached(item.cachedPath());
    QVERIFY(cached.open(QIODevice::ReadOnly));
    // The cached file equals the body byte for byte, and the folder listing shows no partial file
    // beside it.
    QCOMPARE(cached.readAll(), body);
    QCOMPARE(w.cacheFiles(), QStringList{"r.png"});
    // Downloaded now: the next double click opens it without asking the server.
    item.startDownload(0, 0);
    // Compared without waiting, because a cached file is opened within the call itself.
    QCOMPARE(outcome(w), (QStringList{"image r.png 300,250", "image r.png 0,0"}));
    QCOMPARE(w.server.requests().size(), 1);
}

void TestSubjectSourcesItem::failedDownloads_data()
{
    QTest::addColumn<LibraryServer::Answer>("answer");
    LibraryServer::Answer missing;
    missing.status = 404;
    missing.body = "<html>no such file</html>";
    QTest::newRow("404") << missing;
    LibraryServer::Answer moved;
    moved.status = 302;
    moved.body = "elsewhere";
    QTest::newRow("a redirect is not followed") << moved;
    LibraryServer::Answer cut;
    cut.body = LibraryServer::noisyPicture(400, 300);
    // The connection is closed after 500 bytes of the body, or, with -1 below, before any answer
    // is sent.
    cut.mode = LibraryServer::Answer::Drop;
    cut.partBytes = 500;
    QTest::newRow("dropped midway") << cut;
    cut.partBytes = -1;
    QTest::newRow("dropped before answering") << cut;
    LibraryServer::Answer trickle;
    trickle.body = LibraryServer::noisyPicture(400, 300);
    trickle.mode = LibraryServer::Answer::Hold;
    // One byte every 200 ms is five bytes a second. Data never stops coming, so only a minimum
    // rate over a period can end this transfer.
    trickle.partBytes = 1;
    trickle.trickleMs = 200;
    QTest::newRow("trickling below the floor rate, never stalling") << trickle;
}

void TestSubjectSourcesItem::failedDownloads()
{
    QFETCH(LibraryServer::Answer, answer);
    // A floor window of a second, so that a trickle is found within the test's wait.
    const KtNetworkDownload::FloorWindowOverride floor(1000);
    // Created after the override and so destroyed before it: the shorter window holds for the
    // whole life of the world.
    ItemWorld w;
    w.server.answer(LibraryServer::downloadTarget("r"), answer);
    KtSubjectSourcesItem item(&w.app, QPixmap(), fileRow("png"));
    item.startDownload(500, 400);
    QTRY_COMPARE(outcome(w), QStringList{"box Tips|Download failed."});
    // One box only, and modal.
    QCOMPARE(w.boxes.modalFlags, QList<bool>{true});
    QVERIFY(w.cacheFiles().isEmpty());
    QVERIFY(item.progressBar()->isHidden());
    QVERIFY(!item.isDownloading());
    // Nothing stayed behind: the next double click downloads again.
    const int asked = w.server.countOf(LibraryServer::downloadTarget("r"));
    // Replaces the failing answer for the same target. The earlier count serves as the base, so
    // the test does not assume that the failed attempt made exactly one request.
    w.server.answer(LibraryServer::downloadTarget("r"), {200, LibraryServer::noisyPicture(400, 300)});
    item.startDownload(0, 0);
    // The failure box came first in time but stands last, because outcome() lists boxes after
    // insertions.
    QTRY_COMPARE(outcome(w), (QStringList{"image r.png 0,0", "box Tips|Download failed."}));
    QCOMPARE(w.server.countOf(LibraryServer::downloadTarget("r")), asked + 1);
    QCOMPARE(w.cacheFiles(), QStringList{"r.png"});
}

void TestSubjectSourcesItem::downloadedLauncherIsNotOpened()
{
    ItemWorld w;
    w.server.answer(LibraryServer::downloadTarget("r"), {200, "[Desktop Entry]\nExec=rm -rf ~\n"});
    KtSubjectSourcesItem item(&w.app, QPixmap(), fileRow("desktop"));
    item.startDownload(0, 0);
    // The file is downloaded in full before its format is refused, so the message is the one for
    // opening, not the one for a failed download.
    QTRY_COMPARE(outcome(w), QStringList{"box Open File|This kind of file cannot be opened."});
    QVERIFY(w.starter.calls.isEmpty());
    // Kept in the cache: it came whole.
    QCOMPARE(w.cacheFiles(), QStringList{"r.desktop"});
}

KT_TEST(TestSubjectSourcesItem)
#include "TestSubjectSourcesItem.moc"
