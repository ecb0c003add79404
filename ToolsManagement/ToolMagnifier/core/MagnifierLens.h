#pragma once
// The magnifier's lens over a still picture of the screen: its place, size, zoom and shape, the
// enlarged picture under it (black where the lens reaches past the picture's edges), its frame,
// the pointer and pinch steps that move and size it within their limits, and the painting of the
// window (background, lens, unlock hint), of the part a paint exposes only. It holds no widget:
// each magnifier window hands it its events, asks through it for the repaint a lens change needs
// and paints through it. Coordinates are the window's, whose top-left shows the picture's
// top-left. GUI thread only.

#include "MagnifierControls.h"
#include "ScreenRule.h"

#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>

class QColor;
class QPainter;
class QPointF;
class QWidget;

namespace Vorin::Common {
class SvgRasterWidget;
}

class MagnifierLens
{
public:
    // What a pointer move came to.
    enum class Move {
        Ignored,    // during a pinch: dropped entirely
        Unpressed,  // no button held: nothing of the lens's
        Refused,    // a size or place beyond the limits: nothing changed
        Done,       // resized, moved, or a pressed move that did neither
    };

    // Borrows the renderer, which outlives the lens.
    MagnifierLens(const Vorin::Common::ScreenRule& rule, const MagnifierPictures& pictures,
                  Vorin::Common::SvgRasterWidget& svg);

    // The start state over `area` (the picture's size): a round lens of radius height / 6 in the
    // middle at zoom 1.5 on the snapshot's background, nothing pressed, and its first picture.
    void reset(const QSize& area, const QPixmap& snapshot);

    QPoint centre() const { return m_centre; }
    qreal radius() const { return m_radius; }
    qreal zoom() const { return m_zoom; }
    bool isRound() const { return m_round; }
    bool isDark() const { return m_dark; }
    bool isPinching() const { return m_pinching; }
    bool isDragging() const { return m_dragging; }
    bool isPressed() const { return m_pressed; }
    const QPixmap& snapshot() const { return m_snapshot; }
    const QPixmap& lensPicture() const { return m_lens; }
    // The frame of the last paint (ring or square frame), relative to the centre.
    const QPainterPath& framePath() const { return m_frame; }
    // The window's pixels the lens and its frame may touch, edge smoothing included.
    QRect bounds() const;
    // After a change of the lens's place, size, zoom or shape whose bounds were `before`: asks
    // `window` to repaint the old and the new place, and puts the button column `panel` beside the
    // lens (its move repaints what it leaves and what it covers).
    void showChange(QWidget& window, QWidget& panel, const QRect& before) const;

    // The button column's top-left, at the lens's right edge 70 above its centre, and the zoom
    // slider's, right of the lens at the centre's height.
    QPoint panelPosition() const;
    QPoint sliderPosition() const;

    void setSliderValue(int value);
    // Flip the shape or the background; give the picture the button shows afterwards.
    QString toggleShape();
    QString toggleDark();
    QString shapeButtonPicture() const { return m_pictures.shapeButton(m_round); }
    QString darkButtonPicture() const { return m_pictures.darkButton(m_dark); }

    // A left press inside the lens's circle (for the square too) starts a drag; other buttons
    // change nothing.
    void press(const QPointF& at, Qt::MouseButton button);
    void release();
    // A press on the frame sizes the lens (100 x f up to half the area's height and width); a drag
    // from inside moves it, its centre kept inside `centreBound` (window coordinates) when given.
    Move move(const QPointF& at, const std::optional<QRect>& centreBound);
    // One step of a pinch: its state and this step's scale factor. The radius changes within 100 x f
    // and half of `desktopHeight`; true when it did.
    bool pinch(Qt::GestureState state, qreal scaleFactor, int desktopHeight);

    // Paints every pixel of the part `exposed` of the window's rectangle `window` (the windows are
    // opaque to the window system): black or the snapshot (the painter's background, the window's,
    // past it), the lens and its frame, the unlock hint in the top-left corner. The lens picture is built anew
    // when its centre, radius, zoom or snapshot changed since, the frame when its size or shape did.
    void paint(QPainter& painter, const QRect& window, const QRegion& exposed);

private:
    // What the lens picture was built from.
    struct PictureKey
    {
        QPoint centre;
        qreal radius = -1;
        qreal zoom = 0;
        qint64 snapshot = 0;
        QSize area;

        bool operator==(const PictureKey& other) const
        {
            return centre == other.centre && radius == other.radius && zoom == other.zoom
                   && snapshot == other.snapshot && area == other.area;
        }
    };
    // What the frame was built from.
    struct FrameKey
    {
        int radius = -1;
        int width = -1;
        bool round = true;

        bool operator==(const FrameKey& other) const
        {
            return radius == other.radius && width == other.width && round == other.round;
        }
    };

    PictureKey pictureKey() const;
    void buildLensPicture();
    void buildFrame(int r, int frameWidth);
    void drawLens(QPainter& painter, int r, int frameWidth, const QColor& colour);
    void paintHint(QPainter& painter);
    qreal minimumRadius() const;

    Vorin::Common::ScreenRule m_rule;
    MagnifierPictures m_pictures;
    Vorin::Common::SvgRasterWidget& m_svg;
    QSize m_area;
    QPixmap m_snapshot;
    QPixmap m_lens;
    QPixmap m_prohibit;  // the hint's sign at its last size
    QPainterPath m_frame;
    PictureKey m_builtPicture;  // radius -1: none built by a paint yet
    FrameKey m_builtFrame;
    QPoint m_centre;
    QPoint m_pressPos;
    qreal m_radius = 0;
    qreal m_zoom = 1.5;
    bool m_round = true;
    bool m_dark = false;
    bool m_pinching = false;
    bool m_dragging = false;
    bool m_pressed = false;
};
