/*
 * Compares the two maps that ButtonCatalogue::build fills, records by id and ids by name, with a
 * tab-separated table of expected records. Each test builds its own maps, so none depends on
 * another having run. One goes through all fields, one through the name map, and one builds with a
 * marking translator installed to see which captions were translated.
 */
#include "core/ButtonCatalogue.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers every text of the catalogue's context with a marked form, so the test sees which captions
// went through translation and in which context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no answer, so a text from another
        // context stays unmarked.
        return QLatin1String(context) == QLatin1String("SprelApplication")
            ? QLatin1String("tr:") + QLatin1String(source)
            : QString();
    }
    // A QTranslator without a loaded file reports itself empty; this one has answers without any
    // file.
    bool isEmpty() const override { return false; }
};

QString resource(const QString& shortName)
{
    // A record without a picture keeps an empty path, while "add" becomes
    // ":/svg/images/svg/add.svg".
    return shortName.isEmpty() ? QString() : ":/svg/images/svg/" + shortName + ".svg";
}

struct Expected
{
    QString name, caption;
    bool translated;
    QString icon, state, second, pixmap;
};

// The expected table, kept as a text file in the layout of the command table.
QMap<int, Expected> expectedTable()
{
    QMap<int, Expected> table;
    QFile file(KtTests::sourceDir() + QStringLiteral("/tests/data/ButtonCatalogue.tsv"));
    // An unreadable file gives an empty table, which the size checks in the tests then turn into a
    // failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        // Cuts off the line end. The last row needs one too, or it would lose its last character.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith('#') || line.isEmpty())
            continue;
        const QStringList f = line.split('\t');
        // One malformed row discards the whole table, so the size checks fail instead of a row
        // going missing unnoticed.
        if (f.size() != 8)
            return {};
        table.insert(f[0].toInt(), {f[1], f[2], f[3] == "yes", resource(f[4]), resource(f[5]), resource(f[6]), f[7]});
    }
    return table;
}

} // namespace

class TestButtonCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyRecordAsTabled();
    void nameMapKeepsTheLastId();
    void captionsAreTranslatedInTheirContext();
};

void TestButtonCatalogue::everyRecordAsTabled()
{
    const QMap<int, Expected> expected = expectedTable();
    QCOMPARE(expected.size(), 119);

    QMap<int, ButtonInfo> infos;
    QMap<QString, int> ids;
    infos.insert(3, ButtonInfo{});  // left over from an earlier build: must go
    ids.insert("stale", 3);
    ButtonCatalogue::build(infos, ids);

    QCOMPARE(infos.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const ButtonInfo& info = infos[it.key()];
        // Labels a failure with id and name, such as "8 Pen".
        const QByteArray row = QByteArray::number(it.key()) + " " + it->name.toUtf8();
        QVERIFY2(info.id == it.key(), row);
        QVERIFY2(info.name == it->name, row);
        QVERIFY2(info.caption == it->caption, row);
        QVERIFY2(info.iconPath == it->icon, row);
        QVERIFY2(info.stateIconPath == it->state, row);
        QVERIFY2(info.secondIconPath == it->second, row);
        QVERIFY2(info.pixmapPath == it->pixmap, row);
        QVERIFY2(info.spareText1.isEmpty() && info.spareText2.isEmpty(), row);
    }
    for (int absent : {1, 2, 3, 4, 5, 24, 25, 26, 27, 28, 29, 78})
        QVERIFY2(!infos.contains(absent), QByteArray::number(absent));
}

void TestButtonCatalogue::nameMapKeepsTheLastId()
{
    QMap<int, ButtonInfo> infos;
    QMap<QString, int> ids;
    ButtonCatalogue::build(infos, ids);

    // Two fewer than the 119 records, because a repeated name has one entry, that of its last id.
    QCOMPARE(ids.size(), 117);
    QCOMPARE(ids.value("PDF"), 68);
    QCOMPARE(ids.value("Pen"), 8);
    // Name and caption differ for this record: it is listed as "IBW" but shows "IWB", so the
    // caption must not turn up as a key.
    QCOMPARE(ids.value("IBW"), 65);
    QVERIFY(!ids.contains("IWB"));
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        QCOMPARE(infos[it.value()].name, it.key());
}

void TestButtonCatalogue::captionsAreTranslatedInTheirContext()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QMap<int, ButtonInfo> infos;
    QMap<QString, int> ids;
    ButtonCatalogue::build(infos, ids);
    // Removed before the first check, since a failed check leaves the function at once. The
    // captions keep the texts they got during the build.
    QCoreApplication::removeTranslator(&translator);

    const QMap<int, Expected> expected = expectedTable();
    QCOMPARE(expected.size(), infos.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // An untranslated caption must arrive without the mark, so a needless translation fails as
        // well.
        const QString caption = it->translated ? "tr:" + it->caption : it->caption;
        QVERIFY2(infos[it.key()].caption == caption, qPrintable(infos[it.key()].caption));
    }
    QCOMPARE(infos[65].caption, QString("IWB"));
    QCOMPARE(infos[58].caption, QString("tr:ShortCut"));
}

KT_TEST(TestButtonCatalogue)
#include "TestButtonCatalogue.moc"
