#include "ktpageresourcewidget/KtSubjectResources.h"

#include "core/SprelProNotBuiltYet.h"

KtSubjectResources::KtSubjectResources(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
}

void KtSubjectResources::downloadCurrentAt(const QPoint& boardPosition)
{
    // The point is logged so that a drop can be followed until the tab is built.
    logNotBuiltYet(QStringLiteral("KtSubjectResources::downloadCurrentAt (%1, %2)")
                       .arg(boardPosition.x())
                       .arg(boardPosition.y())
                       .toUtf8()
                       .constData());
}
