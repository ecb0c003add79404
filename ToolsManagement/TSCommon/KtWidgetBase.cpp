/*
 * Builds the frameless tool window by handing fixed window flags and a title size to the titled
 * base; the constructor without a title delegates with an empty one.
 */
#include "KtWidgetBase.h"

namespace {

constexpr int kWidgetTitlePointSize = 12;
constexpr Qt::WindowFlags kFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

} // namespace

KtWidgetBase::KtWidgetBase(QWidget* parent)
    : KtWidgetBase(QString(), parent)
{
}

KtWidgetBase::KtWidgetBase(const QString& title, QWidget* parent)
    : KtTitledWindow<QWidget>(parent, kFlags, kWidgetTitlePointSize, title)
{
}
