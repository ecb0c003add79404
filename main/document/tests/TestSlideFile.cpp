/*
 * Checks how slide pages are stored: JSON element records go in through the writer, become XML
 * elements in the page file and come back through a reader as two parallel lists, the tags and the
 * records. init() gives each test a fresh folder with an empty page "p", and the checks look at
 * what is in the file afterwards instead of asking the writer. Groups travel as a flat list in
 * which "<" and ">" enclose the members of the record before them.
 */
#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtReadSlideFile.h"
#include "document/KtSaveSlideFile.h"
#include "document/KtXmlUtils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

class TestSlideFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newPage();
    void tagOfRecord_data();
    void tagOfRecord();
    void roundTripWithGroup();
    void valuesComeBackAsStrings();
    void addingTwice();
    void batchSkipsRecordItCannotStore();
    void textWithControlCharacter();
    void groupMembersAreNotFoundById();
    void contentListWithStrayBrackets();
    void changeElementReplacesInPlace();
    void background();
    void readerWithoutFile();
    void brokenFileIsLeftAlone();
    void idOutsideTheFolderIsRefused();

private:
    QString page(const QString& id = "p") const { return m_dir->path() + QLatin1Char('/') + id; }
    // Reads page id; the tags and the "id" of every record (empty at brackets).
    KtSlideContent read(const QString& id = "p");
    static QStringList idsOf(const KtSlideContent& content);
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KtSaveSlideFile> m_writer;
};

void TestSlideFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The write mode is left as the constructor sets it. The tests read the file straight after a
    // request, so they need each one written before the call returns.
    m_writer = std::make_unique<KtSaveSlideFile>(m_dir->path());
    m_writer->onCreateFile("p", QSizeF(1920, 1080));
}

KtSlideContent TestSlideFile::read(const QString& id)
{
    KtReadSlideFile reader(m_dir->path());
    const Status status = reader.onReadFileCount(id, "new");
    // A failed read is only logged and the reader's content is returned all the same; the warning
    // then helps to explain a comparison that fails later.
    if (!status)
        qWarning().noquote() << status.error();
    return reader.content();
}

QStringList TestSlideFile::idsOf(const KtSlideContent& content)
{
    QStringList ids;
    // A bracket has an empty record, which parses to an object without "id" and so adds an empty
    // string. That keeps the ids at the same positions as the elements and tags.
    for (const QString& record : content.elements)
        ids.append(QJsonDocument::fromJson(record.toUtf8()).object().value("id").toString());
    return ids;
}

void TestSlideFile::newPage()
{
    const QDomDocument doc = KtXmlUtils::getFileContent(page());
    // QDom presents the XML declaration as a processing instruction, so this checks that the page
    // starts with one.
    QVERIFY(doc.firstChild().isProcessingInstruction());
    const QDomElement data = doc.documentElement().firstChildElement("Data");
    QCOMPARE(data.firstChildElement("ID").text(), QStringLiteral("p"));
    QCOMPARE(data.firstChildElement("FillType").text(), QStringLiteral("Color"));
    QCOMPARE(data.firstChildElement("FillValue").text(), QStringLiteral("#FFFFFF"));
    QCOMPARE(data.firstChildElement("BackgroundRect").text(),
             QStringLiteral("0.000000,0.000000,1920.000000,1080.000000"));
    QCOMPARE(data.firstChildElement("Width").text(), QStringLiteral("1920"));
    QCOMPARE(data.firstChildElement("Height").text(), QStringLiteral("1080"));

    m_writer->onCreateFile("q", QSizeF(1365.3333, 768));
    const QDomElement other = KtXmlUtils::getFileContent(page("q")).documentElement().firstChildElement("Data");
    // Width keeps six significant digits, so 1365.3333 becomes 1365.33 and 1920 has no decimals,
    // while BackgroundRect above has six fixed decimals.
    QCOMPARE(other.firstChildElement("Width").text(), QStringLiteral("1365.33"));

    const KtSlideContent content = read();
    QCOMPARE(content.fillType, QStringLiteral("Color"));
    QCOMPARE(content.backgroundRect, QRectF(0, 0, 1920, 1080));
    QVERIFY(content.elements.isEmpty());
}

