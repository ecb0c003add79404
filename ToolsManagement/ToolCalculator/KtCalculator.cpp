#include "KtCalculator.h"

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

    for (int value = 0; value < 10; ++value)
        m_digitKeys[value] = makeKey(QString::number(value), &KtCalculator::digitClicked);
    KtCalculatorButton* point = makeKey(tr("."), &KtCalculator::pointClicked);
    KtCalculatorButton* sign = makeKey(QStringLiteral("±"), &KtCalculator::changeSignClicked);
    KtCalculatorButton* backspace = makeKey(tr("←"), &KtCalculator::backspaceClicked);
    KtCalculatorButton* clearKey = makeKey(tr("C"), &KtCalculator::clear);
    KtCalculatorButton* clearAllKey = makeKey(tr("CE"), &KtCalculator::clearAll);
    KtCalculatorButton* memoryClear = makeKey(tr("MC"), &KtCalculator::clearMemory);
    KtCalculatorButton* memoryRead = makeKey(tr("MR"), &KtCalculator::readMemory);
    KtCalculatorButton* memorySet = makeKey(tr("MS"), &KtCalculator::setMemory);
    KtCalculatorButton* memoryAdd = makeKey(tr("M+"), &KtCalculator::addToMemory);
    m_divideKey = makeKey(QStringLiteral("÷"), &KtCalculator::multiplicativeOperatorClicked);
    KtCalculatorButton* times = makeKey(QStringLiteral("×"), &KtCalculator::multiplicativeOperatorClicked);
    m_minusKey = makeKey(tr("-"), &KtCalculator::additiveOperatorClicked);
    KtCalculatorButton* plus = makeKey(tr("+"), &KtCalculator::additiveOperatorClicked);
    m_rootKey = makeKey(tr("√"), &KtCalculator::unaryOperatorClicked);
    m_squareKey = makeKey(QStringLiteral("x²"), &KtCalculator::unaryOperatorClicked);
    KtCalculatorButton* reciprocal = makeKey(tr("1/x"), &KtCalculator::unaryOperatorClicked);
    KtCalculatorButton* equals = makeKey(tr("="), &KtCalculator::equalClicked);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(scaleByWidth(21), scaleByHeight(35), scaleBySingle(25), scaleBySingle(25));
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    grid->addWidget(m_display, 0, 0, 1, 6);
    grid->addWidget(backspace, 1, 0, 1, 2);
    grid->addWidget(clearKey, 1, 2, 1, 2);
    grid->addWidget(clearAllKey, 1, 4, 1, 2);
    const QList<QList<KtCalculatorButton*>> rows = {
        {memoryClear, m_digitKeys[7], m_digitKeys[8], m_digitKeys[9], m_divideKey, m_rootKey},
        {memoryRead, m_digitKeys[4], m_digitKeys[5], m_digitKeys[6], times, m_squareKey},
        {memorySet, m_digitKeys[1], m_digitKeys[2], m_digitKeys[3], m_minusKey, reciprocal},
        {memoryAdd, m_digitKeys[0], point, sign, plus, equals},
    };
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column)
            grid->addWidget(rows[row][column], row + 2, column);
    }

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

KtCalculatorButton* KtCalculator::makeKey(const QString& text, void (KtCalculator::*slot)())
{
    auto* key = new KtCalculatorButton(text);
    connect(key, &QToolButton::clicked, this, slot);
    m_keys.append(key);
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

void KtCalculator::digitClicked()
{
    auto* key = qobject_cast<KtCalculatorButton*>(sender());
    if (!key)
        return;
    m_logic.digit(key->text().toInt());
    showLogic();
}

void KtCalculator::unaryOperatorClicked()
{
    QObject* key = sender();
    m_logic.unary(key == m_rootKey     ? CalculatorLogic::Function::SquareRoot
                  : key == m_squareKey ? CalculatorLogic::Function::Square
                                       : CalculatorLogic::Function::Reciprocal);
    showLogic();
}

void KtCalculator::additiveOperatorClicked()
{
    m_logic.additive(sender() == m_minusKey ? CalculatorLogic::Operator::Subtract : CalculatorLogic::Operator::Add);
    showLogic();
}

void KtCalculator::multiplicativeOperatorClicked()
{
    m_logic.multiplicative(sender() == m_divideKey ? CalculatorLogic::Operator::Divide
                                                   : CalculatorLogic::Operator::Multiply);
    showLogic();
}

void KtCalculator::equalClicked()
{
    m_logic.equal();
    showLogic();
}

void KtCalculator::pointClicked()
{
    m_logic.point();
    showLogic();
}

void KtCalculator::changeSignClicked()
{
    m_logic.changeSign();
    showLogic();
}

void KtCalculator::backspaceClicked()
{
    m_logic.backspace();
    showLogic();
}

void KtCalculator::clear()
{
    m_logic.clear();
    showLogic();
}

void KtCalculator::clearAll()
{
    m_logic.clearAll();
    showLogic();
}

void KtCalculator::clearMemory()
{
    m_logic.clearMemory();
    showLogic();
}

void KtCalculator::readMemory()
{
    m_logic.readMemory();
    showLogic();
}

void KtCalculator::setMemory()
{
    m_logic.setMemory();
    showLogic();
}

void KtCalculator::addToMemory()
{
    m_logic.addToMemory();
    showLogic();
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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int radius = scaleBySingle(15);
    painter.setBrush(QColor(214, 214, 214));
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), radius, radius);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRect(0, 0, width() - 1, scaleByHeight(30)), radius, radius);
    painter.drawRect(QRect(0, radius, width() - 1, radius));
    const int mark = scaleBySingle(20);
    painter.drawPixmap(frameGeometry().width() - scaleByWidth(20) - scaleBySingle(6), scaleByHeight(8),
                       KtSvgTransformPng::instance()->toPixmap(QString::fromLatin1(TSCommonResources::kCloseSvg),
                                                               QSize(mark, mark)));
}
