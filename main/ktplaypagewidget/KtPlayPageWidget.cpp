#include "ktplaypagewidget/KtPlayPageWidget.h"

#include "NotBuiltYet.h"

#include <QBoxLayout>

KtPlayPageWidget::KtPlayPageWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(getTitleLayout(tr("Page"), 50, TitleCentre, -1));
    column->addStretch();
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
