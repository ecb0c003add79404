/*
 * Tests the common library's helpers for file names, rectangle fitting, MIME types, the touch
 * keyboard and images. The table-driven tests take their input and expected values from rows, so a
 * new case is usually one more row. The image tests build small pictures in memory, run a GuiUtils
 * function on them and check single pixels or the box that boxWhere() finds. The expected values
 * fix exact results, truncation and edge cases included, so a change in a helper's arithmetic
 * shows here.
 */
#include "CommonUtils.h"
#include "FileUtils.h"
#include "GuiUtils.h"
#include "RectFit.h"

#include "platform/FakeTouchKeyboard.h"
#include "platform/ScreenshotFolder.h"

#include <QPainter>
#include <QStaticText>
#include <QTemporaryDir>
#include <QtTest>

using Vorin::Common::CommonUtils;
using Vorin::Common::FileUtils;
using Vorin::Common::GuiUtils;

namespace {

// An 8-bit colour whose integer hue is `hue`, so that the hue window's edges are hit exactly.
QRgb pixelOfHue(int hue)
{
    // Walks the six edges of the fully saturated colour circle in 255 steps each: step 0 is (255,
    // 0, 0) with hue 0, step 255 is (255, 255, 0) with hue 60. That is about four colours to a
    // degree, enough to meet every whole hue from 0 to 359.
    for (int step = 0; step < 6 * 255; ++step) {
        const int part = step % 255;
        const int rising[6][3] = {{255, part, 0},       {255 - part, 255, 0}, {0, 255, part},
                                  {0, 255 - part, 255}, {part, 0, 255},       {255, 0, 255 - part}};
        const int* rgb = rising[step / 255];
        const QRgb pixel = qRgb(rgb[0], rgb[1], rgb[2]);
        if (QColor(pixel).hue() == hue)
            return pixel;
    }
    // Reached only for a hue outside 0 to 359. Transparent black has hue -1, so the caller's check
    // of the pixel's hue fails instead of testing a wrong colour.
    return 0;
}

// ARGB32 is not premultiplied, so a fully transparent colour such as (10, 20, 30, 0) keeps its
// red, green and blue for later comparison.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The box of the pixels of `image` for which `test` holds; empty when there is none.
template <typename Test>
QRect boxWhere(const QImage& image, Test test)
{
    // A default QRect is null, and uniting it with another gives that other one, so the first hit
    // starts the box and the origin is not drawn in. Being a bounding box, the result does not
    // show gaps between the hits.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A pen cursor as the board program's cursors are drawn: a red body with darker red shading and
// soft edges, a black outline, a white gleam and a transparent surround.
QImage redPenCursor()
{
    QImage cursor(32, 32, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    QPainter painter(&cursor);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF body;
    body << QPointF(3, 29) << QPointF(6, 18) << QPointF(21, 3) << QPointF(29, 11) << QPointF(14, 26);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(255, 0, 0));
    painter.drawPolygon(body);
    // This dark red has hue 0 like the body, but another lightness and saturation, so recolouring
    // must deal with shades and not only with pure red.
    painter.setPen(QPen(QColor(170, 20, 20), 2));
    painter.drawLine(QPointF(11, 23), QPointF(26, 8));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(9, 18), QPointF(20, 7));
    // Painting ends before the image is returned, so that no painter is still active on the data
    // handed out.
    painter.end();
    return cursor;
}

} // namespace

class TestKetloCommon : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of their declaration and calls the slot with the
    // suffix _data first to fill the table, so the two names of a pair must match.
    void extension_data();
    void extension();
    void fitRectKeepAspect_data();
    void fitRectKeepAspect();
    void fitRectToRatio_data();
    void fitRectToRatio();
    void mimeTypeFromFileName_data();
    void mimeTypeFromFileName();
    void mimeTypeFromString_data();
    void mimeTypeFromString();
    void keyboardFunctionsDriveTheTouchKeyboard();

    void adjustHueWindow_data();
    void adjustHueWindow();
    void adjustHueRecoloursRedPenCursor();
    void adjustHueLeavesPixelsWithoutARatio();
    void adjustBrightness_data();
    void adjustBrightness();
    void adjustAlphaTruncatesAndKeepsLowBits();
    void drawBkgImageStartsAtPainterOrigin();
    void drawBkgImageCutsAtSourceInsets();
    void drawRoundedSelectFrameInsideMargins();
    void mirroredPixmapMirrors();
    void pixmapAddPixmapFadesAndOverlays();
    void pixmapAddTextCentresText();
};

