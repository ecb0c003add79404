// How the slide writer writes: requests that wait in its queue go into one write per page with
// the very bytes that writing after every request gives, a page whose file changed behind the
// writer is read again, and a write that fails keeps the file as it was and the change in hand.

#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtReadSlideFile.h"
#include "document/KtSaveSlideFile.h"
#include "platform/FileSizeLimit.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

using namespace Fixtures;

using Request = std::function<void(KtSaveSlideFile&)>;
using Requests = QList<Request>;
Q_DECLARE_METATYPE(Requests)

namespace {

Request create(const QString& id)
{
    return [id](KtSaveSlideFile& w) { w.onCreateFile(id, QSizeF(1920, 1080)); };
}

Request stroke(const QString& slide, const QString& id)
{
    return [slide, id](KtSaveSlideFile& w) { w.onAddMultipleElement(slide, {inkRecord(id)}); };
}

// The writer on a thread of its own, writing when its queue drains, as the file service runs it.
class QueuedWriter
{
public:
    explicit QueuedWriter(const QString& folder)
        : m_writer(new KtSaveSlideFile(folder))
        , m_written(m_writer, &KtSaveSlideFile::pageWritten)
        , m_notWritten(m_writer, &KtSaveSlideFile::pageNotWritten)
    {
        m_writer->setWriteMode(KtSaveSlideFile::WriteMode::WhenQueueDrains);
        m_writer->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
        m_thread.start();
    }
    ~QueuedWriter()
    {
        m_thread.quit();
        m_thread.wait();
    }

    // The requests wait in the queue together before the first of them is carried out; with
    // flushBehind, what the file service does before anyone reads the files waits behind them,
    // ahead of the writer's own write.
    void queue(const Requests& requests, bool flushBehind = false)
    {
        QMetaObject::invokeMethod(m_writer, [this] { m_go.acquire(); }, Qt::QueuedConnection);
        for (const Request& request : requests)
            QMetaObject::invokeMethod(m_writer, [w = m_writer, request] { request(*w); }, Qt::QueuedConnection);
        if (flushBehind)
            QMetaObject::invokeMethod(m_writer, &KtSaveSlideFile::writeChangedPages, Qt::QueuedConnection);
        m_go.release();
    }
    // Waits until everything queued so far has been carried out.
    void wait() { QMetaObject::invokeMethod(m_writer, [] {}, Qt::BlockingQueuedConnection); }
    // What the file service does before anyone reads the files.
    void flush() { QMetaObject::invokeMethod(m_writer, [w = m_writer] { w->writeChangedPages(); }, Qt::BlockingQueuedConnection); }
    // The pages written so far, and those whose write failed; read only while the writer waits.
    QStringList written() const { return pagesOf(m_written); }
    QStringList notWritten() const { return pagesOf(m_notWritten); }

private:
    static QStringList pagesOf(const QSignalSpy& spy)
    {
        QStringList pages;
        for (const QList<QVariant>& signal : spy)
            pages.append(signal.at(0).toString());
        return pages;
    }

    QThread m_thread;
    QSemaphore m_go;
    KtSaveSlideFile* m_writer;
    QSignalSpy m_written;
    QSignalSpy m_notWritten;
};

QStringList idsOn(const QString& folder, const QString& slide)
{
    KtReadSlideFile reader(folder);
    reader.onReadFileCount(slide, QString());
    QStringList ids;
    for (const QString& record : reader.content().elements)
        ids.append(QJsonDocument::fromJson(record.toUtf8()).object().value("id").toString());
    return ids;
}

} // namespace

class TestSlideFileWrites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void queuedRequestsGiveTheFilesOfOneByOne_data();
    void queuedRequestsGiveTheFilesOfOneByOne();
    void writesOnceTheQueueDrains();
    void pageChangedBehindTheWriterIsReadAgain();
    void fullDiskKeepsFileAndChange();
    void readOnlyFolderKeepsFileAndChange();

private:
    QString folder(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSlideFileWrites::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    for (const char* name : {"one-by-one", "queued", "fresh"})
        QVERIFY(QDir().mkpath(folder(name)));
}

