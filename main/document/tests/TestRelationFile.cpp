/*
 * Checks the writer and the reader of a page's relation file against each other, on real files in
 * a temporary folder. Before each test, init() makes a fresh folder, a writer on it and the
 * relation file of page "p"; a test then edits through the writer and compares the map a new
 * reader returns, the raw bytes, or both. The bytes are needed where the map cannot tell: the
 * order of entries, repeated ids and a file that must stay untouched.
 */
#include "DocumentFixtures.h"
#include "KtTestRegistry.h"

#include "document/KtReadSlideRelationFile.h"
#include "document/KtSaveSlideRelationFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

using Relations = QMap<QString, QString>;

class TestRelationFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFileIsEmpty();
    void roundTrip();
    void addingAnIdAgainReplacesIt();
    void listsOfDifferentLength();
    void missingFileIsNotCreated();
    void handEditedFile();

private:
    QString rels(const QString& id = "p") const { return m_dir->path() + "/" + id + ".rels"; }
    Relations read(const QString& id = "p");
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KtSaveSlideRelationFile> m_writer;
};

void TestRelationFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_writer = std::make_unique<KtSaveSlideRelationFile>(m_dir->path());
    m_writer->onCreateFile("p", QSizeF(1920, 1080));
}

Relations TestRelationFile::read(const QString& id)
{
    // A new reader for each call, so that the result comes from the file alone and not from an
    // earlier map. The status is dropped: a missing file shows up as an empty map.
    KtReadSlideRelationFile reader;
    reader.onReadRelation(rels(id));
    return reader.getRelations();
}

void TestRelationFile::newFileIsEmpty()
{
    QCOMPARE(readBytes(rels()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships/>\n"));
    QVERIFY(read().isEmpty());
}

void TestRelationFile::roundTrip()
{
    m_writer->onAddRelation("p", "Resources/a.png", "img1");
    // The second target carries a non-ASCII letter, an ampersand and angle brackets, which have to
    // survive both XML escaping and UTF-8.
    m_writer->onAddMultipleRelation("p", {"Resources/b.mp3", QString::fromUtf8("Resources/Kläng & <x>.wav")},
                                    {"snd1", "snd2"});
    QCOMPARE(read(), (Relations{{"img1", "Resources/a.png"},
                                {"snd1", "Resources/b.mp3"},
                                {"snd2", QString::fromUtf8("Resources/Kläng & <x>.wav")}}));
    m_writer->onDeleteMultipleRelation("p", {"snd1", "absent"});
    m_writer->onDeleteRelation("p", "img1");
    QCOMPARE(read(), (Relations{{"snd2", QString::fromUtf8("Resources/Kläng & <x>.wav")}}));
}

void TestRelationFile::addingAnIdAgainReplacesIt()
{
    m_writer->onAddRelation("p", "one", "a");
    m_writer->onAddRelation("p", "x", "b");
    m_writer->onAddRelation("p", "two", "a");
    const QByteArray bytes = readBytes(rels());
    // The trailing space keeps the root tag <Relationships> out of the count.
    QCOMPARE(bytes.count("<Relation "), 2);
    QVERIFY(bytes.indexOf("two") > bytes.indexOf("\"x\""));   // now last
    QCOMPARE(read().value("a"), QStringLiteral("two"));
}

void TestRelationFile::listsOfDifferentLength()
{
    m_writer->onAddRelation("p", "one", "a");
    const QByteArray before = readBytes(rels());
    // Two targets for three ids: the whole request is dropped, not just the id left over.
    m_writer->onAddMultipleRelation("p", {"x", "y"}, {"1", "2", "3"});
    QCOMPARE(readBytes(rels()), before);
    m_writer->onAddMultipleRelation("p", {}, {});
    QCOMPARE(read(), (Relations{{"a", "one"}}));
}

void TestRelationFile::missingFileIsNotCreated()
{
    m_writer->onAddRelation("q", "one", "a");
    m_writer->onAddMultipleRelation("q", {"one"}, {"a"});
    QVERIFY(!QFileInfo::exists(rels("q")));
    m_writer->onAddRelation("../q", "one", "a");
    QVERIFY(read("q").isEmpty());

    // A reader used for a missing file forgets its earlier map.
    m_writer->onAddRelation("p", "one", "a");
    KtReadSlideRelationFile reader;
    QVERIFY(reader.onReadRelation(rels()));
    QVERIFY(!reader.onReadRelation(rels("q")));
    QVERIFY(reader.getRelations().isEmpty());
}

void TestRelationFile::handEditedFile()
{
    writeBytes(rels(), "<Relationships><Relation id=\"a\" target=\"1\"/><Relation target=\"none\"/>"
                       "<Relation id=\"a\" target=\"2\"/><Relation id=\"\" target=\"empty\"/></Relationships>");
    // The map holds one target per id, so the later "a" wins. A missing id and an empty one share
    // the key "".
    QCOMPARE(read(), (Relations{{"a", "2"}, {"", "empty"}}));
    m_writer->onDeleteRelation("p", "a");     // the first "a" only
    m_writer->onDeleteRelation("p", "");      // the first entry without id
    QCOMPARE(read(), (Relations{{"a", "2"}, {"", "empty"}}));
    // The deleted entries were the ones hidden behind later ones, so the map is the same as
    // before; only the bytes show that they are gone.
    const QByteArray bytes = readBytes(rels());
    QVERIFY(!bytes.contains("\"1\"") && !bytes.contains("none"));
}

KT_TEST(TestRelationFile)

#include "TestRelationFile.moc"
