#pragma once
// What a curtain window shows: the curtain picture scaled to cover the whole window (what sticks
// out is cut at the edges), and the arrows of the eight handles, drawn from one edge arrow and one
// corner arrow turned for each zone. Each program passes its own picture files. No widget. GUI
// thread only.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class CurtainLayout;
class QBrush;
class QPainter;
class QRect;

class CurtainPictures
{
public:
    // `edgeArrow` is the left edge's arrow, `cornerArrow` the bottom-right corner's, both drawn at
    // their own size; `curtain` the picture that covers the window.
    CurtainPictures(const QString& edgeArrow, const QString& cornerArrow, const QString& curtain);

    // The curtain picture scaled smoothly to cover `window` (its aspect kept). The file is decoded
    // on the first call only, and a window whose cover has the last size keeps the last picture:
    // the pixels are those of the file read anew, at a fraction of the time of a drag step. A
    // cover that changes size is scaled anew in the heap memory of the one before: a screen-sized
    // picture mapped afresh at each step of a drag costs more than the scaling itself.
    void reloadCurtain(const QSize& window);
    // Kept as an image, drawn as it is: a copy into a pixmap would double each step's work.
    const QImage& curtain() const { return m_curtain; }
    // The arrow of a handle zone (CurtainLayout's codes); null for the middle.
    const QPixmap& handleIcon(int zone) const;

    // Paints `window`: the window brush where the picture is transparent, the picture from the
    // top-left, each handle's arrow in its zone.
    void paint(QPainter& painter, const QRect& window, const QBrush& windowBrush, const CurtainLayout& layout) const;

private:
    QString m_curtainFile;
    QImage m_decoded;  // a format the smooth scaling works in: RGB32 when opaque, else premultiplied
    bool m_decodeTried = false;
    bool m_opaque = false;
    QImage m_curtain;
    QPixmap m_icons[9];  // by zone code; the middle's stays null
};
