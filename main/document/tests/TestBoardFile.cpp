/*
 * Runs the board file's writer through sequences of edits in a temporary folder and checks the
 * result with a newly made reader or against the raw bytes. Writer and readers share nothing but
 * the path, so what a test sees has been through the file. Tests that use the writer begin with
 * onCreateFile, because the later calls edit the file it makes. The page list handed to an edit is
 * the lesson's whole list as it should stand afterwards, while group and index place the page
 * within the groups.
 */
#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtDocumentConstants.h"
#include "document/KtReadBoardFile.h"
#include "document/KtSaveBoardFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

class TestBoardFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFile();
    void slideListUpdate();
    void addPage_data();
    void addPage();
    void changePageSequence_data();
    void changePageSequence();
    void groupsAndNotesRoundTrip();
    void deleteGroupIntoAnother_data();
    void deleteGroupIntoAnother();
    void deletions();
    void firstGroupingNeedsOneGroup();
    void readerStopsAtAnonymous();
    void noteWithControlCharacter();
    void brokenFileIsLeftAlone();

private:
    // The pages of one group in file order. An unknown group and a failed read both give an empty
    // list.
    QStringList slidesOf(const QString& groupId);
    std::unique_ptr<KtReadBoardFile> read(bool groups = true);
    QString m_path;
    // Declared before the writer, so the writer is destroyed first and the folder, which is
    // removed with this object, goes after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KtSaveBoardFile> m_writer;
};

// Qt Test calls this before each test function and again before each data row, so no row sees the
// file of another.
void TestBoardFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->path() + QLatin1Char('/') + KtDocument::kBoardFile;
    m_writer = std::make_unique<KtSaveBoardFile>(m_path);
}

std::unique_ptr<KtReadBoardFile> TestBoardFile::read(bool groups)
{
    auto reader = std::make_unique<KtReadBoardFile>();
    const Status status = reader->onReadFileCount(m_path, groups);
    // A failed read is only logged. The reader is returned regardless, so the caller's comparisons
    // are what fail the test.
    if (!status)
        qWarning().noquote() << status.error();
    return reader;
}

QStringList TestBoardFile::slidesOf(const QString& groupId)
{
    KtReadBoardFile reader;
    reader.onReadFileCount(m_path, true);
    return reader.m_mapGroupSlides.value(groupId);
}

