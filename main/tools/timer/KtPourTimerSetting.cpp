/*
 * Builds a small form around one validated line edit and reports the result through signals. There
 * are two ways out: OK sends the text, calls the caller back and closes, while the close picture
 * calls the caller back and hides without sending anything. Mouse events are first offered to
 * TimerWindowFrame, for the close picture and for dragging, and go to QWidget only when neither
 * wants them.
 */
#include "KtPourTimerSetting.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Whole minutes 1 to 1440: a number above the top cannot be typed (QIntValidator would only call it
// intermediate and let it stand).
class MinutesValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    // 1500 has as many digits as 1440 and could pass as intermediate, so it is refused here. An
    // empty field is no number and keeps the base class's answer, which lets the user clear it
    // before typing anew.
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool number = false;
        const int value = input.toInt(&number);
        if (state == Intermediate && number && value > top())
            return Invalid;
        return state;
    }
};

} // namespace

KtPourTimerSetting::KtPourTimerSetting(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(240, 120);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);

    m_promptLabel = new QLabel(tr("Enter count-down value"), this);
    m_unitLabel = new QLabel(tr("Min"), this);
    m_minutesEdit = new QLineEdit(tr("1"), this);
    m_minutesEdit->setFixedHeight(25);
    // The edit is the validator's parent and deletes it; setValidator() itself takes no ownership.
    m_minutesEdit->setValidator(new MinutesValidator(1, 1440, m_minutesEdit));
    m_okButton = new KtToolButton(this);
    m_okButton->setText(tr("OK"));
    m_okButton->setFixedSize(83, 25);
    m_okButton->setStyleSheet(QStringLiteral(
        "QToolButton{color:rgb(231, 73, 0);border-image: url(:/svg/images/svg/toolpalette/background/normal.png);}"
        "QToolButton:hover{border-image: url(:/svg/images/svg/toolpalette/background/hover.png);}"
        "QToolButton:pressed{border-image: url(:/svg/images/svg/toolpalette/background/pressed.png);}"));

    auto* prompt = new QHBoxLayout;
    prompt->addWidget(m_promptLabel);
    prompt->addStretch();
    auto* minutes = new QHBoxLayout;
    minutes->addWidget(m_minutesEdit);
    minutes->addWidget(m_unitLabel);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(m_okButton);
    ok->addStretch();
    auto* rows = new QVBoxLayout(this);
    rows->addLayout(prompt);
    rows->addLayout(minutes);
    rows->addLayout(ok);

    connect(m_okButton, &QToolButton::clicked, this, &KtPourTimerSetting::on_OKButton_clicked);
}

void KtPourTimerSetting::on_OKButton_clicked()
{
    // The text goes out before showCaller(), so a directly connected receiver has the minutes by
    // the time the caller shows itself.
    emit on_send_min_signal(m_minutesEdit->text());
    emit showCaller();
    close();
}

void KtPourTimerSetting::mousePressEvent(QMouseEvent* event)
{
    // Tested before the drag, so that a press on the close picture does not begin a move.
    if (event->button() == Qt::LeftButton && TimerWindowFrame::onClosePicture(this, event->pos())) {
        emit showCaller();
        event->accept();
        hide();
        return;
    }
    if (m_drag.press(this, event)) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KtPourTimerSetting::mouseMoveEvent(QMouseEvent* event)
{
    QPoint moved;
    if (m_drag.move(this, event, &moved)) {
        // Sent only for moves the drag has handled, with the distance it filled in.
        emit moveDistance(moved);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void KtPourTimerSetting::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag.release()) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void KtPourTimerSetting::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The window's background is translucent, so the frame has to be painted here.
    TimerWindowFrame::paint(this);
}
