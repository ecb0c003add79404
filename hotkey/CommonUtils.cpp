/*
 * Thin helpers over the platform layer. Whether the board program runs is judged by its receiver
 * window, and the start relies on that test and on the program folder's path. The layout factors
 * come from the primary screen's geometry through the shared scale rule. Nothing is kept between
 * calls.
 */
#include "hotkey/CommonUtils.h"

#include "hotkey/MyLog.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"

#include "ScaleRule.h"
#include "ToolScreen.h"
#include "platform/Folders.h"
#include "platform/ProgramStarter.h"
#include "platform/SessionLock.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QCoreApplication>

namespace {

bool xAndYAreZero(const uchar* bytes)
{
    // Indexes 2 to 5 are read without a length, so the array must hold at least six bytes. One
    // nonzero byte among them is enough to make the record count as filled.
    return bytes[2] == 0 && bytes[3] == 0 && bytes[4] == 0 && bytes[5] == 0;
}

} // namespace

bool CommonUtils::isMainProgramRunning()
{
    return Platform::copyDataChannel().findWindow(QLatin1String(Platform::BoardLink::kIwbReceiverTitle)).isOk();
}

QString CommonUtils::installLocation()
{
    return Platform::programFolder() + QLatin1Char('/');
}

Status CommonUtils::startMainProgram()
{
    if (isMainProgramRunning())
        return Status::fail(QStringLiteral("The board program runs already."));
    // The location already ends in "/", so the program's name is appended directly.
    const QString program = installLocation() + QLatin1String(Server::kBoardProgram);
    const Status started = Platform::programStarter().start(program, {}, Platform::programFolder());
    if (!started) {
        const QString line = QStringLiteral("The board program was not started: %1").arg(started.error());
        MyLog::instance()->write(line);
        qCWarning(lcServer).noquote() << line;
    }
    // The failure is returned as well as logged, so the caller can still show its reason.
    return started;
}

void CommonUtils::lockWorkStation()
{
    const Status locked = Platform::sessionLock().lock();
    if (!locked)
        qCWarning(lcServer).noquote() << "The session was not locked:" << locked.error();
}

bool isEmptyPointRecord(const IWBCoverRecord& record)
{
    return xAndYAreZero(record.bytes);
}

bool isEmptyPointRecord(const IWB4PtContactRecord& record)
{
    return xAndYAreZero(record.bytes);
}

QString serverWindowTitle()
{
    return QLatin1String(Server::kServerName);
}

Qt::LayoutDirection serverLayoutDirection()
{
    // An unset property reads as 0 and so gives left to right, as does every value but 1.
    return qApp->property(Server::kDirectionProperty).toInt() == 1 ? Qt::RightToLeft : Qt::LeftToRight;
}

void screenSize(int& width, int& height, int screen)
{
    const QRect geometry = ToolScreen::screenGeometry(screen);
    width = geometry.width();
    height = geometry.height();
}

ServerScreenFactors screenScaleFactors()
{
    const Vorin::Common::ScaleRule::Factors factors = Vorin::Common::ScaleRule::factorsFor(ToolScreen::primaryGeometry());
    // Filled by position: the order must stay that of the struct's fields.
    return {factors.width, factors.height, factors.single};
}

float getScreenScaleFactor()
{
    return screenScaleFactors().single;
}
