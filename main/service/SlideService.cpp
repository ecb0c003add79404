#include "service/SlideService.h"

#include "service/BackgroundState.h"

#include <QDebug>

SlideService::SlideService(QObject* parent)
    : IManager(parent)
{
}

SlideService::~SlideService() = default;

void SlideService::initialize() {}

void SlideService::undoBackgroundChange(const BackgroundState& before, int kind, IElement*)
{
    qDebug() << "Page backgrounds are not built yet; not undone on page" << before.slideId << "kind" << kind;
}

void SlideService::redoBackgroundChange(const BackgroundState& after, int kind, IElement*)
{
    qDebug() << "Page backgrounds are not built yet; not redone on page" << after.slideId << "kind" << kind;
}

void SlideService::onReadSlideFinished(QString slideId, QString newSlideId)
{
    qDebug() << "Rebuilding pages is not built yet; page" << slideId << "not read into" << newSlideId;
}
