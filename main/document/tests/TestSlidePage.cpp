/*
 * Checks, on real files in a temporary folder, that a slide page produces the bytes
 * KtXmlUtils::toFileBytes() gives for its whole document, and that it can tell when its file no
 * longer matches. A function ending in _data fills a table, and QtTest runs the function of the
 * same name once per row. The edit rows build a page in memory and change its DOM between writes.
 * The layout rows load foreign files first, then append a record. The last test follows one page
 * through load, save, outside change and removal.
 */
#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtDocumentConstants.h"
#include "document/KtSlidePage.h"
#include "document/KtXmlUtils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Fixtures;

namespace {

// The result belongs to doc but is not in its tree until the caller inserts it. The value becomes
// an attribute, so it is written with attribute escaping and not as element text.
QDomElement element(QDomDocument& doc, const QString& tag, const QString& id, const QString& value)
{
    QDomElement e = doc.createElement(tag);
    e.setAttribute("id", id);
    e.setAttribute("value", value);
    return e;
}

} // namespace

using PageEdit = std::function<void(QDomDocument&, QDomElement& root)>;
// QTest::addColumn() and QFETCH need a metatype for the column's type, and the macro has to stand
// at global scope.
Q_DECLARE_METATYPE(PageEdit)

class TestSlidePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bytesAreThoseOfTheWholeDocument_data();
    void bytesAreThoseOfTheWholeDocument();
    void recordsReadAgainKeepTheirBytes();
    void otherLayoutsAreWrittenOut_data();
    void otherLayoutsAreWrittenOut();
    void pageKnowsWhenItsFileChanged();

private:
    QString path(const QString& name = "p") const { return m_dir->path() + QLatin1Char('/') + name; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSlidePage::init()
{
    // QtTest calls init() before each test function and each data row, so no row sees another's
    // files. The assignment destroys the previous QTemporaryDir, which removes its folder.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestSlidePage::bytesAreThoseOfTheWholeDocument_data()
{
    // Each edit follows a write of the page as the edits before it left it.
    QTest::addColumn<PageEdit>("edit");
    // The PageEdit(...) wrapper is needed: a bare lambda has a type of its own, which would not
    // match the column.
    QTest::newRow("append") << PageEdit([](QDomDocument& doc, QDomElement& root) {
        root.appendChild(element(doc, "Ink", "new", "1,2,3"));
    });
    // The edit is applied twice, so it takes out "a" and then "b", and leaves "c".
    QTest::newRow("remove the first record") << PageEdit([](QDomDocument&, QDomElement& root) {
        root.removeChild(root.firstChildElement("Ink"));
    });
    // The first Ink is "a", so its next sibling is "b". On the second run that sibling is the
    // Circle from the first run, and a new node with equal content takes its place.
    QTest::newRow("replace in place") << PageEdit([](QDomDocument& doc, QDomElement& root) {
        root.replaceChild(element(doc, "Circle", "b", "r"), root.firstChildElement("Ink").nextSiblingElement());
    });
    // The change lies two levels below Data, while the Data node stays the same object. Bytes kept
    // for that node would be stale if only direct children of the root were watched.
    QTest::newRow("background text") << PageEdit([](QDomDocument&, QDomElement& root) {
        QDomElement type = root.firstChildElement("Data").firstChildElement("FillType");
        type.firstChild().setNodeValue("Image");
    });
    QTest::newRow("group with members") << PageEdit([](QDomDocument& doc, QDomElement& root) {
        QDomElement group = element(doc, "Group", "g", "");
        group.appendChild(element(doc, "Image", "m1", "a.png"));
        group.appendChild(element(doc, "Text", "m2", "x"));
        root.appendChild(group);
    });
    // Mixes markup characters, a tab and a line break, characters of two to four UTF-8 bytes, and
    // control characters that XML 1.0 forbids.
    QTest::newRow("text that needs escaping") << PageEdit([](QDomDocument& doc, QDomElement& root) {
        root.appendChild(element(doc, "Text", "t", QString::fromUtf8("<a & \"b\">\t\nÜ 分 😀 \x0b\x01 ]]>")));
    });
    QTest::newRow("nothing changed") << PageEdit([](QDomDocument&, QDomElement&) {});
}

void TestSlidePage::bytesAreThoseOfTheWholeDocument()
{
    QFETCH(PageEdit, edit);
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(KtDocument::kXmlTarget, KtDocument::kXmlDeclaration));
    QDomElement root = doc.createElement("Slide");
    doc.appendChild(root);
    QDomElement data = doc.createElement("Data");
    // appendChild() returns the node it added, so the text lands inside FillType and not beside
    // it.
    data.appendChild(doc.createElement("FillType")).appendChild(doc.createTextNode("Color"));
    root.appendChild(data);
    for (const char* id : {"a", "b", "c"})
        root.appendChild(element(doc, "Ink", id, QStringLiteral("points of %1").arg(id)));
    KtSlidePage page("p", path(), doc);
    // This write comes before the first edit, so the comparisons below also cover bytes the page
    // may have kept from it.
    QVERIFY(page.save());
    QCOMPARE(readBytes(path()), KtXmlUtils::toFileBytes(page.document(), KtXmlUtils::LineEnd::Platform));

    QDomElement pageRoot = page.root();
    edit(page.document(), pageRoot);
    QCOMPARE(page.fileBytes(), KtXmlUtils::toFileBytes(page.document(), KtXmlUtils::LineEnd::Platform));
    edit(page.document(), pageRoot);   // once more, on bytes kept from the write before
    QVERIFY(page.save());
    QCOMPARE(readBytes(path()), KtXmlUtils::toFileBytes(page.document(), KtXmlUtils::LineEnd::Platform));
}

void TestSlidePage::recordsReadAgainKeepTheirBytes()
{
    // Attributes in an order of their own and a single-quoted declaration, as earlier writes left them.
    const QByteArray records = "    <Data>\n        <ID>p</ID>\n    </Data>\n"
                               "    <Ink zValue=\"3\" type=\"65538\" stroke-width=\"3\" stroke=\"#FF0000FF\" points=\"1,2\""
                               " matrix=\"1,0,0,1,0,0\" inkType=\"0\" id=\"a\"/>\n"
                               "    <Group type=\"65550\" id=\"g\">\n        <Text id=\"t\" content=\"x\"/>\n    </Group>\n";
    // The single-quoted declaration differs from the one the page writes, so the check below
    // expects a new declaration in front of unchanged records.
    writeBytes(path(), "<?xml version='1.0' encoding='UTF-8'?>\n<Slide>\n" + records + "</Slide>\n");
    std::unique_ptr<KtSlidePage> page = KtSlidePage::load("p", path()).value();
    page->root().appendChild(element(page->document(), "Ink", "b", "new"));
    QVERIFY(page->save());
    const QByteArray written = readBytes(path());
    QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide>\n" + records));
    // Only the end of the appended record is compared, which leaves the order of its attributes
    // open.
    QVERIFY(written.endsWith("\"/>\n</Slide>\n"));
    QVERIFY(KtXmlUtils::readFile(path()));
}

void TestSlidePage::otherLayoutsAreWrittenOut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("text between records")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide><Data/>text<Ink id=\"a\"/></Slide>");
    QTest::newRow("comment") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide><!-- c --><Ink id=\"a\"/></Slide>");
    QTest::newRow("no declaration") << QByteArray("<Slide><Data/><Ink id=\"a\"/></Slide>");
    QTest::newRow("another encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Slide><Ink id=\"\xe4\"/></Slide>");
    QTest::newRow("root with attributes")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide v=\"2\"><Ink id=\"a\"/></Slide>");
    QTest::newRow("empty root") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide/>");
    QTest::newRow("on one line") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide><Data/><Ink id=\"a\"/></Slide>");
    QTest::newRow("indented by two")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide>\n  <Data/>\n  <Ink id=\"a\"/>\n</Slide>\n");
}

