// The element limits of reading a lesson: a slide file read stops at its limit and keeps what it
// read, the copy of what a read took and the cut of a read agree with a read stopping there, the
// pages of a document read ahead on worker threads share the document's elements in their order,
// whatever order the workers ran in; and the copy of a file from outside cut to the limits before
// a reader builds its DOM.

#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtDocumentConstants.h"
#include "document/KtElementBudget.h"
#include "document/KtPagePrebuild.h"
#include "document/KtReadSlideFile.h"
#include "document/KtXmlElementCap.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide><Data><ID>p</ID><FillType>Color</FillType>"
                         "<FillValue>#102030</FillValue><BackgroundRect>0,0,1920,1080</BackgroundRect></Data>\n";

QByteArray inkLine(int n)
{
    return "<Ink id=\"i" + QByteArray::number(n) + "\" type=\"65538\" points=\"1,2,3,4,0,1,3,#FF0000FF;\"/>\n";
}

// A page of `count` ink records, the end cut off when broken. Past the limit, where no reader
// should look, the shortest element stands for each.
void writeInkPage(const QString& path, int count, bool broken)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray head = kHead;
    const int numbered = qMin(count, KtDocument::kMaxPageElements + 1);
    for (int i = 0; i < numbered; ++i)
        head += inkLine(i);
    QCOMPARE(file.write(head), qint64(head.size()));
    const QByteArray rest = QByteArray("<Ink/>").repeated(count - numbered);
    QCOMPARE(file.write(rest), qint64(rest.size()));
    const QByteArray end = broken ? QByteArray("<Ink id=\"half") : QByteArray("</Slide>\n");
    QCOMPARE(file.write(end), qint64(end.size()));
}

// A page with groups inside groups, text and a comment, 9 records in all.
const QByteArray kGroupedPage = kHead
    + "<Ink id=\"a\" type=\"65538\"/>"
      "<Group id=\"g1\" type=\"65550\"><Ink id=\"b\" type=\"65538\"/>"
      "<Group id=\"g2\" type=\"65550\"><Ink id=\"c\" type=\"65538\"/><Image id=\"d\" type=\"65543\"/></Group>"
      "<Ink id=\"e\" type=\"65538\"/></Group>"
      "<Text id=\"t\" type=\"65546\">words</Text><!-- kept as written -->"
      "<Group id=\"g3\" type=\"65550\"><Ink id=\"f\" type=\"65538\"/></Group></Slide>";

// "id" of each record, or the group mark.
QStringList shape(const KtSlideContent& content)
{
    QStringList out;
    for (int i = 0; i < content.tags.size(); ++i) {
        const QString id = QJsonDocument::fromJson(content.elements[i].toUtf8()).object().value("id").toString();
        out << (id.isEmpty() ? content.tags[i] : id);
    }
    return out;
}

KtSlideContent readPage(const QString& folder, const QString& id, int limit, Status* status = nullptr)
{
    KtReadSlideFile reader(folder);
    reader.setElementLimit(limit);
    const Status read = reader.onReadFileCount(id, QString());
    if (status)
        *status = read;
    return reader.content();
}

} // namespace

class TestElementLimits : public QObject
{
    Q_OBJECT

private slots:
    void pageReadStopsAtTheLimit_data();
    void pageReadStopsAtTheLimit();
    void cutCopyAndReadAgree();
    void documentSharedInPageOrder();
    void xmlCopyCutToTheLimits_data();
    void xmlCopyCutToTheLimits();
    void xmlCopyRefusesWhatTheChecksRefuse();
};

void TestElementLimits::pageReadStopsAtTheLimit_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("leftOut");
    // Read to its end, the file would be refused for its broken end.
    QTest::newRow("1.5 million records, broken after the limit")
        << 1500000 << true << KtDocument::kMaxPageElements << true;
    QTest::newRow("exactly the limit") << KtDocument::kMaxPageElements << false << KtDocument::kMaxPageElements
                                       << false;
    QTest::newRow("broken before the limit: refused") << 20 << true << 0 << false;
}

void TestElementLimits::pageReadStopsAtTheLimit()
{
    QFETCH(int, records);
    QFETCH(bool, broken);
    QFETCH(int, read);
    QFETCH(bool, leftOut);
    QTemporaryDir dir;
    writeInkPage(dir.filePath("p"), records, broken);
    KtReadSlideFile reader(dir.path());
    const Status status = reader.onReadFileCount("p", QString());
    QCOMPARE(bool(status), read > 0);
    const KtSlideContent& content = reader.content();
    QCOMPARE(content.elementCount, read);
    QCOMPARE(content.elements.size(), read);
    QCOMPARE(content.elementsLeftOut, leftOut);
    if (read == 0)
        return;
    QCOMPARE(content.fillValue, QString("#102030"));
    QCOMPARE(shape(content).last(), QStringLiteral("i%1").arg(read - 1));
}

