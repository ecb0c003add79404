/*
 * Paints a frameless dialog as a panel and moves it when it is dragged by its title zone. The
 * relayout overloads that take a layout fetch a title row from getTitleBarLayout and insert it on
 * top; the label of that row is remembered so that setCaption can reach it. The mouse handlers
 * share one drag helper, fed with the zone height. Button filters collected by subclassButtons
 * stay owned here until they are cleared or the dialog is destroyed.
 */
#include "KtWidgetBase.h"

#include "KtPanelLook.h"
#include "KtDialogTitleRow.h"
#include "KtGuiWidgetLog.h"
#include "KtLabel.h"
#include "KtMeasuredScreen.h"
#include "KtPushButton.h"
#include "KtPushButtonFilter.h"
#include "KtTitleDrag.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kDefaultTitleHeight = 30;
constexpr int kCaptionPoints = 14;
constexpr int kCloseIconSize = 16;

KtScaleRule::Factors widgetFactors()
{
    return KtMeasuredScreen::factors(KtScreenGroup::WidgetBase);
}

} // namespace

struct KtWidgetBase::Private
{
    // Turns null when the label is destroyed, so a late setCaption does nothing.
    QPointer<KtLabel> titleLabel;
    KtTitleDrag drag;
    int titleHeight = kDefaultTitleHeight;
    std::vector<std::unique_ptr<KtPushButtonFilter>> filters;
};

KtWidgetBase::KtWidgetBase(QWidget* parent)
    : QDialog(parent)
    , d(std::make_unique<Private>())
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Without a translucent background the area outside the panel's rounded corners would be
    // filled.
    setAttribute(Qt::WA_TranslucentBackground);
}

KtWidgetBase::~KtWidgetBase() = default;

QHBoxLayout* KtWidgetBase::getTitleBarLayout()
{
    using KtScaleRule::scaled;
    const KtScaleRule::Factors f = widgetFactors();
    KtDialogTitleRow::Look look;
    look.labelStyleSheet = QStringLiteral("QLabel { font: bold;color:rgb(255,255,255);}");
    look.labelFont = KtDialogTitleRow::scaledArial(kCaptionPoints, f.single, QFont::Bold);
    look.closeIcon = QStringLiteral(":/resources/images/close.svg");
    look.closeIconSize = QSize(scaled(kCloseIconSize, f.width), scaled(kCloseIconSize, f.height));
    KtLabel* label = nullptr;
    QHBoxLayout* row = KtDialogTitleRow::build(this, windowTitle(), look, &label);
    d->titleLabel = label;
    return row;
}

void KtWidgetBase::setCaption(const QString& caption)
{
    if (d->titleLabel)
        d->titleLabel->setText(caption);
}

void KtWidgetBase::setTitleHeight(const int& height)
{
    d->titleHeight = height;
    update();
}

void KtWidgetBase::relayout(QWidget* content)
{
    if (!content)
        return;
    auto* layout = new QVBoxLayout;
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(content);
    layout->setContentsMargins(15, 5, 13, 10);
    // Qt refuses a second layout on a widget, so the dialog must not have one yet.
    setLayout(layout);
}

void KtWidgetBase::relayout(QVBoxLayout* layout)
{
    if (!layout)
        return;
    using KtScaleRule::scaled;
    const KtScaleRule::Factors f = widgetFactors();
    // The side and bottom margins are design pixels here, unlike the fixed ones of the overload
    // for a widget.
    relayoutwithMargins(layout, QMargins(scaled(15, f.width), 0, scaled(10, f.width), scaled(10, f.height)));
}

void KtWidgetBase::relayoutwithMargins(QVBoxLayout* layout, const QMargins& margins)
{
    if (!layout)
        return;
    // Meant to run once per layout: each call inserts another row, and setCaption follows the
    // newest.
    layout->insertLayout(0, getTitleBarLayout());
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins(margins);
}

void KtWidgetBase::subclassButtons()
{
    subclassButtons(this);
}

void KtWidgetBase::subclassButtons(QWidget* widget)
{
    if (!widget)
        return;
    for (QObject* child : widget->children()) {
        const char* className = child->metaObject()->className();
        qCDebug(lcKtGuiWidget) << className;
        // The name is that of the object's own class, so a match makes the cast valid, while a
        // subclass with its own Q_OBJECT is passed over.
        if (qstrcmp(className, "KtPushButton") == 0)
            d->filters.push_back(std::make_unique<KtPushButtonFilter>(static_cast<KtPushButton*>(child)));
        else if (qstrcmp(className, "QWidget") == 0)
            subclassButtons(static_cast<QWidget*>(child));
    }
}

void KtWidgetBase::unSubClassButtons()
{
    // Clearing before another subclassButtons call keeps a button from getting two filters.
    d->filters.clear();
}

void KtWidgetBase::mousePressEvent(QMouseEvent* event)
{
    // With the default height of 30 the zone is rows 1 to 29.
    d->drag.press(event, 1, d->titleHeight - 1);
    QWidget::mousePressEvent(event);
}

void KtWidgetBase::mouseReleaseEvent(QMouseEvent* event)
{
    d->drag.release();
    QWidget::mouseReleaseEvent(event);
}

void KtWidgetBase::mouseMoveEvent(QMouseEvent* event)
{
    d->drag.move(event, this);
    QWidget::mouseMoveEvent(event);
}

void KtWidgetBase::paintEvent(QPaintEvent*)
{
    KtPanelLook::paint(this, KtPanelLook::widgetBase());
}
