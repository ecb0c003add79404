#include "ktplaypagewidget/KtPlayPageWidget.h"

#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"

KtPlayPageWidget::KtPlayPageWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    layOutTitleOnly(this, tr("Page"), TitleCentre, -1);
}

void KtPlayPageWidget::setPages(QList<QPixmap>, QStringList, int)
{
    logNotBuiltYet("KtPlayPageWidget::setPages");
}

void KtPlayPageWidget::refreshCurrentThumbnail()
{
    logNotBuiltYet("KtPlayPageWidget::refreshCurrentThumbnail");
}

void KtPlayPageWidget::onPreviousePage()
{
    logNotBuiltYet("KtPlayPageWidget::onPreviousePage");
}

void KtPlayPageWidget::onNextPage()
{
    logNotBuiltYet("KtPlayPageWidget::onNextPage");
}
