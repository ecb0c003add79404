// The scaling rule and the scaled setters of the library, on injected screens.
#include "ScreenGuard.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtGridLayout.h"
#include "KtGuiWidget/KtHBoxLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtSLabel.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtVBoxLayout.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QScreen>
#include <QSpacerItem>
#include <QtTest>

#include <functional>

namespace {

// Exact comparison: the integer results depend on the last bit of the single-precision factors.
void compareExact(float actual, float expected, const char* what)
{
    // QCOMPARE treats nearly equal floats as equal, which would hide the differences that matter
    // here. Nine significant digits are enough to tell any two single-precision values apart in
    // the message. QFAIL returns from this helper only, so the caller still compares the remaining
    // factors.
    if (actual != expected)
        QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                             .arg(QLatin1String(what))
                             .arg(double(actual), 0, 'g', 9)
                             .arg(double(expected), 0, 'g', 9)));
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void factors_data();
    void factors();
    void truncatesTowardZero();
    void fixedAndRectSizes_data();
    void fixedAndRectSizes();
    void layoutMarginsAndSpacing();
    void listWidgetSides();
    void iconSizes();
    void groupMeasuresOnce();
    void groupsMeasureApart();
    void realProbeTakesScreenUnderCursor();
    void paintedButtonFont_data();
    void paintedButtonFont();
    void sliderStyleAtDesignSize();
    void sliderStyleScaled_data();
    void sliderStyleScaled();
};

// The width factor is the screen width over 1920 and the height factor the height over 1080,
// neither falling below 1. The single factor is the larger of the two in each row.
void TestScaling::factors_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<float>("fw");
    QTest::addColumn<float>("fh");
    QTest::addColumn<float>("f");
    QTest::newRow("1920x1080 design") << QRect(0, 0, 1920, 1080) << 1.0f << 1.0f << 1.0f;
    QTest::newRow("1366x768 never shrinks") << QRect(0, 0, 1366, 768) << 1.0f << 1.0f << 1.0f;
    QTest::newRow("1280x1024 height ratio below 1") << QRect(0, 0, 1280, 1024) << 1.0f << 1.0f << 1.0f;
    QTest::newRow("1600x900") << QRect(0, 0, 1600, 900) << 1.0f << 1.0f << 1.0f;
    // 1.33333337 is the single-precision value nearest to 4/3. It lies slightly above it, while
    // the one for 40/27 further down lies slightly below, and this decides what truncation gives.
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440) << 1.33333337f << 1.33333337f << 1.33333337f;
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << 2.0f << 2.0f << 2.0f;
    // 2560 / 1920 is above 1 and 1080 / 1080 is exactly 1, so the single factor follows the width.
    // The next row is the opposite case: 1600 / 1080 is about 1.48 and beats 1.33.
    QTest::newRow("2560x1080 wider takes width") << QRect(0, 0, 2560, 1080) << 1.33333337f << 1.0f << 1.33333337f;
    QTest::newRow("2560x1600 narrower takes height") << QRect(0, 0, 2560, 1600) << 1.33333337f << 1.48148143f << 1.48148143f;
    QTest::newRow("1600x1200 4:3") << QRect(0, 0, 1600, 1200) << 1.0f << 1.11111116f << 1.11111116f;
    QTest::newRow("1920x1200") << QRect(0, 0, 1920, 1200) << 1.0f << 1.11111116f << 1.11111116f;
    QTest::newRow("2736x1824") << QRect(0, 0, 2736, 1824) << 1.42499995f << 1.68888891f << 1.68888891f;
    QTest::newRow("3200x1800") << QRect(0, 0, 3200, 1800) << 1.66666663f << 1.66666663f << 1.66666663f;
    // Only the size of the screen counts. The negative origin must give the same factors as the
    // 2560x1600 row above.
    QTest::newRow("left of the primary screen") << QRect(-2560, -200, 2560, 1600) << 1.33333337f << 1.48148143f << 1.48148143f;
    // An empty rectangle would give a ratio of 0 and shrink everything to nothing. The lower limit
    // of 1 covers this case as well.
    QTest::newRow("not measured yet") << QRect() << 1.0f << 1.0f << 1.0f;
}

void TestScaling::factors()
{
    QFETCH(QRect, screen);
    QFETCH(float, fw);
    QFETCH(float, fh);
    QFETCH(float, f);
    const KtScaleRule::Factors factors = KtScaleRule::factorsFor(screen);
    compareExact(factors.width, fw, "width factor");
    compareExact(factors.height, fh, "height factor");
    compareExact(factors.single, f, "single factor");
}

