/*
 * Makes a frameless window and prepares a title row for it: the label and the close button are
 * children of the window from the start, but their layout takes effect only when a subclass
 * inserts it into its own. Mouse events drive the inherited dragging, and painting goes to
 * paintFrame().
 */
#include "hotkey/gui/BaseWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

BaseWidget::BaseWidget(QWidget* parent)
    : QWidget(parent)
{
    m_titleLayout = new QHBoxLayout;
    m_titleLabel = new QLabel(serverWindowTitle(), this);
    m_closeButton = new QToolButton(this);
    qCInfo(lcServer) << "BaseWidget: not built yet";
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel { color:white; }"));
    m_closeButton->setObjectName(QStringLiteral("titleCloseButton"));
    m_closeButton->setText(QStringLiteral("X"));
    m_closeButton->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent; border: none; color:white;}"));
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
    m_titleLayout->setContentsMargins(10, 0, 10, 0);
    m_titleLayout->addWidget(m_titleLabel);
    m_titleLayout->addStretch();
    m_titleLayout->addWidget(m_closeButton);
    // The subclass puts the title bar into its layout; this keeps it its height until then.
    m_titleLabel->setFixedHeight(titleBarHeight());
}

// Once inserted, the title layout has a parent that deletes it. Deleting the layout here leaves
// its label and button alone, as they belong to the window.
BaseWidget::~BaseWidget()
{
    // Owned by no widget until the subclass inserts it.
    if (!m_titleLayout->parent())
        delete m_titleLayout;
}

void BaseWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    paintFrame(this);
}

void BaseWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        onMousePress(event);
    QWidget::mousePressEvent(event);
}

void BaseWidget::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMove(event, this);
    QWidget::mouseMoveEvent(event);
}

void BaseWidget::mouseReleaseEvent(QMouseEvent* event)
{
    onMouseRelease();
    QWidget::mouseReleaseEvent(event);
}

// Not passed on: QWidget's default would treat the double click as another press and so call
// onMousePress() again.
void BaseWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
