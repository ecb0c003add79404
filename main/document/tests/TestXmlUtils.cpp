/*
 * Checks how KtXmlUtils reads and writes XML files, and that the board, slide and relation readers
 * refuse XML nested too deeply. Most tests build a small document with document() or raw bytes
 * with nested(), put them in a folder that init() makes anew for each row, and then compare bytes,
 * error texts or the DOM read back. Tests of saving that take a Sync column run for both modes,
 * since a failed or shorter write must leave the same result in either. Input that cannot be read
 * has to give a null document or an error, not a partial tree.
 */
#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtDocumentConstants.h"
#include "document/KtReadBoardFile.h"
#include "document/KtReadSlideFile.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtXmlUtils.h"
#include "platform/XmlNesting.h"
#include "platform/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Fixtures;

// Lets the enum be a test column; without a metatype, addColumn() and QFETCH would not compile for
// it.
Q_DECLARE_METATYPE(KtXmlUtils::Sync)

class TestXmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingFileIsNull();
    void brokenFileIsNoDocument_data();
    void brokenFileIsNoDocument();
    void deepNestingIsRefused_data();
    void deepNestingIsRefused();
    void nestingAtTheLimitIsRead();
    void declarationAndEncoding();
    void shorterDocumentLeavesNoTrace_data();
    void shorterDocumentLeavesNoTrace();
    void saveIntoMissingFolderFails_data();
    void saveIntoMissingFolderFails();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void forbiddenCharactersAreTakenOut();
    void crLfLineEnds_data();
    void crLfLineEnds();

private:
    // Adds to the table QtTest is filling at that moment, so it may be called only from a _data
    // function.
    static void syncRows();
    QString path(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    static QDomDocument document(const QString& rootName, const QString& text, bool declaration);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestXmlUtils::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes QtTest skip the test function, so no test goes on to write to
    // an invalid path.
    QVERIFY(m_dir->isValid());
}

// A reader that holds to XML 1.0, as other programs that open our packages do.
static bool parsesStrictly(const QByteArray& bytes)
{
    // atEnd() also turns true after an error, so the loop stops at the first fault and hasError()
    // tells the two endings apart.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

QDomDocument TestXmlUtils::document(const QString& rootName, const QString& text, bool declaration)
{
    QDomDocument doc;
    // The declaration is added before the root because it has to be the first thing in the file.
    // Without it the tree is just root, Note and text, as in <Board><Note>y</Note></Board>.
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
    // The two calls report the same failure differently: getFileContent() only by a null document,
    // readFile() by a Result that is false and carries an error text.
    QVERIFY(KtXmlUtils::getFileContent(path("nothing.xml")).isNull());
    QVERIFY(!KtXmlUtils::readFile(path("nothing.xml")));
}

void TestXmlUtils::brokenFileIsNoDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // Data and the first Ink are complete before the cut, so a lenient parser would have a
    // plausible tree to return.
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
    // A caller that skips isNull() and goes straight to the root must find no element either.
    QVERIFY(doc.documentElement().isNull());
    const Result<QDomDocument> read = KtXmlUtils::readFile(path("broken.xml"));
    QVERIFY(!read);
    // Either wording passes, so the rows do not depend on which check turns the bytes down.
    QVERIFY2(read.error().contains(QLatin1String("not well-formed XML")) || read.error().contains(QLatin1String("parse file")),
             qPrintable(read.error()));
}

// A file of ours with its first element nested depth levels deep, written as text: building it
// as a DOM would recurse as deep as the readers under test.
static QByteArray nested(const QByteArray& root, int depth)
{
    // The root counts as the first level, hence depth - 1 inner elements. A depth of 3 gives the
    // root, one g and a second g inside it. The depth must be at least 1.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">";
    bytes += QByteArray("<g id=\"x\">").repeated(depth - 1);
    bytes += QByteArray("</g>").repeated(depth - 1);
    return bytes + "</" + root + ">\n";
}