void TestScaling::truncatesTowardZero()
{
    const KtScaleRule::Factors f = KtScaleRule::factorsFor(QRect(0, 0, 2560, 1600));
    QCOMPARE(KtScaleRule::scaled(27, f.height), 39);  // the factor lies just below 40 / 27
    QCOMPARE(KtScaleRule::scaled(-3, f.height), -4);  // toward zero, not down to -5
    QCOMPARE(KtScaleRule::scaled(-27, f.height), -39);
    // The floating-point variant keeps the fraction, about 39.9999986, where scaled() gives 39.
    QCOMPARE(KtScaleRule::scaledF(27, f.height), 27 * double(1.48148143f));
}

void TestScaling::fixedAndRectSizes_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("fixed");  // set4KFixedSize: width by fw, height by fh
    QTest::addColumn<QSize>("rect");   // set4KRectSize: both by f
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QSize(251, 30) << QSize(251, 30) << QSize(251, 30);
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QSize(251, 30) << QSize(251, 30) << QSize(251, 30);
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QSize(251, 30) << QSize(251, 30) << QSize(251, 30);
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << QSize(251, 30) << QSize(502, 60) << QSize(502, 60);
    // 251 * 1.33333337 is about 334.67 and is cut to 334. 30 times the same factor lands just
    // above 40 and stays 40.
    QTest::newRow("2560x1440 truncates") << QRect(0, 0, 2560, 1440) << QSize(251, 30) << QSize(334, 40) << QSize(334, 40);
    // The two setters part here: the height factor is 1, so the fixed height stays 30, while the
    // single factor of 1.33 makes the other height 40.
    QTest::newRow("2560x1080") << QRect(0, 0, 2560, 1080) << QSize(251, 30) << QSize(334, 30) << QSize(334, 40);
    QTest::newRow("2560x1600 27 gives 39") << QRect(0, 0, 2560, 1600) << QSize(27, 27) << QSize(36, 39) << QSize(39, 39);
    // 5 / 3 in single precision is 1.66666663, so 3 times the factor falls just short of 5 and is
    // cut to 4.
    QTest::newRow("3200x1800 3 gives 4") << QRect(0, 0, 3200, 1800) << QSize(3, 3) << QSize(4, 4) << QSize(4, 4);
    // 40 * 1.42499995 falls just short of 57 and gives 56. With the single factor of about 1.689
    // the same 40 gives 67.
    QTest::newRow("2736x1824 40 gives 56") << QRect(0, 0, 2736, 1824) << QSize(40, 50) << QSize(56, 84) << QSize(67, 84);
    QTest::newRow("1920x1200") << QRect(0, 0, 1920, 1200) << QSize(9, 9) << QSize(9, 10) << QSize(10, 10);
    QTest::newRow("screen left of the primary") << QRect(-2560, 0, 2560, 1440) << QSize(251, 30) << QSize(334, 40) << QSize(334, 40);
}

void TestScaling::fixedAndRectSizes()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, design);
    QFETCH(QSize, fixed);
    QFETCH(QSize, rect);
    // A widget group keeps its first measurement, so each row depends on the guard making the
    // groups measure again. The guard must come before the first scaled setter.
    ScreenGuard guard(screen);
    const int w = design.width();
    const int h = design.height();

    KtLabel label;
    label.set4KFixedSize(w, h);
    KtSlider slider;
    slider.set4KFixedSize(w, h);
    KtListWidget list;
    list.set4KFixedSize(w, h);
    KtSLabel svgLabel;
    svgLabel.set4KFixedSize(w, h);
    KtToolButton button;
    button.set4KFixedSize(w, h);
    KtSToolButton paintedButton;
    paintedButton.set4KFixedSize(w, h);
    // The list type is spelled out because the pointers have different types and nothing could be
    // deduced from them.
    for (QWidget* widget : std::initializer_list<QWidget*>{&label, &slider, &list, &svgLabel, &button, &paintedButton}) {
        // A fixed size means that minimum and maximum agree, so both are checked.
        QCOMPARE(widget->minimumSize(), fixed);
        QCOMPARE(widget->maximumSize(), fixed);
    }

    // Called on a button that already has a fixed size, so the new call has to replace the old
    // limits.
    button.set4KRectSize(w, h);
    QCOMPARE(button.maximumSize(), rect);
    paintedButton.set4KRectSize(w, h);
    QCOMPARE(paintedButton.maximumSize(), rect);
}

