/*
 * Draws menu rows itself and passes other elements to the base style, apart from the frame of one
 * named menu, which is a shadow picture stretched in nine pieces. drawControl guards the painter's
 * state and hands a row to drawMenuItem, which paints the background first and then the check
 * mark, icon, text and submenu arrow over it, or leaves a separator to drawSeparator. Sizes and
 * nested elements are asked for through proxy(), so the metrics overridden here also apply to the
 * drawing. Positions are worked out for left-to-right and mirrored with visualRect.
 */
#include "widget/CCustomStyle.h"

#include "widget/UiKitConstants.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

const QColor kItemBackground(232, 232, 232);
const QColor kSeparatorLine(219, 219, 219);
const QColor kSelectedFill(45, 171, 249);
const QColor kText(0, 0, 0);
const QColor kDisabledText(153, 153, 153);

constexpr int kSeparatorInset = 5;
constexpr int kMinimumCheckColumn = 20;
constexpr int kTextInsetLeft = 7;
constexpr int kTextInsetRight = 14;
constexpr int kTextInsetVertical = 8;
constexpr int kExtraRowHeight = 10;

// The even mix of two colours, channel by channel in integer arithmetic.
QColor evenMix(const QColor& a, const QColor& b)
{
    // Each half is truncated before adding. Row grey (232, 232, 232) and selection blue (45, 171,
    // 249) give (138, 201, 240): red, for example, is 116 + 22.
    return QColor(a.red() * 50 / 100 + b.red() * 50 / 100, a.green() * 50 / 100 + b.green() * 50 / 100,
                  a.blue() * 50 / 100 + b.blue() * 50 / 100);
}

// The three spans [0, cut1), [cut1, cut2), [cut2, length) of a source side cut at 10 and 19, and
// the matching spans of a target side: the first and last keep their length, the middle fills.
struct Spans
{
    int start[3];
    int length[3];
};

// A side of 30 pixels is cut into 10, 9 and 11. The side must be longer than 19 for the last piece
// to have any length.
Spans sourceSpans(int length)
{
    return {{0, 10, 19}, {10, 9, length - 19}};
}

// With a source side of 30 and a target side of 200 the last piece is 11, so the starts are 0, 10
// and 189 and the lengths 10, 179 and 11. The target must be at least the source side less 9, or
// the middle length turns negative.
Spans targetSpans(int length, int sourceLength)
{
    const int last = sourceLength - 19;
    return {{0, 10, length - last}, {10, length - last - 10, last}};
}

} // namespace

QPixmap stretchFramePixmap(QSize size, const QPixmap& source)
{
    QPixmap frame(size);
    // A new pixmap has undefined contents; filling with alpha 0 makes it transparent, so the soft
    // parts of the source blend with whatever lies beneath.
    frame.fill(QColor(255, 255, 255, 0));
    const Spans sourceX = sourceSpans(source.width());
    const Spans sourceY = sourceSpans(source.height());
    const Spans targetX = targetSpans(size.width(), source.width());
    const Spans targetY = targetSpans(size.height(), source.height());
    QPainter painter(&frame);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from(sourceX.start[column], sourceY.start[row], sourceX.length[column], sourceY.length[row]);
            const QRect to(targetX.start[column], targetY.start[row], targetX.length[column], targetY.length[row]);
            painter.drawPixmap(to, source, from);
        }
    }
    return frame;
}

CCustomStyle::CCustomStyle(QStyle* baseStyle)
    : QProxyStyle(baseStyle)
    , m_shadow(QLatin1String(UiKit::kMenuShadowPng))
{
}

void CCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // The picture replaces the frame when it was loaded and the widget bears the custom menu's
    // name. In other cases, a null widget included, the base style draws the frame.
    if (element == PE_FrameMenu && !m_shadow.isNull() && widget
        && widget->objectName() == QLatin1String(UiKit::kCustomMenuName)) {
        painter->save();
        painter->drawPixmap(option->rect, stretchFramePixmap(option->rect.size(), m_shadow));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CCustomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element != CE_MenuItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Anything but a menu-item option draws nothing.
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // drawMenuItem and drawSeparator change pen, brush and font without putting them back;
        // this pair does it for both, early return included.
        painter->save();
        drawMenuItem(*item, painter, widget);
        painter->restore();
    }
}