void TestKetloCommon::extension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("upper case is lowered") << "Lesson.PNG" << "png";
    // A dot in first place starts a hidden name and does not count as the start of an extension.
    QTest::newRow("leading dot only") << ".hidden" << "";
    QTest::newRow("last dot counts") << "archive.tar.gz" << "gz";
    // The closing slash or backslash goes before the extension is read; otherwise "pdf/" would
    // come out.
    QTest::newRow("trailing slash dropped") << "notes.pdf/" << "pdf";
    QTest::newRow("trailing backslash dropped") << "notes.PDF\\" << "pdf";
    QTest::newRow("no dot") << "readme" << "";
    QTest::newRow("dot at the end") << "draft." << "";
    QTest::newRow("folder with dots") << "C:/Lessons.2024/Fractions.ktf" << "ktf";
}

void TestKetloCommon::extension()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(FileUtils::extension(name), extension);
}

void TestKetloCommon::fitRectKeepAspect_data()
{
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QRectF>("source");
    QTest::addColumn<QRectF>("fitted");
    // The height limits: 1000 high gives 1000 * 720 / 540 = 4000 / 3 wide, and the rest is halved,
    // (1920 - 4000 / 3) / 2 = 880 / 3 on the left.
    QTest::newRow("4:3 slide on a wide board") << QRectF(0, 0, 1920, 1000) << QRectF(0, 0, 720, 540)
                                               << QRectF(880.0 / 3, 0, 4000.0 / 3, 1000);
    // The width limits: 1000 wide gives 500 high, with (1000 - 500) / 2 = 250 above.
    QTest::newRow("wide source in a square") << QRectF(0, 0, 1000, 1000) << QRectF(0, 0, 200, 100)
                                             << QRectF(0, 250, 1000, 500);
    QTest::newRow("same proportions fill the target") << QRectF(10, 20, 1600, 900) << QRectF(5, 5, 16, 9)
                                                      << QRectF(10, 20, 1600, 900);
    // The smaller of 400 / 100 and 400 / 200 is the scale, so 100 x 200 becomes 200 x 400, and the
    // left edge is 100 + (400 - 200) / 2 = 200. The source's -70 and 300 play no part.
    QTest::newRow("source position is not used") << QRectF(100, 50, 400, 400) << QRectF(-70, 300, 100, 200)
                                                 << QRectF(200, 50, 200, 400);
    QTest::newRow("16:9 picture on 1920 x 1000") << QRectF(0, 0, 1920, 1000) << QRectF(0, 0, 1280, 720)
                                                 << QRectF(640.0 / 9, 0, 16000.0 / 9, 1000);
}

void TestKetloCommon::fitRectKeepAspect()
{
    QFETCH(QRectF, target);
    QFETCH(QRectF, source);
    QFETCH(QRectF, fitted);
    // The leading :: is needed because this slot has the same name as the free function and hides
    // it.
    const QRectF result = ::fitRectKeepAspect(target, source);
    // Thirds and ninths have no exact binary form, so each number may be off by less than 1e-9.
    // The message prints the rectangle that was returned.
    QVERIFY2(qAbs(result.x() - fitted.x()) < 1e-9 && qAbs(result.y() - fitted.y()) < 1e-9
                 && qAbs(result.width() - fitted.width()) < 1e-9 && qAbs(result.height() - fitted.height()) < 1e-9,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(result.x()).arg(result.y()).arg(result.width()).arg(result.height())));
}