void TestScaling::layoutMarginsAndSpacing()
{
    ScreenGuard guard(QRect(0, 0, 2560, 1600));  // fw 1.3333334, fh 1.4814814
    KtHBoxLayout row;
    KtVBoxLayout column;
    KtGridLayout grid;
    // Left and right use the width factor, top and bottom the height factor. The bottom margin of
    // 27 gives 39, where the width factor would give 36, and the right margin of 10 gives 13,
    // where the height factor would give 14.
    row.set4KContentsMargins(3, 3, 10, 27);
    column.set4KContentsMargins(3, 3, 10, 27);
    grid.set4KContentsMargins(3, 3, 10, 27);
    for (QLayout* layout : std::initializer_list<QLayout*>{&row, &column, &grid})
        QCOMPARE(layout->contentsMargins(), QMargins(4, 4, 13, 39));

    // Spacing follows the direction of the layout. In the row 10 * 1.333 is cut to 13, in the
    // column 10 * 1.481 to 14. The grid uses 14 both ways, its horizontal gap included.
    row.set4KSpacing(10);
    QCOMPARE(row.spacing(), 13);
    column.set4KSpacing(10);
    QCOMPARE(column.spacing(), 14);
    grid.set4KSpacing(10);
    QCOMPARE(grid.horizontalSpacing(), 14);
    QCOMPARE(grid.verticalSpacing(), 14);

    row.add4KSpacing(27);
    column.add4KSpacing(27);
    // The layouts were empty, so the spacer just added is item 0. It is sized along the layout's
    // own direction: width in the row, height in the column.
    QCOMPARE(row.itemAt(0)->spacerItem()->sizeHint().width(), 36);
    QCOMPARE(column.itemAt(0)->spacerItem()->sizeHint().height(), 39);
}

void TestScaling::listWidgetSides()
{
    // The two factors differ on this screen, so a setter that used the wrong one would turn 36
    // into 39 or the reverse.
    ScreenGuard guard(QRect(0, 0, 2560, 1600));
    KtListWidget list;
    list.set4KFixedWidth(27);
    QCOMPARE(list.minimumWidth(), 36);
    QCOMPARE(list.maximumWidth(), 36);
    list.set4KFixedHeight(27);
    QCOMPARE(list.minimumHeight(), 39);
    QCOMPARE(list.maximumHeight(), 39);
}

void TestScaling::iconSizes()
{
    ScreenGuard guard(QRect(0, 0, 2560, 1600));
    KtToolButton button;
    // Each side has its own factor here, so a square design size becomes 36 x 39. The rectangle
    // variant below uses the single factor for both sides and keeps the square.
    button.set4KIconSize(27, 27);
    QCOMPARE(button.iconSize(), QSize(36, 39));
    button.set4KRectIconSize(27, 27);
    QCOMPARE(button.iconSize(), QSize(39, 39));
    KtSToolButton paintedButton;
    paintedButton.set4KIconSize(27, 27);
    QCOMPARE(paintedButton.iconSize(), QSize(36, 39));
    // 9 * 1.481 is about 13.3 and gives 13 on both sides. Separate factors would have made the
    // width 12.
    paintedButton.set4KRectIconSize(9, 9);
    QCOMPARE(paintedButton.iconSize(), QSize(13, 13));
}

void TestScaling::groupMeasuresOnce()
{
    ScreenGuard guard(QRect(0, 0, 3840, 2160));
    KtLabel label;
    // The first scaled call is the one that measures the screen for the label group.
    label.set4KFixedSize(100, 100);
    QCOMPARE(label.maximumSize(), QSize(200, 200));

    // A later change of resolution does not reach a group that has measured.
    KtScreenProbe::setScreenOverride(QRect(0, 0, 1920, 1080));
    label.set4KFixedSize(100, 100);
    QCOMPARE(label.maximumSize(), QSize(200, 200));
    // The group still reports the screen it measured first, not the override now in force.
    QCOMPARE(KtMeasuredScreen::rect(KtScreenGroup::Label), QRect(0, 0, 3840, 2160));
}