void TestBoardFile::newFile()
{
    m_writer->onCreateFile("a", KtDocument::kAnonymousGroup, QString());
    const auto reader = read();
    QCOMPARE(reader->m_nSlideCount, 1);
    // The id was given without a semicolon, so there is no empty last entry here, unlike after the
    // edits that pass lists such as "a;b;".
    QCOMPARE(reader->m_lsSlideIDs, QStringList{"a"});
    QVERIFY(reader->m_mapGroupName.isEmpty());
    QVERIFY(reader->m_lsGroupIDs.isEmpty());
    QCOMPARE(reader->m_mapSlideNote, (QMap<QString, QString>{{"a", ""}}));

    // CR LF throughout, and no declaration.
    const QByteArray bytes = readBytes(m_path);
    QVERIFY(bytes.startsWith("<Board>\r\n    <Data>\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
}

void TestBoardFile::slideListUpdate()
{
    m_writer->onCreateFile("a", KtDocument::kAnonymousGroup, QString());
    m_writer->onAddPage("a;b;", KtDocument::kAnonymousGroup, 1, "b");
    auto reader = read(false);
    QCOMPARE(reader->m_nSlideCount, 2);
    // The list is split at each semicolon: "a;b;" gives a, b and an empty entry, while the count
    // stays 2. Code walking the list must expect that last entry.
    QCOMPARE(reader->m_lsSlideIDs, (QStringList{"a", "b", ""}));
    QVERIFY(reader->m_mapSlideNote.isEmpty());   // notes only with groups

    // Deleting every page leaves an empty list, which reads back as one empty entry with a count
    // of 0. The add that follows shows that such a file can still be extended.
    m_writer->onDeleteMultiplePages("", KtDocument::kAnonymousGroup, "a;b;");
    reader = read();
    QCOMPARE(reader->m_nSlideCount, 0);
    QCOMPARE(reader->m_lsSlideIDs, QStringList{""});

    m_writer->onAddPage("c;", KtDocument::kAnonymousGroup, 0, "c");
    QCOMPARE(read()->m_lsSlideIDs, (QStringList{"c", ""}));
}

void TestBoardFile::addPage_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");   // the pages of group after the add
    QTest::newRow("index = count appends") << "g" << 2 << QStringList{"a", "b", "n"};
    QTest::newRow("beyond appends") << "g" << 9 << QStringList{"a", "b", "n"};
    // A negative index means the front here, whereas in changePageSequence it means the end.
    QTest::newRow("-1 puts it first") << "g" << -1 << QStringList{"n", "a", "b"};
    QTest::newRow("in the middle") << "g" << 1 << QStringList{"a", "n", "b"};
    QTest::newRow("unknown group is made") << "h" << 0 << QStringList{"n"};
}

void TestBoardFile::addPage()
{
    QFETCH(QString, group);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    m_writer->onCreateFile("a", "g", "G");
    m_writer->onAddPage("a;b;", "g", 1, "b");
    m_writer->onAddPage("a;b;n;", group, index, "n");
    QCOMPARE(slidesOf(group), expected);
    // The group made for an unknown id goes after the existing ones.
    if (group == "h")
        QCOMPARE(read()->m_lsGroupIDs, (QStringList{"g", "h"}));
}

void TestBoardFile::changePageSequence_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    // The index counts positions after the page has been taken out: without a, the group is b, c,
    // d, and index 2 puts a between c and d.
    QTest::newRow("2") << 2 << QStringList{"b", "c", "a", "d"};
    QTest::newRow("7 appends") << 7 << QStringList{"b", "c", "d", "a"};
    QTest::newRow("-1 appends") << -1 << QStringList{"b", "c", "d", "a"};
    QTest::newRow("0") << 0 << QStringList{"a", "b", "c", "d"};
}

void TestBoardFile::changePageSequence()
{
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    m_writer->onCreateFile("a", "g", "G");
    // Index 9 is past the end each time, so the group becomes a, b, c, d. The empty page list does
    // no harm, as only the group's own pages are compared.
    for (const char* id : {"b", "c", "d"})
        m_writer->onAddPage("", "g", 9, id);
    m_writer->onChangePageSequence("b;c;a;d;", "g", "a", index, "g");
    QCOMPARE(slidesOf("g"), expected);
}

void TestBoardFile::groupsAndNotesRoundTrip()
{
    // Ungrouped, then grouped into two groups with names and notes, then a third group.
    m_writer->onCreateFile("p1", KtDocument::kAnonymousGroup, QString());
    m_writer->onAddPage("p1;p2;", KtDocument::kAnonymousGroup, 1, "p2");
    // The existing pages go to the first group and the second starts empty. The names carry an
    // umlaut and markup characters to test encoding and escaping.
    m_writer->onFirstAddGroup("g1", QString::fromUtf8("Brüche"), "g2", "Geometry & <shapes>");
    m_writer->onChangePageSequence("p1;p2;", "g1", "p2", 0, "g2");   // g2 was empty
    // Group order and page order are independent: index 0 puts g0 before g1, although its page p3
    // is last in the page list.
    m_writer->onAddGroup("p1;p2;p3;", 0, "g0", "Warm-up", "p3");
    m_writer->onChangePageNote("g1", "p1", QString::fromUtf8("Start with ½ + ¼\nthen ask"));
    m_writer->onChangePageNote("g2", "p2", "\"quoted\" & more");
    m_writer->onChangeGroupName("g2", "Geometry");

    const auto reader = read();
    QCOMPARE(reader->m_nSlideCount, 3);
    QCOMPARE(reader->m_lsSlideIDs, (QStringList{"p1", "p2", "p3", ""}));
    QCOMPARE(reader->m_lsGroupIDs, (QStringList{"g0", "g1", "g2"}));
    QCOMPARE(reader->m_mapGroupName,
             (QMap<QString, QString>{{"g0", "Warm-up"}, {"g1", QString::fromUtf8("Brüche")}, {"g2", "Geometry"}}));
    QCOMPARE(reader->m_mapGroupSlides,
             (QMap<QString, QStringList>{{"g0", {"p3"}}, {"g1", {"p1"}}, {"g2", {"p2"}}}));
    QCOMPARE(reader->m_mapSlideNote, (QMap<QString, QString>{{"p1", QString::fromUtf8("Start with ½ + ¼\nthen ask")},
                                                            {"p2", "\"quoted\" & more"},
                                                            {"p3", ""}}));

    // A note saved empty and loaded again has no text node; setting it still works.
    m_writer->onChangeGroupSequence("p3;p1;p2;", "g0", 5);
    m_writer->onChangePageNote("g0", "p3", "now with text");
    QCOMPARE(read()->m_mapSlideNote.value("p3"), QStringLiteral("now with text"));
    // Index 5 is past the two groups that remain once g0 is taken out, so g0 goes last.
    QCOMPARE(read()->m_lsGroupIDs, (QStringList{"g1", "g2", "g0"}));
}