void TestSlidePage::otherLayoutsAreWrittenOut()
{
    QFETCH(QByteArray, file);
    writeBytes(path(), file);
    Result<std::unique_ptr<KtSlidePage>> loaded = KtSlidePage::load("p", path());
    QVERIFY2(loaded, qPrintable(loaded.error()));
    std::unique_ptr<KtSlidePage> page = std::move(loaded).value();
    // The appended element makes the expected bytes differ from the loaded file, so handing back
    // the input unchanged would fail.
    page->root().appendChild(page->document().createElement("Ink"));
    QCOMPARE(page->fileBytes(), KtXmlUtils::toFileBytes(page->document(), KtXmlUtils::LineEnd::Platform));
}

void TestSlidePage::pageKnowsWhenItsFileChanged()
{
    QVERIFY(!KtSlidePage::load("p", path()));   // no file
    writeBytes(path(), "<Slide>");
    QVERIFY(!KtSlidePage::load("p", path()));   // broken

    writeBytes(path(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Slide><Data/></Slide>");
    std::unique_ptr<KtSlidePage> page = KtSlidePage::load("p", path()).value();
    QVERIFY(page->matchesDisk());
    page->setChanged();
    QVERIFY(page->save());
    QVERIFY(!page->hasChanges());
    QVERIFY(page->matchesDisk());
    // The file grows by one byte, so its size differs even if both writes carry the same time
    // stamp.
    writeBytes(path(), readBytes(path()) + "\n");   // replaced by someone else
    QVERIFY(!page->matchesDisk());
    // Nothing was edited since the last save, yet saving has to bring page and file together
    // again.
    QVERIFY(page->save());
    QVERIFY(page->matchesDisk());
    QVERIFY(QFile::remove(path()));
    QVERIFY(!page->matchesDisk());

    // A new page replaces what is there with its first write.
    KtSlidePage fresh("q", path("q"), page->document());
    // No file "q" exists yet, and a page that was never written still counts as matching. The
    // loaded page above does not match once its file is gone.
    QVERIFY(fresh.matchesDisk());
    QVERIFY(fresh.save());
    QVERIFY(fresh.matchesDisk());
}

KT_TEST(TestSlidePage)

#include "TestSlidePage.moc"
