#pragma once
// The board program's own protractor: a translucent half disc with two degree scales floating over
// the screen. Its body is dragged with the pointer; its handles turn it, size it, turn the
// measuring arm, reset the turn and close it. The sector handle puts the angle it shows, from its
// zero line to the arm, onto the board's current page as an angle figure in the pen's colour, one
// undo step each time. The window is twice as large as the screen each way and takes the pointer
// only over the half disc and its handles. The shape is the protractor program's.

#include "tools/math/InstrumentBoard.h"
#include "tools/math/KtAbstractDrawRuler.h"
#include "tools/math/KtToolBase.h"

#include "ProtractorShape.h"
#include "ToolInputRegion.h"

#include <QPoint>
#include <QSize>

class AngleFigureElement;
class IApplication;
class KtControlButton;

class KtProtractorWidget : public KtToolBase, public KtAbstractDrawRuler
{
    Q_OBJECT

public:
    // On the main window's board.
    explicit KtProtractorWidget(IApplication* app, QWidget* parent = nullptr);
    // On `board`; with inDesktopMode in the desktop pen, closing the first desktop mode's popups.
    KtProtractorWidget(IApplication* app, Board* board, bool inDesktopMode, QWidget* parent = nullptr);

    // The default size centred in the window, unturned, the arm at 0, nothing held.
    void resetGeometry();

    double angle() const { return m_angle; }
    double markerAngle() const { return m_markerAngle; }
    void setAngle(double degrees);
    void setMarkerAngle(double degrees);
    double scale() const { return m_scale; }
    QRect bodyRect() const { return QRect(m_x, m_y, m_width, m_height); }
    QPoint centre() const { return disc().centre(); }
    void moveBodyTo(const QPoint& topLeft);
    void setBodySize(const QSize& size);
    bool isPressed() const { return m_pressed; }
    const InstrumentBoard& target() const { return m_target; }
    KtControlButton* rotateHandle() const { return m_rotateHandle; }
    KtControlButton* sectorHandle() const { return m_sectorHandle; }
    KtControlButton* resizeHandle() const { return m_resizeHandle; }
    KtControlButton* closeHandle() const { return m_closeHandle; }
    KtControlButton* resetHandle() const { return m_resetHandle; }
    KtControlButton* markerHandle() const { return m_markerHandle; }
    // The window points that take the pointer: the turned half disc and the handles.
    QRegion inputShape() const;

signals:
    void closeButtonClicked();
    // Declared for a window that would hand the sector on; nothing emits it.
    void insertSectorNeeded(QPoint centre, double radius, double angle, double markerAngle);

public slots:
    void onControlMousePressed(QMouseEvent* event);
    void onControlMouseMove(QMouseEvent* event);
    void onControlMouseRelease(QMouseEvent* event);
    void onReset();
    // Puts the angle shown onto the page; the figure, or null without a page.
    AngleFigureElement* onInsertSector();

protected:
    virtual void drawScale(QPainter* painter);
    virtual void drawAngleMark(QPainter* painter);
    virtual void layoutHandles();

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtProtractorWidget(Board* board, const InstrumentBoard& target, QWidget* parent);
    ProtractorShape::Disc disc() const;
    void defaultBody();
    void renewCursors(bool resizeToo);
    void shapeChanged();

    double m_angleAtPress = 0;
    double m_angle = 0;
    double m_markerAtPress = 0;
    double m_markerAngle = 0;
    double m_scale = 1.0;
    bool m_pressed = false;
    bool m_handlePressed = false;
    QPoint m_lastPoint;
    KtControlButton* m_rotateHandle = nullptr;
    KtControlButton* m_sectorHandle = nullptr;
    KtControlButton* m_resizeHandle = nullptr;
    KtControlButton* m_closeHandle = nullptr;
    KtControlButton* m_resetHandle = nullptr;
    KtControlButton* m_markerHandle = nullptr;
    QPoint m_handlePressPoint;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_defaultWidth = -1;
    int m_defaultHeight = -1;
    double m_radius = 0;
    bool m_overBody = false;
    int m_resizeDelta = 0;
    bool m_resizing = false;
    InstrumentBoard m_target;
    ToolInputRegion m_inputRegion;
};
