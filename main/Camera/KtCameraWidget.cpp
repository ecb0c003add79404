#include "Camera/KtCameraWidget.h"

#include "core/SprelProNotBuiltYet.h"

#include <QCloseEvent>

KtCameraWidget::KtCameraWidget(IApplication* app, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_pApp(app)
{
}

KtCameraWidget::~KtCameraWidget() = default;

void KtCameraWidget::onSetCamera(int, const QString&)
{
    logNotBuiltYet("KtCameraWidget::onSetCamera");
}

void KtCameraWidget::on_ChangeCameraDevices(QStringList, bool, QString)
{
    logNotBuiltYet("KtCameraWidget::on_ChangeCameraDevices");
}

void KtCameraWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closeCameraWidget();
}
