/*
 * Builds a frameless dialog in which painting and dragging both work from one scaled title band
 * height. The constructor makes the title label, the close button and the row layout, but the row
 * takes effect only once a subclass puts it into its own layout. A press in the band records where
 * the window was gripped, moves shift the window by the distance from that grip, and the release
 * ends the drag. The close button and a plain Escape both go through onCloseSlot.
 */
#include "widget/KtDialog.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtDialogFrame.h"
#include "widget/KtSvgToolButton.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using KtScaleRule::scaled;

namespace {

constexpr int kDesignTitleHeight = 25;

} // namespace

KtDialog::KtDialog(const QString& title, QWidget* parent)
    : QDialog(parent)
    , m_titleLabel(new KtLabel(title, this))
    , m_title(title)
    , m_titleHeight(scaled(kDesignTitleHeight, getScreenHeightFactor()))
    , m_closeButton(createSvgToolButton(QLatin1String(UiKit::kCloseSvg), 25, 25))
    , m_titleLayout(new QHBoxLayout)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The panel has rounded corners, so the window area outside them must stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);

    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    m_titleLayout->setContentsMargins(scaled(8, fw), scaled(4, fh), scaled(5, fw), 0);
    m_titleLayout->setSpacing(0);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color:rgb(255,255,255);}"));
    m_titleLabel->setFont(KtFont(QStringLiteral("Arial"), 16, 75));
    m_titleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The equal stretches centre the title in the space left of the close button, not in the whole
    // dialog width.
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_titleLabel);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_closeButton);
    connect(m_closeButton, &QAbstractButton::clicked, this, &KtDialog::onCloseSlot);
}

KtDialog::~KtDialog()
{
    // Being put into another layout gives the row a parent, and Qt's ownership then frees it with
    // the dialog. Without a parent nothing else would free the row or its button, so both are
    // deleted here.
    if (m_titleLayout && !m_titleLayout->parent()) {
        delete m_closeButton;
        delete m_titleLayout;
    }
}

void KtDialog::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void KtDialog::setCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void KtDialog::set4KFixedSize(int w, int h)
{
    setFixedSize(scaled(w, getScreenWidthFactor()), scaled(h, getScreenHeightFactor()));
}

void KtDialog::resize4K(int w, int h)
{
    resize(scaled(w, getScreenWidthFactor()), scaled(h, getScreenHeightFactor()));
}

void KtDialog::setTitleHeight(int h)
{
    // The drag area changes at once, the painted band with the next paint.
    m_titleHeight = scaled(h, getScreenHeightFactor());
}

void KtDialog::setMovable(bool movable)
{
    m_movable = movable;
}

void KtDialog::onCloseSlot()
{
    // The signal goes out first, so directly connected listeners run before the dialog is
    // rejected.
    emit onCloseSignal();
    reject();
}

void KtDialog::mousePressEvent(QMouseEvent* event)
{
    // With a band 25 pixels high, rows 1 to 24 can start a drag; row 0 and everything from row 25
    // down cannot.
    const QPoint at = event->localPos().toPoint();
    if (at.y() < 1) {
        m_dragging = false;
    } else if (at.y() < m_titleHeight) {
        if (m_movable)
            m_dragging = true;
        m_pressPoint = at;
    } else {
        m_dragging = false;
    }
    QDialog::mousePressEvent(event);
}

void KtDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the window, which follows the cursor, so each event carries only
    // the new shift. Gripped at (50, 10), a move to (53, 12) shifts the window by (3, 2) and
    // brings the cursor back over (50, 10).
    if (m_dragging)
        move(pos() + event->pos() - m_pressPoint);
    QDialog::mouseMoveEvent(event);
}

void KtDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void KtDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient band(0, 0, 0, m_titleHeight);
    band.setColorAt(0, Qt::black);
    band.setColorAt(0.5, Qt::black);
    band.setColorAt(1, Qt::black);
    KtDialogFrame::paint(painter, rect(), height(), m_titleHeight + 1, band);
}

void KtDialog::keyPressEvent(QKeyEvent* event)
{
    // The plain dialog rejects on Escape without a word; owners that undo what they set up for the
    // dialog (the modal-dialog flag, hidden tool programs) listen to onCloseSignal.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returning without the base handler keeps QDialog from rejecting a second time.
        event->accept();
        onCloseSlot();
        return;
    }
    QDialog::keyPressEvent(event);
}