void TestKetloCommon::fitRectToRatio_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRectF>("fitted");
    QTest::newRow("wider ratio takes the width") << QRectF(0, 0, 1000, 1000) << 2.0 << QRectF(0, 250, 1000, 500);
    // 1080 high at 4:3 is 1440 wide, and the left edge is 100 + (1920 - 1440) / 2 = 340, so the
    // rectangle's own position is kept in the result.
    QTest::newRow("narrower ratio takes the height") << QRectF(100, 0, 1920, 1080) << 4.0 / 3
                                                     << QRectF(340, 0, 1440, 1080);
}

void TestKetloCommon::fitRectToRatio()
{
    QFETCH(QRectF, rect);
    QFETCH(double, ratio);
    QFETCH(QRectF, fitted);
    QCOMPARE(::fitRectToRatio(rect, ratio), fitted);
}

void TestKetloCommon::mimeTypeFromFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("upper-case video") << "clip.MP4" << "video/mp4";
    // An extension that is not known gives an empty string, not a general type such as
    // application/octet-stream.
    QTest::newRow("unknown extension") << "song.ogg" << "";
    QTest::newRow("rmvb is a stream") << "movie.rmvb" << "application/octet-stream";
    QTest::newRow("no extension") << "readme" << "";
    QTest::newRow("leading dot only") << ".png" << "";
    QTest::newRow("second of three jpeg") << "photo.jpg" << "image/jpeg";
    QTest::newRow("third of three jpeg") << "photo.JPE" << "image/jpeg";
    QTest::newRow("compressed svg") << "shape.svgz" << "image/svg+xml";
    QTest::newRow("last of six mpeg") << "old.mpv2" << "video/mpeg";
    // The newer Office extensions are expected to give one short type for the program, not the
    // long type registered for the format.
    QTest::newRow("word 2007") << "plan.docx" << "application/msword";
    QTest::newRow("excel 2007") << "marks.xlsx" << "application/msexcel";
    QTest::newRow("powerpoint") << "lesson.ppt" << "application/mspowerpoint";
    QTest::newRow("short tiff") << "scan.tif" << "image/tiff";
    QTest::newRow("htm is not html") << "page.htm" << "";
    QTest::newRow("html") << "page.html" << "text/html";
    QTest::newRow("second audio basic") << "bell.au" << "audio/basic";
    QTest::newRow("real audio") << "talk.ram" << "audio/x-pn-realaudio";
    QTest::newRow("numbers") << "sheet.numbers" << "application/x-iwork-numbers-sffnumbers";
    QTest::newRow("widget") << "clock.wgt" << "application/widget";
    QTest::newRow("apple widget") << "clock.wdgt" << "application/vnd.apple-widget";
    QTest::newRow("bookmark") << "site.bkm" << "internal/bookmark";
    QTest::newRow("link") << "Shortcut.lnk" << "internal/link";
    // The closing slash is dropped here as in FileUtils::extension().
    QTest::newRow("path with trailing slash") << "/media/lesson.pdf/" << "application/pdf";
}

void TestKetloCommon::mimeTypeFromFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QCOMPARE(CommonUtils::mimeTypeFromFileName(name), type);
}

