#include "hotkey/MsPPTWrapper.h"

#include "hotkey/ServerLog.h"

MsPPTWrapper::MsPPTWrapper(QObject* parent)
    : QObject(parent)
{
}

MsPPTWrapper::~MsPPTWrapper() = default;

bool MsPPTWrapper::attachToPowerPoint()
{
    logNotBuilt("attachToPowerPoint");
    return false;
}

void MsPPTWrapper::detachFromPowerPoint()
{
    logNotBuilt("detachFromPowerPoint");
}

bool MsPPTWrapper::currentInSlideShow()
{
    logNotBuilt("currentInSlideShow");
    return false;
}

void MsPPTWrapper::PPTVersion()
{
    logNotBuilt("PPTVersion");
    m_version.store(-1);
    // Only the object's own thread may hand it on.
    if (m_returnThread && m_returnThread != thread())
        moveToThread(m_returnThread);
    m_done.store(true);
}

void MsPPTWrapper::togglePenTool(const QColor& color)
{
    Q_UNUSED(color)
    logNotBuilt("togglePenTool");
}

void MsPPTWrapper::eraserTool() { logNotBuilt("eraserTool"); }
void MsPPTWrapper::cursorTool() { logNotBuilt("cursorTool"); }
void MsPPTWrapper::clearSlide() { logNotBuilt("clearSlide"); }
void MsPPTWrapper::blackSlide() { logNotBuilt("blackSlide"); }
void MsPPTWrapper::whiteSlide() { logNotBuilt("whiteSlide"); }
void MsPPTWrapper::browseSlides() { logNotBuilt("browseSlides"); }
void MsPPTWrapper::laserTool() { logNotBuilt("laserTool"); }
void MsPPTWrapper::enterSlideShow() { logNotBuilt("enterSlideShow"); }
void MsPPTWrapper::exitSlideShow() { logNotBuilt("exitSlideShow"); }
void MsPPTWrapper::zoomIn() { logNotBuilt("zoomIn"); }
void MsPPTWrapper::zoomOut() { logNotBuilt("zoomOut"); }
void MsPPTWrapper::previousSlideShow() { logNotBuilt("previousSlideShow"); }
void MsPPTWrapper::nextSlideShow() { logNotBuilt("nextSlideShow"); }
void MsPPTWrapper::previousSlide() { logNotBuilt("previousSlide"); }
void MsPPTWrapper::nextSlide() { logNotBuilt("nextSlide"); }

void MsPPTWrapper::logNotBuilt(const char* operation) const
{
    qCInfo(lcServer).nospace() << "MsPPTWrapper::" << operation << ": not built yet";
}
