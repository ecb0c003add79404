#pragma once
// Base of the objects that handle a board's input in one mode. Board::getMode() returns the
// current one. The board hands each viewport event to the current mode first.

#include "canvas/CanvasGlobal.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QObject>

#include <memory>

class Board;
class QEvent;

class CANVAS_EXPORT IBoardMode : public QObject
{
    Q_OBJECT

public:
    explicit IBoardMode(Board* board);
    ~IBoardMode() override;

    Board* board() const;
    virtual Q_CANVAS_ENUM::ModeType modeType() const = 0;
    // The mode becomes current / stops being current.
    virtual void activate();
    virtual void deactivate();
    // A viewport event (mouse, tablet, touch, gesture); true when the mode consumed it.
    virtual bool handleEvent(QEvent* event);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
