// The context-menu style: row metrics, the drawn rows, the separator beside its text, and the
// stretched frame picture.
#include "widget/CCustomStyle.h"

#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QtTest>

using namespace KitTest;

namespace {

const QColor kSelected(45, 171, 249);
const QColor kBackground(232, 232, 232);
const QColor kSeparator(219, 219, 219);

// Fills in by hand what a QMenu would normally supply. A state without State_Enabled describes a
// disabled row, and maxIconWidth sets the width of the check column. Keep the rectangle at the
// origin, because drawItem makes a picture of just its size.
QStyleOptionMenuItem menuItem(const QString& text, QStyle::State state, const QRect& rect = QRect(0, 0, 200, 40))
{
    QStyleOptionMenuItem option;
    option.rect = rect;
    option.state = state;
    option.text = text;
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.maxIconWidth = 40;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    return option;
}

QImage drawItem(const QStyle& style, const QStyleOptionMenuItem& option)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // Starting from transparent makes any pixel the style leaves alone recognisable by its alpha
    // of 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawControl(QStyle::CE_MenuItem, &option, &painter, nullptr);
    return image;
}

QColor at(const QImage& image, int x, int y)
{
    // fromRgba keeps the alpha, which the QColor constructor taking a QRgb would drop. Comparing
    // with an opaque colour therefore also proves that the pixel was painted.
    return QColor::fromRgba(image.pixel(x, y));
}

// A 30 x 30 picture whose nine pieces (cut at 10 and 19) each have their own colour.
QPixmap ninePieces()
{
    QImage image(30, 30, QImage::Format_ARGB32);
    // The pieces are 10, 9 and 11 pixels wide and high. The sizes differ on purpose of the checks,
    // so swapped margins give a wrong colour.
    const int cuts[4] = {0, 10, 19, 30};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int y = cuts[row]; y < cuts[row + 1]; ++y)
                for (int x = cuts[column]; x < cuts[column + 1]; ++x)
                    image.setPixelColor(x, y, QColor(40 + 80 * column, 40 + 80 * row, 100));
    return QPixmap::fromImage(image);
}

// Must use the same formula as ninePieces: red tells the column and green the row. Column 2, row 1
// for example is (200, 120, 100).
QColor piece(int column, int row)
{
    return QColor(40 + 80 * column, 40 + 80 * row, 100);
}

} // namespace

class TestMenuStyle : public QObject
{
    Q_OBJECT

private slots:
    void metrics();
    void rows();
    void checkedIconOnSelectedRow();
    void separatorBesideItsText();
    void stretchedFrame();
};

void TestMenuStyle::metrics()
{
    CCustomStyle style;
    // Serves as the baseline. The platform's own row height varies, so the test checks only the
    // difference of 10 pixels and that the tool bar icon size passes through unchanged.
    QProxyStyle plain;
    QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 32);
    QCOMPARE(style.pixelMetric(QStyle::PM_MenuPanelWidth), 4);
    QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize), plain.pixelMetric(QStyle::PM_ToolBarIconSize));
    const QStyleOptionMenuItem option = menuItem(QStringLiteral("Open"), QStyle::State_Enabled);
    const QSize contents(120, 20);
    QCOMPARE(style.sizeFromContents(QStyle::CT_MenuItem, &option, contents, nullptr).height(),
             plain.sizeFromContents(QStyle::CT_MenuItem, &option, contents, nullptr).height() + 10);

    // A real menu's rows grow by the same amount.
    QMenu styled;
    QMenu base;
    // setStyle does not take ownership. Both styles are declared before the menus and so outlive
    // them.
    styled.setStyle(&style);
    base.setStyle(&plain);
    for (QMenu* menu : {&styled, &base})
        menu->addAction(QStringLiteral("Copy"));
    QCOMPARE(styled.actionGeometry(styled.actions().first()).height(),
             base.actionGeometry(base.actions().first()).height() + 10);
}