void TestSlideFileWrites::queuedRequestsGiveTheFilesOfOneByOne_data()
{
    QTest::addColumn<Requests>("requests");
    QTest::addColumn<QStringList>("pages");

    Requests strokes{create("p")};
    for (int i = 0; i < 30; ++i)
        strokes << stroke("p", QStringLiteral("s%1").arg(i));
    QTest::newRow("strokes one at a time") << strokes << QStringList{"p"};

    QTest::newRow("replace, remove, remove what is not there") << Requests{
        create("p"), stroke("p", "a"), stroke("p", "b"), stroke("p", "c"),
        [](KtSaveSlideFile& w) { w.onAddMultipleElement("p", {inkRecord("a", 7), figureRecord("d", 15)}); },
        [](KtSaveSlideFile& w) { w.onDeleteElement("p", "b"); },
        [](KtSaveSlideFile& w) { w.onDeleteMultipleElements("p", {"c", "nothing"}); },
        [](KtSaveSlideFile& w) { w.onAddElement("p", inkRecord("a")); }} << QStringList{"p"};

    QTest::newRow("background between strokes") << Requests{
        create("p"), stroke("p", "a"),
        [](KtSaveSlideFile& w) { w.onChangeBackgroundType("p", "Image", "Resources/bg.png"); },
        stroke("p", "b"),
        [](KtSaveSlideFile& w) { w.onChangeBackgroundRect("p", QRectF(10, 20, 300.5, 400)); },
        [](KtSaveSlideFile& w) { w.onChangeBackgroundType("p", "Grid", "v"); }} << QStringList{"p"};

    QTest::newRow("group, change the group, ungroup") << Requests{
        create("p"), stroke("p", "x"), stroke("p", "y"),
        [](KtSaveSlideFile& w) { w.onAddGroupElement("p", {"x", "y"}, {groupRecord("g"), "<", inkRecord("x"), inkRecord("y"), ">"}); },
        [](KtSaveSlideFile& w) { w.onDeleteElement("p", "x"); },   // a member: not found
        [](KtSaveSlideFile& w) {
            w.onChangeGroupElements("p", "g", {groupRecord("g"), "<", inkRecord("x"), textRecord("z", "zed"), ">"});
        },
        [](KtSaveSlideFile& w) { w.onAddUnGroupElements("p", "g", {inkRecord("x"), textRecord("z", "zed")}); }}
        << QStringList{"p"};

    QTest::newRow("moved elements rewritten") << Requests{
        create("p"), stroke("p", "a"), stroke("p", "b"), stroke("p", "c"),
        [](KtSaveSlideFile& w) { w.onAddGroupElement("p", {"a", "c"}, {inkRecord("a", 4), inkRecord("c", 5)}); },
        stroke("p", "d")} << QStringList{"p"};

    QTest::newRow("change in place and change of a missing id") << Requests{
        create("p"), stroke("p", "a"), stroke("p", "b"),
        [](KtSaveSlideFile& w) { w.onChangeElement("p", "a", figureRecord("a", 13)); },
        [](KtSaveSlideFile& w) { w.onChangeElement("p", "z", imageRecord("z", "Resources/z.png")); }} << QStringList{"p"};

    QTest::newRow("records that cannot be stored") << Requests{
        create("p"), [](KtSaveSlideFile& w) { w.onAddElement("p", R"({"type":65549,"id":"m"})"); },
        [](KtSaveSlideFile& w) { w.onAddMultipleElement("p", {inkRecord("a"), "{broken", inkRecord("b")}); },
        [](KtSaveSlideFile& w) { w.onChangeElement("p", "a", "[1]"); }} << QStringList{"p"};

    QTest::newRow("page made again in the middle") << Requests{
        create("p"), stroke("p", "before"), create("p"), stroke("p", "after")} << QStringList{"p"};

    QTest::newRow("two pages in turn") << Requests{
        create("p"), create("q"), stroke("p", "p1"), stroke("q", "q1"), stroke("p", "p2"),
        [](KtSaveSlideFile& w) { w.onChangeBackgroundType("q", "Color", "#000000"); },
        [](KtSaveSlideFile& w) { w.onDeleteElement("p", "p1"); }} << QStringList{"p", "q"};

    // More pages than the writer keeps in memory: the oldest are read again from their files.
    Requests sixPages;
    QStringList six;
    for (int p = 0; p < 6; ++p) {
        six << QStringLiteral("page%1").arg(p);
        sixPages << create(six.last());
    }
    for (int round = 0; round < 3; ++round) {
        for (const QString& page : six)
            sixPages << stroke(page, QStringLiteral("%1-%2").arg(page).arg(round));
    }
    QTest::newRow("six pages in turn") << sixPages << six;

    QTest::newRow("pages without a file and refused ids") << Requests{
        stroke("none", "a"), [](KtSaveSlideFile& w) { w.onChangeBackgroundType("none", "Image", "x"); },
        create("../outside"), stroke("../outside", "a"), create("p"), stroke("p", "a")}
        << QStringList{"p", "none"};
}

