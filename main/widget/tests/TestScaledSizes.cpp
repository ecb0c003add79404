// The scaled sizes and style-sheet numbers of the UI kit's buttons, panels and popups, on the
// design screen and on larger ones: one table, one row per value.
#include "widget/KtButtonFactory.h"
#include "widget/KtFadesWidget.h"
#include "widget/KtListBaseWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgTextSimpleButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"
#include "widget/UiKitConstants.h"
#include "widget/KtStyleSheets.h"

#include "utils/tests/DesignScreen.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSToolButton.h"

#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// The text has no blanks, so a size stays one token inside the longer strings that the expected
// column spells out, such as "85x125 icon 85x85 caption 85x40".
QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// For a child widget x() and y() count from the parent's top-left corner, so a panel's text gives
// its place within its popup, not on the screen.
QString geometryText(const QWidget* widget)
{
    return QStringLiteral("%1,%2 %3").arg(widget->x()).arg(widget->y()).arg(sizeText(widget->size()));
}

// The numbers written for one placeholder of a style sheet, in the order they appear.
QString numbersOf(const QString& styleSheet, const QString& property)
{
    // With no match the list stays empty and the result is an empty string, so a property that has
    // vanished from the style sheet shows up as a failed comparison.
    QStringList numbers;
    // The search is not anchored on the left: "height" also matches inside "min-height". The value
    // must follow the colon directly and end in px, so "width: 5px" with a blank, or a negative
    // number, is passed over.
    const QRegularExpression pattern(QRegularExpression::escape(property) + QStringLiteral(":([0-9.]+)px"));
    for (auto it = pattern.globalMatch(styleSheet); it.hasNext();)
        numbers << it.next().captured(1);
    // Keeps the first occurrence of each text, so a number repeated across several selectors is
    // listed once and the order of first appearance stays.
    numbers.removeDuplicates();
    return numbers.join(QLatin1Char(' '));
}

QString popupText(int w, int h, int side)
{
    // Declared before the popup, so the popup is destroyed first. In the other order the parent
    // would try to delete a child that lives on the stack.
    QWidget parent;
    parent.resize(3000, 2000);
    KtFadesWidget popup(&parent);
    popup.setOriSize(w, h, side);
    return sizeText(popup.size()) + QStringLiteral(" panel ") + geometryText(popup.getMainWidget());
}

const QString kPenSvg = QStringLiteral(":/svg/images/svg/toolbar/pen.svg");

