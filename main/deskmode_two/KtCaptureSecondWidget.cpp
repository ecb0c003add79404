/*
 * Builds a row of three icon buttons and turns a click into one signal that carries the kind of
 * capture. The kind travels as a dynamic property on the button, so a single slot serves the three
 * of them. The popup takes no picture itself; whoever is connected to the signal does that.
 */
#include "deskmode_two/KtCaptureSecondWidget.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr int kCaptureIconSide = 50;
constexpr int kCaptureMargin = 5;
// Written in buildButtons() and read back in onButtonClick_slot(); with two different keys a click
// would be read as 0, Rectangle.
const char kCaptureTypeProperty[] = "TYPE";

} // namespace

KtCaptureSecondWidget::KtCaptureSecondWidget(const QString& title, QWidget* parent)
    : KtDeskModeWidgetBase(title, parent)
{
    buildButtons();
}

KtCaptureSecondWidget::KtCaptureSecondWidget(QWidget* parent)
    : KtCaptureSecondWidget(QString(), parent)
{
}

void KtCaptureSecondWidget::buildButtons()
{
    const std::pair<CaptureType, const char*> buttons[] = {
        {Rectangle, ":/svg/images/svg/desktop_two/capturearea.svg"},
        {WholeScreen, ":/svg/images/svg/desktop_two/capturedesktop.svg"},
        {FreeHand, ":/svg/images/svg/desktop_two/irregcapture.svg"},
    };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kCaptureMargin, kCaptureMargin, kCaptureMargin, kCaptureMargin);
    for (const auto& [type, icon] : buttons) {
        // Created without a parent: adding it to the row makes the popup its owner.
        auto* button = new QToolButton;
        button->setProperty(kCaptureTypeProperty, int(type));
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setIconSize(QSize(kCaptureIconSide, kCaptureIconSide));
        button->setStyleSheet(QStringLiteral("border:none;"));
        connect(button, &QToolButton::clicked, this, &KtCaptureSecondWidget::onButtonClick_slot);
        row->addWidget(button);
    }
    // Gives the popup its real size before it is first shown, because the toolbar centres it by
    // its width and height.
    adjustSize();
}

void KtCaptureSecondWidget::setShown(bool shown)
{
    setVisible(shown);
}

void KtCaptureSecondWidget::onButtonClick_slot()
{
    // There is no sender when the slot is called directly, and then no kind to report.
    const QObject* button = sender();
    if (!button)
        return;
    // Directly connected slots run before the popup is hidden here.
    emit onCaptureSignal(CaptureType(button->property(kCaptureTypeProperty).toInt()));
    setShown(false);
}
