#include "KtCalculator.h"

#include "CalculatorBody.h"
#include "CalculatorKeyTable.h"
#include "KtCalculatorButton.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace {

constexpr int kCalculatorSide = 340;
// A key's height margin: fixed pixels, not scaled with the screen.
constexpr int kCalculatorKeyMargin = 20;

} // namespace

KtCalculator::KtCalculator(QWidget* parent)
    : KtToolBase(nullptr, parent)
    , m_logic(scaledWidth(15))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_logic.setErrorText(tr("####"));
    m_display = new QLineEdit(QStringLiteral("0"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setMaxLength(scaledWidth(15));
    KtFont displayFont(m_display->font());
    displayFont.setPointSizeF(m_display->font().pointSizeF() + 8);
    m_display->setFont(displayFont);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint);
    setFixedSize(scaledSingle(kCalculatorSide), scaledSingle(kCalculatorSide));

    auto* grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_keys = CalculatorKeyTable::build(
        grid, m_display, m_logic, [this](const QString& text) { return createButton(text); },
        [this] { showLogic(); });
    grid->setContentsMargins(scaledWidth(21), scaledHeight(35), scaledSingle(25), scaledSingle(25));
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setLayout(grid);
    setWindowTitle(tr("Calculator"));
    moveToCenter();
}

KtCalculatorButton* KtCalculator::createButton(const QString& text)
{
    auto* key = new KtCalculatorButton(text);
    key->setFont(KtFont(QStringLiteral("Arial"), 16, -1, false));
    key->setHeightMargin(kCalculatorKeyMargin);
    return key;
}

KtCalculatorButton* KtCalculator::key(const QString& text) const
{
    for (KtCalculatorButton* key : m_keys) {
        if (key->text() == text)
            return key;
    }
    return nullptr;
}

void KtCalculator::moveToCenter()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int side = scaledSingle(kCalculatorSide);
    move((area.width() - side) / 2, (area.height() - side) / 2);
}

void KtCalculator::showLogic()
{
    m_display->setText(m_logic.display());
}

QRect KtCalculator::closeArea() const
{
    const int frameWidth = frameGeometry().width();
    const int left = frameWidth - scaledWidth(20) - scaledSingle(6);
    return QRect(QPoint(left, 0), QPoint(frameWidth - scaledSingle(6) - 1, scaledHeight(20) - 1));
}

void KtCalculator::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (closeArea().contains(event->localPos().toPoint())) {
        event->accept();
        m_display->clear();
        close();
        emit onClose();
        return;
    }
    m_dragging = true;
    m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    event->accept();
}

void KtCalculator::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(event->globalPos() - m_dragOffset);
    event->accept();
}

void KtCalculator::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    event->accept();
}

void KtCalculator::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    CalculatorBody::paint(painter, size(), scaledSingle(15), scaledHeight(30));
    painter.setRenderHint(QPainter::Antialiasing);
    const int mark = scaledSingle(20);
    QSvgRenderer close(QStringLiteral(":/svg/images/svg/toolpalette/image/closeTool.svg"));
    close.render(&painter, QRectF(frameGeometry().width() - scaledWidth(20) - scaledSingle(6), scaledHeight(8), mark,
                                  mark));
}