void TestSlideFile::tagOfRecord_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("tag");   // empty: not stored
    QTest::newRow("ink") << inkRecord("e") << "Ink";
    // figureType picks the tag of a figure: 5, 13, 15 and 33 below each give a special one, while
    // 12 and a missing figureType both end at the general "Figure".
    QTest::newRow("figure 12 stays Figure") << figureRecord("e", 12) << "Figure";
    QTest::newRow("figure 5 is a line") << figureRecord("e", 5) << "Line";
    QTest::newRow("figure 13") << figureRecord("e", 13) << "Circle";
    QTest::newRow("figure 15") << figureRecord("e", 15) << "Rect";
    QTest::newRow("figure 33") << figureRecord("e", 33) << "CurveLine";
    QTest::newRow("figure without figureType") << R"({"type":65540,"id":"e"})" << "Figure";
    QTest::newRow("writing brush") << R"({"type":65556,"id":"e"})" << "WritingBrush";
    // A valid number is not enough: this type has no tag to be stored under, so the record is
    // refused like the malformed ones below.
    QTest::newRow("measuring tool") << R"({"type":65549,"id":"e"})" << "";
    QTest::newRow("type as a string") << R"({"type":"65538","id":"e"})" << "";
    // The type has to be a whole JSON number. Cutting 65538.5 down to 65538, or converting the
    // string in the row above, would store a record that must be refused.
    QTest::newRow("type not integral") << R"({"type":65538.5,"id":"e"})" << "";
    QTest::newRow("no type") << R"({"id":"e"})" << "";
    QTest::newRow("not json") << "Ink e" << "";
    QTest::newRow("json array") << "[65538]" << "";
}

void TestSlideFile::tagOfRecord()
{
    QFETCH(QString, record);
    QFETCH(QString, tag);
    // Taken before the request, because a refused record must leave the bytes as they are, not
    // merely add nothing that the reader reports.
    const QByteArray before = readBytes(page());
    m_writer->onAddElement("p", record);
    const KtSlideContent content = read();
    if (tag.isEmpty()) {
        QVERIFY(content.tags.isEmpty());
        QCOMPARE(readBytes(page()), before);   // nothing written
    } else {
        QCOMPARE(content.tags, QStringList{tag});
    }
}

void TestSlideFile::roundTripWithGroup()
{
    m_writer->onAddMultipleElement("p", {inkRecord("ink1"), figureRecord("rect1", 15)});
    // The ids in the first list leave the page and the content list goes to its end. So rect1,
    // second until now, comes back once, behind the group.
    m_writer->onAddGroupElement("p", {"rect1"},
                                {groupRecord("g"), "<", imageRecord("img", "a.png"),
                                 textRecord("txt", QString::fromUtf8("Größe")), ">", figureRecord("rect1", 15)});
    const KtSlideContent content = read();
    QCOMPARE(content.tags, (QStringList{"Ink", "Group", "<", "Image", "Text", ">", "Rect"}));
    QCOMPARE(idsOf(content), (QStringList{"ink1", "g", "", "img", "txt", "", "rect1"}));
    QCOMPARE(content.elements.at(2), QString());

    const QJsonObject ink = QJsonDocument::fromJson(content.elements.at(0).toUtf8()).object();
    const QJsonObject original = QJsonDocument::fromJson(inkRecord("ink1").toUtf8()).object();
    // QJsonObject returns its keys sorted, so this compares which fields there are, not their
    // order in the text.
    QCOMPARE(ink.keys(), original.keys());
    QCOMPARE(ink.value("points").toString(), original.value("points").toString());
    const QJsonObject text = QJsonDocument::fromJson(content.elements.at(4).toUtf8()).object();
    QCOMPARE(text.value("content").toString(), QString::fromUtf8("Größe"));

    // Ungrouping replaces the group by its former members.
    m_writer->onAddUnGroupElements("p", "g", {imageRecord("img", "a.png"), textRecord("txt", "x")});
    // The group goes together with its members, and the new records are appended at the end:
    // rect1, which stood behind the group, now stands before img and txt.
    QCOMPARE(idsOf(read()), (QStringList{"ink1", "rect1", "img", "txt"}));
}