// The line runs beside the text, if there is one. In a row from 0 to 199 with text 60 wide,
// textWidth is 65, and the line goes from 70 to 194; right-to-left it is the right end that moves
// in.
void CCustomStyle::drawSeparator(const QStyleOptionMenuItem& item, QPainter* painter) const
{
    int textWidth = 0;
    if (!item.text.isEmpty()) {
        painter->setFont(item.font);
        const QRect textRect = item.rect.adjusted(kSeparatorInset, 0, -kSeparatorInset, 0);
        proxy()->drawItemText(painter, textRect, int(visualAlignment(item.direction, Qt::AlignLeft | Qt::AlignVCenter)),
                              item.palette, item.state & State_Enabled, item.text, QPalette::Text);
        textWidth = item.fontMetrics.horizontalAdvance(item.text) + kSeparatorInset;
    }
    const int y = item.rect.center().y();
    int left = item.rect.left() + kSeparatorInset;
    int right = item.rect.right() - kSeparatorInset;
    if (item.direction == Qt::RightToLeft)
        right -= textWidth;
    else
        left += textWidth;
    painter->setPen(kSeparatorLine);
    painter->drawLine(left, y, right, y);
}

void CCustomStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
{
    const QRect& rect = item.rect;
    // The pen has the fill's colour so that drawRect leaves no visible outline.
    painter->setPen(kItemBackground);
    painter->setBrush(kItemBackground);
    painter->drawRect(rect);
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        drawSeparator(item, painter);
        return;
    }

    const bool enabled = item.state & State_Enabled;
    const bool selected = item.state & State_Selected;
    const bool checked = item.checked;
    // A disabled row keeps the grey background even when it is selected.
    if (enabled && selected)
        painter->fillRect(rect, kSelectedFill);

    const auto* combo = qobject_cast<const QComboBox*>(widget);
    // Menus reserve at least 20 pixels so that labels line up whether or not a row has an icon or
    // a check mark. A combo box row without an icon reserves nothing.
    int checkColumn = qMax(item.maxIconWidth, kMinimumCheckColumn);
    if (combo)
        checkColumn = item.icon.isNull() ? 0 : item.maxIconWidth;

    // The check box is for rows without an icon; a checked row that has one shows a sunken panel
    // behind the icon instead.
    if (!combo && item.checkType == QStyleOptionMenuItem::NonExclusive && item.icon.isNull()) {
        QStyleOptionButton box;
        // The base class assignment copies the shared fields such as palette and direction but
        // leaves the box's own type and version, which the style needs to recognise it as a button
        // option.
        box.QStyleOption::operator=(item);
        box.rect = visualRect(item.direction, rect, QRect(rect.left() + 7, rect.center().y() - 6, 14, 14));
        // Both flags are cleared first, so exactly one of them is set afterwards.
        box.state = (item.state & ~(State_On | State_Off)) | (checked ? State_On : State_Off);
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
    }

    const QRect checkRect = visualRect(item.direction, rect, QRect(rect.left() + 4, rect.top(), checkColumn, rect.height()));
    if (!item.icon.isNull()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : (selected ? QIcon::Active : QIcon::Normal);
        const QIcon::State state = checked ? QIcon::On : QIcon::Off;
        const int side = proxy()->pixelMetric(PM_SmallIconSize, &item, widget);
        const QSize iconSize = combo ? combo->iconSize() : QSize(side, side);
        if (item.checkType != QStyleOptionMenuItem::NotCheckable && checked) {
            QStyleOptionButton panel;
            panel.QStyleOption::operator=(item);
            panel.rect = checkRect;
            panel.state = (item.state & State_Enabled) | State_Sunken;
            if (selected)
                panel.palette.setColor(QPalette::Button, evenMix(kItemBackground, kSelectedFill));
            proxy()->drawPrimitive(PE_PanelButtonCommand, &panel, painter, widget);
        }
        const QPixmap pixmap = item.icon.pixmap(iconSize, mode, state);
        // Size in logical pixels: a 64-pixel pixmap with a ratio of 2 takes up 32. Centring by the
        // raw size would shift it on high-density screens.
        const QSize shown = pixmap.size() / pixmap.devicePixelRatio();
        QRect pixmapRect(QPoint(), shown);
        pixmapRect.moveCenter(checkRect.center());
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);
    }

    // For a row from 0 to 199 with a check column of 20 and a tabWidth of 40, the text runs from
    // 27 to 145. The shortcut's rectangle below starts at that right edge and reaches the end of
    // the row.
    const QRect textRect(QPoint(rect.left() + checkColumn + kTextInsetLeft, rect.top() + kTextInsetVertical),
                         QPoint(rect.right() - kTextInsetRight - item.tabWidth, rect.bottom() - kTextInsetVertical));
    const QRect visualTextRect = visualRect(item.direction, rect, textRect);
    // Etched text is drawn twice, first one pixel down and to the right, then in the text colour
    // on top, so the order of the two calls matters.
    const bool etched = !enabled && !selected && proxy()->styleHint(SH_EtchDisabledText, &item, widget);
    const QColor textColour = enabled ? kText : kDisabledText;
    painter->setPen(textColour);

    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    flags |= int(visualAlignment(item.direction, Qt::AlignLeft));
    if (!proxy()->styleHint(SH_UnderlineShortcut, &item, widget))
        flags |= Qt::TextHideMnemonic;

    QString label = item.text;
    // Text after the first tab is the shortcut; it is cut off the label and drawn in a rectangle
    // of its own.
    const int tab = label.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        const QString shortcut = label.mid(tab + 1);
        label = label.left(tab);
        const QRect shortcutRect = visualRect(item.direction, rect,
            QRect(QPoint(textRect.right(), textRect.top()), QPoint(rect.right(), textRect.bottom())));
        if (etched) {
            painter->setPen(kText);
            painter->drawText(shortcutRect.translated(1, 1), flags, shortcut);
            painter->setPen(textColour);
        }
        painter->drawText(shortcutRect, flags, shortcut);
    }

    QFont font = item.font;
    // A font set in pixels reports a point size of -1, which setPointSizeF does not accept;
    // QFontInfo gives the size actually in use.
    font.setPointSizeF(QFontInfo(item.font).pointSizeF());
    if (item.menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setWeight(QFont::Bold);
    painter->setFont(font);
    if (etched) {
        painter->setPen(item.palette.light().color());
        painter->drawText(visualTextRect.translated(1, 1), flags, label);
        painter->setPen(textColour);
    }
    painter->drawText(visualTextRect, flags, label);

    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A row 42 high gives an arrow 19 wide and high, starting 12 below the row's top.
        const int dim = (rect.height() - 4) / 2;
        const PrimitiveElement arrow = item.direction == Qt::RightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight;
        // A copy, as the item is const, with its own rectangle, state and arrow colour. The state
        // is set afresh, so the selection flag does not reach the arrow.
        QStyleOptionMenuItem arrowOption = item;
        arrowOption.rect = visualRect(item.direction, rect,
                                      QRect(rect.right() - 2 - dim, rect.top() + rect.height() / 2 - dim / 2, dim, dim));
        arrowOption.state = enabled ? State_Enabled : State_None;
        arrowOption.palette.setColor(QPalette::ButtonText, kText);
        proxy()->drawPrimitive(arrow, &arrowOption, painter, widget);
    }
}

// drawMenuItem reads the icon size from here through proxy(), so changing the 32 changes the icons
// drawn in menus; a combo box uses its own iconSize instead.
int CCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_SmallIconSize: return 32;
    case PM_MenuPanelWidth: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CCustomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                     const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // The height added here helps make room for the 8 pixels that drawMenuItem keeps free above
    // and below the text, so the two values belong together.
    if (type == CT_MenuItem)
        size.rheight() += kExtraRowHeight;
    return size;
}
