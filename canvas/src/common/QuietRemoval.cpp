#include "common/QuietRemoval.h"

#include "canvas/Slide.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMetaObject>
#include <QVarLengthArray>

namespace QuietRemoval {

void removeItems(QGraphicsScene* scene, const QList<QGraphicsItem*>& items)
{
    if (!scene || items.isEmpty())
        return;
    // Unwatched, the scene hands each board the area the item last painted.
    const auto* slide = qobject_cast<const Slide*>(scene);
    if (slide && !slide->changesWatched()) {
        for (QGraphicsItem* item : items)
            if (item && item->scene() == scene)
                scene->removeItem(item);
        return;
    }
    QVarLengthArray<QGraphicsItem*, 32> leaving;
    QVarLengthArray<qreal, 32> opacities;
    for (QGraphicsItem* item : items) {
        if (!item || item->scene() != scene)
            continue;
        leaving.append(item);
        opacities.append(item->opacity());
        item->setOpacity(0);
    }
    // The scene reports the changed areas of its items when its loop next comes round; done now,
    // the transparent items' areas are reported as theirs, and the scene then takes their leaving
    // as painting nothing. (Without it the scene reports the whole page, which shows the same.)
    QMetaObject::invokeMethod(scene, "_q_processDirtyItems", Qt::DirectConnection);
    for (int i = 0; i < leaving.size(); ++i) {
        scene->removeItem(leaving[i]);
        leaving[i]->setOpacity(opacities[i]);
    }
}

} // namespace QuietRemoval
