#include "Camera/KtDetectUSBCameraDevChangeWidget.h"

#include "core/SprelProNotBuiltYet.h"

KtDetectUSBCameraDevChangeWidget::KtDetectUSBCameraDevChangeWidget(QWidget* parent)
    : QWidget(parent)
{
    logNotBuiltYet("KtDetectUSBCameraDevChangeWidget (watching cameras arrive and leave)");
}

KtDetectUSBCameraDevChangeWidget::~KtDetectUSBCameraDevChangeWidget() = default;