void TestKetloCommon::mimeTypeFromString_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");
    QTest::newRow("jpeg") << "image/jpeg" << 0;
    // Matching is case-sensitive, so a type in capitals falls through to 14, the answer for
    // whatever fits no other kind.
    QTest::newRow("jpeg in capitals") << "IMAGE/JPEG" << 14;
    QTest::newRow("png") << "image/png" << 0;
    QTest::newRow("tiff") << "image/tiff" << 0;
    QTest::newRow("bmp") << "image/bmp" << 0;
    // The four picture types of kind 0 need the whole string to match; the video, slate tool and
    // html rows below accept a longer string after a known beginning.
    QTest::newRow("pictures match exactly") << "image/pngx" << 14;
    QTest::newRow("gif") << "image/gif" << 2;
    QTest::newRow("svg") << "image/svg+xml" << 1;
    QTest::newRow("other picture") << "image/x-icon" << 14;
    QTest::newRow("apple widget") << "application/vnd.apple-widget" << 3;
    QTest::newRow("widget") << "application/widget" << 4;
    QTest::newRow("any video") << "video/x-anything" << 5;
    // Shares its kind with the videos, which suits .rmvb files: mimeTypeFromFileName() gives them
    // this very type.
    QTest::newRow("octet stream") << "application/octet-stream" << 5;
    QTest::newRow("audio") << "audio/mpeg" << 6;
    QTest::newRow("flash") << "application/x-shockwave-flash" << 7;
    QTest::newRow("pdf") << "application/pdf" << 8;
    QTest::newRow("slate tool by prefix") << "application/vnd.velmo-slate-tool+xml" << 9;
    QTest::newRow("bookmark") << "internal/bookmark" << 11;
    QTest::newRow("link") << "internal/link" << 12;
    QTest::newRow("html with a parameter") << "text/html; charset=utf-8" << 13;
    QTest::newRow("plain text") << "text/plain" << 14;
    QTest::newRow("empty") << "" << 14;
}

void TestKetloCommon::mimeTypeFromString()
{
    QFETCH(QString, type);
    QFETCH(int, kind);
    QCOMPARE(CommonUtils::mimeTypeFromString(type), kind);
}

void TestKetloCommon::keyboardFunctionsDriveTheTouchKeyboard()
{
    // The fake lives in this program; the library must reach the same keyboard.
    Platform::FakeTouchKeyboard keyboard;
    // The fake counts calls over the whole test, so the expected numbers depend on the order of
    // the steps. Showing goes through one toggle.
    CommonUtils::showTabTip();
    QCOMPARE(keyboard.toggles, 1);
    QVERIFY(keyboard.shown);
    // The first close finds the keyboard shown and returns true, the second finds it closed and
    // returns false; both calls still reach the keyboard, hence 2 closes.
    QVERIFY(CommonUtils::closeTabTip());
    QVERIFY(!CommonUtils::closeTabTip());
    QCOMPARE(keyboard.closes, 2);
    // The system keyboard is shown by its own call, so the number of toggles must stay at 1.
    CommonUtils::showWindowSysKeyboard();
    QCOMPARE(keyboard.systemKeyboardShows, 1);
    QCOMPARE(keyboard.toggles, 1);
}

void TestKetloCommon::adjustHueWindow_data()
{
    QTest::addColumn<int>("fromHue");
    QTest::addColumn<uint>("tolerance");
    QTest::addColumn<int>("pixelHue");   // -1: a grey pixel
    QTest::addColumn<bool>("recoloured");

    // The window is fromHue less and plus the tolerance, both ends included: 10 and 20 give -10 to
    // 30, which on the circle is 350 to 359 and 0 to 30.
    QTest::newRow("10/20: 350, window wraps below 0") << 10 << 20u << 350 << true;
    QTest::newRow("10/20: 349 outside") << 10 << 20u << 349 << false;
    QTest::newRow("10/20: 30") << 10 << 20u << 30 << true;
    QTest::newRow("10/20: 31 outside") << 10 << 20u << 31 << false;
    // Grey has no hue and reports -1, and -1 lies between -10 and 30. The grey rows fix this side
    // effect of windows that reach below 0.
    QTest::newRow("10/20: grey is taken") << 10 << 20u << -1 << true;
    QTest::newRow("20/20: 0") << 20 << 20u << 0 << true;
    QTest::newRow("20/20: 40") << 20 << 20u << 40 << true;
    QTest::newRow("20/20: 359 outside") << 20 << 20u << 359 << false;
    // Here the window is 0 to 40, so the -1 of grey is just outside, and so is 359.
    QTest::newRow("20/20: grey is left") << 20 << 20u << -1 << false;
    QTest::newRow("200/20: 180") << 200 << 20u << 180 << true;
    QTest::newRow("200/20: 221 outside") << 200 << 20u << 221 << false;
    // The window runs past 360: it is [330, 360) and [0, 10], as below 0.
    QTest::newRow("350/20: 330") << 350 << 20u << 330 << true;
    QTest::newRow("350/20: 355") << 350 << 20u << 355 << true;
    QTest::newRow("350/20: 5") << 350 << 20u << 5 << true;
    QTest::newRow("350/20: 10") << 350 << 20u << 10 << true;
    QTest::newRow("350/20: 11 outside") << 350 << 20u << 11 << false;
    QTest::newRow("350/20: 329 outside") << 350 << 20u << 329 << false;
    QTest::newRow("350/20: 180 outside") << 350 << 20u << 180 << false;
    // Counted from below 0, 350 is -10 and the window is -30 to 10, which holds the -1 of grey.
    QTest::newRow("350/20: grey is taken") << 350 << 20u << -1 << true;
    // A window ending at exactly 360 does not wrap.
    QTest::newRow("340/20: 359") << 340 << 20u << 359 << true;
    // 340 + 20 is exactly 360; only a sum above 360 makes the window go on from 0.
    QTest::newRow("340/20: 0 outside") << 340 << 20u << 0 << false;
}

