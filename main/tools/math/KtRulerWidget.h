#pragma once
// The board program's own straight ruler: a translucent bar with a millimetre scale floating over
// the screen. A press on the bar starts a line along the nearer long edge, a drag draws it onto
// the board's current page in the pen's colour and width, and the release records it as one undo
// step. Its handles turn it about the zero mark, lengthen it, move it and close it. The window is
// half as large again as the screen and takes the pointer only over the bar and its handles.

#include "tools/math/InstrumentBoard.h"
#include "tools/math/KtAbstractDrawRuler.h"
#include "tools/math/KtToolBase.h"

#include "RulerShape.h"
#include "ToolInputRegion.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QRect>

class IApplication;
class KtControlButton;
class LineFigureElement;

class KtRulerWidget : public KtToolBase, public KtAbstractDrawRuler
{
    Q_OBJECT

public:
    // On the main window's board.
    explicit KtRulerWidget(IApplication* app, QWidget* parent = nullptr);
    // On `board`; with inDesktopMode in the desktop pen, closing the first desktop mode's popups.
    KtRulerWidget(IApplication* app, Board* board, bool inDesktopMode, QWidget* parent = nullptr);

    // The default length, centred in the window, unturned, nothing held or drawn.
    void reset();

    double angle() const { return m_angle; }
    QRect bodyRect() const { return QRect(m_x, m_y, m_width, m_height); }
    QPoint pivot() const;
    int edge() const { return m_edge; }
    bool isArmed() const { return m_armed; }
    bool isMoveMode() const { return m_moveMode; }
    QPointF lineStart() const { return m_lineStart; }
    LineFigureElement* currentLine() const { return m_currentLine; }
    const InstrumentBoard& target() const { return m_target; }
    KtControlButton* rotateHandle() const { return m_rotateHandle; }
    KtControlButton* resizeHandle() const { return m_resizeHandle; }
    KtControlButton* closeHandle() const { return m_closeHandle; }
    KtControlButton* moveHandle() const { return m_moveHandle; }
    // The window points that take the pointer: the turned bar and the handles.
    QRegion inputShape() const;

signals:
    void closeButtonClicked();

public slots:
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);
    void onReset();

protected:
    virtual void drawScale(QPainter* painter);
    virtual void drawRotateMark(QPainter* painter);
    virtual void layoutHandles();

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtRulerWidget(IApplication* app, Board* board, const InstrumentBoard& target, QWidget* parent);
    RulerShape::Bar bar() const;
    QTransform turn() const;
    void setModes();
    void chooseEdge(const QPoint& pointer);
    // The point of the current edge for the pointer, half the board pen outside it, on the page.
    QPointF edgePoint(const QPoint& pointer) const;
    void shapeChanged();

    bool m_pressed = false;
    QPoint m_lastPoint;
    QPoint m_handlePressPoint;
    bool m_resizing = false;
    bool m_rotating = false;
    double m_angleAtPress = 0;
    double m_angle = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_defaultWidth = -1;
    int m_defaultHeight = -1;
    double m_resizeDelta = 0;
    KtControlButton* m_rotateHandle = nullptr;
    KtControlButton* m_resizeHandle = nullptr;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_moveHandle = nullptr;
    bool m_overBody = true;
    bool m_handlePressed = false;
    QCursor m_savedCursor;
    bool m_moveMode = false;
    bool m_drawMode = true;
    QPointF m_lineStart;
    int m_edge = 0;
    LineFigureElement* m_currentLine = nullptr;  // owned by its page once put there
    bool m_lineFollowed = false;
    InstrumentBoard m_target;
    bool m_armed = false;
    ToolInputRegion m_inputRegion;
};
