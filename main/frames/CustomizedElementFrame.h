#pragma once
// The selection frame of one board: the engine's widget frame with the board program's signals,
// through which the main window and the slide service learn about changed elements. The main
// window creates one right after its board (the board is its parent) and hands it to the board.
//
// Only the signals and hiding are here yet; the handle pictures, the button bar, the menu and the
// property commands come with the element frames.

#include "canvas/ElementFrame.h"

#include <QList>
#include <QSet>
#include <QString>

class GroupElement;
class IElement;
class QGraphicsItem;

class CustomizedElementFrame : public ElementFrame
{
    Q_OBJECT

public:
    explicit CustomizedElementFrame(QWidget* parent);
    ~CustomizedElementFrame() override;

public slots:
    // Hides the frame and its item group (a toolbar button was pressed).
    void onHideFrame();

signals:
    // After an element's look, link, lock or order changed.
    void sgItemPropertyChanged(IElement* element);
    void sgSetBackgroundImage(IElement* element);
    // The user chose srcFile as the element's sound; ok is read after the direct call.
    void sgAttachSoundFile(IElement* element, QString srcFile, bool* ok);
    void sgCancelSoundFile(IElement* element);
    // The page id and the new group, whose children are the grouped elements.
    void sgGroupItem(QString slideId, GroupElement* group);
    // The page id, the id of the dissolved group and the freed items.
    void sgUnGroupItem(QString slideId, QString groupId, QList<QGraphicsItem*> items);
    // A page link was followed: the 1-based page number.
    void gotoPage(int page);
    void sgResourceChange();
    void sgLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath);
};
