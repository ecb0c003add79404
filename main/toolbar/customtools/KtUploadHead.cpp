/*
 * Draws the picture and its square from an event filter on two plain child widgets, so neither
 * needs a subclass. setPixmap supplies the state the rest works on: the fitted picture, the
 * square's rectangle and the piece cut out by it. Mouse events on the label go through the filter
 * to dragTo, which moves the rectangle, cuts the piece anew and asks for a repaint. Select emits
 * the piece as last cut; Cancel closes without a signal.
 */
#include "toolbar/customtools/KtUploadHead.h"

#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Design sizes, scaled at each use. The square goes through scaledSingle for both sides, so it
// stays square.
constexpr int kAreaWidth = 700;
constexpr int kAreaHeight = 500;
constexpr int kSquare = 200;
const QString kButtonStyle = QStringLiteral("QToolButton{background-color:rgb(45, 45, 45);color:rgb(255, 255, 255);"
                                            "font-weight:75;font-size:12pt;font-family:Arial;border-radius:0px;}");

} // namespace

KtUploadHead::KtUploadHead(QWidget* parent)
    : QDialog(parent)
    , m_pLabel(nullptr)
    , m_pArea(new QWidget)
    , m_pSelect(new KtToolButton)
    , m_pCancel(new KtToolButton)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(scaledWidth(800), scaledHeight(610));
    // Styled as the side panels: the application style sheet gives it their background.
    setObjectName(QStringLiteral("KtListBaseWidget"));

    m_pArea->setFixedSize(scaledWidth(kAreaWidth), scaledHeight(kAreaHeight));
    // A child of the area without a layout: setPixmap sizes and places it by hand.
    m_pLabel = new KtLabel(m_pArea);

    m_pSelect->setText(tr("Select"));
    m_pCancel->setText(tr("Cancel"));
    m_pSelect->setStyleSheet(kButtonStyle);
    m_pCancel->setStyleSheet(kButtonStyle);
    connect(m_pSelect, &QToolButton::clicked, this, &KtUploadHead::on_selectBtn_slot);
    connect(m_pCancel, &QToolButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    buttons->addWidget(m_pSelect);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pArea);
    layout->addSpacing(scaledHeight(15));
    layout->addLayout(buttons);
    // With both factors at 1 the bottom margin is 50 - 40 = 10.
    layout->setContentsMargins(scaledSingle(50), scaledHeight(40), scaledSingle(50),
                               static_cast<int>(50 * getScreenScaleFactor() - 40 * getScreenHeightFactor()));

    m_pLabel->installEventFilter(this);
    m_pArea->installEventFilter(this);
}

void KtUploadHead::setPixmap(const QPixmap& picture)
{
    const int areaW = scaledWidth(kAreaWidth);
    const int areaH = scaledHeight(kAreaHeight);
    const int side = scaledSingle(kSquare);
    const int w = picture.width();
    const int h = picture.height();
    QSize fitted(w, h);
    // Width and height are fitted separately, without keeping the aspect ratio: 1000 x 800 becomes
    // 700 x 500, 150 x 1000 becomes 150 x 500, and 100 x 100 grows to 200 x 200.
    if (w > areaW && h > areaH)
        fitted = QSize(areaW, areaH);
    else if (w > areaW && h < areaH)
        fitted = QSize(areaW, h);
    else if (w < areaW && h > areaH)
        fitted = QSize(w, areaH);
    else if (w < side || h < side)
        fitted = QSize(side, side);
    // A null picture has size 0 x 0 and would ask for the square's size, so it is passed on
    // unscaled.
    m_picture = fitted == picture.size() || picture.isNull()
                    ? picture
                    : picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    m_pLabel->setFixedSize(m_picture.size());
    m_pLabel->move((m_pArea->width() - 1) / 2 - m_picture.width() / 2, (m_pArea->height() - 1) / 2 - m_picture.height() / 2);

    // For a 400 x 300 picture the centre is (199, 149), which puts the square's corner at (99,
    // 49).
    const int centreX = (m_pLabel->width() - 1) / 2;
    const int centreY = (m_pLabel->height() - 1) / 2;
    m_cropRect = QRect(static_cast<int>(centreX - side / 2.0), static_cast<int>(centreY - side / 2.0), side, side);
    m_crop = m_picture.copy(m_cropRect);
    // The dialog is reused, so a drag must not carry over to the new picture.
    m_dragging = false;

    const QRect screen = KtScreenProbe::screenUnderCursor();
    move(screen.center() - QPoint(width() / 2, height() / 2));
    m_pLabel->update();
}

void KtUploadHead::on_selectBtn_slot()
{
    emit on_finishCaptureHead_signal(m_crop);
    close();
}

void KtUploadHead::paintArea()
{
    QPainter painter(m_pArea);
    painter.fillRect(QRect(0, 0, m_pArea->width(), m_pArea->height()), QColor(0, 0, 0, 100));
}

void KtUploadHead::paintLabel()
{
    QPainter painter(m_pLabel);
    // The order counts: picture, darkening, outline, then the bright piece on top.
    painter.drawPixmap(0, 0, m_picture);
    painter.fillRect(QRect(0, 0, scaledWidth(kAreaWidth), scaledHeight(kAreaHeight)), QColor(0, 0, 0, 100));
    painter.setPen(QPen(QColor(0, 0, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawRect(m_cropRect);
    // The square shows the picture undarkened.
    painter.drawPixmap(m_cropRect, m_crop);
}

// Moves the square by the cursor's step since the last event, or not at all if it would cross the
// label's edge.
void KtUploadHead::dragTo(const QPoint& position)
{
    const QPoint delta = position - m_lastPosition;
    // Updated even when the move is refused, so the next step counts from where the cursor is now.
    m_lastPosition = position;
    const QRect candidate = m_cropRect.translated(delta);
    if (!QRect(0, 0, m_pLabel->width(), m_pLabel->height()).contains(candidate))
        return;
    m_cropRect = candidate;
    // Cut from the picture itself, so the darkening and the outline do not get into it.
    m_crop = m_picture.copy(m_cropRect);
    m_pLabel->update();
}

bool KtUploadHead::eventFilter(QObject* watched, QEvent* event)
{
    // Qt allows painting on a widget just during its own paint event, which is why the drawing
    // happens here.
    if (event->type() == QEvent::Paint) {
        if (watched == m_pArea)
            paintArea();
        else if (watched == m_pLabel)
            paintLabel();
        return QDialog::eventFilter(watched, event);
    }
    if (watched != m_pLabel)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Mapped to label coordinates, the ones m_cropRect uses.
        const QPoint position = m_pLabel->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPos());
        if (m_cropRect.contains(position)) {
            m_dragging = true;
            m_lastPosition = position;
            setCursor(Qt::SizeAllCursor);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseMove:
        // Moves also arrive after a press outside the square; the flag keeps those from dragging
        // it.
        if (m_dragging)
            dragTo(m_pLabel->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPos()));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