void TestElementLimits::cutCopyAndReadAgree()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("p"), kGroupedPage);
    const KtSlideContent whole = readPage(dir.path(), "p", 1000);
    QCOMPARE(shape(whole), QString("a g1 < b g2 < c d > e > t < > g3 < f >").split(' '));
    QVERIFY(!whole.elementsLeftOut);
    for (int limit = 0; limit <= whole.elementCount; ++limit) {
        const KtSlideContent stopped = readPage(dir.path(), "p", limit);
        QCOMPARE(stopped.elementCount, limit);
        QCOMPARE(stopped.elementsLeftOut, limit < whole.elementCount);
        QCOMPARE(stopped.fillValue, whole.fillValue);

        KtSlideContent cut = whole;
        QCOMPARE(KtReadSlideFile::keepFirstElements(cut.elements, cut.tags, limit), limit < whole.elementCount);
        QCOMPARE(shape(cut), shape(stopped));

        // The copy holds what the read took and nothing more, background and all.
        QVERIFY(KtReadSlideFile::copyReadPart(dir.filePath("p"), dir.filePath("copy"), limit));
        const KtSlideContent copied = readPage(dir.path(), "copy", 1000);
        QCOMPARE(shape(copied), shape(stopped));
        QCOMPARE(copied.elements, stopped.elements);
        QCOMPARE(copied.backgroundRect, whole.backgroundRect);
        QVERIFY(!copied.elementsLeftOut);
    }
    // A source that cannot be read leaves the target as it was.
    writeBytes(dir.filePath("broken"), kGroupedPage.left(kGroupedPage.size() - 20));
    const QByteArray before = readBytes(dir.filePath("copy"));
    QVERIFY(!KtReadSlideFile::copyReadPart(dir.filePath("broken"), dir.filePath("copy"), 1000));
    QCOMPARE(readBytes(dir.filePath("copy")), before);
}

void TestElementLimits::documentSharedInPageOrder()
{
    // Pages of 3, 8, 4, 6 and 2 records; 5 a page and 12 in all: 3, 5 (the page limit), 4, then
    // nothing left for the last two.
    QTemporaryDir dir;
    const QList<int> sizes{3, 8, 4, 6, 2};
    QStringList ids;
    for (int p = 0; p < sizes.size(); ++p) {
        ids << QStringLiteral("p%1").arg(p);
        QByteArray page = kHead;
        for (int i = 0; i < sizes[p]; ++i)
            page += "<Image id=\"e" + QByteArray::number(i) + "\" type=\"65543\"/>";
        writeBytes(dir.filePath(ids.last()), page + "</Slide>");
    }
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    for (int round = 0; round < 20; ++round) {
        KtPagePrebuild prebuild(&board, dir.path(), ids, 5, 12);
        KtElementBudget budget(5, 12);
        QList<int> kept;
        for (const QString& id : ids) {
            KtPagePrebuild::Page* page = prebuild.page(id);
            QVERIFY(page && page->read);
            QStringList records = page->records;
            QStringList tags = page->tags;
            kept << budget.take(records, tags, page->elements, page->elementsLeftOut);
            QCOMPARE(records.size(), kept.last());
        }
        QCOMPARE(kept, (QList<int>{3, 5, 4, 0, 0}));
        QCOMPARE(budget.leftOut(),
                 (QStringList{"on page 2, the elements after the first 5 (a page holds at most 5)",
                              "from page 4 on, the elements beyond the 12 that a lesson holds"}));
    }
}

void TestElementLimits::xmlCopyCutToTheLimits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("pageElements");
    QTest::addColumn<int>("documentElements");
    QTest::addColumn<int>("pageNodes");
    QTest::addColumn<int>("otherNodes");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("cuts");
    QTest::addColumn<int>("pagesInFile");
    QTest::addColumn<bool>("otherCut");
    const QByteArray three = "<p><r id='a'/><g id='g'><r id='b'/><t id='t'><s id='s'/></t></g><r id='c'/></p>"
                             "<p><r id='d'/><r id='e'/></p><p><r id='f'/></p>";
    QTest::newRow("within every limit") << three << 9 << 9 << 99 << 99 << 99 << "a g b t s c | d e | f" << "5- 2- 1-" << 3
                                        << false;
    QTest::newRow("two a page: the rest of the first cut, the group's members with it")
        << three << 9 << 2 << 99 << 99 << 99 << "a g | d e | f" << "2+ 2- 1-" << 3 << false;
    QTest::newRow("one a page") << three << 9 << 1 << 99 << 99 << 99 << "a | d | f" << "1+ 1+ 1-" << 3 << false;
    QTest::newRow("five in the document: later pages keep none")
        << three << 9 << 9 << 5 << 99 << 99 << "a g b t s c |  | " << "5- 0+ 0+" << 3 << false;
    QTest::newRow("two pages of three: the third counted only")
        << three << 2 << 9 << 99 << 99 << 99 << "a g b t s c | d e" << "5- 2-" << 3 << false;
    QTest::newRow("four elements of any kind a page")
        << three << 9 << 9 << 99 << 4 << 99 << "a g b t | d e | f" << "4+ 2- 1-" << 3 << false;
    // The document element and the head: the tail outside the pages is left out.
    QTest::newRow("two elements outside the pages")
        << three << 9 << 9 << 99 << 99 << 2 << "a g b t s c | d e | f" << "5- 2- 1-" << 3 << true;
}