void TestKetloCommon::adjustHueWindow()
{
    QFETCH(int, fromHue);
    QFETCH(uint, tolerance);
    QFETCH(int, pixelHue);
    QFETCH(bool, recoloured);

    const QRgb opaque = pixelHue < 0 ? qRgb(128, 128, 128) : pixelOfHue(pixelHue);
    // Checks the test's own pixel first: if it did not have the hue that the row names, the result
    // would say nothing about the window's edge.
    QCOMPARE(QColor(opaque).hue(), pixelHue);
    // An alpha that is neither 0 nor 255 shows at the end that recolouring carries the pixel's own
    // alpha over.
    const QRgb pixel = (opaque & 0x00ffffff) | 0xc8000000;   // alpha 200
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, pixel);

    const QColor from = QColor::fromHsv(fromHue, 255, 255);
    // Saturation and lightness differ from those of the pure hues, so a recoloured pixel can be
    // told apart even in the row where it already has hue 180.
    const QColor to = QColor::fromHslF(0.5, 0.5, 0.3);
    const QImage result = GuiUtils::adjustHue(image, from, to, tolerance);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(result.pixel(0, 0) != pixel, recoloured);
    QCOMPARE(qAlpha(result.pixel(0, 0)), 200);
}

void TestKetloCommon::adjustHueRecoloursRedPenCursor()
{
    const QImage cursor = redPenCursor();
    // A tolerance of 40 around red's hue 0 takes 320 to 359 and 0 to 40, the same range that the
    // last branch of the loop checks.
    const QImage green = GuiUtils::adjustHue(cursor, Qt::red, Qt::green, 40);
    Platform::saveScreenshot(cursor.scaled(128, 128), "ketlocommon-pen-cursor-red.png");
    Platform::saveScreenshot(green.scaled(128, 128), "ketlocommon-pen-cursor-green.png");

    int redPixels = 0;
    for (int y = 0; y < cursor.height(); ++y) {
        for (int x = 0; x < cursor.width(); ++x) {
            const QRgb before = cursor.pixel(x, y);
            const QRgb after = green.pixel(x, y);
            // Checked for every pixel, the soft edges and the transparent surround included.
            QCOMPARE(qAlpha(after), qAlpha(before));
            if (before == qRgb(255, 0, 0)) {
                ++redPixels;
                QCOMPARE(after, qRgb(0, 255, 0));
            } else if (before == qRgb(0, 0, 0) || before == qRgb(255, 255, 255)) {
                // Black and white have hue -1 and so fall inside this window too. They keep their
                // colour because red and green have the same HSL lightness of 0.5: with a ratio of
                // 1, lightness 0 stays black and 1 stays white.
                QCOMPARE(after, before);   // outline and gleam keep their colour
            } else if (qAlpha(before) > 0 && QColor(before).hue() >= 0
                       && (QColor(before).hue() <= 40 || QColor(before).hue() >= 320)) {
                // Dividing by 10 accepts hues 120 to 129, since storing dark or nearly transparent
                // shades in 8 bits shifts the hue a little.
                QCOMPARE(QColor(after).hue() / 10, 12);   // shades of red become shades of green
            }
        }
    }
    // Without this the exact check on pure red could pass by never having met such a pixel.
    QVERIFY(redPixels > 20);
    QCOMPARE(cursor, redPenCursor());   // the input is left as it was
}

