#pragma once
// Base of the group and ungroup undo steps: their two signals, which the frames pass on so that
// the page's file follows.

#include "canvas/CanvasGlobal.h"
#include "canvas/IAction.h"

#include <QList>
#include <QObject>
#include <QString>

class GroupElement;
class IElementFrame;
class QGraphicsItem;
class Slide;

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

protected:
    // The members join the group again and the group is back on the slide (silently); the
    // group ends selected when its page is shown. Emits sgGroupItem.
    void regroup(GroupElement* group, const QList<QGraphicsItem*>& members, Slide* slide, IElementFrame* frame);
    // The members leave the group, an emptied group leaves the slide (silently); the members
    // end selected when their page is shown. Emits sgUnGroupItem.
    void dissolve(GroupElement* group, const QList<QGraphicsItem*>& members, Slide* slide, IElementFrame* frame);
};