void TestElementLimits::xmlCopyCutToTheLimits()
{
    QFETCH(QByteArray, body);
    QFETCH(int, pages);
    QFETCH(int, pageElements);
    QFETCH(int, documentElements);
    QFETCH(int, pageNodes);
    QFETCH(int, otherNodes);
    QFETCH(QString, kept);
    QFETCH(QString, cuts);
    QFETCH(int, pagesInFile);
    QFETCH(bool, otherCut);
    // "s" (as a text's run) is no element of its own; names and namespaces stay as they are written.
    QByteArray xml = "<?xml version=\"1.0\"?><doc xmlns='urn:k'><head id='h'/>" + body + "<tail id='z'/></doc>";
    QBuffer device(&xml);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const Result<KtXmlElementCap::Copy> copied = KtXmlElementCap::copy(
        device, "content.xml", [](const QStringRef& name, int) { return name == QLatin1String("p"); },
        [](const QStringRef& name) { return name != QLatin1String("s"); },
        {pages, pageElements, documentElements, pageNodes, otherNodes});
    QVERIFY2(copied, qPrintable(copied.error()));
    QCOMPARE(copied.value().pagesInFile, pagesInFile);
    QCOMPARE(copied.value().otherCut, otherCut);
    QStringList cut;
    for (const KtXmlElementCap::Page& page : copied.value().pages)
        cut << QString::number(page.elements) + (page.cut ? "+" : "-");
    QCOMPARE(cut.join(' '), cuts);
    // What the copy holds, page by page, in a DOM as the readers build it; outside the pages all.
    QDomDocument document;
    QVERIFY(document.setContent(copied.value().xml, false));
    QStringList read;
    for (QDomElement page = document.documentElement().firstChildElement("p"); !page.isNull();
         page = page.nextSiblingElement("p")) {
        QStringList ids;
        for (QDomElement e = page.firstChildElement(); !e.isNull();) {
            ids << e.attribute("id");
            if (!e.firstChildElement().isNull()) {
                e = e.firstChildElement();
                continue;
            }
            while (!e.isNull() && e.nextSiblingElement().isNull() && e.parentNode() != page)
                e = e.parentNode().toElement();
            e = e.nextSiblingElement();
        }
        read << ids.join(' ');
    }
    QCOMPARE(read.join(" | "), kept);
    QVERIFY(!document.documentElement().firstChildElement("head").isNull());
    QCOMPARE(document.documentElement().firstChildElement("tail").isNull(), otherCut);
    QCOMPARE(document.documentElement().attribute("xmlns"), QString("urn:k"));
}

void TestElementLimits::xmlCopyRefusesWhatTheChecksRefuse()
{
    // A page of 1.5 million elements is copied with its first ones only, as fast as the file is
    // read; a broken end is refused all the same, as is an entity declaration.
    QByteArray xml = "<doc><p>" + QByteArray("<r/>").repeated(1500000) + "</p><p><r/></p></doc>";
    QBuffer device(&xml);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const auto page = [](const QStringRef& name, int) { return name == QLatin1String("p"); };
    const auto element = [](const QStringRef& name) { return name == QLatin1String("r"); };
    const Result<KtXmlElementCap::Copy> crowded = KtXmlElementCap::copy(device, "content.xml", page, element, {});
    QVERIFY(crowded);
    QCOMPARE(crowded.value().pages.size(), 2);
    QCOMPARE(crowded.value().pages[0].elements, KtDocument::kMaxPageElements);
    QVERIFY(crowded.value().pages[0].cut);
    QCOMPARE(crowded.value().pages[1].elements, 1);
    QVERIFY(crowded.value().xml.size() < 10 * KtDocument::kMaxPageElements);
    for (QByteArray bad : {QByteArray("<doc><p><r/></p><p>"), QByteArray("<!DOCTYPE d [<!ENTITY a \"x\">]><doc>&a;</doc>")}) {
        QBuffer broken(&bad);
        QVERIFY(broken.open(QIODevice::ReadOnly));
        const Result<KtXmlElementCap::Copy> refused = KtXmlElementCap::copy(broken, "content.xml", page, element, {});
        QVERIFY(!refused);
        QVERIFY2(refused.error().contains("content.xml"), qPrintable(refused.error()));
    }
}

KT_TEST(TestElementLimits)

#include "TestElementLimits.moc"
