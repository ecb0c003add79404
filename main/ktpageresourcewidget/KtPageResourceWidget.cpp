#include "ktpageresourcewidget/KtPageResourceWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtPageResourceWidget::KtPageResourceWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    layOutTitleOnly(this, tr("Resource"), TitleLeft, NailAndCloseButtons);
}

void KtPageResourceWidget::hidePanel()
{
    if (!isNailed())
        hide();
}

void KtPageResourceWidget::refreshMySources()
{
    logNotBuiltYet("KtPageResourceWidget::refreshMySources");
}

void KtPageResourceWidget::addMySourcesPath(const QString& path)
{
    m_mySources.append(path);
}

void KtPageResourceWidget::downloadSubjectResourceAt(QPoint pos)
{
    // The Subject tab comes with the resource library; the point is logged so the drop can be followed.
    logNotBuiltYet(QStringLiteral("KtPageResourceWidget::downloadSubjectResourceAt (%1, %2)")
                       .arg(pos.x())
                       .arg(pos.y())
                       .toUtf8()
                       .constData());
}
