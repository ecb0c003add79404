/*
 * Runs a draggable dialog for fill and line settings, with a row of tabs over a stack of pages and
 * a header and footer it paints itself. Values go in through setters that hand them to the fill or
 * line page; the user's changes come back as page signals, which the constructor connects straight
 * to the dialog's own members. m_currentTab decides which tab looks selected, and
 * m_deleteFillShown whether the delete button and its footer band appear; selectTab sets both. The
 * painted areas depend on the window size, so each paint works them out again before drawing.
 */
#include "frames/KtGeometryPropertyWidget.h"

#include "frames/FrameFactors.h"
#include "frames/KtColorFillPropertyPage.h"
#include "frames/KtColorSelectionPanel.h"
#include "frames/KtLineStylePropertyPage.h"
#include "frames/PropertyTabButton.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

// These values index m_tabs, not the stack. The stack has only two pages, with the line page at 1
// while its tab is 2, so pages are switched by widget and not by number.
enum Tab { ColorFill = 0, PictureFill = 1, LineStyle = 2 };

// The single factor where it enlarges, else 1.
double scale()
{
    return std::max(1.0, double(getScreenScaleFactor()));
}

// The result is truncated: 15 at a scale of 1.25 is 18.75 and gives 18. Below 1 the design value
// stays.
int geometryScaled(double value)
{
    return int(value * scale());
}

const QString kTransparentButton = QStringLiteral("background-color: transparent; border: none");

// The gradient is measured from y = 0 of the widget, not from the top of the band being filled.
// Past the given height, PadSpread goes on with the end grey.
QLinearGradient headerGradient(double height)
{
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(120, 120, 120));
    gradient.setColorAt(0.5, QColor(43, 43, 43));
    gradient.setColorAt(1, QColor(120, 120, 120));
    gradient.setSpread(QGradient::PadSpread);
    return gradient;
}

} // namespace

// The child widgets belong to the dialog from the start, while the main layout has no parent until
// setLayout installs it near the end.
KtGeometryPropertyWidget::KtGeometryPropertyWidget(QWidget* parent)
    : QDialog(parent)
    , m_closeButton(new KtToolButton(this))
    , m_mainLayout(new QVBoxLayout)
    , m_tabLayout(new QHBoxLayout)
    , m_deleteFill(new KtToolButton(this))
    , m_stack(new QStackedWidget(this))
    , m_fillPage(new KtColorFillPropertyPage(this))
    , m_linePage(new KtLineStylePropertyPage(this))
{
    setStyleSheet(QStringLiteral("color:white;"));
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->setSpacing(0);
    const QString captions[3] = {tr("Color Fill"), tr("Picture Fill"), tr("Line Style")};
    for (int i = 0; i < 3; ++i) {
        m_tabs[i] = new PropertyTabButton(captions[i], this);
        m_tabs[i]->setAttribute(Qt::WA_TranslucentBackground);
        m_tabs[i]->resize(80, 35);
        connect(m_tabs[i], &QAbstractButton::clicked, this, &KtGeometryPropertyWidget::onTabBtnClick);
        m_tabLayout->addWidget(m_tabs[i]);
    }
    // The tab is hidden, not left out, so Line Style keeps index 2 in setCurSel and setTabEnabled.
    m_tabs[PictureFill]->hide();

    m_closeButton->setStyleSheet(kTransparentButton);
    const int closeSide = geometryScaled(20);
    m_closeButton->setIcon(frameIcon(QStringLiteral(":/svg/images/svg/close.svg"), closeSide));
    m_closeButton->setIconSize(QSize(closeSide, closeSide));
    connect(m_closeButton, &QAbstractButton::clicked, this, &KtGeometryPropertyWidget::onClose);
    auto* closeBox = new QVBoxLayout;
    closeBox->addSpacing(geometryScaled(15));
    closeBox->addWidget(m_closeButton);
    closeBox->addSpacing(geometryScaled(15));
    m_tabLayout->addLayout(closeBox);

    m_stack->addWidget(m_fillPage);
    m_stack->addWidget(m_linePage);
    // The pages' signals are passed on with their arguments unchanged and the dialog keeps no copy
    // of the values, so a listener needs to know only the dialog.
    connect(m_fillPage, &KtColorFillPropertyPage::colorSelectionChange, this, &KtGeometryPropertyWidget::fillColorSelectionChanged);
    connect(m_fillPage, &KtColorFillPropertyPage::colorGradientChange, this, &KtGeometryPropertyWidget::colorGradientChange);
    connect(m_linePage, &KtLineStylePropertyPage::lineColorSelectionChanged, this, &KtGeometryPropertyWidget::lineColorSelectionChanged);
    connect(m_linePage, &KtLineStylePropertyPage::beginThicknessChanged, this, &KtGeometryPropertyWidget::beginLineThicknessChanged);
    connect(m_linePage, &KtLineStylePropertyPage::thicknessChanged, this, &KtGeometryPropertyWidget::lineThicknessChanged);
    connect(m_linePage, &KtLineStylePropertyPage::endThicknessChanged, this, &KtGeometryPropertyWidget::endLineThicknessChanged);
    connect(m_linePage, &KtLineStylePropertyPage::thicknessValueChanged, this, &KtGeometryPropertyWidget::thicknessValueChanged);
    connect(m_linePage, &KtLineStylePropertyPage::beginTransparencyChanged, this, &KtGeometryPropertyWidget::beginLineTransparencyChanged);
    connect(m_linePage, &KtLineStylePropertyPage::transparencyChanged, this, &KtGeometryPropertyWidget::lineTransparencyChanged);
    connect(m_linePage, &KtLineStylePropertyPage::endTransparencyChanged, this, &KtGeometryPropertyWidget::endLineTransparencyChanged);
    connect(m_linePage, &KtLineStylePropertyPage::transparencyValueChanged, this, &KtGeometryPropertyWidget::lineTransparencyValueChanged);

    m_mainLayout->addLayout(m_tabLayout);
    m_mainLayout->addWidget(m_stack);
    m_mainLayout->addStretch(0);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    m_deleteFill->setStyleSheet(kTransparentButton);
    const int deleteSide = geometryScaled(30);
    m_deleteFill->setIcon(frameIcon(QStringLiteral(":/svg/images/svg/itemframe/deletefill.svg"), deleteSide));
    m_deleteFill->setIconSize(QSize(deleteSide, deleteSide));
    // Only a starting width: updateFrameRects sets it again from the current width at each paint.
    // The max keeps a very narrow window from asking for a negative minimum.
    m_deleteFill->setMinimumWidth(std::max(0, width() - geometryScaled(16)));
    connect(m_deleteFill, &QAbstractButton::clicked, this, &KtGeometryPropertyWidget::onDeleteFill);
    footer->addWidget(m_deleteFill);
    footer->addStretch();
    m_mainLayout->addLayout(footer);
    setLayout(m_mainLayout);
    // selectTab is not called here, so the button and the tabs are matched to the initial values
    // of the flag and the current tab directly.
    m_deleteFill->setVisible(m_deleteFillShown);
    updateTabButtons();
}