void TestSlideFile::valuesComeBackAsStrings()
{
    m_writer->onAddElement("p", R"({"type":65551,"id":"e","locked":true,"width":12.5,"points":[1,2],"extra":null,)"
                                R"("roate":-90,"big":123456789012345})");
    // value(0) gives an empty string if nothing was stored, so the comparisons below fail with a
    // message where at(0) would stop on an assertion.
    const QJsonObject record = QJsonDocument::fromJson(read().elements.value(0).toUtf8()).object();
    QCOMPARE(record.value("type"), QJsonValue("65551"));
    QCOMPARE(record.value("locked"), QJsonValue("true"));
    QCOMPARE(record.value("width"), QJsonValue("12.5"));
    // An array has no text form here, and neither has null below: the field stays, but its value
    // comes back empty.
    QCOMPARE(record.value("points"), QJsonValue(""));
    QCOMPARE(record.value("extra"), QJsonValue(""));
    QCOMPARE(record.value("roate"), QJsonValue("-90"));
    // All fifteen digits have to survive. With the six significant digits used for Width this
    // would read 1.23457e+14.
    QCOMPARE(record.value("big"), QJsonValue("123456789012345"));
}

void TestSlideFile::addingTwice()
{
    m_writer->onAddElement("p", inkRecord("a"));
    m_writer->onAddElement("p", inkRecord("b"));
    // A batch replaces an element that has the same id: the old "a" is taken out and the new one
    // appended, which turns a, b into b, a.
    m_writer->onAddMultipleElement("p", {inkRecord("a", 5)});
    QCOMPARE(idsOf(read()), (QStringList{"b", "a"}));   // replaced and now last
    // Adding a single element does not look for the id, so the page now holds "a" twice.
    m_writer->onAddElement("p", inkRecord("a"));
    QCOMPARE(idsOf(read()), (QStringList{"b", "a", "a"}));

    // Batches look the ids up between requests; other edits, and an id held twice, make the
    // writer look at the page again.
    m_writer->onAddMultipleElement("p", {inkRecord("a", 7), inkRecord("c")});
    // Only one of the two "a" is replaced: b, a, a loses one, then a and c are appended, which
    // leaves two "a" again.
    QCOMPARE(idsOf(read()), (QStringList{"b", "a", "a", "c"}));
    m_writer->onAddMultipleElement("p", {inkRecord("c", 2)});
    QCOMPARE(idsOf(read()), (QStringList{"b", "a", "a", "c"}));
    m_writer->onDeleteElement("p", "b");
    m_writer->onAddMultipleElement("p", {inkRecord("b")});
    m_writer->onChangeElement("p", "c", figureRecord("c", 13));
    // By now the page reads a, a, c, b, with "c" a circle since the change. The batch must find
    // this changed element, take it out and append the ink, which gives a, a, b, c with no Circle
    // left among the tags.
    m_writer->onAddMultipleElement("p", {inkRecord("c")});
    const KtSlideContent content = read();
    QCOMPARE(idsOf(content), (QStringList{"a", "a", "b", "c"}));
    QCOMPARE(content.tags, (QStringList{"Ink", "Ink", "Ink", "Ink"}));
}

void TestSlideFile::batchSkipsRecordItCannotStore()
{
    m_writer->onAddElement("p", inkRecord("kept"));
    // The second record has the id of a stored element but cannot be stored itself. It must be
    // refused before the old element is removed, or "kept" would be lost without a replacement.
    // Neither bad record ends the batch, so "last" still arrives.
    m_writer->onAddMultipleElement("p", {inkRecord("first"), R"({"type":65549,"id":"kept"})", "{broken",
                                         inkRecord("last")});
    const KtSlideContent content = read();
    QCOMPARE(idsOf(content), (QStringList{"kept", "first", "last"}));
    QCOMPARE(content.tags, (QStringList{"Ink", "Ink", "Ink"}));   // "kept" still the ink it was
}

