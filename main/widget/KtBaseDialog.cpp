/*
 * Builds a frameless window whose visible surface is one inner widget, since the dialog itself is
 * transparent. The constructor sizes and places both, and resizeEvent keeps the inner widget as
 * large as the dialog. getTitleLayout adds the title as a child of that inner widget, but hands
 * the close button back in a row that the caller must install.
 */
#include "widget/KtBaseDialog.h"

#include "widget/UiKitConstants.h"
#include "utils/PrimaryScreen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>

namespace {

constexpr int kDialogWidth = 400;
constexpr int kDialogHeight = 200;

} // namespace

KtBaseDialog::KtBaseDialog(QWidget* parent)
    : QDialog(parent)
    , m_pInnerWidget(new QWidget(this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_pInnerWidget->setFixedSize(kDialogWidth, kDialogHeight);
    m_pInnerWidget->setObjectName(QLatin1String(UiKit::kBaseDialogName));
    resize(kDialogWidth, kDialogHeight);
    // The area's own offset is not added: on a primary screen that does not start at (0, 0) the
    // dialog is placed as if it did.
    const QRect available = PrimaryScreen::availableGeometry();
    // Centres with the constants: an available area of 1920 x 1040 gives (760, 420).
    move((available.width() - kDialogWidth) / 2, (available.height() - kDialogHeight) / 2);
}

KtBaseDialog::~KtBaseDialog() = default;

QBoxLayout* KtBaseDialog::getTitleLayout(const QString& title, int height)
{
    // The label is not part of the returned row. It stays at the inner widget's origin with the
    // width that widget has at this moment, and a later resize does not widen it.
    auto* label = new QLabel(QLatin1Char(' ') + title, m_pInnerWidget);
    label->setObjectName(QLatin1String(UiKit::kBaseDialogTitleName));
    label->setFixedSize(m_pInnerWidget->width(), height);
    label->setAlignment(Qt::AlignLeft);
    label->setAlignment(Qt::AlignVCenter);

    // Has no parent yet: it gets one when the returned row joins a layout that is installed on a
    // widget.
    auto* close = new QToolButton;
    close->setIcon(QIcon(QLatin1String(UiKit::kCloseSvg)));
    close->setIconSize(QSize(16, 16));
    close->setStyleSheet(QStringLiteral("QToolButton{border: none;  border-radius:15px; color: rgb(0, 160, 230);}"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);

    auto* closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 0, 0, 0);
    closeColumn->addStretch();
    closeColumn->addWidget(close);
    closeColumn->addStretch();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addLayout(closeColumn);
    row->addSpacing(5);
    return row;
}

void KtBaseDialog::resizeEvent(QResizeEvent* event)
{
    // No layout manages the inner widget, so without this it would keep its old size.
    m_pInnerWidget->setFixedSize(event->size());
    QDialog::resizeEvent(event);
}