void TestScaling::groupsMeasureApart()
{
    // The cursor on the large screen at one group's first call and on the small one at another's.
    ScreenGuard guard(QRect(1920, 0, 3840, 2160));
    KtLabel label;
    // The label group measures here, on the large screen. The override must change after this call
    // and before the slider and the layout are first scaled, or the groups would not see different
    // screens.
    label.set4KFixedSize(100, 100);
    KtScreenProbe::setScreenOverride(QRect(0, 0, 1920, 1080));
    KtSlider slider;
    slider.set4KFixedSize(100, 100);
    KtHBoxLayout layout;
    layout.set4KSpacing(100);

    QCOMPARE(label.maximumSize(), QSize(200, 200));
    QCOMPARE(slider.maximumSize(), QSize(100, 100));
    QCOMPARE(layout.spacing(), 100);
    // Scaled again after the other groups have measured the small screen. The label group must
    // still double its sizes.
    label.set4KFixedSize(10, 10);
    QCOMPARE(label.maximumSize(), QSize(20, 20));
}

void TestScaling::realProbeTakesScreenUnderCursor()
{
    // This test wants the real screen, so an override left in place would defeat it.
    KtScreenProbe::clearScreenOverride();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt() returns null when the cursor is on no screen. The probe is expected to fall back
    // to the primary screen in the same way.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(KtScreenProbe::screenUnderCursor(), screen->geometry());
    QCOMPARE(KtScreenProbe::logicalDpiX(), QApplication::desktop()->logicalDpiX());
    KtScreenProbe::setDpiOverride(192);
    // The scale is 96 over the logical dpi, so 96 / 192 = 0.5.
    QCOMPARE(KtScreenProbe::dpiScale(), 0.5f);
    // Put back to 0 so that the 192 does not carry over into later tests.
    KtScreenProbe::setDpiOverride(0);
}

// The point size is 9 times the screen factor times 96 / dpi, with the fraction cut off. At
// 3840x2160 and 192 dpi the two cancel out: 9 * 2 * 0.5 = 9. At 120 dpi on the design screen, 9 *
// 0.8 = 7.2 gives 7.
void TestScaling::paintedButtonFont_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("1920x1080 at 96 dpi") << QRect(0, 0, 1920, 1080) << 96 << 9;
    QTest::newRow("3840x2160 at 96 dpi") << QRect(0, 0, 3840, 2160) << 96 << 18;
    QTest::newRow("3840x2160 at 192 dpi") << QRect(0, 0, 3840, 2160) << 192 << 9;
    QTest::newRow("2560x1440 at 96 dpi") << QRect(0, 0, 2560, 1440) << 96 << 12;
    QTest::newRow("1920x1080 at 120 dpi") << QRect(0, 0, 1920, 1080) << 120 << 7;
}

