#pragma once
// The board program's own drawing compasses: a pair of compasses over the whole desktop in a
// translucent window, its needle fixed at a centre, its pencil at the radius, the radius written
// beside the needle in centimetres or inches. A drag on the legs moves it, the band along the
// pencil leg opens it, the turning band turns it about the needle, and a turn from the pencil end
// draws an arc onto the board's current page in the pen popup's colour; the release labels it with
// its angle and radius, each recorded as an undo step. A press on the needle leg's buttons opens
// the units menu or closes the window. The shape is the compasses program's.

#include "tools/math/InstrumentBoard.h"

#include "core/QUIControls.h"

#include "CompassShape.h"
#include "ToolInputRegion.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>

class ArcFigureElement;
class IApplication;
class QAction;
class QMenu;
class TextElement;

class KtCompasses : public QWidget
{
    Q_OBJECT

public:
    // On the main window's board, or with inDesktopMode on the first desktop mode's.
    KtCompasses(IApplication* app, bool inDesktopMode, QWidget* parent = nullptr);

    // Closed, upright, the needle below the desktop's centre, in centimetres, in the pen's colour.
    void reset();

    int radius() const { return m_radius; }
    double openingAngle() const { return m_openingAngle; }
    double angle() const { return m_angle; }
    double spanAngle() const { return m_spanAngle; }
    QPointF centre() const { return m_centre; }
    QColor colour() const { return m_colour; }
    bool inCentimetres() const { return m_inCentimetres; }
    QString lengthText() const;
    QMenu* unitMenu() const { return m_unitMenu; }
    QAction* centimetreAction() const { return m_centimetreAction; }
    QAction* inchAction() const { return m_inchAction; }
    ArcFigureElement* currentArc() const { return m_currentArc; }
    TextElement* lastLabel() const { return m_lastLabel; }
    const InstrumentBoard& target() const { return m_target; }

    // The five hit zones, in window coordinates.
    QPolygonF rotateZone() const;
    QPolygonF drawZone() const;
    QPolygonF spreadZone() const;
    QPolygonF unitZone() const;
    QPolygonF closeZone() const;
    QRegion inputShape() const;
    static QPointF rotatePoint(const QPointF& point, const QPointF& centre, double degrees);

private slots:
    void on_unitToCentimeter_slot();
    void on_unitToInch_slot();
    void on_updateColor_slot(QUIControls id, QColor colour);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CompassShape::Compasses shape() const;
    void setShape(const CompassShape::Compasses& shape);
    QCursor pencilCursor() const;
    QCursor rotateCursor() const;
    void zoneCursor(const QPointF& at);
    void startArc();
    void finishArc();
    void shapeChanged();

    int m_radius = 0;
    bool m_spreading = false;
    bool m_rotating = false;
    bool m_drawing = false;
    bool m_pressed = false;
    bool m_inCentimetres = true;
    double m_openingAngle = 0;
    double m_angle = 0;
    double m_angleAtPress = 0;
    double m_spanAngle = 0;
    QPointF m_lastPoint;
    QPointF m_centre;
    QPointF m_pressPoint;
    // A press on the pencil's end whose drag is not told yet.
    std::optional<CompassShape::PencilPress> m_pencilPress;
    QMenu* m_unitMenu = nullptr;
    QAction* m_centimetreAction = nullptr;
    QAction* m_inchAction = nullptr;
    InstrumentBoard m_target;
    ArcFigureElement* m_currentArc = nullptr;  // owned by its page once put there
    TextElement* m_lastLabel = nullptr;        // owned by its page
    bool m_inDesktopMode = false;
    QColor m_colour;
    ToolInputRegion m_inputRegion;
};
