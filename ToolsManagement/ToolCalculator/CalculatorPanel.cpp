/*
 * Joins the key table, the calculation and the painting in one window that the user can drag. Each
 * key click runs through CalculatorKeyTable into m_logic, and showLogic then copies the text into
 * the read-only line edit. Mouse presses that reach the panel itself either close it or start a
 * drag, which lasts until a release.
 */
#include "CalculatorPanel.h"

#include "CalculatorBody.h"
#include "CalculatorKeyTable.h"
#include "KtCalculatorButton.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// m_logic reads its length limit from m_look, so m_look must stay declared before it. The line
// edit gets the same limit.
CalculatorPanel::CalculatorPanel(Look look, QWidget* parent)
    : ToolWindowBase(parent)
    , m_look(std::move(look))
    , m_logic(m_look.width(15))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_logic.setErrorText(m_look.errorText);
    m_display = new QLineEdit(QStringLiteral("0"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setMaxLength(m_look.width(15));
    m_display->setFont(m_look.font(m_display->font(), m_display->font().pointSizeF() + 8));
    setFixedSize(m_look.single(kSide), m_look.single(kSide));

    auto* grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_keys = CalculatorKeyTable::build(
        grid, m_display, m_logic, [this](const QString& text) { return createButton(text); },
        [this] { showLogic(); });
    grid->setContentsMargins(m_look.width(21), m_look.height(35), m_look.single(25),
                             m_look.single(25));
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The display and keys were made without a parent; setting the layout makes them children of
    // the panel.
    setLayout(grid);
}

KtCalculatorButton* CalculatorPanel::createButton(const QString& text)
{
    auto* key = new KtCalculatorButton(text);
    key->setFont(m_look.keyFont);
    key->setHeightMargin(m_look.keyHeightMargin);
    return key;
}

KtCalculatorButton* CalculatorPanel::key(const QString& text) const
{
    // Compares with the translated text, so a caller must pass the key's text as shown.
    for (KtCalculatorButton* key : m_keys) {
        if (key->text() == text)
            return key;
    }
    return nullptr;
}

void CalculatorPanel::showLogic()
{
    m_display->setText(m_logic.display());
}

QRect CalculatorPanel::closeArea() const
{
    const int frameWidth = frameGeometry().width();
    // With a 340-pixel frame and factors of 1, the area runs from x 314 to 333 and y 0 to 19.
    // QRect includes both corner points, hence the - 1.
    const int left = frameWidth - m_look.width(20) - m_look.single(6);
    return QRect(QPoint(left, 0), QPoint(frameWidth - m_look.single(6) - 1, m_look.height(20) - 1));
}

void CalculatorPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (closeArea().contains(event->localPos().toPoint())) {
        event->accept();
        // Empties only the line edit; m_logic keeps its state. closedByMark comes last because an
        // override may end the program.
        m_display->clear();
        close();
        emit onClose();
        closedByMark();
        return;
    }
    m_dragging = true;
    // Keeping the distance from the frame's corner stops the panel jumping to the pointer on the
    // first move.
    m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void CalculatorPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(event->globalPos() - m_dragOffset);
    event->accept();
}

void CalculatorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    event->accept();
}

void CalculatorPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    CalculatorBody::paint(painter, size(), m_look.single(15), m_look.height(30));
    // The body's restore dropped its own antialiasing, so it is set again for the mark, which
    // shares closeArea's left edge.
    painter.setRenderHint(QPainter::Antialiasing);
    const int mark = m_look.single(20);
    QSvgRenderer close(m_look.closePicture);
    close.render(&painter, QRectF(frameGeometry().width() - m_look.width(20) - m_look.single(6),
                                  m_look.height(8), mark, mark));
}
