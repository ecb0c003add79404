#pragma once
// The selection frame inside one page: the engine's scene frame with the board program's signals.
// The slide service makes one per page and gives it to the slide, which owns it.
//
// Only what the slide service wires is here yet: the signals and the end of text editing. The
// frame's bar, menus and property commands come with the element frames.

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SceneElementFrame.h"

#include <QPointer>

class IElement;

class CustomizedSceneElementFrame : public SceneElementFrame
{
    Q_OBJECT

public:
    // flag as the engine's (false for pages); board: the board the page is shown on.
    CustomizedSceneElementFrame(bool flag, Board* board, QGraphicsItem* parent = nullptr);
    ~CustomizedSceneElementFrame() override;

    Board* board() const { return m_board; }

public slots:
    // Ends text editing (the main window's toolbars were used).
    void onEndTextEditState();
    // Takes the selected elements off the page as one undo step.
    void onDelete();

signals:
    void sgItemPropertyChanged(IElement* element);
    // The user chose srcFile as the element's sound; ok is read after the direct call.
    void sgAttachSoundFile(IElement* element, QString srcFile, bool* ok);
    void sgCancelSoundFile(IElement* element);
    // A page link was followed: the 1-based page number.
    void gotoPage(int page);
    void modeChanged(Q_CANVAS_ENUM::ModeType mode);
    void sgSetBackgroundImage(IElement* element);
    void sgResourceChange();
    void sgLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath);

private:
    QPointer<Board> m_board;
};
