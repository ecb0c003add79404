/*
 * Carries out what happens to the caption's widgets: scrolling, applying settings, showing
 * buttons, hiding the frame, dragging and painting. The widgets belong to the window; this class
 * keeps pointers to them and the state they share, such as the hidden frame, the background colour
 * and the running flag. Two labels carry the same text, the clipped one for the framed mode and
 * the echo label for the frameless one, and both are moved at each step. Changes to the buttons or
 * the frame end in updateMask(), which shapes the window where no compositing manager runs.
 */
#include "CaptionRollSteps.h"

#include "CaptionSettings.h"

#include "platform/WindowMetrics.h"

#include <QBitmap>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int kStartAlpha = 50;

} // namespace

CaptionRollSteps::CaptionRollSteps(const CaptionBand& band, const Widgets& widgets)
    : m_band(band)
    , m_widgets(widgets)
    , m_background(0, 0, 0, kStartAlpha)
{
    // Set, not left to the style: a dark desktop theme would give white text on the light band.
    const QString colour = QStringLiteral("color:%1;").arg(CaptionSettings::rgbText(S_Setting().strColor));
    m_widgets.textLabel->setStyleSheet(colour);
    m_widgets.echoLabel->setStyleSheet(colour);
}

int CaptionRollSteps::textWidth() const
{
    // One label is measured for both. That holds as long as they have the same text and font, so a
    // change to one has to be made to the other, as apply() does.
    return QFontMetrics(m_widgets.textLabel->font()).horizontalAdvance(m_widgets.textLabel->text());
}

void CaptionRollSteps::placeAtStart()
{
    // No layout manages the labels, so they have to be fitted to their text by hand or it would be
    // cut off.
    m_widgets.textLabel->adjustSize();
    m_widgets.echoLabel->adjustSize();
    const CaptionBand::Places start = m_band.start(textWidth());
    m_widgets.textLabel->move(start.clipped);
    m_widgets.echoLabel->move(start.wide);
}

void CaptionRollSteps::scroll()
{
    // The emblem's visibility selects the mode, and with it both the label shown and the wrap
    // rule.
    const bool framed = m_widgets.iconLabel->isVisible();
    m_widgets.echoLabel->setVisible(!framed);
    m_widgets.textLabel->setVisible(framed);
    // The echo label's x is the scroll position, even while that label is hidden. Since both
    // labels move at each step, a change of mode carries on at the same place.
    const CaptionBand::Places next = m_band.step(m_widgets.echoLabel->x(), textWidth(),
                                                 QFontMetrics(m_widgets.textLabel->font()).height(), framed);
    m_widgets.textLabel->move(next.clipped);
    m_widgets.echoLabel->move(next.wide);
    // The mask follows the text only without the frame; with it, the mask is made of the band, the
    // emblem and the buttons, which scrolling does not move.
    if (m_frameHidden)
        updateMask();
}

// Leaves the labels where they are, so the new text runs on from the current place. Text and style
// are set before adjustSize(), as both can change the size needed.
void CaptionRollSteps::apply(const S_Setting& setting)
{
    for (QLabel* label : {m_widgets.textLabel, m_widgets.echoLabel}) {
        label->setText(setting.content);
        label->setStyleSheet(CaptionSettings::labelStyle(setting));
        label->adjustSize();
    }
    // A running QTimer restarts with the new interval, while a stopped one stays stopped, so
    // applying settings does not set a halted caption going.
    m_widgets.timer->setInterval(CaptionSettings::intervalForSpeed(setting.speed, m_widgets.timer->interval()));
    // The opacity comes from the transparency setting; an alpha in the chosen colour is ignored.
    m_background = QColor(setting.backColor.red(), setting.backColor.green(), setting.backColor.blue(),
                          CaptionSettings::alphaFor(setting.transparency));
    m_widgets.window->update();
}

void CaptionRollSteps::setTransparency(int transparency)
{
    m_background.setAlpha(CaptionSettings::alphaFor(transparency));
    m_widgets.window->update();
}

void CaptionRollSteps::showButtons(bool show)
{
    for (QToolButton* button : qAsConst(m_widgets.buttons))
        button->setVisible(show);
    // Comes after the loop because the mask reads which buttons are shown.
    updateMask();
}

void CaptionRollSteps::hideFrame()
{
    // Set first, since showButtons() already rebuilds the mask and needs the new mode. The frame
    // comes back when the pointer enters the text, see filter().
    m_frameHidden = true;
    showButtons(false);
    m_widgets.iconLabel->hide();
    updateMask();
    m_widgets.window->repaint();
}

bool CaptionRollSteps::toggleRunning()
{
    if (m_running) {
        m_widgets.timer->stop();
    } else {
        m_widgets.timer->start();
        // Starting puts the buttons away; stopping leaves them as they are.
        showButtons(false);
    }
    m_running = !m_running;
    return m_running;
}

