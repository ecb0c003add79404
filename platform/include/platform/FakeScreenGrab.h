#pragma once
// A desktop made up for tests: every global point (x, y) has the colour rgb(x mod 256, y mod 256,
// blue), so a test can tell from a picture's pixels which part of the desktop it shows. Records
// each rectangle asked for and installs itself for its lifetime.

#include "platform/ScreenGrab.h"

#include <QColor>
#include <QImage>
#include <QList>

namespace Platform {

class FakeScreenGrab : public IScreenGrab
{
public:
    explicit FakeScreenGrab(int blue = 128) : m_blue(blue) { setScreenGrab(this); }
    ~FakeScreenGrab() override { setScreenGrab(nullptr); }
    FakeScreenGrab(const FakeScreenGrab&) = delete;
    FakeScreenGrab& operator=(const FakeScreenGrab&) = delete;

    // The colour of the made-up desktop at the global point.
    QColor colourAt(const QPoint& global) const
    {
        return QColor(((global.x() % 256) + 256) % 256, ((global.y() % 256) + 256) % 256, m_blue);
    }

    QPixmap grab(const QRect& rect) override
    {
        requests.append(rect);
        if (!available || rect.isEmpty())
            return QPixmap();
        QImage image(rect.size(), QImage::Format_RGB32);
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x)
                image.setPixel(x, y, colourAt(rect.topLeft() + QPoint(x, y)).rgb());
        return QPixmap::fromImage(image);
    }

    QList<QRect> requests;
    // False plays a system without a screen: every grab gives a null pixmap.
    bool available = true;

private:
    int m_blue;
};

} // namespace Platform
