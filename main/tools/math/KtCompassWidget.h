#pragma once
// The board program's pair of compasses: a compass drawing with a needle at one end, a hinge in the
// middle and a pencil at the other, lying in a large translucent window over the screen. Turned by
// its hinge it turns about the needle; turned from the pencil end after a hover there it draws an
// arc onto the board's current page, recorded as one undo step when the button comes up. A drag on
// its legs moves the whole window; the resize handle lengthens it, the close handle closes it. The
// window takes the pointer only over the drawing and its handles.

#include "tools/math/InstrumentBoard.h"
#include "tools/math/KtAbstractDrawRuler.h"
#include "tools/math/KtToolBase.h"

#include "ToolInputRegion.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QTransform>

class ArcFigureElement;
class IApplication;
class KtControlButton;

class KtCompassWidget : public KtToolBase, public KtAbstractDrawRuler
{
    Q_OBJECT

public:
    // On the main window's board; `watched` (may be null) gets the window as its event filter.
    KtCompassWidget(IApplication* app, QWidget* watched, QWidget* parent = nullptr);
    // On `board`, in the desktop pen, closing the first desktop mode's popups.
    KtCompassWidget(IApplication* app, Board* board, QWidget* watched, QWidget* parent = nullptr);

    // Back to the start: the window centred, the compass unturned, nothing held or drawn.
    void reset();

    int length() const { return m_length; }
    int thickness() const { return m_thickness; }
    double angle() const { return m_angle; }
    double sweepAngle() const { return m_sweepAngle; }
    // The degrees shown on the hinge: the sweep while drawing, else the turn.
    QString labelText() const;
    // In window coordinates, turned with the compass.
    QPointF needlePoint() const;
    QPointF pencilPoint() const;
    QPointF hingeCentre() const;
    // A point `fromNeedle` pixels from the needle along the compass, `aside` pixels across it.
    QPoint alongCompass(double fromNeedle, double aside = 0) const;
    ArcFigureElement* currentArc() const { return m_currentArc; }
    const InstrumentBoard& target() const { return m_target; }
    KtControlButton* closeHandle() const { return m_closeHandle; }
    KtControlButton* resizeHandle() const { return m_resizeHandle; }
    QRegion inputShape() const;

signals:
    void beginDraw();
    void closeButtonClicked();

public slots:
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtCompassWidget(Board* board, const InstrumentBoard& target, QWidget* watched, QWidget* parent);
    void placeWindow();
    void layoutHandles();
    void updateResizeCursor();
    void updateDrawCursor();
    int centreLine() const { return m_y + (m_thickness - 1) / 2; }
    bool onPencilEnd(const QPointF& compassPoint) const;
    bool inHinge(const QPointF& compassPoint) const;
    void placeArc();
    void shapeChanged();

    QPointer<QWidget> m_watchedWidget;
    int m_length = 280;
    int m_thickness = 45;
    int m_x = 0;
    int m_y = 0;
    bool m_pressed = false;
    QPoint m_lastPoint;
    bool m_rotatingByHinge = false;
    bool m_movingWindow = false;
    double m_stepAngle = 0;
    double m_sweepAngle = 0;
    QTransform m_transform;
    QTransform m_inverseTransform;
    double m_angle = 0;
    QPoint m_lastGlobalPoint;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_resizeHandle = nullptr;
    QPoint m_handlePressPoint;
    bool m_handlePressed = false;
    bool m_resizing = false;
    QCursor m_resizeCursor;
    QCursor m_drawCursor;
    bool m_drawing = false;
    double m_startAngle = 0;
    QPointF m_pencilStart;
    InstrumentBoard m_target;
    ArcFigureElement* m_currentArc = nullptr;  // owned by its page once put there
    bool m_arcFollowed = false;
    bool m_overPencil = false;
    ToolInputRegion m_inputRegion;
};
