#pragma once
// The board program's door to the ink capture library: every colour, width and tool kind of the
// live ink goes through it. One per program (instance()), never deleted. GUI thread only.
//
// Until the library is bound to a window (init) every operation does nothing, as when the library
// is missing. Binding, drawing and the point signals come with the ink capture library.

#include <QObject>

class QuillmarkLib : public QObject
{
    Q_OBJECT

public:
    static QuillmarkLib* instance();

    // Tool type of the live ink: 0 ball tip, 1 rectangle tip.
    void setToolType(int type);
    // Colour as 0x00BBGGRR.
    void setDrawingColor(int color);
    // Width in screen pixels.
    void setDrawingWidth(int width);

private:
    QuillmarkLib() = default;
};