void TestBoardFile::deleteGroupIntoAnother_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<QStringList>("expected");
    // The flag picks the end of the destination that receives the pages: true puts a, b before x,
    // y and false puts them after. The moved pages keep their order.
    QTest::newRow("top, destination after") << true << "d" << QStringList{"a", "b", "x", "y"};
    QTest::newRow("bottom, destination after") << false << "d" << QStringList{"x", "y", "a", "b"};
    QTest::newRow("top, destination before") << true << "e" << QStringList{"a", "b", "z"};
}

void TestBoardFile::deleteGroupIntoAnother()
{
    QFETCH(bool, top);
    QFETCH(QString, dest);
    QFETCH(QStringList, expected);
    // The groups end up in the order e, s, d, so the source s has a possible destination on either
    // side.
    m_writer->onCreateFile("z", "e", "E");
    m_writer->onAddGroup("", 9, "s", "S", "a");
    m_writer->onAddPage("", "s", 9, "b");
    m_writer->onAddGroup("", 9, "d", "D", "x");
    m_writer->onAddPage("", "d", 9, "y");
    m_writer->onDeleteGroup("z;a;b;x;y;", "s", dest, top);
    QCOMPARE(slidesOf(dest), expected);
    QVERIFY(!read()->m_lsGroupIDs.contains("s"));

    // Without a destination the pages would be lost: the group stays.
    m_writer->onDeleteGroup("", dest, "nowhere", top);
    QCOMPARE(slidesOf(dest), expected);
}

void TestBoardFile::deletions()
{
    m_writer->onCreateFile("a", "base", "Base");
    m_writer->onAddPage("", "base", 9, "b");
    m_writer->onAddGroup("", 9, "g1", "", "c");
    m_writer->onAddGroup("", 9, "g2", "", "d");
    m_writer->onAddGroup("", 9, "h", "", "e");
    m_writer->onAddGroup("g", "", 9);                    // an empty group whose id is part of "g1"

    m_writer->onDeleteMultipleGroups("a;b;e;", "g1;g2;");
    // The ids to delete are matched whole. A plain text search for "g" in "g1;g2;" would have
    // removed the empty group too.
    QCOMPARE(read()->m_lsGroupIDs, (QStringList{"base", "h", "g"}));

    m_writer->onDeletePage("b;e;", "base", "a");
    QCOMPARE(slidesOf("base"), QStringList{"b"});
    m_writer->onDeleteMultiplePages("e;", "base", "b;");
    // An empty result could also mean a missing group, so the next check confirms that base is
    // still there.
    QVERIFY(slidesOf("base").isEmpty());
    QVERIFY(read()->m_lsGroupIDs.contains("base"));      // an emptied group stays

    // Moving the only page out of a group removes the group.
    m_writer->onAddGroup("e;", 0, "k", "", "f");
    // Unlike a deletion, a move that empties its source group removes it. Index 0 puts f ahead of
    // e in h.
    m_writer->onChangePageSequence("e;f;", "k", "f", 0, "h");
    QVERIFY(!read()->m_mapGroupSlides.contains("k"));
    QCOMPARE(slidesOf("h"), (QStringList{"f", "e"}));
}

