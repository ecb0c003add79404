#include "KtCalculator.h"

#include "CalculatorBody.h"
#include "CalculatorKeyTable.h"
#include "KtCalculatorButton.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "TSCommonResources.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"
#include "scaledFont.h"

#include <QCursor>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kSide = 340;

} // namespace

KtCalculator::KtCalculator(QWidget* parent)
    : KtToolBase(parent)
    , m_logic(scaleByWidth(15))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_logic.setErrorText(tr("####"));
    m_display = new QLineEdit(QStringLiteral("0"));
    m_display->setReadOnly(true);
    m_display->setAlignment(Qt::AlignRight);
    m_display->setMaxLength(scaleByWidth(15));
    scaledFont displayFont(m_display->font());
    displayFont.setPointSizeF(m_display->font().pointSizeF() + 8);
    m_display->setFont(displayFont);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(scaleBySingle(kSide), scaleBySingle(kSide));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(scaleByWidth(21), scaleByHeight(35), scaleBySingle(25), scaleBySingle(25));
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_keys = CalculatorKeyTable::build(
        grid, m_display, m_logic, [this](const QString& text) { return makeKey(text); }, [this] { showLogic(); });

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtCalculator::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtCalculator::~KtCalculator()
{
    m_packets.reset();
    delete m_link;
}

KtCalculatorButton* KtCalculator::makeKey(const QString& text)
{
    auto* key = new KtCalculatorButton(text);
    key->setFont(scaledFont(QStringLiteral("Arial"), 16, -1, false));
    key->setHeightMargin(scaleByHeight(20));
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

void KtCalculator::centreOnCursorScreen()
{
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    const int side = scaleBySingle(kSide);
    move(screen.x() + (screen.width() - side) / 2, screen.y() + (screen.height() - side) / 2);
}

void KtCalculator::showLogic()
{
    m_display->setText(m_logic.display());
}

void KtCalculator::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

QRect KtCalculator::closeMark() const
{
    const int frameWidth = frameGeometry().width();
    const int left = frameWidth - scaleByWidth(20) - scaleBySingle(6);
    return QRect(QPoint(left, 0), QPoint(frameWidth - scaleBySingle(6) - 1, scaleByHeight(20) - 1));
}

void KtCalculator::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (closeMark().contains(event->localPos().toPoint())) {
        m_display->clear();
        close();
        emit onClose();
        ToolProcess::quit();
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
    CalculatorBody::paint(painter, size(), scaleBySingle(15), scaleByHeight(30));
    const int mark = scaleBySingle(20);
    painter.drawPixmap(frameGeometry().width() - scaleByWidth(20) - scaleBySingle(6), scaleByHeight(8),
                       KtSvgTransformPng::instance()->toPixmap(QString::fromLatin1(TSCommonResources::kCloseSvg),
                                                               QSize(mark, mark)));
}
