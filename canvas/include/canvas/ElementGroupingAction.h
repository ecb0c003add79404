#pragma once
// Base of the group and ungroup undo steps: their two signals, which the frames pass on so that
// the page's file follows.

#include "canvas/CanvasGlobal.h"
#include "canvas/IAction.h"

#include <QList>
#include <QObject>
#include <QString>

class GroupElement;
class QGraphicsItem;

class CANVAS_EXPORT ElementGroupingAction : public QObject, public IAction
{
    Q_OBJECT

public:
    explicit ElementGroupingAction(QObject* parent = nullptr);
    ~ElementGroupingAction() override;

signals:
    // The group is (again) on the slide with its members.
    void sgGroupItem(QString slideId, GroupElement* group);
    // The group with groupId was dissolved; members are back on the slide.
    void sgUnGroupItem(QString slideId, QString groupId, QList<QGraphicsItem*> members);
};
