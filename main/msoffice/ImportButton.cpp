/*
 * Keeps its own pressed flag from the mouse events and repaints on each change, with paintEvent()
 * reading the flag to shift the drawing. Both mouse handlers pass the event on to the base class,
 * which still decides about the click.
 */
#include "msoffice/ImportButton.h"

#include "KtGuiWidget/KtGuiFunctions.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The picture's borders that stay unstretched, and the corners they become on the button.
constexpr int kPictureBorder = 6;
constexpr int kButtonCorner = 2;

} // namespace

ImportButton::ImportButton(const QString& text, const QString& imagePath, QWidget* parent)
    : KtPushButton(parent)
    , m_image(imagePath)
    , m_text(text)
{
}

void ImportButton::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    // With the mouse grabbed, the release arrives here even after the pointer has left the button;
    // otherwise the button could stay drawn as pressed.
    grabMouse();
    update();
    KtPushButton::mousePressEvent(event);
}

void ImportButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    releaseMouse();
    update();
    // Emits clicked() only when released over the button.
    KtPushButton::mouseReleaseEvent(event);
}

void ImportButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect target(0, 0, width(), height());
    if (m_pressed)
        target.translate(1, 1);
    drawBkgImage(painter, target, kButtonCorner, kButtonCorner, m_image, kPictureBorder, kPictureBorder,
                 kPictureBorder, kPictureBorder);
    painter.save();
    painter.setPen(Qt::white);
    // An "&" in the caption underlines the next letter, and a caption too long for the button is
    // not cut off.
    painter.drawText(target, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic, m_text);
    painter.restore();
}