void TestSlideFile::textWithControlCharacter()
{
    m_writer->onAddMultipleElement("p", {textRecord("t", QString::fromUtf8("Zeile 1\x0bZeile 2\x02.")),
                                         inkRecord("after")});
    // XML 1.0 allows neither of the two control characters. Written as they are, they would make
    // the whole page unparsable, and with it "after" and every later edit.
    QVERIFY(KtXmlUtils::readFile(page()));
    const KtSlideContent content = read();
    QCOMPARE(idsOf(content), (QStringList{"t", "after"}));
    const QJsonObject text = QJsonDocument::fromJson(content.elements.at(0).toUtf8()).object();
    // The vertical tab comes back as a line break, so the two lines stay apart; the other
    // character is dropped.
    QCOMPARE(text.value("content").toString(), QStringLiteral("Zeile 1\nZeile 2."));
    m_writer->onAddElement("p", inkRecord("later"));      // the page can still be edited
    QCOMPARE(idsOf(read()).size(), 3);
}

void TestSlideFile::groupMembersAreNotFoundById()
{
    m_writer->onAddGroupElement("p", {}, {groupRecord("g"), "<", inkRecord("m1"), inkRecord("m2"), ">"});
    // Ids are looked up among the top-level elements only, so members of a group are out of reach
    // for both ways of deleting, just like an unknown id. The group itself can be deleted and
    // takes its members along, as the end of the test shows.
    m_writer->onDeleteElement("p", "m1");
    m_writer->onDeleteMultipleElements("p", {"m2", "nothing"});
    QCOMPARE(idsOf(read()), (QStringList{"g", "", "m1", "m2", ""}));
    m_writer->onDeleteElement("p", "g");
    QVERIFY(read().elements.isEmpty());
}

void TestSlideFile::contentListWithStrayBrackets()
{
    // A ">" with no open group is passed over. It must neither end the list, as "b" behind it
    // shows, nor leave an entry on the page.
    m_writer->onAddGroupElement("p", {}, {">", inkRecord("a"), ">", ">", inkRecord("b")});
    QCOMPARE(idsOf(read()), (QStringList{"a", "b"}));
    // The members of a record that is not stored go with it.
    m_writer->onChangeGroupElements("p", "nothing", {R"({"type":1,"id":"x"})", "<", inkRecord("lost"), ">",
                                                     inkRecord("c")});
    // No element has the id "nothing", yet the list is still appended. "lost" is skipped with its
    // refused record instead of landing at the top level, and "c" shows that the skipping stops at
    // the closing bracket.
    QCOMPARE(idsOf(read()), (QStringList{"a", "b", "c"}));
}

void TestSlideFile::changeElementReplacesInPlace()
{
    m_writer->onAddMultipleElement("p", {inkRecord("a"), inkRecord("b")});
    // "a" keeps its first place though its tag changes from Ink to Circle. The next call names an
    // id that is not on the page, so its record is appended.
    m_writer->onChangeElement("p", "a", figureRecord("a", 13));
    m_writer->onChangeElement("p", "z", inkRecord("z"));
    const KtSlideContent content = read();
    QCOMPARE(idsOf(content), (QStringList{"a", "b", "z"}));
    QCOMPARE(content.tags, (QStringList{"Circle", "Ink", "Ink"}));
}