void TestSlideFileWrites::queuedRequestsGiveTheFilesOfOneByOne()
{
    QFETCH(Requests, requests);
    QFETCH(QStringList, pages);

    // One by one: each request written before the next.
    KtSaveSlideFile oneByOne(folder("one-by-one"));
    QSignalSpy oneByOneWrites(&oneByOne, &KtSaveSlideFile::pageWritten);
    for (const Request& request : requests)
        request(oneByOne);
    // Each request by a writer of its own, which reads the page from its file every time, as the
    // writer did before it kept pages.
    for (const Request& request : requests) {
        KtSaveSlideFile fresh(folder("fresh"));
        request(fresh);
    }
    QueuedWriter queued(folder("queued"));
    queued.queue(requests, true);
    queued.wait();

    QSet<QString> written;
    for (const QList<QVariant>& signal : oneByOneWrites)
        written.insert(signal.at(0).toString());
    QStringList queuedWrites = queued.written();
    QCOMPARE(queuedWrites.size(), written.size());   // one write for each page written
    queued.wait();                                      // its own write, queued behind, finds nothing left
    QCOMPARE(queued.written(), queuedWrites);

    QCOMPARE(QDir(folder("queued")).entryList(QDir::Files), QDir(folder("one-by-one")).entryList(QDir::Files));
    for (const QString& page : pages) {
        const QByteArray expected = readBytes(folder("one-by-one") + "/" + page);
        QCOMPARE(readBytes(folder("queued") + "/" + page), expected);
        QCOMPARE(readBytes(folder("fresh") + "/" + page), expected);
    }
    QVERIFY(!QFileInfo::exists(m_dir->path() + "/outside"));
}

void TestSlideFileWrites::writesOnceTheQueueDrains()
{
    QueuedWriter queued(folder("queued"));
    Requests requests{create("p")};
    for (int i = 0; i < 50; ++i)
        requests << stroke("p", QString::number(i));
    queued.queue(requests);
    QTRY_COMPARE(QFileInfo(folder("queued") + "/p").exists(), true);
    queued.wait();
    QCOMPARE(queued.written(), QStringList{"p"});
    QCOMPARE(idsOn(folder("queued"), "p").size(), 50);

    // A request after the write goes into a write of its own.
    queued.queue({stroke("p", "late")});
    queued.wait();
    queued.wait();
    QCOMPARE(queued.written(), (QStringList{"p", "p"}));
    QCOMPARE(idsOn(folder("queued"), "p").last(), QStringLiteral("late"));
}

void TestSlideFileWrites::pageChangedBehindTheWriterIsReadAgain()
{
    const QString slides = folder("one-by-one");
    KtSaveSlideFile writer(slides);
    writer.onCreateFile("p", QSizeF(100, 100));
    writer.onAddElement("p", inkRecord("mine"));

    // Another writer replaces the file: the next change starts from what it wrote.
    {
        KtSaveSlideFile other(slides);
        other.onCreateFile("p", QSizeF(100, 100));
        other.onAddElement("p", textRecord("theirs", "a longer record than the one before"));
    }
    writer.onAddElement("p", inkRecord("next"));
    QCOMPARE(idsOn(slides, "p"), (QStringList{"theirs", "next"}));

    // A file removed is not made again by a change.
    QVERIFY(QFile::remove(slides + "/p"));
    writer.onAddElement("p", inkRecord("lost"));
    QVERIFY(!QFileInfo::exists(slides + "/p"));
}

void TestSlideFileWrites::fullDiskKeepsFileAndChange()
{
    const QString slides = folder("one-by-one");
    KtSaveSlideFile writer(slides);
    QSignalSpy failed(&writer, &KtSaveSlideFile::pageNotWritten);
    writer.onCreateFile("p", QSizeF(100, 100));
    writer.onAddMultipleElement("p", {inkRecord("a"), inkRecord("b")});
    const QByteArray before = readBytes(slides + "/p");
    {
        // The disk runs full while the page is written.
        Platform::ScopedFileSizeLimit diskFull(before.size() + 100);
        QVERIFY(diskFull.isActive());
        writer.onAddElement("p", inkRecord("big", 200));
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("p"));
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QCOMPARE(readBytes(slides + "/p"), before);
    QCOMPARE(QDir(slides).entryList(QDir::Files), QStringList{"p"});   // no temporary file left

    // Once there is room again, the next write brings the stroke that did not fit.
    writer.onAddElement("p", inkRecord("c"));
    QCOMPARE(idsOn(slides, "p"), (QStringList{"a", "b", "big", "c"}));
}

void TestSlideFileWrites::readOnlyFolderKeepsFileAndChange()
{
    const QString slides = folder("queued");
    QueuedWriter queued(slides);
    queued.queue({create("p"), stroke("p", "a")});
    queued.flush();
    const QByteArray before = readBytes(slides + "/p");
    QFile::Permissions writable = QFile::permissions(slides);
    QVERIFY(QFile::setPermissions(slides, QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(slides, writable); });
    QFile probe(slides + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("This user writes into folders without write permission (root).");
    }

    queued.queue({stroke("p", "b")});
    queued.flush();
    QCOMPARE(queued.notWritten(), QStringList{"p"});
    QCOMPARE(readBytes(slides + "/p"), before);
    QCOMPARE(queued.written(), QStringList{"p"});   // only the first write

    QFile::setPermissions(slides, writable);
    queued.flush();
    QCOMPARE(idsOn(slides, "p"), (QStringList{"a", "b"}));
}

KT_TEST(TestSlideFileWrites)

#include "TestSlideFileWrites.moc"
