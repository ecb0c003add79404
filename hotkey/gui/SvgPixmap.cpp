#include "hotkey/gui/SvgPixmap.h"

#include "SvgRasterWidget.h"

namespace {

class ServerSvgRaster : public Vorin::Common::SvgRasterWidget
{
};

} // namespace

// The resources live in the server's static library, whose registration the linker would drop.
static void registerResources()
{
    Q_INIT_RESOURCE(SprelProServer);
    Q_INIT_RESOURCE(Calibration);
    Q_INIT_RESOURCE(HotkeyGuide);
}

void initServerResources()
{
    static const bool s_registered = (registerResources(), true);
    Q_UNUSED(s_registered)
}

QPixmap svgPixmap(const QString& path, const QSize& size)
{
    initServerResources();
    // One hidden renderer for the process, as the other programs keep theirs.
    static ServerSvgRaster* s_raster = new ServerSvgRaster;
    return s_raster->toPixmap(path, size);
}