// What each row measures, by name.
const std::map<QString, std::function<QString()>>& measures()
{
    // Built once, on the first call, but the lambdas construct their widgets when scaled() calls
    // them, under the screen of the current row. A widget kept in this table would carry the sizes
    // of the first screen into later rows.
    static const std::map<QString, std::function<QString()>> s_measures = {
        {"close button", [] {
             // The factory hands back a raw pointer to a button without a parent, so the
             // unique_ptr has to delete it.
             std::unique_ptr<KtSvgToolButton> button(createSvgToolButton(QLatin1String(UiKit::kCloseSvg), 23, 23));
             return sizeText(button->size()) + " icon " + sizeText(button->iconSize());
         }},
        {"svg text button", [] {
             std::unique_ptr<KtSvgTextButtonWidget> button(createSvgTextButton("Pen", kPenSvg, 64, 64));
             return sizeText(button->size()) + " icon " + sizeText(button->getToolButton()->size()) + " caption "
                    + sizeText(button->getTextLabel()->size());
         }},
        {"svg text button without caption", [] {
             // Hiding the caption takes its height off the whole button: 64x94 becomes 64x64 on
             // the design screen, and the label itself shrinks to 0x0.
             std::unique_ptr<KtSvgTextButtonWidget> button(createSvgTextButton("Pen", kPenSvg, kPenSvg, 64, 64));
             setSvgTextButtonTextVisible(false, button.get());
             return sizeText(button->size()) + " caption " + sizeText(button->getTextLabel()->size());
         }},
        {"svg icon button", [] {
             std::unique_ptr<KtSvgTextButtonWidget> button(createSvgIconButton(kPenSvg, kPenSvg, 48, 48));
             return sizeText(button->size()) + " icon " + sizeText(button->getToolButton()->size());
         }},
        {"simple svg text button", [] {
             KtSvgTextSimpleButtonWidget button;
             button.set4KFixedSize(64, 64);
             button.setTextFixedSize(64, 30);
             return sizeText(button.getToolButton()->size()) + " caption " + sizeText(button.getTextLabel()->size());
         }},
        {"add badge", [] {
             KtSvgTextButtonWidget button;
             button.setBadgeType(1);
             return geometryText(button.getAddButton());
         }},
        {"side panel", [] {
             KtListBaseWidget panel;
             return sizeText(panel.size());
         }},
        {"side panel docked right", [] {
             QWidget parent;
             // The parent's width fixes the docked x: 1000 - 340 = 660 on the design screen, and
             // 1000 - 453 = 547 at 2560x1440. The height stays 1000 in both rows.
             parent.resize(1000, 1000);
             KtListBaseWidget panel(&parent);
             panel.setWidgetPosition(KtListBaseWidget::DockRight);
             panel.updateWidgetSize(340, 1000);
             return geometryText(&panel);
         }},
        {"popup bottom", [] { return popupText(300, 400, KtFadesWidget::Bottom); }},
        {"popup left", [] { return popupText(300, 400, KtFadesWidget::Left); }},
        {"popup right", [] { return popupText(300, 400, KtFadesWidget::Right); }},
        {"popup top", [] { return popupText(300, 400, KtFadesWidget::Top); }},
        {"popup without pointer", [] { return popupText(300, 400, KtFadesWidget::NoPointer); }},
        {"scroll bar widths", [] { return numbersOf(verticalScrollBarStyle(1.0), "width"); }},
        {"scroll bar insets", [] { return numbersOf(verticalScrollBarStyle(1.0), "padding-top"); }},
        {"scroll bar radius and handle",
         [] { return numbersOf(verticalScrollBarStyle(1.0), "border-radius") + " / "
                     + numbersOf(verticalScrollBarStyle(1.0), "min-height"); }},
        {"scroll bar at half scale", [] { return numbersOf(verticalScrollBarStyle(0.5), "width"); }},
        {"combo box", [] {
             // The "height" search also picks up the min-height values. The third number stays
             // single because both heights are equal and duplicates are dropped; if they differed,
             // two numbers would appear there.
             const QString style = comboBoxStyle();
             return numbersOf(style, "min-height") + " / " + numbersOf(style, "width") + " / "
                    + numbersOf(style, "height");
         }},
    };
    return s_measures;
}

} // namespace

// One data-driven test: QtTest runs scaled() once per row that scaled_data() adds. The row's item
// name is the key into measures(), and the text that measure returns must equal the expected
// column exactly.
class TestScaledSizes : public QObject
{
    Q_OBJECT

private slots:
    void scaled_data();
    void scaled();
};

