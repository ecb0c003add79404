// The server's start-up steps that a test can take in-process: the log from several threads and
// across a change of file, and the language with its layout direction.

#include "ServerTestWorld.h"

#include "hotkey/LogUtils.h"
#include "hotkey/MyLog.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLanguage.h"

#include "KtTestRegistry.h"

#include <QApplication>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty list, so a polling check can call this before the
// log exists. Skipping empty parts drops the piece after the last newline, which makes the list's
// size the number of lines.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The layout and properties of the application, put back as they were.
struct LanguageGuard
{
    // This also runs when a failed check leaves the test early, so the next data row starts from
    // left to right. An invalid QVariant removes a dynamic property instead of storing an empty
    // value.
    ~LanguageGuard()
    {
        qApp->setLayoutDirection(Qt::LeftToRight);
        qApp->setProperty(Server::kCurrentLangIdProperty, QVariant());
        qApp->setProperty(Server::kDirectionProperty, QVariant());
    }
};

} // namespace

class TestServerLog : public QObject
{
    Q_OBJECT

private slots:
    void twoThreadsWriteWholeTimedLines();
    void aNewFileNameSplitsTheLines();
    void lineIsUtf8();
    void sizeCapKeepsOneOlderFile();
    void floodStaysBelowTwiceTheCap();
    void language_data();
    void language();
};

// Both threads write through the one shared log at once. How their lines interleave is left open;
// what must hold is that each line is whole and that each thread keeps its own order.
void TestServerLog::twoThreadsWriteWholeTimedLines()
{
    ServerTestWorld world;
    constexpr int kLines = 300;
    // Long enough that a torn write would show.
    const QString padding(200, QLatin1Char('x'));
    // The name and the padding are copied into the thread's function, because it runs after this
    // lambda has returned and the temporary behind the name reference is gone by then.
    auto writer = [&](const QString& name) {
        return QThread::create([name, padding] {
            for (int i = 0; i < kLines; ++i)
                MyLog::instance()->write(QStringLiteral("%1-%2 %3").arg(name).arg(i).arg(padding));
        });
    };
    std::unique_ptr<QThread> a(writer(QStringLiteral("A")));
    std::unique_ptr<QThread> b(writer(QStringLiteral("B")));
    a->start();
    b->start();
    QVERIFY(a->wait(10000) && b->wait(10000));
    // Lines may reach the file after write() has returned, so the count is polled until all 600 (2
    // x 300) are there. Only then is the content checked.
    QTRY_COMPARE_WITH_TIMEOUT(fileLines(world.logPath()).size(), 2 * kLines, 10000);

    // Anchored at both ends, so half a line or two lines run together fail. A good line looks like
    // "12:34:56.789 A-17 " followed by exactly 200 x.
    const QRegularExpression whole(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d ([AB])-(\\d+) x{200}$"));
    int next[2] = {0, 0};
    for (const QString& line : fileLines(world.logPath())) {
        const QRegularExpressionMatch match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // Each thread's lines arrive in the order it wrote them.
        const int thread = match.captured(1) == QLatin1String("A") ? 0 : 1;
        // next[] holds the number expected from each thread: after A-0 and A-1 only A-2 passes for
        // A, however many B lines lie between.
        QCOMPARE(match.captured(2).toInt(), next[thread]++);
    }
}

// The name changes right after the first write, with no wait between. A line must go to the file
// that was named when it was written, even if it reaches the disk after the change.
void TestServerLog::aNewFileNameSplitsTheLines()
{
    ServerTestWorld world;
    const QString second = world.dir.filePath(QStringLiteral("second/logtxt.txt"));
    MyLog::instance()->write(QStringLiteral("first line"));
    MyLog::instance()->setLogFileName(second);
    MyLog::instance()->write(QStringLiteral("second line"));

    QTRY_COMPARE_WITH_TIMEOUT(fileLines(second).size(), 1, 10000);
    QVERIFY(fileLines(second).first().endsWith(QLatin1String(" second line")));
    // No polling is needed here: the second line was written later and has already arrived.
    QCOMPARE(fileLines(world.logPath()).size(), 1);
    QVERIFY(fileLines(world.logPath()).first().endsWith(QLatin1String(" first line")));
    // The log instance is shared by the whole process, so it is pointed back before this test
    // ends.
    MyLog::instance()->setLogFileName(world.logPath());
}

void TestServerLog::lineIsUtf8()
{
    ServerTestWorld world;
    MyLog::instance()->write(QStringLiteral("灯管数: 258"));
    QVERIFY(world.waitForLog(QStringLiteral("灯管数: 258")));
}

void TestServerLog::sizeCapKeepsOneOlderFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logtxt.txt"));
    const QString older = LogUtils::olderFileName(path);
    // A file left by an earlier run, already past the cap: moved aside at the first line.
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // 3000 bytes and a newline make the 3001 bytes expected of the older file below: it is
        // moved whole, neither cut nor appended to.
        earlier.write(QByteArray(3000, 'o') + '\n');
    }
    constexpr qint64 kCap = 1000;
    LogUtils writer;
    writer.setMaxFileSize(kCap);
    writer.writeLine(QStringLiteral("line 0"), path);
    QCOMPARE(QFileInfo(older).size(), qint64(3001));
    QCOMPARE(fileLines(path).size(), 1);

    // A line with a three-digit number takes 53 bytes (13 for the time, 39 of text, 1 newline), so
    // about 18 fit under the cap. The 200 lines therefore force many changes of file, and the
    // 3001-byte file must have been replaced too.
    for (int i = 1; i < 200; ++i)
        writer.writeLine(QStringLiteral("line %1 %2").arg(i).arg(QString(30, QLatin1Char('x'))), path);
    QVERIFY(QFileInfo(path).size() <= kCap);
    QVERIFY(QFileInfo(older).size() <= kCap);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // The newest lines are in the file, the ones just before them in the older one.
    const QStringList lines = fileLines(path);
    const QStringList olderLines = fileLines(older);
    QVERIFY(lines.last().contains(QLatin1String(" line 199 ")));
    const int first = lines.first().section(QLatin1Char(' '), 2, 2).toInt();
    QVERIFY(olderLines.last().contains(QStringLiteral(" line %1 ").arg(first - 1)));
}

