#include "KtDialogBase.h"

namespace {

constexpr int kTitlePointSize = 10;

} // namespace

KtDialogBase::KtDialogBase(QWidget* parent)
    : KtTitledWindow<QDialog>(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, kTitlePointSize,
                              QString())
{
}

KtDialogBase::KtDialogBase(const QString& title, QWidget* parent)
    : KtTitledWindow<QDialog>(parent, Qt::Tool | Qt::FramelessWindowHint, kTitlePointSize, title)
{
}
