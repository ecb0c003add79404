#pragma once
// The board program's own set square: a translucent right triangle with a millimetre scale along
// its horizontal leg, floating over the screen. A press on its body after a hover starts a line
// just outside the graduated leg, a drag draws it onto the board's current page in the pen's
// colour and width, and the release records it as one undo step. Its handles close it, mirror it
// either way, turn it about the scale's zero mark and move it; the band along the outside of each
// leg lengthens that leg. With the board pen state's move tool a drag on the body moves the window
// instead. The window is a square twice as wide as the screen and takes the pointer only over the
// set square, its bands and its handles. The shape is the triangle ruler program's.

#include "tools/math/InstrumentBoard.h"
#include "tools/math/KtAbstractDrawRuler.h"
#include "tools/math/KtToolBase.h"

#include "ToolInputRegion.h"
#include "TriangleShape.h"

#include <QCursor>
#include <QPoint>
#include <QTransform>

class IApplication;
class KtControlButton;
class LineFigureElement;

class KtTriangleWidget : public KtToolBase, public KtAbstractDrawRuler
{
    Q_OBJECT

public:
    // On the main window's board.
    explicit KtTriangleWidget(IApplication* app, QWidget* parent = nullptr);
    // On `board`; with inDesktopMode in the desktop pen, closing the first desktop mode's popups.
    KtTriangleWidget(IApplication* app, Board* board, bool inDesktopMode, QWidget* parent = nullptr);

    // The default legs, centred in the window, unturned, top-left right angle, nothing held.
    void reset();

    int horizontalLeg() const { return m_triangle.width; }
    int verticalLeg() const { return m_triangle.height; }
    QPoint topLeft() const { return QPoint(m_triangle.left, m_triangle.top); }
    int orientation() const { return m_triangle.orientation; }
    void setOrientation(int orientation);
    double totalAngle() const { return m_totalAngle; }
    QTransform paintTransform() const { return m_paintTransform; }
    const TriangleShape::Shape& shape() const { return m_shape; }
    QPointF rotationCentre() const;
    bool isArmed() const { return m_armed; }
    bool isMoveMode() const { return m_moveMode; }
    bool onHorizontalBand() const { return m_onHorizontalBand; }
    bool onVerticalBand() const { return m_onVerticalBand; }
    QPointF lineStart() const { return m_lineStart; }
    LineFigureElement* currentLine() const { return m_currentLine; }
    const InstrumentBoard& target() const { return m_target; }
    KtControlButton* closeHandle() const { return m_closeHandle; }
    KtControlButton* hFlipHandle() const { return m_hFlipHandle; }
    KtControlButton* vFlipHandle() const { return m_vFlipHandle; }
    KtControlButton* rotateHandle() const { return m_rotateHandle; }
    KtControlButton* moveHandle() const { return m_moveHandle; }
    // The window points that take the pointer: the body without its opening, the bands, handles.
    QRegion inputShape() const;

signals:
    void closeButtonClicked();

public slots:
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);
    void onHFlipBtnClicked();
    void onVFlipBtnClicked();

protected:
    virtual void drawScale(QPainter* painter);
    virtual void drawRotateMark(QPainter* painter);
    virtual void layoutHandles();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtTriangleWidget(Board* board, const InstrumentBoard& target, QWidget* parent);
    void placeWindow();
    void defaultLegs();
    void updateTriangle();
    void layoutButtons();
    void makeResizeCursors();
    void setModes();
    // The point just outside the graduated leg for the pointer, on the page.
    QPointF edgePoint(const QPoint& pointer) const;
    void shapeChanged();

    TriangleShape::Triangle m_triangle;
    TriangleShape::Shape m_shape;
    int m_defaultHorizontalLeg = -1;
    int m_defaultVerticalLeg = -1;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_hFlipHandle = nullptr;
    KtControlButton* m_vFlipHandle = nullptr;
    KtControlButton* m_rotateHandle = nullptr;
    KtControlButton* m_moveHandle = nullptr;
    QCursor m_savedCursor;
    bool m_pressed = false;
    QPoint m_lastPoint;
    QPoint m_lastScreenPoint;
    double m_angle = 0;
    double m_totalAngle = 0;
    double m_rotationStep = 0;
    bool m_handlePressed = false;
    bool m_rotating = false;
    QPoint m_handlePressPoint;
    QTransform m_paintTransform;
    QTransform m_inverseTransform;
    bool m_onHorizontalBand = false;
    bool m_onVerticalBand = false;
    QCursor m_horizontalResizeCursor;
    QCursor m_verticalResizeCursor;
    bool m_moveMode = false;
    bool m_drawMode = true;
    QPointF m_lineStart;
    LineFigureElement* m_currentLine = nullptr;  // owned by its page once put there
    bool m_lineFollowed = false;
    InstrumentBoard m_target;
    bool m_armed = false;
    ToolInputRegion m_inputRegion;
};