void TestScaledSizes::scaled_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    // The values are streamed in the order of the addColumn calls above, so a new column has to be
    // added at the same position in both places. The row name joins screen and item, which tells
    // the same item apart on different screens.
    const auto row = [](const char* screenName, const QRect& screen, const char* item, const char* expected) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(screenName), QLatin1String(item))))
            << screen << QString::fromLatin1(item) << QString::fromLatin1(expected);
    };
    // The design screen, where both factors are 1 and the results equal the numbers passed in. The
    // others give 2560/1920 = 1.3333 in width, with 1440/1080 = 1.3333 or 1600/1080 = 1.4815 in
    // height, and 2736/1920 = 1.425 with 1824/1080 = 1.6889.
    const QRect hd(0, 0, 1920, 1080);
    const QRect qhd(0, 0, 2560, 1440);
    const QRect wide(0, 0, 2560, 1600);
    const QRect surface(0, 0, 2736, 1824);

    row("1920", hd, "close button", "23x23 icon 23x23");
    row("1920", hd, "svg text button", "64x94 icon 64x64 caption 64x30");
    row("1920", hd, "svg text button without caption", "64x64 caption 0x0");
    row("1920", hd, "svg icon button", "48x48 icon 48x48");
    row("1920", hd, "simple svg text button", "64x64 caption 64x30");
    row("1920", hd, "add badge", "38,0 31x31");
    row("1920", hd, "side panel", "340x400");
    row("1920", hd, "side panel docked right", "660,0 340x1000");
    // The pointer takes a 25 pixel strip from the side it is on: here 400 - 25 = 375 of height
    // remain, for the left side the panel starts at x 25, and without a pointer the panel fills
    // the popup.
    row("1920", hd, "popup bottom", "300x400 panel 0,0 300x375");
    row("1920", hd, "popup left", "300x400 panel 25,0 275x400");
    row("1920", hd, "popup top", "300x400 panel 0,25 300x375");
    row("1920", hd, "popup without pointer", "300x400 panel 0,0 300x400");
    row("1920", hd, "scroll bar widths", "23 9");
    row("1920", hd, "scroll bar insets", "30 25");
    row("1920", hd, "scroll bar radius and handle", "3 / 120 30");
    row("1920", hd, "combo box", "16 / 16 / 16");

    row("2560x1440", qhd, "close button", "30x30 icon 30x30");
    // Products are cut, not rounded: 64 x 1.3333 = 85.33 gives 85, 94 gives 125 and the caption's
    // 30 gives 40.
    row("2560x1440", qhd, "svg text button", "85x125 icon 85x85 caption 85x40");
    row("2560x1440", qhd, "simple svg text button", "85x85 caption 85x40");
    row("2560x1440", qhd, "add badge", "50,0 41x41");
    row("2560x1440", qhd, "side panel", "453x533");
    row("2560x1440", qhd, "side panel docked right", "547,0 453x1000");
    row("2560x1440", qhd, "popup bottom", "400x533 panel 0,0 400x500");
    // Strip and panel are cut separately: 25 becomes 33 and 275 becomes 366, together 399 in a
    // popup 400 wide. The missing pixel is expected.
    row("2560x1440", qhd, "popup left", "400x533 panel 33,0 366x533");
    row("2560x1440", qhd, "popup right", "400x533 panel 0,0 366x533");
    // Style-sheet numbers keep their fraction, unlike widget sizes: 23 x 1.3333 is written as
    // 30.6667, and 9 becomes 12. The half-scale row below has exactly half of each.
    row("2560x1440", qhd, "scroll bar widths", "30.6667 12");
    row("2560x1440", qhd, "scroll bar insets", "40 33.3333");
    row("2560x1440", qhd, "scroll bar at half scale", "15.3333 6");

    // Narrower than 16:9: the icon follows the single (height) factor, the widget the separate ones.
    row("2560x1600", wide, "svg text button", "85x139 icon 94x94 caption 85x44");
    // Width follows 1.3333 and height 1.4815: 400 x 1.4815 = 592.6 gives 592, the strip of 25
    // gives 37 and the panel's 375 gives 555.
    row("2560x1600", wide, "popup top", "400x592 panel 0,37 400x555");
    // Heights use the height factor, 16 x 1.4815 = 23.7037, and the width uses the width factor,
    // 16 x 1.3333 = 21.3333.
    row("2560x1600", wide, "combo box", "23.7037 / 21.3333 / 23.7037");

    // Factors in single precision (fw 1.4249999), every product truncated.
    row("2736x1824", surface, "popup bottom", "427x675 panel 0,0 427x633");
    row("2736x1824", surface, "side panel", "484x675");
}

void TestScaledSizes::scaled()
{
    QFETCH(QRect, screen);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    // Has to stand before the measure is run and live to the end of the function, because the
    // lambda builds and measures its widget under this screen.
    DesignScreen guard(screen);
    const auto measure = measures().find(item);
    // A misspelt item in the table fails here with its name, before the end iterator could be
    // dereferenced.
    QVERIFY2(measure != measures().end(), qPrintable(item));
    QCOMPARE(measure->second(), expected);
}

KT_TEST(TestScaledSizes)
#include "TestScaledSizes.moc"
