#include "canvas/CanvasMetaTypes.h"

#include "canvas/BackgroundGridData.h"
#include "canvas/GroupElement.h"
#include "canvas/IElement.h"
#include "canvas/MediaDetail.h"
#include "canvas/PointNode.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QSet>

#include <vector>

void registerCanvasMetaTypes()
{
    // Registered under the names the board program writes in its string connections.
    qRegisterMetaType<IElement*>("IElement*");
    qRegisterMetaType<QList<IElement*>>("QList<IElement*>");
    qRegisterMetaType<QList<QGraphicsItem*>>("QList<QGraphicsItem*>");
    qRegisterMetaType<QSet<QGraphicsItem*>>("QSet<QGraphicsItem*>");
    qRegisterMetaType<GroupElement*>("GroupElement*");
    qRegisterMetaType<Slide*>("Slide*");
    qRegisterMetaType<WebWidgetElement*>("WebWidgetElement*");
    qRegisterMetaType<std::vector<QPointF>>("std::vector<QPointF>");
    qRegisterMetaType<Q_CANVAS_ENUM::ModeType>("Q_CANVAS_ENUM::ModeType");
    qRegisterMetaType<s_PointNode>("s_PointNode");
    qRegisterMetaType<QList<s_PointNode>>("QList<s_PointNode>");
    qRegisterMetaType<MediaDetail>("MediaDetail");
    qRegisterMetaType<WebWidgetInfo>("WebWidgetInfo");
    qRegisterMetaType<BackgroundGridData>("BackgroundGridData");
}

// Runs when the application object is created (or at once when the library is loaded later).
Q_COREAPP_STARTUP_FUNCTION(registerCanvasMetaTypes)