void TestSlideFile::background()
{
    m_writer->onChangeBackgroundType("p", "Image", "bg.png");
    m_writer->onChangeBackgroundRect("p", QRectF(10, 20, 300, 400));
    KtSlideContent content = read();
    QCOMPARE(content.fillType, QStringLiteral("Image"));
    QCOMPARE(content.fillValue, QStringLiteral("bg.png"));
    QCOMPARE(content.backgroundRect, QRectF(10, 20, 300, 400));

    // A hand-made page without fill type and rectangle: none is invented, the rectangle is added.
    writeBytes(page("h"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide><Data><FillValue/></Data></Slide>");
    // The page has no FillType, so "Grid" is stored nowhere, but the value still goes into the
    // empty FillValue that is there.
    m_writer->onChangeBackgroundType("h", "Grid", "v");
    m_writer->onChangeBackgroundRect("h", QRectF(1, 2, 3, 4));
    const QDomElement data = KtXmlUtils::getFileContent(page("h")).documentElement().firstChildElement();
    QVERIFY(data.firstChildElement("FillType").isNull());
    QCOMPARE(data.firstChildElement("FillValue").text(), QStringLiteral("v"));
    QCOMPARE(data.lastChildElement().tagName(), QStringLiteral("BackgroundRect"));

    // A malformed rectangle keeps the one of the earlier read.
    writeBytes(page("r"), "<Slide><Data><BackgroundRect>5,6,7</BackgroundRect></Data></Slide>");
    KtReadSlideFile reader(m_dir->path());
    // Reading "p" first gives the reader a rectangle to keep. The one in "r" has three numbers
    // where four are needed; the read still succeeds and the earlier rectangle stays.
    QVERIFY(reader.onReadFileCount("p", "n"));
    QVERIFY(reader.onReadFileCount("r", "n"));
    QCOMPARE(reader.getBackgroundRect(), QRectF(10, 20, 300, 400));
}

void TestSlideFile::readerWithoutFile()
{
    KtReadSlideFile reader(m_dir->path());
    QSignalSpy finished(&reader, &KtReadSlideFile::readFinished);
    QVERIFY(!reader.onReadFileCount("missing", "n"));
    // The signal goes out only for a read that succeeded. Its arguments are the two strings handed
    // to onReadFileCount, unchanged.
    QCOMPARE(finished.count(), 0);
    writeBytes(page("d"), "<Slide><Data/></Slide>");
    QVERIFY(reader.onReadFileCount("d", "n2"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0), (QVariantList{"d", "n2"}));
    // The lists start out filled, to show that getElements() replaces what they hold even when the
    // page has no elements.
    QStringList elements{"x"};
    QStringList tags{"y"};
    reader.getElements(elements, tags);
    QVERIFY(elements.isEmpty() && tags.isEmpty());
}

void TestSlideFile::brokenFileIsLeftAlone()
{
    m_writer->onAddMultipleElement("p", {inkRecord("a"), inkRecord("b"), inkRecord("c")});
    QByteArray bytes = readBytes(page());
    // Half of the file is cut off, so the root element is never closed and the page no longer
    // parses.
    bytes.chop(bytes.size() / 2);
    writeBytes(page(), bytes);
    m_writer->onAddElement("p", inkRecord("d"));
    m_writer->onDeleteElement("p", "a");
    m_writer->onChangeBackgroundType("p", "Color", "#000000");
    // Each of the three edits has to give up on such a page. Writing anything, even the page as
    // the writer last knew it, would overwrite what is still left in the file.
    QCOMPARE(readBytes(page()), bytes);
}

void TestSlideFile::idOutsideTheFolderIsRefused()
{
    // A path next to the temporary folder, which the id "../escaped-..." leads to. It contains the
    // folder's own unique name, so a file from another run cannot be mistaken for a result of this
    // one.
    const QString outside = QFileInfo(m_dir->path()).path() + "/escaped-" + QFileInfo(m_dir->path()).fileName();
    m_writer->onCreateFile("../" + QFileInfo(outside).fileName(), QSizeF(10, 10));
    QVERIFY(!QFileInfo::exists(outside));
    // The braces matter: with parentheses, this line would declare a function and not an object.
    KtSaveSlideFile noFolder{QString()};
    noFolder.onCreateFile("x", QSizeF(10, 10));   // would be "/x" at the root
    QVERIFY(!QFileInfo::exists("/x"));
}

KT_TEST(TestSlideFile)

#include "TestSlideFile.moc"
