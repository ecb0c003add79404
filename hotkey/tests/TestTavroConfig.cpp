// The pen-button configuration read from Option.ini: the defaults of the three contexts, how a
// switch string reads, the functions as stored, and the presentation colour lists.

#include "hotkey/TavroConfig.h"

#include "KtTestRegistry.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Context = TavroConfig::Context;

namespace {

// The configuration of the three contexts read from an Option.ini holding `ini`.
TavroConfig readAll(const QByteArray& ini)
{
    // The folder is deleted when this function returns, so all three contexts have to be read into
    // the returned object before then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Option.ini"));
    QFile file(path);
    // A null `ini` stands for no file at all. An empty but non-null array would still create a
    // file, an empty one.
    if (!ini.isNull() && file.open(QIODevice::WriteOnly))
        file.write(ini);
    // Closing flushes the bytes to disk, which must happen before QSettings reads the same path.
    // On a file that was never opened it does nothing.
    file.close();
    const QSettings option(path, QSettings::IniFormat);
    TavroConfig config;
    config.readBoardContext(option);
    config.readPresentationContext(option);
    config.readCameraContext(option);
    return config;
}

} // namespace

class TestTavroConfig : public QObject
{
    Q_OBJECT

private slots:
    void withoutFile_data();
    void withoutFile();
    void switchStrings_data();
    void switchStrings();
    void functionsAsStored();
    void presentationColours_data();
    void presentationColours();
};

void TestTavroConfig::withoutFile_data()
{
    // Context and pen travel as plain ints, so the enums need no registration as column types. The
    // test casts them back.
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("pen");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("function");
    const int board = int(Context::Board);
    const int ppt = int(Context::Presentation);
    const int camera = int(Context::Camera);
    QTest::newRow("board A pen short") << board << 0 << "PenShortPress" << "SwitchcolorA";
    QTest::newRow("board B pen short") << board << 1 << "PenShortPress" << "SwitchcolorB";
    QTest::newRow("board A up") << board << 0 << "Up" << "Previous";
    QTest::newRow("board B down long") << board << 1 << "DownLongPress" << "EnterPlayMode";
    QTest::newRow("board A eraser long") << board << 0 << "EraserLongPress" << "ClearObject";
    QTest::newRow("presentation A pen short") << ppt << 0 << "PenShortPress" << "SwitchColor";
    QTest::newRow("presentation B next long") << ppt << 1 << "NextLongPress" << "EnterSlideShow";
    QTest::newRow("presentation A eraser long") << ppt << 0 << "EraserLongPress" << "Browse";
    QTest::newRow("camera B pen long") << camera << 1 << "PenLongPress" << "SwitchcolorB";
    QTest::newRow("camera A up long") << camera << 0 << "UpLongPress" << "Previous";
    // "Up" gives "Previous" for pen A on the board, but here the answer is an empty string: a
    // context does not fall back on another's keys.
    QTest::newRow("the board's key in the presentation") << ppt << 0 << "Up" << "";
}

void TestTavroConfig::withoutFile()
{
    QFETCH(int, context);
    QFETCH(int, pen);
    QFETCH(QString, key);
    const TavroConfig config = readAll(QByteArray());
    // QTEST fetches the expected value from the "function" column itself, which is why that column
    // has no QFETCH above.
    QTEST(config.function(Context(context), TavroConfig::Pen(pen), key), "function");
    // Every switch is on by default, whatever its context or pen. The index in the message tells
    // which one failed.
    for (int index = 0; index < TavroConfig::kSwitchCount; ++index)
        QVERIFY2(config.switchFlag(index), qPrintable(QString::number(index)));
    const QList<QColor> colours{Qt::black, Qt::red, Qt::green, Qt::blue};
    QCOMPARE(config.presentationColors(TavroConfig::PenA), colours);
    QCOMPARE(config.presentationColors(TavroConfig::PenB), colours);
}

void TestTavroConfig::switchStrings_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("on");
    // Off is "false" in either case tried here, "0" and an empty value. Other words count as on,
    // even "no".
    QTest::newRow("false in capitals") << "FALSE" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("the digit zero") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("the word no") << "no" << true;
    QTest::newRow("true") << "true" << true;
}

