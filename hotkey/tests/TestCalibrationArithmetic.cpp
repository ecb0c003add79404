// The calibration's arithmetic, without a frame: the nine-point screen's targets and frame points,
// the FCT screen's, the resolution record of Option.ini, the rescaling of the frame's calibration
// with its text form, and the rows of the two information pages.

#include "ServerWindowWorld.h"

#include "hotkey/ScreenChangeEventHandler.h"
#include "hotkey/gui/CalibrateWidget.h"
#include "hotkey/gui/DeviceInfoWidget.h"
#include "hotkey/gui/FCTCalibrateWidget.h"
#include "hotkey/gui/FCTDeviceInfoWidget.h"

#include "KtTestRegistry.h"
#include "OptionIni.h"

#include <QSettings>
#include <QtTest>

#include <cstring>

using Points = QList<QPoint>;

namespace {

// Checks calibration arithmetic against worked-out numbers, with no device attached. The
// data-driven tests set a screen size through the test world, then compare target positions, frame
// coordinates, the stored resolution or rescaled rows with the expected values. The others check
// the text form in both directions and the formatting of device information. Calibration points
// are held row by row, three to a row, and the helpers here build such a grid and fill the
// fixed-size text fields.
STCALIBRATEDATA9 rows(int top, int middle, int bottom)
{
    STCALIBRATEDATA9 data;
    const int ys[3] = {top, middle, bottom};
    // The remainder picks the column and the quotient the row: point 5 gets x = 300 and the middle
    // y.
    for (int i = 0; i < 9; ++i)
        data.points[i] = {100 * (i % 3 + 1), ys[i / 3]};
    return data;
}

void writeUtf16(char16_t (&field)[32], const char* text)
{
    // Stops at 31 characters, so the last unit of the field is never touched. No terminator is
    // written either, so the field must be zero beforehand.
    for (int i = 0; text[i] && i < 31; ++i)
        field[i] = char16_t(text[i]);
}

} // namespace

class TestCalibrationArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void ninePointTargets_data();
    void ninePointTargets();
    void framePointsOfTheNineTargets();
    void fctTargetsAndPoints_data();
    void fctTargetsAndPoints();
    void resolutionRecord_data();
    void resolutionRecord();
    void rescaling_data();
    void rescaling();
    void textForm();
    void informationRows();
};

void TestCalibrationArithmetic::ninePointTargets_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Points>("targets");
    QTest::addColumn<QRect>("message");
    // The order is centre, top, bottom, left and right middle, then the corners clockwise from
    // top-left. The margins fit a thirty-second of each side, cut to whole pixels: 1920 / 32 = 60
    // and 1080 / 32 = 33.75, giving 33 and 1080 - 33 = 1047.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2
                                 << Points{{960, 540}, {960, 33}, {960, 1047}, {60, 540}, {1860, 540},
                                           {60, 33}, {1860, 33}, {1860, 1047}, {60, 1047}}
                                 << QRect(480, 270, 960, 540);
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 2
                                << Points{{683, 384}, {683, 24}, {683, 744}, {42, 384}, {1324, 384},
                                          {42, 24}, {1324, 24}, {1324, 744}, {42, 744}}
                                << QRect(341, 192, 683, 384);
    // Mode 1 has just two targets, the top-left and bottom-right corners, at the same margins as
    // in mode 2.
    QTest::newRow("two points") << QSize(1920, 1080) << 1 << Points{{60, 33}, {1860, 1047}} << QRect(480, 270, 960, 540);
}

void TestCalibrationArithmetic::ninePointTargets()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(Points, targets);
    ServerWindowWorld world(size);
    CalibrateWidget screen(mode);
    screen.resize(size);
    // The widget is never shown, so the layout is asked for directly once the size is set.
    screen.layoutTargets();
    QCOMPARE(screen.targetCount(), targets.size());
    Points found;
    for (int i = 0; i < screen.targetCount(); ++i) {
        found << QPoint(screen.target(i).x, screen.target(i).y);
        QVERIFY(!screen.target(i).done);
    }
    QCOMPARE(found, targets);
    QTEST(screen.messageRect(), "message");
}

void TestCalibrationArithmetic::framePointsOfTheNineTargets()
{
    // toFramePoint is given no size, so the expected points rest on the world's default screen of
    // 1920 x 1080.
    ServerWindowWorld world;
    const Points targets{{960, 540}, {960, 33}, {960, 1047}, {60, 540}, {1860, 540},
                         {60, 33},   {1860, 33}, {1860, 1047}, {60, 1047}};
    // The values fit a scaling to 32767 followed by a division by 8, each cut to a whole number: y
    // = 1047 gives 31765 and then 3970, x = 60 gives 1023 and then 127. Scaling straight to 4095
    // would give 3969 for the first.
    const Points expected{{2047, 2047}, {2047, 125}, {2047, 3970}, {127, 2047}, {3967, 2047},
                          {127, 125},   {3967, 125}, {3967, 3970}, {127, 3970}};
    Points found;
    for (const QPoint& target : targets)
        found << CalibrateWidget::toFramePoint(target);
    QCOMPARE(found, expected);
}

