/*
 * Loads the ink library at run time, binds its exports to function pointers and gathers whatever
 * the library reports in one shared list of strings. The constructor stops at the first failed
 * stage, so a test checks the error text before it calls an export. The destructor detaches the
 * library first, then clears both callbacks and puts the drawing defaults back, because that state
 * belongs to the loaded library and not to one fixture.
 */
#include "QuillmarkFixture.h"

#include "platform/Folders.h"

#include "KtTestPaths.h"

#include <QPainter>

using namespace Platform::Com;
using namespace Platform::Stylus;

QuillmarkFixture::QuillmarkFixture(Registration registration)
    : m_library(KtTests::programDir() + QLatin1Char('/') + QLatin1String(kQuillmarkLibrary))
{
    // Image size for drawn(); the strokes of the tests have to lie inside it.
    window.resize(400, 300);
    if (!m_library.load()) {
        m_error = m_library.errorString();
        return;
    }
    resolve(initWithHwnd, kInitWithHwnd);
    resolve(uninit, kUninit);
    resolve(setPointCallbackFunc, kSetPointCallbackFunc);
    resolve(setRefreshCallbackFunc, kSetRefreshCallbackFunc);
    resolve(draw, kDraw);
    resolve(renderRefresh, kRenderRefresh);
    resolve(setDefaultDrawingColor, kSetDefaultDrawingColor);
    resolve(setDrawingColor, kSetDrawingColor);
    resolve(setDefaultDrawingWidth, kSetDefaultDrawingWidth);
    resolve(setDrawingWidth, kSetDrawingWidth);
    resolve(setDefaultTransparency, kSetDefaultTransparency);
    resolve(setTransparency, kSetTransparency);
    resolve(setEnableRTS, kSetEnableRTS);
    resolve(setToolType, kSetToolType);
    resolve(debugFunc, kDebugFunc);
    resolve(getClassObject, kDllGetClassObject);
    resolve(canUnloadNow, kDllCanUnloadNow);
    resolve(registerServer, kDllRegisterServer);
    resolve(unregisterServer, kDllUnregisterServer);
    if (!m_error.isEmpty())
        return;
    // Runs for either choice, so that no test depends on the registration an earlier one left
    // behind.
    const HRESULT registered = registration == Registration::Registered ? registerServer() : unregisterServer();
    if (failed(registered))
        m_error = QStringLiteral("the library could not be registered or unregistered: %1").arg(quint32(registered), 0, 16);
    // The list is static and still holds what the previous fixture recorded.
    calls().clear();
    setPointCallbackFunc(&recordPoint);
    setRefreshCallbackFunc(&recordRefresh);
}

QuillmarkFixture::~QuillmarkFixture()
{
    // The pointers are null when the library failed to load, hence the checks.
    if (uninit)
        uninit();
    if (setPointCallbackFunc)
        setPointCallbackFunc(nullptr);
    if (setRefreshCallbackFunc)
        setRefreshCallbackFunc(nullptr);
    // The defaults outlive an attachment; the next test starts from the library's own.
    if (setDefaultDrawingColor) {
        setDefaultDrawingColor(0);
        setDefaultDrawingWidth(8);
        setDefaultTransparency(0);
        setToolType(0);
    }
}

template <typename Function>
void QuillmarkFixture::resolve(Function& function, const char* name)
{
    // A missing export is added to the error instead of ending the search, so one run names them
    // all.
    function = reinterpret_cast<Function>(m_library.resolve(name));
    if (!function)
        m_error += QStringLiteral("no export %1; ").arg(QLatin1String(name));
}

QStringList& QuillmarkFixture::calls()
{
    static QStringList s_calls;
    return s_calls;
}

void QuillmarkFixture::recordPoint(int id, int phase, float x, float y, int width, int height)
{
    static const char* const names[] = {"?", "press", "move", "release"};
    // Phase 2 of contact 1 at 11,20 without a size becomes "1 move 11,20 0x0"; a phase outside 1
    // to 3 becomes "?".
    calls().append(QStringLiteral("%1 %2 %3,%4 %5x%6")
                       .arg(id).arg(QLatin1String(phase >= 1 && phase <= 3 ? names[phase] : names[0]))
                       .arg(double(x)).arg(double(y)).arg(width).arg(height));
}

void QuillmarkFixture::recordRefresh()
{
    calls().append(QStringLiteral("refresh"));
}

QImage QuillmarkFixture::drawn()
{
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so that a pixel with any alpha was painted by the library.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(&painter);
    return image;
}
