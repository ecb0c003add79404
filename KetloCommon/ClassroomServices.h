#pragma once
// What the classroom windows that the tool programs and the board program share (pick-a-student,
// the score board and their floating button) take from the program that shows them: its screen
// rule, its SVG renderer, its "Tips" message box and question, its timed bubble and how it ends.
// Each program sets them once, before it makes such a window. Unset, sizes do not scale, SVG
// pictures are drawn by QIcon, messages only go to the log and the question answers no.
// GUI thread only.

#include "KetloCommonExport.h"
#include "ScreenRule.h"

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QByteArray;
class QImage;
class QWidget;

namespace Vorin::Common {

struct ClassroomServices
{
    ScreenRule rule = ScreenRule::unscaled();
    std::function<QPixmap(const QString& svgPath, const QSize& size)> svg;
    // The modal "Tips" box with its OK button, over parent.
    std::function<void(const QString& text, QWidget* parent)> tell;
    // The modal "Tips" box asking yes or no; true for yes.
    std::function<bool(const QString& question)> ask;
    // The timed bubble, centred.
    std::function<void(const QString& text)> bubble;
    // Ends the program when a tool program's window closes (the board's windows never call it).
    std::function<void()> quit;
};

KETLOCOMMON_EXPORT ClassroomServices& classroomServices();

// The services' helpers, each falling back as said above.
KETLOCOMMON_EXPORT QPixmap classroomSvg(const QString& svgPath, const QSize& size);
KETLOCOMMON_EXPORT void classroomTell(const QString& text, QWidget* parent);
KETLOCOMMON_EXPORT bool classroomAsk(const QString& question);
KETLOCOMMON_EXPORT void classroomBubble(const QString& text);
// Ends the program by the services' quit, else by QCoreApplication::quit.
KETLOCOMMON_EXPORT void classroomQuit();

// Centres window in the primary screen's available size (the area's own left and top are not
// added). The first placement (firstPlacement true, then cleared) centres the design size scaled by
// the services' rule, since a new window has not its final size yet; later ones its real size.
KETLOCOMMON_EXPORT void centreOnPrimaryScreen(QWidget& window, bool& firstPlacement, const QSize& designSize);

// A classroom window's link to the board program, made by the tool program's maker (the board's
// own windows have none): it takes the board's packets and hands the window's picture over.
class ToolWindowLink
{
public:
    virtual ~ToolWindowLink() = default;
    virtual void handlePacket(const QByteArray& payload) = 0;
    virtual void sendPicture(const QImage& picture) = 0;
};

} // namespace Vorin::Common