// Gives nullptr outside 0 to 2, which lets setCurSel and setTabEnabled ignore a bad index. The
// hidden picture tab is returned like the others.
PropertyTabButton* KtGeometryPropertyWidget::tab(int index) const
{
    return index >= 0 && index < 3 ? m_tabs[index] : nullptr;
}

// ---- the element's values ------------------------------------------------------------------

void KtGeometryPropertyWidget::setSolidFillColor(const QColor& color)
{
    // Both selections are cleared before the new value is set, so that a choice from an earlier
    // fill does not stay marked beside it. Mode 0 is the solid fill and 1 the gradient; the
    // refresh comes last, when colour and mode agree.
    m_fillPage->clearGradientSelection();
    m_fillPage->solidPanel()->clearSelection();
    m_fillPage->setSolidColor(color);
    m_fillPage->setFillMode(0);
    m_fillPage->refreshPage();
}

void KtGeometryPropertyWidget::setGradientFill(const QColor& color1, const QColor& color2, int style)
{
    // Same order as in setSolidFillColor, but ending in mode 1 with two colours and a style.
    m_fillPage->solidPanel()->clearSelection();
    m_fillPage->clearGradientSelection();
    m_fillPage->setGradient(color1, color2, style);
    m_fillPage->setFillMode(1);
    m_fillPage->refreshPage();
}

void KtGeometryPropertyWidget::setLineColor(const QColor& color)
{
    m_linePage->setLineColor(color);
}

void KtGeometryPropertyWidget::setLineThickness(int value)
{
    m_linePage->setThickness(value);
}

void KtGeometryPropertyWidget::setLineTransparency(int value)
{
    m_linePage->setTransparency(value);
}

void KtGeometryPropertyWidget::showLineThickness(bool show)
{
    m_linePage->showThicknessRow(show);
}

void KtGeometryPropertyWidget::showLineTransparency(bool show)
{
    m_linePage->showTransparencyRow(show);
}

// ---- tabs ----------------------------------------------------------------------------------

void KtGeometryPropertyWidget::onTabBtnClick()
{
    // The tab is found through sender(). Called other than by a tab's signal, the cast gives null,
    // no tab matches and nothing happens.
    auto* clicked = qobject_cast<PropertyTabButton*>(sender());
    for (int i = 0; i < 3; ++i) {
        if (m_tabs[i] == clicked && clicked->isEnabled()) {
            selectTab(i);
            return;
        }
    }
}

void KtGeometryPropertyWidget::selectTab(int index)
{
    // Does not ask whether the tab is enabled; onTabBtnClick and setCurSel check that before they
    // call.
    switch (index) {
    case ColorFill:
        m_currentTab = ColorFill;
        showDeleteFill(true);
        m_stack->setCurrentWidget(m_fillPage);
        break;
    case PictureFill:
        // There is no picture page: the page that shows stays.
        showDeleteFill(true);
        m_currentTab = PictureFill;
        break;
    case LineStyle:
        showDeleteFill(false);
        m_currentTab = LineStyle;
        m_stack->setCurrentWidget(m_linePage);
        break;
    // An unknown index leaves page, footer and tab buttons as they were.
    default:
        return;
    }
    updateTabButtons();
}

