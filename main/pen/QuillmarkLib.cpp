/*
 * Loads the ink capture library, forwards calls to its exports and brings its callbacks back as Qt
 * signals. The constructor loads and registers the library; afterwards each wrapper goes through
 * call(), which checks the load and init state, resolves the export and calls it. In the other
 * direction the two callbacks post events to instance(), and event() turns them into signals in
 * the thread that object belongs to. That is the thread of the first instance() call, so it has to
 * be the GUI thread.
 */
#include "pen/QuillmarkLib.h"

#include "pen/InkLog.h"

#include "platform/Folders.h"
#include "platform/com/ServerExports.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibrary>

namespace {

// Both numbers lie in Qt's range for user events, 1000 to 65535. event() casts by number alone, so
// no other event class posted to this object may use them.
constexpr int kInkPointEventNumber = 1888;
constexpr int kRefreshWidgetEventNumber = 1889;

// One reported point, on its way to the GUI thread.
class InkPointEvent : public QEvent
{
public:
    InkPointEvent(int id, int phase, double x, double y, int width, int height)
        : QEvent(QEvent::Type(kInkPointEventNumber)), id(id), phase(phase), x(x), y(y), width(width), height(height)
    {
    }

    int id;
    int phase;
    double x;
    double y;
    int width;
    int height;
    int eventNumber = kInkPointEventNumber;
};

class RefreshWidgetEvent : public QEvent
{
public:
    RefreshWidgetEvent() : QEvent(QEvent::Type(kRefreshWidgetEventNumber)) {}

    int eventNumber = kRefreshWidgetEventNumber;
};

} // namespace

// Drops phases other than the three known ones, which lets event() treat its default case as a
// release. postEvent may be called from any thread and takes ownership of the event, so it must
// come from new.
void strokePointCallback(int id, int phase, float x, float y, int width, int height)
{
    if (phase != kQuillmarkPress && phase != kQuillmarkMove && phase != kQuillmarkRelease)
        return;
    QCoreApplication::postEvent(QuillmarkLib::instance(), new InkPointEvent(id, phase, x, y, width, height));
}

void strokeRefreshCallback()
{
    QCoreApplication::postEvent(QuillmarkLib::instance(), new RefreshWidgetEvent);
}

QuillmarkLib* QuillmarkLib::instance()
{
    // There is no parent, because a parent would try to delete this static object.
    static QuillmarkLib s_instance(Platform::programFile(QLatin1String(kQuillmarkLibrary)), nullptr);
    return &s_instance;
}

