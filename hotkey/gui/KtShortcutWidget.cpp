#include "hotkey/gui/KtShortcutWidget.h"

#include "hotkey/ServerLog.h"

KtShortcutWidget::KtShortcutWidget(QWidget* parent)
    : QWidget(parent)
{
    qCInfo(lcServer) << "KtShortcutWidget: not built yet";
}

KtShortcutWidget::~KtShortcutWidget() = default;