void TestCalibrationArithmetic::fctTargetsAndPoints_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Points>("targets");
    QTest::addColumn<Points>("points");
    // The targets lie 15% in from the edges, clockwise from top-left: 0.15 * 1920 = 288 and 0.85 *
    // 1920 = 1632. The frame points fit a scale of 4096 cut to whole numbers, 1632 * 4096 / 1920 =
    // 3481.6, giving 3481.
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << Points{{288, 162}, {1632, 162}, {1632, 918}, {288, 918}}
                                 << Points{{614, 614}, {3481, 614}, {3481, 3481}, {614, 3481}};
    QTest::newRow("1366 x 768") << QSize(1366, 768) << Points{{204, 115}, {1161, 115}, {1161, 652}, {204, 652}}
                                << Points{{611, 613}, {3481, 613}, {3481, 3477}, {611, 3477}};
}

void TestCalibrationArithmetic::fctTargetsAndPoints()
{
    QFETCH(QSize, size);
    QFETCH(Points, targets);
    QFETCH(Points, points);
    ServerWindowWorld world(size);
    FCTCalibrateWidget screen;
    screen.resize(size);
    screen.layoutTargets();
    Points found;
    Points framePoints;
    for (int i = 0; i < FCTCalibrateWidget::kTargetCount; ++i) {
        found << QPoint(screen.target(i).x, screen.target(i).y);
        // Converts the whole-pixel target, so its rounding carries over: on 1366 pixels 204.9
        // becomes 204, and 204 * 4096 / 1366 gives 611 instead of 614.
        framePoints << FCTCalibrateWidget::toFramePoint(found.last(), size);
    }
    QCOMPARE(found, targets);
    QCOMPARE(framePoints, points);
    QCOMPARE(screen.messageRect(), QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2));
}

void TestCalibrationArithmetic::resolutionRecord_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QSize>("read");
    const QSize screen(1366, 768);
    QTest::newRow("absent: the screen") << QVariant() << screen;
    QTest::newRow("one part: the screen") << QVariant("1920") << screen;
    QTest::newRow("three parts: the first two") << QVariant("1920,1080,60") << QSize(1920, 1080);
    // One bad part discards the whole record: the result is 1366 x 768, not 1366 x 1080.
    QTest::newRow("a width of 0: the screen") << QVariant("0,1080") << screen;
    QTest::newRow("no number: the screen") << QVariant("x,768") << screen;
    QTest::newRow("stored") << QVariant("1024,768") << QSize(1024, 768);
}

void TestCalibrationArithmetic::resolutionRecord()
{
    QFETCH(QVariant, stored);
    // Must exist before OptionIni::path() is asked for, since it moves the folders into a
    // temporary one.
    ServerWindowWorld world(QSize(1366, 768));
    // An invalid variant stands for the absent entry, so nothing is written. Otherwise the
    // temporary QSettings writes its value out when it is destroyed at the end of the statement,
    // before the read below.
    if (stored.isValid())
        QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).setValue("DeviceCalData/Resolution", stored);
    QSize read;
    ScreenChangeEventHandler::readSavedResolution(read.rwidth(), read.rheight());
    QTEST(read, "read");

    // Saving stores the primary screen, whatever was there.
    ScreenChangeEventHandler::saveCurrentResolution();
    QCOMPARE(QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).value("DeviceCalData/Resolution").toString(),
             QStringLiteral("1366,768"));
}

void TestCalibrationArithmetic::rescaling_data()
{
    QTest::addColumn<QSizeF>("from");
    QTest::addColumn<QSizeF>("to");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("clampedTop");
    QTest::addColumn<int>("clampedBottom");
    // The outer rows move about their midpoint, (200 + 3900) / 2 = 2050, by the ratio of the two
    // aspect ratios, (4 / 3) / (16 / 9) = 0.75. Half the span, 1850, becomes 1387.5, so the rows
    // land on 662.5 and 3437.5 and are cut to 662 and 3437.
    QTest::newRow("to a wider screen: the rows move in") << QSizeF(1024, 768) << QSizeF(1920, 1080) << 662 << 3437
                                                         << 662 << 3437;
    // The factor is now 4 / 3 and the half span 2466.67, giving -416.67 and 4516.67. Rounding down
    // would make the first -417. Both lie outside the frame's range, so the rescaled points must
    // be able to hold negative values until they are clamped.
    QTest::newRow("to a narrower one: out, truncated toward 0")
        << QSizeF(1920, 1080) << QSizeF(1024, 768) << -416 << 4516 << 0 << 4095;
    // Only the aspect ratio counts: doubling both sides gives a factor of 1.
    QTest::newRow("the same ratio: unchanged") << QSizeF(1920, 1080) << QSizeF(3840, 2160) << 200 << 3900 << 200
                                               << 3900;
}

