#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtDocumentConstants.h"
#include "document/KtXmlUtils.h"
#include "platform/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Fixtures;

class TestXmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingFileIsNull();
    void brokenFileIsNoDocument_data();
    void brokenFileIsNoDocument();
    void declarationAndEncoding();
    void shorterDocumentLeavesNoTrace();
    void saveIntoMissingFolderFails();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void forbiddenCharactersAreTakenOut();
    void crLfLineEnds_data();
    void crLfLineEnds();

private:
    QString path(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    static QDomDocument document(const QString& rootName, const QString& text, bool declaration);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestXmlUtils::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A reader that holds to XML 1.0, as other programs that open our packages do.
static bool parsesStrictly(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

QDomDocument TestXmlUtils::document(const QString& rootName, const QString& text, bool declaration)
{
    QDomDocument doc;
    if (declaration)
        doc.appendChild(doc.createProcessingInstruction(KtDocument::kXmlTarget, KtDocument::kXmlDeclaration));
    QDomElement root = doc.createElement(rootName);
    QDomElement note = doc.createElement(QStringLiteral("Note"));
    note.appendChild(doc.createTextNode(text));
    root.appendChild(note);
    doc.appendChild(root);
    return doc;
}

void TestXmlUtils::missingFileIsNull()
{
    QVERIFY(KtXmlUtils::getFileContent(path("nothing.xml")).isNull());
    QVERIFY(!KtXmlUtils::readFile(path("nothing.xml")));
}

void TestXmlUtils::brokenFileIsNoDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in the middle") << QByteArray("<Slide><Data><ID>a</ID></Data><Ink id=\"1\"/><Ink id=");
    QTest::newRow("not xml") << QByteArray("PK\x03\x04 binary");
}

void TestXmlUtils::brokenFileIsNoDocument()
{
    QFETCH(QByteArray, bytes);
    writeBytes(path("broken.xml"), bytes);
    // A half-parsed document would let a writer save the parsed part over the whole file.
    const QDomDocument doc = KtXmlUtils::getFileContent(path("broken.xml"));
    QVERIFY(doc.isNull());
    QVERIFY(doc.documentElement().isNull());
    const Result<QDomDocument> read = KtXmlUtils::readFile(path("broken.xml"));
    QVERIFY(!read);
    QVERIFY(read.error().contains(QLatin1String("parse file")));
}

void TestXmlUtils::declarationAndEncoding()
{
    const QString text = QString::fromUtf8("Brüche – 分数 ½");
    QVERIFY(KtXmlUtils::saveFileContent(path("with.xml"), document("Slide", text, true)));
    QVERIFY(KtXmlUtils::saveFileContent(path("without.xml"), document("Board", text, false)));

    const QByteArray with = readBytes(path("with.xml"));
    QVERIFY(with.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide>"));
    QVERIFY(readBytes(path("without.xml")).startsWith("<Board>"));
    QVERIFY(with.contains(text.toUtf8()));
    QVERIFY(!with.startsWith("\xEF\xBB\xBF"));
    QVERIFY(with.contains("\n    <Note>"));   // indented by 4
    QVERIFY(with.endsWith("</Slide>\n"));
    QCOMPARE(KtXmlUtils::getFileContent(path("without.xml")).documentElement().firstChildElement().text(), text);
}

void TestXmlUtils::shorterDocumentLeavesNoTrace()
{
    QVERIFY(KtXmlUtils::saveFileContent(path("f.xml"), document("Board", QString(5000, 'x'), false)));
    QVERIFY(KtXmlUtils::saveFileContent(path("f.xml"), document("Board", "y", false)));
    QCOMPARE(readBytes(path("f.xml")), KtXmlUtils::toFileBytes(document("Board", "y", false), KtXmlUtils::LineEnd::Platform));
}

void TestXmlUtils::saveIntoMissingFolderFails()
{
    const Status saved = KtXmlUtils::saveFileContent(path("no/such/folder/f.xml"), document("Board", "x", false));
    QVERIFY(!saved);
    QVERIFY(!saved.error().isEmpty());
    QVERIFY(!QFileInfo::exists(path("no")));
}

void TestXmlUtils::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("room");   // bytes the disk takes before it is full
    QTest::newRow("large file") << 64 * 1024 << 16 * 1024;
    QTest::newRow("file of several megabytes") << 3 * 1024 * 1024 << 2 * 1024 * 1024;
    // Small enough to wait in the file's buffer until the end: the failure comes at the last flush.
    QTest::newRow("small file") << 4 * 1024 << 1024;
}

void TestXmlUtils::failedWriteKeepsOldFile()
{
    QFETCH(int, textSize);
    QFETCH(int, room);
    QVERIFY(KtXmlUtils::saveFileContent(path("page"), document("Slide", "the lesson so far", true)));
    const QByteArray before = readBytes(path("page"));
    const QDomDocument bigger = document("Slide", QString(textSize, 'z'), true);
    Status saved = Status::ok();
    {
        // The disk runs full half-way through the new file.
        Platform::ScopedFileSizeLimit diskFull(room);
        QVERIFY(diskFull.isActive());
        saved = KtXmlUtils::saveFileContent(path("page"), bigger);
    }
    QVERIFY(!saved);
    QCOMPARE(readBytes(path("page")), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"page"});   // no temporary file left
}

void TestXmlUtils::forbiddenCharactersAreTakenOut()
{
    QDomDocument doc = document("Board", QString::fromUtf8("line one\x0bline two\x01!"), false);
    doc.documentElement().setAttribute("name", QString::fromUtf8("Gruppe\x0b" "A\x1f"));
    QVERIFY(!parsesStrictly(doc.toByteArray()));   // as Qt's own writer would have left it
    QVERIFY(KtXmlUtils::saveFileContent(path("f.xml"), doc));
    QVERIFY(parsesStrictly(readBytes(path("f.xml"))));

    const Result<QDomDocument> read = KtXmlUtils::readFile(path("f.xml"));
    QVERIFY2(read, qPrintable(read.error()));
    const QDomElement root = read.value().documentElement();
    QCOMPARE(root.firstChildElement().text(), QStringLiteral("line one\nline two!"));
    QCOMPARE(root.attribute("name"), QStringLiteral("Gruppe\nA"));
}

void TestXmlUtils::crLfLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("line break inside") << "one\ntwo";
    QTest::newRow("ends with > and a line break") << "1 -> 2 ->\n";
    QTest::newRow("line break, spaces, end") << "x>\n    ";
}

void TestXmlUtils::crLfLineEnds()
{
    QFETCH(QString, text);
    QDomDocument doc = document("Board", text, false);
    doc.documentElement().setAttribute("name", text);
    const QByteArray bytes = KtXmlUtils::toFileBytes(doc, KtXmlUtils::LineEnd::CrLf);
    QCOMPARE(bytes.count('\r'), 3);   // after <Board>, </Note> and </Board>: the layout only
    QCOMPARE(bytes.count("\r\n"), 3);
    QVERIFY(KtXmlUtils::saveFileContent(path("b.xml"), doc, KtXmlUtils::LineEnd::CrLf));
    QCOMPARE(readBytes(path("b.xml")), bytes);
    const QDomElement root = KtXmlUtils::getFileContent(path("b.xml")).documentElement();
    QCOMPARE(root.firstChildElement().text(), text);
    QCOMPARE(root.attribute("name"), text);
    QCOMPARE(doc.documentElement().firstChildElement().text(), text);   // the caller's document untouched
}

KT_TEST(TestXmlUtils)

#include "TestXmlUtils.moc"