bool CaptionRollSteps::filter(QObject* watched, QEvent* event)
{
    const bool onText = watched == m_widgets.textLabel || watched == m_widgets.echoLabel;
    // Leave counts for the window and not for the labels: on the way from the text to a button the
    // pointer leaves the label, and the buttons would vanish before they could be clicked.
    if (watched == m_widgets.window && event->type() == QEvent::Leave) {
        showButtons(false);
    } else if (onText && event->type() == QEvent::Enter) {
        m_frameHidden = false;
        m_widgets.iconLabel->show();
        showButtons(true);
        m_widgets.window->update();
    } else if (onText && event->type() == QEvent::MouseButtonDblClick) {
        // True is returned for a double click on the text alone, which lets the caller tell it
        // from the events dealt with here.
        return true;
    }
    return false;
}

void CaptionRollSteps::press(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPoint = event->localPos().toPoint();
    }
}

void CaptionRollSteps::release()
{
    m_dragging = false;
}

void CaptionRollSteps::drag(QMouseEvent* event, const QRect& desktop, int left)
{
    if (!m_dragging)
        return;
    QWidget* window = m_widgets.window;
    // Measured from the press point in window coordinates. The window follows the pointer, so the
    // difference starts again from zero after each move: pressed at y 60 and now at 75, the window
    // goes down 15 and the pointer is at 60 in it once more.
    const int dy = event->localPos().toPoint().y() - m_pressPoint.y();
    if (!m_band.dragAccepted(window->geometry().top(), dy, desktop, window->height()))
        return;
    window->move(left, window->y() + dy);
    showButtons(true);
}

void CaptionRollSteps::paint(QPainter& painter) const
{
    if (m_frameHidden)
        return;
    painter.setPen(QPen(QBrush(Qt::white), m_band.penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(bandFill());
    QRectF band = m_band.bandRect();
    band.setWidth(m_widgets.window->width());
    painter.drawRect(band);
}

QColor CaptionRollSteps::bandFill() const
{
    if (m_composited)
        return m_background;
    // Without compositing the desktop cannot show through, so the colour is mixed with white and
    // made opaque. The starting black with alpha 50 becomes 255 * (1 - 50 / 255) = 205 in all
    // three channels.
    const qreal alpha = m_background.alphaF();
    const auto overWhite = [alpha](int channel) { return qRound(channel * alpha + 255 * (1 - alpha)); };
    return QColor(overWhite(m_background.red()), overWhite(m_background.green()), overWhite(m_background.blue()));
}

QRegion CaptionRollSteps::textPixels()
{
    QLabel* label = m_widgets.echoLabel;
    const QString key = QStringLiteral("%1|%2|%3x%4|%5")
                            .arg(label->text(), label->styleSheet())
                            .arg(label->width())
                            .arg(label->height())
                            .arg(label->font().toString());
    // The picture is drawn again only when the text, style, size or font has changed, because this
    // runs at each frameless scroll step. The region is kept in the label's coordinates and
    // shifted to its current place on return.
    if (key != m_textPixelsKey) {
        QImage picture(label->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, which would end up in the mask.
        picture.fill(Qt::transparent);
        // The flags leave out the window background, which could otherwise make the whole
        // rectangle opaque instead of the letters.
        label->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        m_textPixels = QRegion(QBitmap::fromImage(picture.createAlphaMask()));
        m_textPixelsKey = key;
    }
    return m_textPixels.translated(label->pos());
}

QRegion CaptionRollSteps::emblemPixels() const
{
    const QLabel* emblem = m_widgets.iconLabel;
    const QPixmap picture = emblem->pixmap(Qt::ReturnByValue);
    // Without a picture there is no shape to take, so the label's whole rectangle stands in for
    // it.
    if (picture.isNull())
        return QRegion(emblem->geometry());
    return QRegion(picture.mask()).translated(emblem->pos());
}

void CaptionRollSteps::updateMask()
{
    QWidget* window = m_widgets.window;
    // Asked at each call, since a compositing manager can start or stop while the caption runs. A
    // change also needs a repaint, because bandFill() picks another colour.
    const bool composited = Platform::windowMetrics().compositingManagerRunning();
    if (composited != m_composited) {
        m_composited = composited;
        window->update();
    }
    // With compositing the transparent pixels need no mask, so one left from before is removed.
    if (composited) {
        if (!window->mask().isEmpty())
            window->clearMask();
        return;
    }
    QList<QRect> buttons;
    for (QToolButton* button : qAsConst(m_widgets.buttons)) {
        // isVisibleTo() also answers true for a shown button while the window itself is still
        // hidden, where isVisible() would leave it out of the mask.
        if (button && button->isVisibleTo(window))
            buttons.append(button->geometry());
    }
    // With the frame the text lies inside the band's area, so its pixels are not worked out.
    const QRegion text = m_frameHidden ? textPixels() : QRegion();
    window->setMask(m_band.paintedRegion(!m_frameHidden, text, emblemPixels(), buttons));
}