void TestCalibrationArithmetic::rescaling()
{
    QFETCH(QSizeF, from);
    QFETCH(QSizeF, to);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, clampedTop);
    QFETCH(int, clampedBottom);
    const STCALIBRATEDATA9 in = rows(200, 2048, 3900);
    STCALIBRATEDATA9 out;
    ScreenChangeEventHandler::rescaleCalibrationData(in, out, from.width(), from.height(), to.width(), to.height());
    // What the resend writes into the frame: limited to its 0..4095.
    const STCALIBRATEDATA9 clamped = ScreenChangeEventHandler::clampedToFrame(out);
    const int ys[3] = {top, 2048, bottom};
    const int clampedYs[3] = {clampedTop, 2048, clampedBottom};
    for (int i = 0; i < 9; ++i) {
        // Rescaling leaves x alone, and the middle row keeps its 2048 even though the rows move
        // about 2050.
        QCOMPARE(out.points[i].x, in.points[i].x);
        QCOMPARE(out.points[i].y, ys[i / 3]);
        QCOMPARE(clamped.points[i].y, clampedYs[i / 3]);
    }
}

void TestCalibrationArithmetic::textForm()
{
    STCALIBRATEDATA9 data;
    // Each point gets numbers that show its index, point 8 being 81,82, so a swapped pair would be
    // seen in the text.
    for (int i = 0; i < 9; ++i)
        data.points[i] = {10 * i + 1, 10 * i + 2};
    const QString text = ScreenChangeEventHandler::calibrationDataToString(data);
    // The frame's order: top-left, top-right, bottom-right, bottom-left, centre, middle-left,
    // top-middle, middle-right, bottom-middle.
    QCOMPARE(text, QStringLiteral("1,2;21,22;81,82;61,62;41,42;31,32;11,12;51,52;71,72;"));
    STCALIBRATEDATA9 back;
    // A value that is not in the text, to show that parsing replaces what the target held.
    back.points[0] = {9, 9};
    ScreenChangeEventHandler::calibrationDataFromString(text, back);
    QVERIFY(back == data);

    // Four entries fill the first four points of that order; one that is no pair leaves its
    // point at 0.
    ScreenChangeEventHandler::calibrationDataFromString(QStringLiteral("1,2;3,4;5,6,7;8,9;"), back);
    // The entries go to indices 0, 2, 8 and 6. The third, "5,6,7", is no pair but still uses up
    // its place, so point 8 stays 0 and "8,9" goes to point 6.
    STCALIBRATEDATA9 expected;
    expected.points[0] = {1, 2};
    expected.points[2] = {3, 4};
    expected.points[6] = {8, 9};
    QVERIFY(back == expected);
}

void TestCalibrationArithmetic::informationRows()
{
    DEVICEINFOEXC info;
    writeUtf16(info.modelText, "IWB-4P");
    // Versions, checksum and ids appear as four upper-case hexadecimal digits, while the touch
    // count is decimal.
    info.versionFirst = 0x0102;
    info.versionSecond = 0x0A0B;
    info.checkSum = 0x1F2E;
    // The two amplitudes are joined in decimal with at least two digits each, so 3 and 12 read
    // 0312.
    info.a8ValueX = 3;
    info.a8ValueY = 12;
    info.maxTouchPoints = 10;
    writeUtf16(info.panelLayoutText, "[X:64+32,Y:48]");
    writeUtf16(info.compileTimeText, "Jan 02 2020");
    info.vendorId = 0x1101;
    info.productId = 0x0010;
    QCOMPARE(DeviceInfoWidget::infoValues(info),
             (QStringList{"IWB-4P", "0102 | 0A0B", "1F2E | 0312", "10(F)", "[X:64+32,Y:48]", "Jan 02 2020", "1101&0010"}));
    // An amplitude past 99 takes its three digits.
    info.a8ValueX = 100;
    QCOMPARE(DeviceInfoWidget::infoValues(info).at(2), QStringLiteral("1F2E | 10012"));
    // Nothing answered: zeros.
    QCOMPARE(DeviceInfoWidget::infoValues(DEVICEINFOEXC()),
             (QStringList{"", "0000 | 0000", "0000 | 0000", "0(F)", "", "", "0000&0000"}));

    QCOMPARE(FCTDeviceInfoWidget::infoValues(true, "FCT-IWB82", "0100"), (QStringList{"FCT-IWB82", "0100"}));
    // A model text that runs on past "FCT-IWB82" is shown without the rest.
    QCOMPARE(FCTDeviceInfoWidget::infoValues(true, "FCT-IWB82X", "0100").first(), QStringLiteral("FCT-IWB82"));
    // With false as the first argument both rows are empty, whatever texts are passed along.
    QCOMPARE(FCTDeviceInfoWidget::infoValues(false, "FCT-IWB82", "0100"), (QStringList{"", ""}));
}

KT_TEST(TestCalibrationArithmetic)
#include "TestCalibrationArithmetic.moc"