void TestKetloCommon::adjustHueLeavesPixelsWithoutARatio()
{
    // From black the lightness ratio divides by zero: a white pixel, whose lightness would leave
    // the range, keeps its colour instead of one made from a number that is none.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 90));
    // A tolerance of 360 takes in every hue and the -1 of black and white as well, so only the
    // lightness decides what happens to the two pixels.
    const QImage result = GuiUtils::adjustHue(image, Qt::black, Qt::white, 360);
    QCOMPARE(result.pixel(0, 0), qRgba(255, 255, 255, 255));
    // A black pixel stays in range and becomes white.
    QCOMPARE(result.pixel(1, 0), qRgba(255, 255, 255, 90));
}

void TestKetloCommon::adjustBrightness_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QColor>("expected");

    // The factor works on HSL lightness: white has 1, and 1 * 0.5 gives 0.5.
    QTest::newRow("white halved is mid grey") << QColor(Qt::white) << false << 0.5 << QColor::fromHslF(0, 0, 0.5);
    QTest::newRow("transparent is kept") << QColor(10, 20, 30, 0) << false << 0.5 << QColor(10, 20, 30, 0);
    // Pure red has lightness 0.5, so half of it is 0.25; the alpha of 128 must come through
    // unchanged.
    QTest::newRow("half-transparent red gets darker") << QColor(255, 0, 0, 128) << false << 0.5
                                                      << QColor::fromHslF(0, 1, 0.25, 128 / 255.0);
    // 0.8 * 2 = 1.6 is cut to 1, which is white.
    QTest::newRow("light grey doubled is capped at white")
        << QColor::fromHslF(0, 0, 0.8) << false << 2.0 << QColor(Qt::white);
    // With `unlimited` set, 1.6 is not cut to 1. It is no valid lightness, and the pixel is
    // expected to stay at 0.8.
    QTest::newRow("unlimited past white keeps the colour")
        << QColor::fromHslF(0, 0, 0.8) << true << 2.0 << QColor::fromHslF(0, 0, 0.8);
}

void TestKetloCommon::adjustBrightness()
{
    QFETCH(QColor, colour);
    QFETCH(bool, unlimited);
    QFETCH(qreal, factor);
    QFETCH(QColor, expected);

    const QImage result = GuiUtils::adjustBrightness(filled({2, 2}, colour), unlimited, factor);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    const QRgb pixel = result.pixel(1, 1);
    QCOMPARE(qAlpha(pixel), expected.alpha());
    // The way through HSL and back to 8 bits may round a channel by 1; alpha takes no such way and
    // is compared exactly.
    QVERIFY2(qAbs(qRed(pixel) - expected.red()) <= 1 && qAbs(qGreen(pixel) - expected.green()) <= 1
                 && qAbs(qBlue(pixel) - expected.blue()) <= 1,
             qPrintable(QColor(pixel).name() + " against " + expected.name()));
    QVERIFY(GuiUtils::adjustBrightness(QImage(), false, 0.5).isNull());
}

void TestKetloCommon::adjustAlphaTruncatesAndKeepsLowBits()
{
    const QImage half = GuiUtils::adjustAlpha(filled({3, 3}, QColor(10, 20, 30, 255)), 0.5);
    QCOMPARE(half.format(), QImage::Format_ARGB32);
    // 255 * 0.5 = 127.5 is truncated to 127, and the colour channels are not scaled with the
    // alpha.
    QCOMPARE(half.pixel(2, 2), qRgba(10, 20, 30, 127));
    // 2 x 200 = 400, of which the low 8 bits are 144.
    const QImage doubled = GuiUtils::adjustAlpha(filled({1, 1}, QColor(10, 20, 30, 200)), 2.0);
    QCOMPARE(qAlpha(doubled.pixel(0, 0)), 144);
    QCOMPARE(qRed(doubled.pixel(0, 0)), 10);
}

