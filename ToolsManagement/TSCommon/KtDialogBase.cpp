/*
 * Both constructors only forward to the titled window; the first passes an empty title, which a
 * subclass can fill in later.
 */
#include "KtDialogBase.h"

namespace {

constexpr int kDialogTitlePointSize = 10;

} // namespace

KtDialogBase::KtDialogBase(QWidget* parent)
    : KtTitledWindow<QDialog>(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint,
                              kDialogTitlePointSize, QString())
{
}

KtDialogBase::KtDialogBase(const QString& title, QWidget* parent)
    : KtTitledWindow<QDialog>(parent, Qt::Tool | Qt::FramelessWindowHint, kDialogTitlePointSize, title)
{
}