// The log under a flood of reports, at the server's own cap.
void TestServerLog::floodStaysBelowTwiceTheCap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logtxt.txt"));
    LogUtils writer;
    const QString line = QStringLiteral("Report of kind 13 dropped: no answer within 2000 ms ") + QString(150, QLatin1Char('.'));
    // Two and a half caps of text force at least two changes of file, so an existing older file
    // has to be replaced as well.
    const qint64 flood = 5 * LogUtils::kDefaultMaxFileSize / 2;
    // The 14 added to each line's length stands for the 12 characters of time, the space after it
    // and the newline.
    for (qint64 written = 0; written < flood; written += line.size() + 14)
        writer.writeLine(line, path);
    writer.closeFile();
    QVERIFY(QFileInfo(path).size() <= LogUtils::kDefaultMaxFileSize);
    QVERIFY(QFileInfo(LogUtils::olderFileName(path)).size() <= LogUtils::kDefaultMaxFileSize);
    // Together the files hold more than one cap, so the change of file has kept the full older one
    // and not just emptied the log.
    QVERIFY(QFileInfo(path).size() + QFileInfo(LogUtils::olderFileName(path)).size() > LogUtils::kDefaultMaxFileSize);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void TestServerLog::language_data()
{
    QTest::addColumn<QByteArray>("option");   // null: no Option.ini
    QTest::addColumn<bool>("withTranslation");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("translated");

    const QByteArray arabic("[LanguageHWR]\nServerLan=1025\n");
    QTest::newRow("no Option.ini: English") << QByteArray() << false << "1033" << false << false;
    QTest::newRow("no key: English") << QByteArray("[Pentray1]\nPenRed=false\n") << false << "1033" << false << false;
    // The explicit length is needed because the one-argument constructor stops at the first null
    // byte, which would leave a valid file with 1025. The 32 bytes are 29 of text, the two nulls
    // and the literal's own terminator.
    QTest::newRow("damaged file counts as missing") << QByteArray("[LanguageHWR]\nServerLan=1025\n\0\0", 32) << false
                                                    << "1033" << false << false;
    // The direction follows from the id alone: it turns even though no translation is found.
    QTest::newRow("1025 without its translation: right to left") << arabic << false << "1025" << true << false;
    QTest::newRow("1025 with its translation") << arabic << true << "1025" << true << true;
    QTest::newRow("1045: left to right") << QByteArray("[LanguageHWR]\nServerLan=1045\n") << false << "1045" << false
                                         << false;
}

void TestServerLog::language()
{
    QFETCH(QByteArray, option);
    QFETCH(bool, withTranslation);
    ServerTestWorld world;
    const LanguageGuard guard;
    // Null and empty differ here: only a null array leaves the file out.
    if (!option.isNull())
        world.writeOption(option);
    if (withTranslation) {
        // The smallest translation file: the magic number and no block.
        QDir().mkpath(Platform::programFolder() + QStringLiteral("/Lang"));
        QFile qm(Platform::programFolder() + QString::fromLatin1(Server::kTranslationFile).arg(QStringLiteral("1025")));
        QVERIFY(qm.open(QIODevice::WriteOnly));
        qm.write(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
    }

    const QString id = ServerLanguage::readLanguageId();
    QTEST(id, "id");
    QTEST(bool(ServerLanguage::loadTranslator(id)), "translated");
    // The id is applied whether or not a translation was loaded, so the id and direction are
    // checked in every row.
    ServerLanguage::applyLanguage(*qApp, id);
    QCOMPARE(qApp->property(Server::kCurrentLangIdProperty).toString(), id);
    QFETCH(bool, rightToLeft);
    QCOMPARE(qApp->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(qApp->property(Server::kDirectionProperty).toInt(), rightToLeft ? 1 : 0);
}

KT_TEST(TestServerLog)
#include "TestServerLog.moc"
