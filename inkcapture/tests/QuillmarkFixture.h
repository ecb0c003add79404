#pragma once
// The real ink capture library as a program uses it: loaded by name from the program folder, its
// exports resolved, attached to a window of its own. The fake stylus source feeds it packets and
// the fake sleeper keeps it from waiting; what it reports lands in calls().

#include "quillmark/QuillmarkExports.h"

#include "platform/FakeSleeper.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ServerExports.h"
#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/IDynamicRenderer.h"
#include "platform/stylus/IInkDrawingAttributes.h"

#include <QImage>
#include <QLibrary>
#include <QStringList>
#include <QWidget>

class QuillmarkFixture
{
public:
    enum class Registration { Registered, Unregistered };

    // Registers (or unregisters) the library's classes and sets the recording callbacks; attaches
    // nothing yet.
    explicit QuillmarkFixture(Registration registration = Registration::Registered);
    // Detaches and clears the callbacks, so that the next test starts from a detached library.
    ~QuillmarkFixture();

    // Empty when every export was found.
    QString error() const { return m_error; }
    void attach() { initWithHwnd(window.winId()); }

    // Points as "<id> press|move|release <x>,<y> <w>x<h>", refreshes as "refresh".
    static QStringList& calls();
    static void recordPoint(int id, int phase, float x, float y, int width, int height);
    static void recordRefresh();

    // What the library draws into a paint of the whole window.
    QImage drawn();
    // The live ink renderer and its attributes, read through the attached stylus object.
    Platform::Com::ComPtr<Platform::Stylus::IDynamicRenderer> renderer() const { return source.renderer(); }
    Platform::Com::ComPtr<Platform::Stylus::IInkDrawingAttributes> liveInk() const { return source.drawingAttributes(); }

    QString libraryPath() const { return m_library.fileName(); }

    QWidget window;
    Platform::Stylus::FakeStylusSource source;
    Platform::FakeSleeper sleeper;

    QuillmarkInitWithHwnd initWithHwnd = nullptr;
    QuillmarkVoidFunction uninit = nullptr;
    QuillmarkSetPointCallbackFunc setPointCallbackFunc = nullptr;
    QuillmarkSetRefreshCallbackFunc setRefreshCallbackFunc = nullptr;
    QuillmarkDraw draw = nullptr;
    QuillmarkVoidFunction renderRefresh = nullptr;
    QuillmarkSetColor setDefaultDrawingColor = nullptr;
    QuillmarkSetColor setDrawingColor = nullptr;
    QuillmarkSetInt setDefaultDrawingWidth = nullptr;
    QuillmarkSetInt setDrawingWidth = nullptr;
    QuillmarkSetInt setDefaultTransparency = nullptr;
    QuillmarkSetInt setTransparency = nullptr;
    QuillmarkSetInt setEnableRTS = nullptr;
    QuillmarkSetInt setToolType = nullptr;
    QuillmarkVoidFunction debugFunc = nullptr;
    DllGetClassObjectFunction getClassObject = nullptr;
    DllCanUnloadNowFunction canUnloadNow = nullptr;
    DllRegisterServerFunction registerServer = nullptr;
    DllUnregisterServerFunction unregisterServer = nullptr;

private:
    template <typename Function>
    void resolve(Function& function, const char* name);

    QLibrary m_library;
    QString m_error;
};

// Fails the test when the library or one of its exports is missing.
#define QUILLMARK_READY(fixture) QVERIFY2((fixture).error().isEmpty(), qPrintable((fixture).error()))