QuillmarkLib::QuillmarkLib(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_library(new QLibrary(path))
{
    m_library->load();
    _bLoaded = m_library->isLoaded();
    if (!_bLoaded) {
        qCInfo(lcInk).noquote() << "The ink capture library" << path << "could not be loaded:" << m_library->errorString()
                                << "- the board works without live ink.";
        return;
    }
    // The library serves its ink classes only once registered. It is registered for the user from
    // where this program loads it, as an installer registers it, whichever way the board started.
    const auto registerServer =
        reinterpret_cast<DllRegisterServerFunction>(m_library->resolve(Platform::Com::kDllRegisterServer));
    // A library without this export is passed over silently, and a failed registration is only
    // logged: _bLoaded stays true and calls still go through.
    if (registerServer && Platform::Com::failed(registerServer()))
        qCInfo(lcInk).noquote() << "The ink capture library" << path << "could not be registered"
                                << "- the board works without live ink.";
}

QuillmarkLib::~QuillmarkLib()
{
    // Unloading has to be explicit, since deleting a QLibrary leaves its library loaded.
    if (m_library->isLoaded())
        m_library->unload();
    delete m_library;
}

quint32 QuillmarkLib::toColorRef(const QColor& color)
{
    // Red lands in the lowest byte, unlike in a QRgb: (255, 128, 0) gives 0xFF | 0x80 << 8 =
    // 0x000080FF.
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

// Function must match the export's real signature, as the cast of the resolved address is
// unchecked. context is the wrapper's own Q_FUNC_INFO, so the log names the wrapper. A call that
// comes before init is refused without a log line, unlike one with a missing library or export.
template <typename Function, typename... Arguments>
bool QuillmarkLib::call(const char* context, const char* exportName, Needs needs, Arguments... arguments)
{
    if (!_bLoaded) {
        qCDebug(lcInk).noquote() << context << "lib was not loaded.";
        return false;
    }
    if (needs == Needs::Init && !_bInited)
        return false;
    const auto function = reinterpret_cast<Function>(m_library->resolve(exportName));
    if (!function) {
        qCDebug(lcInk).noquote() << context << "lib load function failed.";
        return false;
    }
    function(arguments...);
    return true;
}

void QuillmarkLib::init(Platform::WindowHandle window)
{
    // The flag is set only when the export was found and called; otherwise the wrappers marked
    // Needs::Init stay closed.
    if (call<QuillmarkInitWithHwnd>(Q_FUNC_INFO, kInitWithHwnd, Needs::Nothing, window))
        _bInited = true;
}

void QuillmarkLib::uninit()
{
    call<QuillmarkVoidFunction>(Q_FUNC_INFO, kUninit, Needs::Init);
}

void QuillmarkLib::draw(QPainter* device)
{
    call<QuillmarkDraw>(Q_FUNC_INFO, kDraw, Needs::Init, device);
}

void QuillmarkLib::renderRefresh()
{
    call<QuillmarkVoidFunction>(Q_FUNC_INFO, kRenderRefresh, Needs::Init);
}

// Expects the byte order of toColorRef(); a QRgb would swap red and blue.
void QuillmarkLib::setDrawingColor(quint32 color)
{
    call<QuillmarkSetColor>(Q_FUNC_INFO, kSetDrawingColor, Needs::Init, color);
}

void QuillmarkLib::setDrawingWidth(int width)
{
    call<QuillmarkSetInt>(Q_FUNC_INFO, kSetDrawingWidth, Needs::Init, width);
}

void QuillmarkLib::setEnable(bool enable)
{
    call<QuillmarkSetInt>(Q_FUNC_INFO, kSetEnableRTS, Needs::Init, enable ? 1 : 0);
}

void QuillmarkLib::setToolType(int type)
{
    call<QuillmarkSetInt>(Q_FUNC_INFO, kSetToolType, Needs::Init, type);
}

void QuillmarkLib::setDefaultDrawingWidth(int width)
{
    call<QuillmarkSetInt>(Q_FUNC_INFO, kSetDefaultDrawingWidth, Needs::Init, width);
}

void QuillmarkLib::setDefaultDrawingColor(quint32 color)
{
    call<QuillmarkSetColor>(Q_FUNC_INFO, kSetDefaultDrawingColor, Needs::Init, color);
}

void QuillmarkLib::setDefaultTransparency(int transparency)
{
    call<QuillmarkSetInt>(Q_FUNC_INFO, kSetDefaultTransparency, Needs::Init, transparency);
}

void QuillmarkLib::setTransparency(int transparency)
{
    call<QuillmarkSetInt>(Q_FUNC_INFO, kSetTransparency, Needs::Init, transparency);
}

void QuillmarkLib::setRefreshCallback()
{
    call<QuillmarkSetRefreshCallbackFunc>(Q_FUNC_INFO, kSetRefreshCallbackFunc, Needs::Nothing, &strokeRefreshCallback);
}

void QuillmarkLib::setPointCallback()
{
    call<QuillmarkSetPointCallbackFunc>(Q_FUNC_INFO, kSetPointCallbackFunc, Needs::Nothing, &strokePointCallback);
}

bool QuillmarkLib::event(QEvent* event)
{
    if (event->type() == QEvent::Type(kInkPointEventNumber)) {
        const auto* point = static_cast<const InkPointEvent*>(event);
        const QPointF pt(point->x, point->y);
        const QSize size(point->width, point->height);
        switch (point->phase) {
        case kQuillmarkPress:
            emit touchPress(point->id, pt, size);
            break;
        case kQuillmarkMove:
            emit touchMove(point->id, pt, size);
            break;
        default:
            emit touchRelease(point->id, pt, size);
            break;
        }
        return true;
    }
    if (event->type() == QEvent::Type(kRefreshWidgetEventNumber)) {
        emit beforeRefresh_Signal();
        return true;
    }
    // Other events must reach QObject, which handles queued slot calls and deferred deletion
    // there.
    return QObject::event(event);
}
