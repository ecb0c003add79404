/*
 * Paints the shade of one cell and lets a press on its disc flip the mode. m_maskMode decides what
 * paintEvent draws, and paintEvent in turn stores the drawn disc in m_hitPath, against which
 * mousePressEvent tests the next press. Until a disc has been drawn that path is empty, so no
 * press can hit it. A mode change only asks for a repaint; the new disc and its hit area come into
 * force together when that repaint runs.
 */
#include "KtStrechTableWidgetItem.h"

#include "KtFoucsLineEdit.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

KtStrechTableWidgetItem::KtStrechTableWidgetItem(const Vorin::Common::ScreenRule& rule, const QString& text,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_rule(rule)
    , m_lineEdit(new KtFoucsLineEdit(text, this))
{
    setMouseTracking(true);
    m_lineEdit->hide();
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &KtStrechTableWidgetItem::on_editFinish_signal);
}

void KtStrechTableWidgetItem::setEditing(bool visible, const QString& text)
{
    if (!visible) {
        m_lineEdit->hide();
        return;
    }
    m_lineEdit->setText(text);
    m_lineEdit->show();
    // Asked for after show(), because a hidden widget cannot hold the keyboard focus.
    m_lineEdit->setFocus(Qt::OtherFocusReason);
}

QString KtStrechTableWidgetItem::text() const
{
    return m_lineEdit->text();
}

void KtStrechTableWidgetItem::setMaskMode(int mode)
{
    m_maskMode = mode;
    update();
}

qreal KtStrechTableWidgetItem::coveredRadius(qreal width, qreal height, const Vorin::Common::ScreenRule& rule)
{
    const qreal a = width * 0.25;
    // For a cell of 400 by 75 the legs are 100 and 75 and the hypotenuse 125, so the radius is
    // (100 + 75 - 125) / 2 = 25.
    const qreal r = (a + height - std::sqrt(height * height + a * a)) * 0.5;
    return std::max(r, rule.singleF(10));
}

void KtStrechTableWidgetItem::paintEvent(QPaintEvent*)
{
    if (m_maskMode == Hidden) {
        hide();
        return;
    }
    if (m_maskMode != Covered && m_maskMode != Uncovered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    QPainterPath disc;
    if (m_maskMode == Covered) {
        painter.fillRect(rect(), Qt::red);
        const qreal r = coveredRadius(w, h, m_rule);
        disc.addEllipse(QRectF((w - 2 * r) / 2, (h - 2 * r) / 2, 2 * r, 2 * r));
    } else {
        // The flag's 30 pixels are not scaled; the disc is.
        QPainterPath flag;
        flag.moveTo(0, 0);
        flag.lineTo(30, 0);
        flag.lineTo(0, 30);
        flag.closeSubpath();
        painter.fillPath(flag, Qt::red);
        const qreal side = m_rule.singleF(18);
        disc.addEllipse(QRectF(0, 0, side, side));
    }
    m_hitPath = disc;
    painter.fillPath(disc, Qt::blue);
    if (!isVisible())
        show();
}

void KtStrechTableWidgetItem::mousePressEvent(QMouseEvent* event)
{
    // Set for whichever button went down, unlike the switch below, which needs the left one inside
    // the disc.
    m_pressed = true;
    if (event->button() == Qt::LeftButton && m_hitPath.contains(QPointF(event->pos()))) {
        m_maskMode = m_maskMode == Covered ? Uncovered : (m_maskMode == Uncovered ? Covered : m_maskMode);
        update();
    }
    // On to the table's viewport as well: the press selects the cell and starts the commit timer.
    event->ignore();
}

void KtStrechTableWidgetItem::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    event->ignore();
}

void KtStrechTableWidgetItem::resizeEvent(QResizeEvent*)
{
    // The editor is in no layout, so its size has to follow the shade here.
    m_lineEdit->resize(size());
}