void TestBoardFile::firstGroupingNeedsOneGroup()
{
    m_writer->onCreateFile("a", KtDocument::kAnonymousGroup, QString());
    m_writer->onFirstAddGroup("g1", "One", "g2", "Two");
    // Kept as bytes, so that the refused second grouping is shown to change nothing at all in the
    // file.
    const QByteArray grouped = readBytes(m_path);
    m_writer->onFirstAddGroup("x1", "X", "x2", "Y");    // two groups now: unchanged
    QCOMPARE(readBytes(m_path), grouped);

    // Cancelling puts the pages back under the anonymous group, which the reader does not list as
    // a group. Page a still has its note entry.
    m_writer->onCancelGrouped(KtDocument::kAnonymousGroup);
    const auto reader = read();
    QVERIFY(reader->m_lsGroupIDs.isEmpty());
    QCOMPARE(reader->m_mapSlideNote.keys(), QStringList{"a"});
}

void TestBoardFile::readerStopsAtAnonymous()
{
    // Written by hand to put a named group after the anonymous one, along with a count that is no
    // number, which reads as 0.
    writeBytes(m_path, "<Board><Data><SlideCount>x</SlideCount><Slides>a;b;c;</Slides><Groups>"
                       "<Group id=\"g1\" name=\"One\"><Slide id=\"a\"><Note>na</Note></Slide></Group>"
                       "<Group id=\"Anonymous\" name=\"\"><Slide id=\"b\"><Note>nb</Note></Slide></Group>"
                       "<Group id=\"g2\" name=\"Two\"><Slide id=\"c\"><Note>nc</Note></Slide></Group>"
                       "</Groups></Data></Board>");
    const auto reader = read();
    QCOMPARE(reader->m_nSlideCount, 0);
    QCOMPARE(reader->m_lsGroupIDs, QStringList{"g1"});
    // The anonymous group's own note is still read, but nothing after it: b is present, while c
    // and the group g2 are not.
    QCOMPARE(reader->m_mapSlideNote, (QMap<QString, QString>{{"a", "na"}, {"b", "nb"}}));
}

void TestBoardFile::noteWithControlCharacter()
{
    // Text pasted from a word processor carries vertical tabs, which XML does not allow.
    m_writer->onCreateFile("a", "g", QString::fromUtf8("Name\x0bwith tab"));
    m_writer->onChangePageNote("g", "a", QString::fromUtf8("first line\x0bsecond line\x07 end"));
    const auto reader = read();
    // The vertical tab becomes a line break and the bell character is dropped, so the words on
    // either side of the tab stay apart.
    QCOMPARE(reader->m_mapSlideNote.value("a"), QStringLiteral("first line\nsecond line end"));
    QCOMPARE(reader->m_mapGroupName.value("g"), QStringLiteral("Name\nwith tab"));
    m_writer->onAddPage("a;b;", "g", 1, "b");           // the file still loads for the next edit
    QCOMPARE(slidesOf("g"), (QStringList{"a", "b"}));
}

void TestBoardFile::brokenFileIsLeftAlone()
{
    m_writer->onCreateFile("a", "g", "G");
    QByteArray bytes = readBytes(m_path);
    // Losing the last third takes the closing tags with it, so the file is no longer well-formed
    // XML.
    bytes.chop(bytes.size() / 3);
    writeBytes(m_path, bytes);
    m_writer->onAddPage("a;b;", "g", 1, "b");
    m_writer->onChangePageNote("g", "a", "x");
    // Both edits must give up without writing. Saving after a failed load would replace what is
    // left of the lesson.
    QCOMPARE(readBytes(m_path), bytes);
    KtReadBoardFile reader;
    QVERIFY(!reader.onReadFileCount(m_path, true));
    // A failed read leaves no partial page list behind, even though the start of the file is
    // intact.
    QVERIFY(reader.m_lsSlideIDs.isEmpty());
}

KT_TEST(TestBoardFile)

#include "TestBoardFile.moc"
