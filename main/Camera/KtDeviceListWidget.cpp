#include "Camera/KtDeviceListWidget.h"

#include "core/SprelProNotBuiltYet.h"

KtDeviceListWidget::KtDeviceListWidget(QWidget* parent)
    : QDialog(parent)
{
}

KtDeviceListWidget::~KtDeviceListWidget() = default;

int KtDeviceListWidget::exec()
{
    logNotBuiltYet("KtDeviceListWidget::exec");
    return QDialog::Rejected;
}

void KtDeviceListWidget::onChangeCameraList(QStringList, bool, QString)
{
    logNotBuiltYet("KtDeviceListWidget::onChangeCameraList");
}