void KtGeometryPropertyWidget::setCurSel(int iIndex)
{
    PropertyTabButton* chosen = tab(iIndex);
    // A hidden tab can still be enabled, so index 1 gets through here even though the user cannot
    // click it.
    if (!chosen || !chosen->isEnabled())
        return;
    chosen->setSelected(true);
    selectTab(iIndex);
}

void KtGeometryPropertyWidget::setTabEnabled(int nIndex, bool bEnabled)
{
    // Only later selection is affected: disabling the current tab neither switches the page nor
    // changes m_currentTab.
    if (PropertyTabButton* chosen = tab(nIndex)) {
        chosen->setEnabled(bEnabled);
        chosen->update();
    }
}

void KtGeometryPropertyWidget::updateTabButtons()
{
    // Going over the whole row leaves at most one tab selected, whichever was selected before.
    for (int i = 0; i < 3; ++i) {
        if (i == m_currentTab) {
            m_tabs[i]->setSelected(true);
        } else {
            m_tabs[i]->setSelected(false);
            m_tabs[i]->update();
        }
    }
}

void KtGeometryPropertyWidget::showDeleteFill(bool show)
{
    // The flag is kept apart from the button's visibility because a child of a hidden dialog
    // reports itself as not visible. paintEvent reads the flag for the footer band, hence the
    // update().
    m_deleteFillShown = show;
    m_deleteFill->setVisible(show);
    update();
}

void KtGeometryPropertyWidget::onDeleteFill()
{
    // Removing a fill is reported as a change to a fully transparent colour through the ordinary
    // signals, so listeners need no separate delete case.
    const QColor none(255, 255, 255, 0);
    switch (m_fillPage->lastKind()) {
    case KtColorFillPropertyPage::Solid:
        m_fillPage->solidPanel()->clearSelection();
        emit fillColorSelectionChanged(none);
        break;
    case KtColorFillPropertyPage::Gradient:
        m_fillPage->clearGradientSelection();
        // The style is sent along unchanged; with both colours transparent it draws nothing. If
        // the last kind is neither solid nor gradient, no signal is sent.
        emit colorGradientChange(none, none, static_cast<Qt::BrushStyle>(m_fillPage->style()));
        break;
    default:
        break;
    }
}

void KtGeometryPropertyWidget::onClose()
{
    close();
}

// ---- painting and dragging -----------------------------------------------------------------

void KtGeometryPropertyWidget::updateFrameRects()
{
    // At scale 1, top is 10 and headerEnd is 10 + 35 - 1 = 44, so the header has 35 rows; at scale
    // 2 they are 20 and 89, which makes 70 rows. The rectangles include both corner points.
    const double s = scale();
    const int w = width();
    const int h = height();
    const int top = int(10 * s);
    const int headerEnd = top + int(top + 25 * s) - 1;
    m_body = QRect(QPoint(0, top), QPoint(w - 1, h - 1));
    m_header = QRect(QPoint(0, top), QPoint(w - 2, headerEnd));
    m_footer = QRect(QPoint(0, int(h - 1 - 35 * s)), QPoint(w - 1, h - 1));
    // The tabs paint a little less than the header's height: 35 - 4 = 31 at scale 1 and 70 - 8 =
    // 62 at scale 2.
    const int painted = int(headerEnd - top + 1 - 4 * s);
    for (PropertyTabButton* t : m_tabs) {
        t->setMinimumHeight(headerEnd - m_mainLayout->contentsMargins().top());
        t->setPaintedHeight(painted);
    }
    m_deleteFill->setMinimumWidth(std::max(0, w - 16));
}

void KtGeometryPropertyWidget::paintEvent(QPaintEvent*)
{
    // Has to come first, because the drawing below uses the rectangles it sets.
    updateFrameRects();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, 1));
    QPainterPath body;
    body.addRoundedRect(QRectF(m_body), 8, 8);
    painter.setBrush(QColor(67, 63, 61));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawPath(body);

    QPainterPath header;
    // The band reaches three pixels below m_header. Intersecting it with the body cuts it to the
    // rounded top corners, as is done for the footer at the bottom.
    header.addRect(QRectF(m_header.adjusted(0, 0, 0, 3)));
    painter.fillPath(header.intersected(body), headerGradient(m_header.height()));
    if (m_deleteFillShown) {
        QPainterPath footer;
        footer.addRect(QRectF(m_footer));
        painter.fillPath(footer.intersected(body), headerGradient(m_footer.height()));
    }
}

void KtGeometryPropertyWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The grab point is stored once per drag. Pressed at (40, 12) and moved to (45, 10), the
        // dialog shifts by (5, -2), which puts the cursor back at (40, 12) inside it.
        m_pressPos = event->localPos().toPoint();
        m_dragging = true;
    }
    QDialog::mousePressEvent(event);
}

void KtGeometryPropertyWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(pos() + (event->localPos().toPoint() - m_pressPos));
    QDialog::mouseMoveEvent(event);
}

void KtGeometryPropertyWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button does not end the drag.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