void TestKetloCommon::drawBkgImageStartsAtPainterOrigin()
{
    QImage target(200, 100, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    // Only the size of the rectangle counts: its position (50, 50) does not move the drawing,
    // which starts at the painter's origin. A caller who wants it elsewhere has to translate the
    // painter.
    GuiUtils::drawBkgImage(painter, QRect(50, 50, 100, 40), 4, 4, filled({20, 20}, Qt::blue));
    painter.end();
    QCOMPARE(boxWhere(target, [](QRgb p) { return qAlpha(p) > 0; }), QRect(0, 0, 100, 40));

    QImage untouched(50, 50, QImage::Format_ARGB32);
    untouched.fill(Qt::transparent);
    QPainter other(&untouched);
    // A path that cannot be loaded draws nothing and leaves the target as it was.
    GuiUtils::drawBkgImage(other, QRect(0, 0, 40, 40), 4, 4, QStringLiteral("/nonexistent/frame.png"));
    other.end();
    QVERIFY(boxWhere(untouched, [](QRgb p) { return qAlpha(p) > 0; }).isEmpty());
}

void TestKetloCommon::drawBkgImageCutsAtSourceInsets()
{
    // Source columns: 10 blue at the left, 4 green at the right, red between.
    QImage source = filled({30, 10}, Qt::red);
    QPainter sourcePainter(&source);
    sourcePainter.fillRect(0, 0, 10, 10, Qt::blue);
    sourcePainter.fillRect(26, 0, 4, 10, Qt::green);
    sourcePainter.end();

    QImage target(60, 10, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    // The 5 is the width of the side strips in the target, 10 and 4 are the cuts in the source.
    // The 10 blue columns shrink to 5, the 4 green ones grow to 5, and the 16 red ones stretch
    // over the remaining 60 - 5 - 5 = 50.
    GuiUtils::drawBkgImage(painter, QRect(0, 0, 60, 10), 5, 0, source, 10, 0, 4, 0);
    painter.end();
    // A zero corner height leaves only the middle row, which is the whole height here.
    const auto only = [&](QRgb colour) { return boxWhere(target, [colour](QRgb p) { return p == colour; }); };
    // Exact colours are compared, so a strip blended with its neighbour at the cut would come out
    // too narrow and fail.
    QCOMPARE(only(qRgb(0, 0, 255)), QRect(0, 0, 5, 10));
    QCOMPARE(only(qRgb(0, 255, 0)), QRect(55, 0, 5, 10));
    QCOMPARE(only(qRgb(255, 0, 0)), QRect(5, 0, 50, 10));
}

void TestKetloCommon::drawRoundedSelectFrameInsideMargins()
{
    const QImage icon = filled({32, 32}, Qt::transparent);
    const QImage framed = GuiUtils::drawRoundedSelectFrame(icon, Qt::blue, 2, 2, 2);
    // Width 2 and radius 2 keep the frame trunc(2 + 2 / 2) = 3 pixels from every edge; the pen
    // reaches one pixel to each side of the outline.
    const QRect drawn = boxWhere(framed, [](QRgb p) { return qAlpha(p) > 0; });
    // The outline runs from 3 to 32 - 3 = 29, and with the pen's one pixel on each side it covers
    // 2 up to 30, that is pixels 2 to 29. QRect built from two points includes both corners.
    QCOMPARE(drawn, QRect(QPoint(2, 2), QPoint(29, 29)));
    QCOMPARE(qAlpha(framed.pixel(16, 16)), 0);
    QVERIFY(qBlue(framed.pixel(3, 16)) > 0);
    // The frame is drawn on a copy; the icon passed in must stay empty.
    QCOMPARE(icon, filled({32, 32}, Qt::transparent));
    QVERIFY(GuiUtils::drawRoundedSelectFrame(QImage(), Qt::blue, 2, 2, 2).isNull());
}

void TestKetloCommon::mirroredPixmapMirrors()
{
    QImage image = filled({4, 2}, Qt::white);
    // One red corner shows the orientation: in a 4 x 2 picture (0, 0) goes to (3, 0) when mirrored
    // sideways and to (3, 1) when mirrored both ways.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QPixmap pixmap = QPixmap::fromImage(image);
    const QImage horizontal = GuiUtils::mirroredPixmap(pixmap, true, false).toImage();
    QCOMPARE(horizontal.pixel(3, 0), qRgb(255, 0, 0));
    const QImage both = GuiUtils::mirroredPixmap(pixmap, true, true).toImage();
    QCOMPARE(both.pixel(3, 1), qRgb(255, 0, 0));
    const QPixmap twice = GuiUtils::mirroredPixmap(GuiUtils::mirroredPixmap(pixmap, true, false), true, false);
    // QImage compares the format too, and a pixmap may hand back another one, so the result is
    // converted before the comparison.
    QCOMPARE(twice.toImage().convertToFormat(image.format()), image);
}

void TestKetloCommon::pixmapAddPixmapFadesAndOverlays()
{
    const QPixmap base = QPixmap::fromImage(filled({64, 64}, Qt::white));
    const QPixmap lock = QPixmap::fromImage(filled({18, 18}, Qt::blue));
    const QImage result = GuiUtils::pixmapAddPixmap(base, 0.3f, lock, QPointF(46, 46)).toImage();
    // (45, 45) is the last base pixel before the overlay, which covers 46 to 46 + 18 - 1 = 63. The
    // opacity fades the base only; the overlay stays opaque.
    QCOMPARE(qAlpha(result.pixel(45, 45)), 76);   // 255 x 0.3, truncated
    QCOMPARE(qAlpha(result.pixel(0, 0)), 76);
    QCOMPARE(result.pixel(46, 46), qRgb(0, 0, 255));
    QCOMPARE(result.pixel(63, 63), qRgb(0, 0, 255));
    QVERIFY(GuiUtils::pixmapAddPixmap(QPixmap(), 0.3, lock, QPointF()).isNull());
}

void TestKetloCommon::pixmapAddTextCentresText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("badge.png");
    // pixmapAddText() takes a path and not a picture, so the badge has to be on disk first.
    QVERIFY(filled({100, 40}, Qt::white).save(path));

    const QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
    QStaticText text(QStringLiteral("12"));
    text.prepare(QTransform(), font);
    // 49 and 19 are half of the 100 x 40 badge less 1, and x then goes one pixel further right.
    // The box is rounded up and made one pixel larger, so that truncated positions do not push the
    // text out of it.
    const int x = static_cast<int>(49 - text.size().width() * 0.5) + 1;
    const int y = static_cast<int>(19 - text.size().height() * 0.5);
    const QRect textBox(x, y, qCeil(text.size().width()) + 1, qCeil(text.size().height()) + 1);

    // The limits let in the softened edges of red text, while the white badge fails on its green
    // and blue.
    const auto reddish = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 150 && qBlue(p) < 150; };
    const QImage upper = GuiUtils::pixmapAddText(path, QStringLiteral("12"), false).toImage();
    const QRect drawn = boxWhere(upper, reddish);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(textBox.contains(drawn), qPrintable(QString("text at %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y())
                                                     .arg(drawn.width()).arg(drawn.height())));
    const QImage lower = GuiUtils::pixmapAddText(path, QStringLiteral("12"), true).toImage();
    // The last argument moves the same text down by 3 pixels and changes nothing else about its
    // box.
    QCOMPARE(boxWhere(lower, reddish), drawn.translated(0, 3));
    Platform::saveScreenshot(lower, "ketlocommon-text-badge.png");

    QVERIFY(GuiUtils::pixmapAddText(dir.filePath("missing.png"), QStringLiteral("12"), false).isNull());
}

// Makes the GUI application that pixmaps and fonts need before the tests run. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestKetloCommon)
#include "TestKetloCommon.moc"
