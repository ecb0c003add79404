#pragma once
// The board program's only door to the ink capture library (libQuillmark.so in the program folder,
// loaded at the first use). Wraps each export the program needs as a method, resolving it by name
// at every call, and turns the library's point and refresh callbacks into events posted to itself
// and from there, on the GUI thread, into the four signals. One per program (instance()), living
// until the program ends; the ink canvas that has its slots connected receives the points.
//
// Without the library every method logs "lib was not loaded." and does nothing. Until the first
// init only init and the two callback setters reach the library; after it every method does, also
// between an uninit and the next init.

#include "quillmark/QuillmarkExports.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>

class QLibrary;
class QPainter;

class QuillmarkLib : public QObject
{
    Q_OBJECT

public:
    static QuillmarkLib* instance();
    // Loads the library at path; a name without the platform's prefix and suffix is completed.
    QuillmarkLib(const QString& path, QObject* parent);
    ~QuillmarkLib() override;

    // A colour as the library takes it: 0x00BBGGRR, alpha dropped.
    static quint32 toColorRef(const QColor& color);

    void init(Platform::WindowHandle window);
    void uninit();
    // Paints the live strokes the library still keeps into the paint in progress.
    void draw(QPainter* device);
    void renderRefresh();
    void setDrawingColor(quint32 color);
    // Width in screen pixels.
    void setDrawingWidth(int width);
    void setEnable(bool enable);
    // 0 ball tip, 1 rectangular tip.
    void setToolType(int type);
    void setDefaultDrawingWidth(int width);
    void setDefaultDrawingColor(quint32 color);
    void setDefaultTransparency(int transparency);
    // 0 opaque ... 255 invisible live ink.
    void setTransparency(int transparency);
    void setRefreshCallback();
    void setPointCallback();

signals:
    // pt: window pixels of the bound window; szPoint: the contact's size (0 by 0 for a pen).
    void touchPress(int id, QPointF pt, QSize szPoint);
    void touchMove(int id, QPointF pt, QSize szPoint);
    void touchRelease(int id, QPointF pt, QSize szPoint);
    // The last contact has lifted and the library has let go of its live strokes.
    void beforeRefresh_Signal();

protected:
    bool event(QEvent* event) override;

private:
    enum class Needs { Nothing, Init };
    // True when the export was called.
    template <typename Function, typename... Arguments>
    bool call(const char* context, const char* exportName, Needs needs, Arguments... arguments);

    bool _bInited = false;   // never cleared again, not even by uninit
    QString m_path;
    QLibrary* m_library;
    bool _bLoaded;
};

// The callbacks handed to the library. They run inside the library's notifications and only post
// an event to the binding.
void strokePointCallback(int id, int phase, float x, float y, int width, int height);
void strokeRefreshCallback();