void TestXmlUtils::deepNestingIsRefused_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("depth");
    // 30,000 levels overflowed the stack of the DOM parser and of the slide reader's own walk.
    for (const char* reader : {"Board.xml", "slide", "relation", "any file"}) {
        // Four readers at two depths make eight rows. The second depth is the smallest that must
        // be refused, so it catches a limit that is off by one.
        QTest::addRow("%s, 30000 levels", reader) << reader << 30000;
        QTest::addRow("%s, one past the limit", reader) << reader << Platform::kMaxXmlDepth + 1;
    }
}

void TestXmlUtils::deepNestingIsRefused()
{
    QFETCH(QString, reader);
    QFETCH(int, depth);
    QDir().mkpath(path("Slides"));
    Status read = Status::ok();
    if (reader == "Board.xml") {
        writeBytes(path("Board.xml"), nested("Board", depth));
        read = KtReadBoardFile().onReadFileCount(path("Board.xml"), true);
    } else if (reader == "slide") {
        writeBytes(path("Slides/s1"), nested("Slide", depth));
        KtReadSlideFile slides(path("Slides"));
        // The spy has to be connected before the read, or a signal sent during the call would go
        // unnoticed. A refused slide must neither announce itself as finished nor leave elements
        // behind.
        QSignalSpy finished(&slides, &KtReadSlideFile::readFinished);
        read = slides.onReadFileCount("s1", "s1");
        QCOMPARE(finished.count(), 0);
        QVERIFY(slides.content().elements.isEmpty());
    } else if (reader == "relation") {
        writeBytes(path("Slides/s1.rels"), nested("Relationships", depth));
        KtReadSlideRelationFile relations;
        read = relations.onReadRelation(path("Slides/s1.rels"));
        QVERIFY(relations.getRelations().isEmpty());
    } else {
        // Both entry points of KtXmlUtils are tried on the same file; only readFile() gives an
        // error text, which is turned into a Status for the shared checks below.
        writeBytes(path("any.xml"), nested("Board", depth));
        QVERIFY(KtXmlUtils::getFileContent(path("any.xml")).isNull());
        const Result<QDomDocument> doc = KtXmlUtils::readFile(path("any.xml"));
        read = doc ? Status::ok() : Status::fail(doc.error());
    }
    QVERIFY(!read);
    // The limit has to appear in the message. Otherwise a refusal for another reason, such as a
    // file that was not found, would pass as well.
    QVERIFY2(read.error().contains(QStringLiteral("nested deeper than %1 levels").arg(Platform::kMaxXmlDepth)),
             qPrintable(read.error()));
}

void TestXmlUtils::nestingAtTheLimitIsRead()
{
    // The slide reader walks a group inside a group as deep as the check lets a file be.
    QDir().mkpath(path("Slides"));
    writeBytes(path("Slides/s1"), nested("Slide", Platform::kMaxXmlDepth));
    KtReadSlideFile slides(path("Slides"));
    QVERIFY(slides.onReadFileCount("s1", "s1"));
    // With a limit of 4 the file would hold the root and three g elements. The two outer ones have
    // a child and count as groups, so the test would expect 3 tags "g", 2 opening and 2 closing
    // marks.
    const int groups = Platform::kMaxXmlDepth - 2;   // the innermost element has no children
    QCOMPARE(slides.content().tags.count(KtDocument::kGroupOpen), groups);
    QCOMPARE(slides.content().tags.count(KtDocument::kGroupClose), groups);
    QCOMPARE(slides.content().tags.count("g"), Platform::kMaxXmlDepth - 1);
    // An element's own tag comes before its opening mark, and the list ends with the closing mark
    // of the outermost group.
    QCOMPARE(slides.content().tags.first(), QStringLiteral("g"));
    QCOMPARE(slides.content().tags.at(1), QString(KtDocument::kGroupOpen));
    QCOMPARE(slides.content().tags.last(), QString(KtDocument::kGroupClose));
}

