#pragma once
// What a scrolling caption window does with its widgets, in the caption program and the board
// program alike: the scroll step that moves the two text labels, a new setting taken by the
// labels, the timer and the band, the transparency, the buttons shown or hidden, the frame hidden
// and shown again by pointing at the text, start and stop, the vertical drag, the band's paint and
// the window's mask where nothing composes it over the desktop. The places and limits are
// CaptionBand's. The window makes the widgets and lays them out; the steps borrow them and the
// band, which outlive them. GUI thread only.

#include "CaptionBand.h"
#include "S_Setting.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

class QEvent;
class QLabel;
class QMouseEvent;
class QObject;
class QPainter;
class QTimer;
class QToolButton;
class QWidget;

class CaptionRollSteps
{
public:
    // The sheet of the four buttons.
    static constexpr char kButtonStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                                           "background-color:rgb(255, 255, 255);border-radius:4px;border-style:solid;";

    struct Widgets
    {
        QWidget* window = nullptr;
        QLabel* textLabel = nullptr;   // clipped by the content area; shown with the frame
        QLabel* echoLabel = nullptr;   // on the window itself; shown without the frame
        QLabel* iconLabel = nullptr;   // the emblem; visible while the frame shows
        QTimer* timer = nullptr;
        QList<QToolButton*> buttons;   // start/stop, settings, hide frame, close
    };

    // The band's background starts as rgba(0, 0, 0, 50), the text in the settings' first colour
    // (black), which reads on that band over a white page.
    CaptionRollSteps(const CaptionBand& band, const Widgets& widgets);

    QColor background() const { return m_background; }
    bool running() const { return m_running; }
    bool frameHidden() const { return m_frameHidden; }

    // Both labels sized to their text and put at their start places.
    void placeAtStart();
    void scroll();
    void apply(const S_Setting& setting);
    void setTransparency(int transparency);
    void showButtons(bool show);
    void hideFrame();
    // Start or stop: the timer stopped or started again (the buttons then hidden). True when the
    // caption runs afterwards; the window gives the start/stop button its picture.
    bool toggleRunning();
    // The window's event filter: leaving the window hides the buttons, entering a text label
    // shows the frame and the buttons. True for a double click on a text label, which opens the
    // settings.
    bool filter(QObject* watched, QEvent* event);
    // The drag: a left press starts it; a move takes the window to `left` and its top plus the
    // vertical displacement, within CaptionBand's limits on `desktop`; release ends it.
    void press(QMouseEvent* event);
    void release();
    void drag(QMouseEvent* event, const QRect& desktop, int left);
    // The band with its white frame, unless the frame is hidden. Where nothing composes the
    // window over the desktop its pixels show as they are painted, translucent or not: the band is
    // then painted as its colour would show over a white page, so that the text keeps the contrast
    // it has over the board.
    void paint(QPainter& painter) const;
    // The window keeps only what it paints as its mask where nothing composes it (asked again at
    // each call); with a compositing manager it has none.
    void updateMask();
    // The band's fill as paint() draws it now.
    QColor bandFill() const;

private:
    int textWidth() const;
    // The pixels of the full-width label's text, in the window's coordinates: without the frame
    // only they are shown, since the label's empty pixels would come out black.
    QRegion textPixels();
    // The emblem picture's pixels, in the window's coordinates.
    QRegion emblemPixels() const;

    const CaptionBand& m_band;
    Widgets m_widgets;
    QColor m_background;
    bool m_running = true;
    bool m_frameHidden = false;
    bool m_dragging = false;
    QPoint m_pressPoint;
    bool m_composited = true;
    // The text's pixels in the label's own coordinates, for the text, style and size they were
    // taken for.
    QRegion m_textPixels;
    QString m_textPixelsKey;
};
