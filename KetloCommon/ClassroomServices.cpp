/*
 * Holds one process-wide set of callbacks and routes the classroom windows' requests through it.
 * Each helper looks the set up again, calls the matching callback if there is one and otherwise
 * takes its own fallback, so a callback replaced later counts from the next call. The centring
 * helper reads the screen rule from the same set.
 */
#include "ClassroomServices.h"

#include "ToolScreen.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QWidget>

// Debug output is off at this level, so the text of an unset bubble reaches the log only when a
// logging rule enables it.
Q_LOGGING_CATEGORY(lcClassroom, "kt.common.classroom", QtInfoMsg)

namespace Vorin::Common {

ClassroomServices& classroomServices()
{
    static ClassroomServices services;
    return services;
}

QPixmap classroomSvg(const QString& svgPath, const QSize& size)
{
    const ClassroomServices& services = classroomServices();
    if (services.svg)
        return services.svg(svgPath, size);
    return QIcon(svgPath).pixmap(size);
}

void classroomTell(const QString& text, QWidget* parent)
{
    const ClassroomServices& services = classroomServices();
    if (services.tell) {
        services.tell(text, parent);
        return;
    }
    qCWarning(lcClassroom).noquote() << "no message box for:" << text;
}

bool classroomAsk(const QString& question)
{
    const ClassroomServices& services = classroomServices();
    if (services.ask)
        return services.ask(question);
    qCWarning(lcClassroom).noquote() << "no message box, answered no:" << question;
    return false;
}

void classroomBubble(const QString& text)
{
    const ClassroomServices& services = classroomServices();
    if (services.bubble)
        services.bubble(text);
    else
        qCDebug(lcClassroom).noquote() << text;
}

void classroomQuit()
{
    const ClassroomServices& services = classroomServices();
    if (services.quit)
        services.quit();
    else
        QCoreApplication::quit();
}

void centreOnPrimaryScreen(QWidget& window, bool& firstPlacement, const QSize& designSize)
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    if (firstPlacement) {
        const ScreenRule& rule = classroomServices().rule;
        // With 1920 available and a scaled design width of 400, x is (1920 - 400) / 2 = 760.
        window.move((available.width() - rule.width(designSize.width())) / 2,
                    (available.height() - rule.height(designSize.height())) / 2);
        firstPlacement = false;
        return;
    }
    window.move((available.width() - window.width()) / 2, (available.height() - window.height()) / 2);
}

} // namespace Vorin::Common