void TestMenuStyle::rows()
{
    CCustomStyle style;
    const QImage selected = drawItem(style, menuItem(QStringLiteral("Open"), QStyle::State_Enabled | QStyle::State_Selected));
    // At x = 180 the sample is far to the right of the short text and at half the row's height, so
    // it meets only the row's fill.
    QCOMPARE(at(selected, 180, 20), kSelected);
    const QImage plain = drawItem(style, menuItem(QStringLiteral("Open"), QStyle::State_Enabled));
    QCOMPARE(at(plain, 180, 20), kBackground);
    // A disabled row shows no selection.
    const QImage disabled = drawItem(style, menuItem(QStringLiteral("Open"), QStyle::State_Selected));
    QCOMPARE(at(disabled, 180, 20), kBackground);
    // Anything but a menu-item option draws nothing.
    QStyleOption other;
    // A plain QStyleOption does not pass the cast to a menu-item option, so the style has nothing
    // to draw from.
    other.rect = QRect(0, 0, 50, 20);
    QImage empty(50, 20, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QPainter painter(&empty);
    style.drawControl(QStyle::CE_MenuItem, &other, &painter, nullptr);
    // The painter has to finish before the picture is read.
    painter.end();
    QVERIFY(isTransparent(empty));
}

void TestMenuStyle::checkedIconOnSelectedRow()
{
    // Over the plain Windows look the sunken panel is a flat fill in its button colour.
    CCustomStyle style(QStyleFactory::create(QStringLiteral("Windows")));
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    QStyleOptionMenuItem option = menuItem(QStringLiteral("Grid"), QStyle::State_Enabled | QStyle::State_Selected);
    option.icon = QIcon(icon);
    // The panel behind the icon needs the whole combination: a checkable item that is checked and
    // has an icon.
    option.checkType = QStyleOptionMenuItem::NonExclusive;
    option.checked = true;
    const QImage image = drawItem(style, option);
    // The check column runs from x = 4 over 40 pixels; the 32-pixel icon sits in its middle.
    QCOMPARE(at(image, 24, 20), QColor(Qt::red));
    // The icon covers x = 8 to 39 of the column, so x = 6 shows the panel beside it. Its colour is
    // halfway between the selected and the plain row: (45 + 232) / 2 = 138, (171 + 232) / 2 = 201
    // and (249 + 232) / 2 = 240, rounded down.
    QVERIFY(near(at(image, 6, 20), QColor(138, 201, 240), 0));
}

void TestMenuStyle::separatorBesideItsText()
{
    CCustomStyle style;
    QStyleOptionMenuItem option = menuItem(QStringLiteral("Edit"), QStyle::State_Enabled, QRect(0, 0, 200, 20));
    option.menuItemType = QStyleOptionMenuItem::Separator;
    // The text has 5 pixels before and after it, and the line starts beyond that. Measuring with
    // the option's own metrics keeps the check independent of the installed font.
    const int textEnd = 5 + option.fontMetrics.horizontalAdvance(option.text) + 5;
    const int y = option.rect.center().y();

    const QImage leftToRight = drawItem(style, option);
    QCOMPARE(at(leftToRight, textEnd + 2, y), kSeparator);
    QCOMPARE(at(leftToRight, 193, y), kSeparator);
    // x = 6 is on the text's side, where the line must not run.
    QVERIFY(at(leftToRight, 6, y) != kSeparator);

    option.direction = Qt::RightToLeft;
    const QImage rightToLeft = drawItem(style, option);
    // The mirror image of the left-to-right check: in a row 200 wide, x becomes 199 - x, so
    // textEnd + 2 turns into 200 - textEnd - 3. In the same way 193 and 6 change places.
    QCOMPARE(at(rightToLeft, 200 - textEnd - 3, y), kSeparator);
    QCOMPARE(at(rightToLeft, 6, y), kSeparator);
    QVERIFY(at(rightToLeft, 193, y) != kSeparator);
}

void TestMenuStyle::stretchedFrame()
{
    // The corners take 10 + 11 pixels in each direction, which leaves 200 - 21 = 179 by 100 - 21 =
    // 79 for the stretched centre.
    const QImage frame = stretchFramePixmap(QSize(200, 100), ninePieces()).toImage();
    QCOMPARE(frame.size(), QSize(200, 100));
    // Corners at their own size: 10 pixels top left, 11 pixels bottom right.
    QCOMPARE(frame.pixelColor(0, 0), piece(0, 0));
    QCOMPARE(frame.pixelColor(9, 9), piece(0, 0));
    QCOMPARE(frame.pixelColor(189, 89), piece(2, 2));
    // One pixel up and left of the bottom right corner is already the centre. The exact colour
    // also shows that neighbouring pieces do not blend at the seam.
    QCOMPARE(frame.pixelColor(188, 88), piece(1, 1));
    QCOMPARE(frame.pixelColor(199, 0), piece(2, 0));
    QCOMPARE(frame.pixelColor(0, 99), piece(0, 2));
    // Edges stretched along their edge, the centre both ways.
    QCOMPARE(frame.pixelColor(100, 5), piece(1, 0));
    QCOMPARE(frame.pixelColor(195, 50), piece(2, 1));
    QCOMPARE(frame.pixelColor(100, 50), piece(1, 1));
}

KT_TEST(TestMenuStyle)
#include "TestMenuStyle.moc"
