// Every shipped language has every text: for each domain, lupdate reads the code as it is now, and
// each language's translation source must hold a finished translation of each text it finds, with
// the same placeholders. No language but Chinese shows a Chinese character.

#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Compared with the language part of a row, so it must be spelled as in the table's languages
// line.
constexpr char kChinese[] = "2052";

// The name does triple duty: it is the key into m_code, the stem of the scratch file and the start
// of each shipped file's name.
struct Domain
{
    QString name;
    QString folder;     // its translation sources
    QString listFile;   // its code files, one a line
};

struct Table
{
    QStringList languages;
    QStringList includes;
    QList<Domain> domains;
};

// Each line is tab-separated and its first field decides its kind; a line of three fields that
// starts with neither keyword is a domain, and other lines are dropped. An unreadable file gives
// an empty table, which initTestCase turns into a failure.
Table readTable()
{
    Table table;
    QFile file(KtTests::programDir() + QStringLiteral("/../translations/domains.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Languages share one field, separated by spaces, while each include folder has its own
        // field, so a folder path may contain spaces.
        if (fields.first() == QLatin1String("languages"))
            table.languages = fields.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        else if (fields.first() == QLatin1String("includes"))
            table.includes = fields.mid(1);
        else if (fields.size() == 3)
            table.domains.append({fields.at(0), fields.at(1), fields.at(2)});
    }
    return table;
}

// context + "\n" + source + "\n" + comment, and the translation (empty while unfinished).
using Messages = QHash<QString, QString>;

// The caller passes an empty error string and tells failure by its text, since an empty result can
// also mean a file without messages.
Messages readMessages(const QString& path, QString* error)
{
    Messages messages;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, error)) {
        // A parse failure has already filled the error; a failed open has not, so the file's own
        // message is used.
        if (error->isEmpty())
            *error = file.errorString();
        return messages;
    }
    for (QDomElement context = document.documentElement().firstChildElement(QStringLiteral("context")); !context.isNull();
         context = context.nextSiblingElement(QStringLiteral("context"))) {
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString type = translation.attribute(QStringLiteral("type"));
            QString text = translation.text();
            // A plural text: its first form stands for all.
            if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes"))
                text = translation.firstChildElement(QStringLiteral("numerusform")).text();
            // Both sides of the comparison build their keys here, so they match exactly. Context
            // "Dialog" with source "Open %1" and no comment gives "Dialog\nOpen %1\n"; a different
            // comment makes a separate entry.
            const QString key = name + QLatin1Char('\n') + message.firstChildElement(QStringLiteral("source")).text()
                                + QLatin1Char('\n') + message.firstChildElement(QStringLiteral("comment")).text();
            // Any type attribute, such as "unfinished", blanks the text, so the test later counts
            // it as untranslated.
            messages.insert(key, type.isEmpty() ? text : QString());
        }
    }
    return messages;
}

// Sorting lets a translation reorder its markers: "%1 of %2" and "%2: %1" both give %1, %2.
// Repeats are kept, so "%1 %1" differs from "%1", and "%L1" differs from "%1".
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+|%n"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

bool hasChinese(const QString& text)
{
    // Besides ideographs, the ranges take in CJK punctuation and full-width forms, so a full-width
    // comma alone is a match.
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

} // namespace

// Qt Test runs initTestCase first, then the _data slot, then the test once per row, so the rows
// and m_code rest on what initTestCase loaded.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();

private:
    Table m_table;
    QTemporaryDir m_dir;
    QHash<QString, Messages> m_code;   // by domain: the texts lupdate finds now
};

void TestTranslations::initTestCase()
{
    m_table = readTable();
    QVERIFY2(m_table.languages.size() == 6 && !m_table.domains.isEmpty(), "the build wrote no table of the translations");
    QStringList includes;
    for (const QString& folder : m_table.includes)
        includes << QStringLiteral("-I") << folder;
    for (const Domain& domain : m_table.domains) {
        const QString scratch = m_dir.filePath(domain.name + QStringLiteral(".ts"));
        QProcess lupdate;
        // Error output joins standard output, so the readAll below can show why lupdate failed.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The scratch file starts out absent, so it holds only texts now in the code, with no
        // leftovers from earlier runs. The @ makes lupdate read its sources from the list file.
        lupdate.start(QStringLiteral("lupdate"), QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")}
                                                     + includes + QStringList{QLatin1Char('@') + domain.listFile, QStringLiteral("-ts"), scratch});
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QString error;
        // Without a scratch file the domain counts as having no texts, and the error stays empty.
        m_code.insert(domain.name, QFileInfo::exists(scratch) ? readMessages(scratch, &error) : Messages());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

// One row per domain and language: folder "t", domain "app" and language "2052" give
// "t/app2052.ts".
void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    for (const Domain& domain : m_table.domains)
        for (const QString& language : m_table.languages)
            QTest::newRow(qPrintable(domain.name + QLatin1Char(' ') + language))
                << domain.name << language << QStringLiteral("%1/%2%3.ts").arg(domain.folder, domain.name, language);
}

void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, domain);
    QFETCH(QString, language);
    QFETCH(QString, file);
    const Messages& code = m_code[domain];
    if (code.isEmpty() && !QFileInfo::exists(file))
        return;   // a domain without texts needs no sources
    QString error;
    const Messages shipped = readMessages(file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(file + QStringLiteral(": ") + error));
    QStringList missing;
    // The check goes one way, from code to shipped file; shipped entries that the code no longer
    // uses are not reported.
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        const QStringList key = it.key().split(QLatin1Char('\n'));
        const QString where = QStringLiteral("%1 \"%2\"").arg(key.at(0), key.at(1));
        // An absent key also yields an empty string, so missing and unfinished entries get the
        // same report.
        const QString translation = shipped.value(it.key());
        if (translation.isEmpty())
            missing.append(where + QStringLiteral(": no translation"));
        else if (placeholders(translation) != placeholders(key.at(1)))
            missing.append(where + QStringLiteral(": placeholders differ in \"%1\"").arg(translation));
        else if (language != QLatin1String(kChinese) && hasChinese(translation))
            missing.append(where + QStringLiteral(": Chinese in \"%1\"").arg(translation));
    }
    // QHash has no fixed order; sorting keeps the report the same from run to run.
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks %2 text(s); run scripts/update-translations.sh and translate:\n")
                                               .arg(file).arg(missing.size()) + missing.join(QLatin1Char('\n'))));
}

KT_TEST(TestTranslations)

#include "TestTranslations.moc"