void TestXmlUtils::declarationAndEncoding()
{
    const QString text = QString::fromUtf8("Brüche – 分数 ½");
    QVERIFY(KtXmlUtils::saveFileContent(path("with.xml"), document("Slide", text, true)));
    QVERIFY(KtXmlUtils::saveFileContent(path("without.xml"), document("Board", text, false)));

    const QByteArray with = readBytes(path("with.xml"));
    QVERIFY(with.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide>"));
    // A document without a declaration is written without one. It can still be read back below,
    // because UTF-8 is the default encoding in XML.
    QVERIFY(readBytes(path("without.xml")).startsWith("<Board>"));
    QVERIFY(with.contains(text.toUtf8()));
    // The file must not begin with a UTF-8 byte order mark.
    QVERIFY(!with.startsWith("\xEF\xBB\xBF"));
    QVERIFY(with.contains("\n    <Note>"));   // indented by 4
    QVERIFY(with.endsWith("</Slide>\n"));
    QCOMPARE(KtXmlUtils::getFileContent(path("without.xml")).documentElement().firstChildElement().text(), text);
}

void TestXmlUtils::syncRows()
{
    QTest::addColumn<KtXmlUtils::Sync>("sync");
    QTest::newRow("synced") << KtXmlUtils::Sync::Synced;
    QTest::newRow("unsynced") << KtXmlUtils::Sync::Unsynced;
}

void TestXmlUtils::shorterDocumentLeavesNoTrace_data()
{
    syncRows();
}

void TestXmlUtils::shorterDocumentLeavesNoTrace()
{
    QFETCH(KtXmlUtils::Sync, sync);
    const auto lineEnd = KtXmlUtils::LineEnd::Platform;
    // The first text is 5000 characters and the second is one. Writing over the old file without
    // cutting it would leave the tail of the long text behind.
    QVERIFY(KtXmlUtils::saveFileContent(path("f.xml"), document("Board", QString(5000, 'x'), false), lineEnd, sync));
    // Takes group and others' rights away, so that a replacement made with default permissions can
    // be noticed.
    QVERIFY(QFile::setPermissions(path("f.xml"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(KtXmlUtils::saveFileContent(path("f.xml"), document("Board", "y", false), lineEnd, sync));
    QCOMPARE(readBytes(path("f.xml")), KtXmlUtils::toFileBytes(document("Board", "y", false), lineEnd));
    // The new file takes the old one's place with its permissions, and nothing else is left.
    QCOMPARE(QFile::permissions(path("f.xml")) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"f.xml"});
}

void TestXmlUtils::saveIntoMissingFolderFails_data()
{
    syncRows();
}

void TestXmlUtils::saveIntoMissingFolderFails()
{
    QFETCH(KtXmlUtils::Sync, sync);
    const Status saved = KtXmlUtils::saveFileContent(path("no/such/folder/f.xml"), document("Board", "x", false),
                                                     KtXmlUtils::LineEnd::Platform, sync);
    QVERIFY(!saved);
    QVERIFY(!saved.error().isEmpty());
    // Even the topmost missing folder is not there afterwards: saving does not create folders on
    // the way to failing.
    QVERIFY(!QFileInfo::exists(path("no")));
}

void TestXmlUtils::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("room");   // bytes the disk takes before it is full
    QTest::addColumn<KtXmlUtils::Sync>("sync");
    // Each of the three sizes runs in both modes, which makes six rows. In each, the text alone is
    // larger than the room, for example 64 KiB against 16 KiB, so the save cannot succeed.
    for (const auto sync : {KtXmlUtils::Sync::Synced, KtXmlUtils::Sync::Unsynced}) {
        const QByteArray how = sync == KtXmlUtils::Sync::Synced ? ", synced" : ", unsynced";
        QTest::newRow("large file" + how) << 64 * 1024 << 16 * 1024 << sync;
        QTest::newRow("file of several megabytes" + how) << 3 * 1024 * 1024 << 2 * 1024 * 1024 << sync;
        // Small enough to wait in the file's buffer until the end: the failure comes at the last flush.
        QTest::newRow("small file" + how) << 4 * 1024 << 1024 << sync;
    }
}

void TestXmlUtils::failedWriteKeepsOldFile()
{
    QFETCH(int, textSize);
    QFETCH(int, room);
    QFETCH(KtXmlUtils::Sync, sync);
    // Written before the limit applies, so there is an intact old file for the failing save to
    // threaten.
    QVERIFY(KtXmlUtils::saveFileContent(path("page"), document("Slide", "the lesson so far", true)));
    const QByteArray before = readBytes(path("page"));
    const QDomDocument bigger = document("Slide", QString(textSize, 'z'), true);
    // Declared outside the block so that the result outlives diskFull. The checks then run after
    // the limit object is gone.
    Status saved = Status::ok();
    {
        // The disk runs full half-way through the new file.
        Platform::ScopedFileSizeLimit diskFull(room);
        // If the limit were not in force, the save would succeed and the test would fail further
        // down for a misleading reason.
        QVERIFY(diskFull.isActive());
        saved = KtXmlUtils::saveFileContent(path("page"), bigger, KtXmlUtils::LineEnd::Platform, sync);
    }
    QVERIFY(!saved);
    QCOMPARE(readBytes(path("page")), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"page"});   // no temporary file left
}

void TestXmlUtils::forbiddenCharactersAreTakenOut()
{
    QDomDocument doc = document("Board", QString::fromUtf8("line one\x0bline two\x01!"), false);
    // The literal is split because a hex escape takes in all hex digits that follow: "\x0bA" in
    // one piece would read the A as part of the number.
    doc.documentElement().setAttribute("name", QString::fromUtf8("Gruppe\x0b" "A\x1f"));
    QVERIFY(!parsesStrictly(doc.toByteArray()));   // as Qt's own writer would have left it
    QVERIFY(KtXmlUtils::saveFileContent(path("f.xml"), doc));
    QVERIFY(parsesStrictly(readBytes(path("f.xml"))));

    const Result<QDomDocument> read = KtXmlUtils::readFile(path("f.xml"));
    QVERIFY2(read, qPrintable(read.error()));
    const QDomElement root = read.value().documentElement();
    // The characters are not all treated alike: \x0b becomes a line break, while \x01 and \x1f
    // vanish.
    QCOMPARE(root.firstChildElement().text(), QStringLiteral("line one\nline two!"));
    // A conforming parser turns a raw line break in an attribute into a space, so the break
    // survives only when written as a character reference.
    QCOMPARE(root.attribute("name"), QStringLiteral("Gruppe\nA"));
}

void TestXmlUtils::crLfLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("line break inside") << "one\ntwo";
    // The text itself looks like the end of a tag at the end of a line, which a conversion going
    // by ">" and a line break could mistake for layout. The next row adds four spaces, like the
    // indentation before a tag.
    QTest::newRow("ends with > and a line break") << "1 -> 2 ->\n";
    QTest::newRow("line break, spaces, end") << "x>\n    ";
}

void TestXmlUtils::crLfLineEnds()
{
    QFETCH(QString, text);
    QDomDocument doc = document("Board", text, false);
    // The same text also goes into an attribute, where line breaks follow other rules than in
    // element text.
    doc.documentElement().setAttribute("name", text);
    const QByteArray bytes = KtXmlUtils::toFileBytes(doc, KtXmlUtils::LineEnd::CrLf);
    QCOMPARE(bytes.count('\r'), 3);   // after <Board>, </Note> and </Board>: the layout only
    // Equal counts mean that no carriage return stands alone. This is checked on the bytes because
    // an XML parser turns CR LF into LF, so reading back would not show one that slipped into the
    // text.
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