void TestTavroConfig::switchStrings()
{
    QFETCH(QString, value);
    QFETCH(bool, on);
    // One key of each context gets the same value. In the "empty" row the line reads
    // `UpLongPress=`, a key that is present without a value and reads as off, whereas a missing
    // key reads as on.
    const QByteArray ini = "[TavroASwitch]\nUpLongPress=" + value.toLatin1() + "\n[TavroBForCameraSwitch]\nDown="
        + value.toLatin1() + "\n[TavroAForPPTSwitch]\nNextShortPress=" + value.toLatin1() + "\n";
    const TavroConfig config = readAll(ini);
    // Pen A's up long press (board), pen B's down (camera), pen A's next (presentation); their
    // neighbours keep their default.
    QCOMPARE(config.switchFlag(2), on);
    // Switches share one flat index over contexts and pens: `UpLongPress` of `[TavroASwitch]` is
    // 2, `NextShortPress` of `[TavroAForPPTSwitch]` is 24 and `Down` of `[TavroBForCameraSwitch]`
    // is 48.
    QCOMPARE(config.switchFlag(48), on);
    QCOMPARE(config.switchFlag(24), on);
    QVERIFY(config.switchFlag(0) && config.switchFlag(12) && config.switchFlag(40) && config.switchFlag(32));
}

void TestTavroConfig::functionsAsStored()
{
    // The quotes keep the blank after "Pen", since QSettings trims unquoted values. A name that no
    // function has comes back as it stands, so reading does not check names.
    const TavroConfig config = readAll("[TavroBForCameraFunction]\nDownLongPress=Pixel\n"
                                       "[TavroAFunction]\nUp=\"Pen \"\nDown=NoSuchFunction\n");
    QCOMPARE(config.function(Context::Camera, TavroConfig::PenB, QStringLiteral("DownLongPress")), QStringLiteral("Pixel"));
    QCOMPARE(config.function(Context::Board, TavroConfig::PenA, QStringLiteral("Up")), QStringLiteral("Pen "));
    QCOMPARE(config.function(Context::Board, TavroConfig::PenA, QStringLiteral("Down")), QStringLiteral("NoSuchFunction"));
}

void TestTavroConfig::presentationColours_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("colours");   // names; "" an invalid colour
    QTest::newRow("one colour") << "#000000" << QStringList{"#000000"};
    // Each `+` separates two entries, so two in a row enclose an empty one. It keeps its place as
    // an invalid colour, and the blue stays third.
    QTest::newRow("two + in a row: an invalid middle colour")
        << "#FF0000++#0000FF" << QStringList{"#ff0000", "", "#0000ff"};
    // The expected names are in lower case because QColor::name() writes them as `#rrggbb` with
    // small letters.
    QTest::newRow("a name QColor knows") << "red+#00FF00" << QStringList{"#ff0000", "#00ff00"};
    QTest::newRow("empty: one invalid colour") << "" << QStringList{""};
}

void TestTavroConfig::presentationColours()
{
    QFETCH(QString, list);
    QFETCH(QStringList, colours);
    const QByteArray ini = "[TavroAForPPTFunction]\nPenColor=" + list.toLatin1() + "\n";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Option.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    const QSettings option(file.fileName(), QSettings::IniFormat);
    TavroConfig config;
    config.readPresentationContext(option);
    // The second read must start afresh: the index goes from 2 back to 0, and the list is
    // replaced. Were it appended to, the "one colour" row would end with two entries.
    config.setColorIndex(TavroConfig::PenA, 2);
    config.readPresentationContext(option);

    QStringList names;
    // An invalid colour would also have a name, that of black, so it is turned into an empty
    // string to tell the two apart.
    for (const QColor& colour : config.presentationColors(TavroConfig::PenA))
        names << (colour.isValid() ? colour.name() : QString());
    QCOMPARE(names, colours);
    QCOMPARE(config.colorIndex(TavroConfig::PenA), 0);
    // The file says nothing of pen B, which keeps its four default colours through both reads.
    QCOMPARE(config.presentationColors(TavroConfig::PenB).size(), 4);
}

KT_TEST(TestTavroConfig)
#include "TestTavroConfig.moc"