namespace {

// Whole images are compared, so the image must be filled first: a new QImage holds undefined
// pixels, and two equal buttons could otherwise differ where nothing is painted.
QImage renderButton(QWidget& button)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

void TestScaling::paintedButtonFont()
{
    QFETCH(QRect, screen);
    QFETCH(int, dpi);
    QFETCH(int, pointSize);
    ScreenGuard guard(screen, dpi);
    // The button paints with a font of its own; it shows only in the painted text, so compare with
    // a button given the expected font (set4KFont stores a font unchanged).
    KtSToolButton button;
    KtSToolButton reference;
    reference.set4KFont(QFont(QStringLiteral("Arial"), pointSize, 50));
    // The counter-check. A font one point larger must give a different image, which shows that the
    // text is painted and that the comparison notices a change of size.
    KtSToolButton larger;
    larger.set4KFont(QFont(QStringLiteral("Arial"), pointSize + 1, 50));
    for (KtSToolButton* each : {&button, &reference, &larger}) {
        // The button stays blank without the black background. Text and size are the same for all
        // three, so that only the font can make a difference.
        each->setBlackBackGround(true);
        each->setTextName(QStringLiteral("Page 12"));
        each->resize(120, 60);
    }
    QCOMPARE(renderButton(button), renderButton(reference));
    QVERIFY(renderButton(button) != renderButton(larger));
}

void TestScaling::sliderStyleAtDesignSize()
{
    ScreenGuard guard(QRect(0, 0, 1920, 1080));
    KtSlider slider(Qt::Horizontal);
    slider.setCustomStyle(false);
    // The whole style sheet is compared character by character, so the runs of spaces inside the
    // rules count too. A change to the layout of the text in KtSlider has to be repeated here.
    const QString expected = QStringLiteral(
        "QSlider{background: transparent;}"
        "QSlider::groove:horizontal    {        height: 10px;        background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F3F6F9, stop:1.0 #c5D0D7);        margin: 3px 2px;        padding-left:-3px;        padding-right:-3px;    }"
        "QSlider::sub-page:horizontal        {            background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  stop: 0 #5DCCFF, stop: 1 #1874CD);            border: 1px solid #4A708B;            border-radius: 6px;        }"
        "QSlider::add-page:horizontal        {            background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #575757, stop:1 #afafaf);            border: 1px solid #777;            border-radius: 6px;        }"
        "QSlider::handle:horizontal    {        border-image: url(:/resources/images/horSlider.png);        width: 28px;        height: 28px;        margin: -10px 0px;    }");
    QCOMPARE(slider.styleSheet(), expected);

    // Right to left: the blue part moves to the maximum end.
    slider.setCustomStyle(true);
    const QString reversed = slider.styleSheet();
    // The positions split the sheet: the sub-page rule runs up to the start of the add-page rule,
    // and the rest holds the add-page and handle rules.
    const int subPage = reversed.indexOf(QLatin1String("QSlider::sub-page"));
    const int addPage = reversed.indexOf(QLatin1String("QSlider::add-page"));
    QVERIFY(subPage > 0 && addPage > subPage);
    // Only the gradients change places. The grey one moves to the sub-page, which keeps its blue
    // border #4A708B, and the blue one moves to the add-page, which keeps #777.
    QVERIFY(reversed.mid(subPage, addPage - subPage).contains(QLatin1String("#575757")));
    QVERIFY(reversed.mid(subPage, addPage - subPage).contains(QLatin1String("#4A708B")));
    QVERIFY(reversed.mid(addPage).contains(QLatin1String("#5DCCFF")));
    QVERIFY(reversed.mid(addPage).contains(QLatin1String("#777")));
}

void TestScaling::sliderStyleScaled_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QString>("groove");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("grooveMargin");
    // With a factor of 2 the handle grows from 28 to 56 and the larger picture is chosen. The
    // vertical groove margin stays at 3px, while the horizontal one goes from 2 to 4.
    QTest::newRow("3840x2160")
        << QRect(0, 0, 3840, 2160)
        << "border-image: url(:/resources/images/horSlider1.png);        width: 56px;        height: 56px;        margin: -20px 0px;"
        << "height: 20px;" << "border-radius: 12px;" << "margin: 3px 4px;";
    // Style sheet lengths are not cut to whole pixels: 28 * 1.33333337 is written as 37.3333 and 2
    // * 1.33333337 as 2.66667. The radius, 6 times the factor, rounds to a plain 8 at six digits.
    // The handle still uses the smaller picture.
    QTest::newRow("2560x1440 six significant digits")
        << QRect(0, 0, 2560, 1440)
        << "border-image: url(:/resources/images/horSlider.png);        width: 37.3333px;        height: 37.3333px;        margin: -13.3333px 0px;"
        << "height: 13.3333px;" << "border-radius: 8px;" << "margin: 3px 2.66667px;";
    // Both ratios are below 1 on this screen, so the lengths are those of the design.
    QTest::newRow("1280x1024 keeps the design")
        << QRect(0, 0, 1280, 1024)
        << "border-image: url(:/resources/images/horSlider.png);        width: 28px;        height: 28px;        margin: -10px 0px;"
        << "height: 10px;" << "border-radius: 6px;" << "margin: 3px 2px;";
}

void TestScaling::sliderStyleScaled()
{
    QFETCH(QRect, screen);
    QFETCH(QString, handle);
    QFETCH(QString, groove);
    QFETCH(QString, radius);
    QFETCH(QString, grooveMargin);
    ScreenGuard guard(screen);
    KtSlider slider(Qt::Horizontal);
    slider.setCustomStyle(false);
    const QString style = slider.styleSheet();
    // On failure the whole style sheet is printed, because a failed contains() alone would not
    // show what differs.
    QVERIFY2(style.contains(handle), qPrintable(style));
    QVERIFY2(style.contains(groove), qPrintable(style));
    // Exactly two, one for the sub-page and one for the add-page. A single contains() would miss
    // the case where only one of them was scaled.
    QCOMPARE(style.count(radius), 2);
    QVERIFY2(style.contains(grooveMargin), qPrintable(style));
}

KT_TEST(TestScaling)
#include "TestScaling.moc"
