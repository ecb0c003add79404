/*
 * Carries out separate start-up steps as free functions that keep no state between calls and act
 * on what the whole process shares: the environment, the user's folders, the application object
 * and the copy-data channel. Where a step checks an outcome, a failure is logged and the function
 * returns normally, so the caller cannot tell and the start goes on. The channel serves two steps:
 * one passes a document to a running instance, the other looks for a receiver window before
 * starting a program.
 */
#include "core/Startup.h"

#include "core/CoreConstants.h"
#include "core/CoreLog.h"

#include "KtGuiWidget/KtMultiGuiLanguage.h"
#include "OptionIni.h"
#include "QtSingleApplication.h"
#include "canvas/MultiLanguage.h"
#include "platform/Folders.h"
#include "platform/ProgramStarter.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ToolLinkConstants.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

namespace Startup {
namespace {

// The X11 platform's choice of OpenGL integration ("none": no OpenGL at all).
constexpr char kGlIntegrationVariable[] = "QT_XCB_GL_INTEGRATION";

} // namespace

void nameApplication()
{
    QCoreApplication::setApplicationName(QLatin1String(Platform::ToolLink::kBoardApplicationName));
}

void leaveOpenGlUnloaded()
{
    // A variable that is set but empty counts as set, so it is left as it is.
    if (!qEnvironmentVariableIsSet(kGlIntegrationVariable))
        qputenv(kGlIntegrationVariable, "none");
}

void makeUserFoldersPrivate()
{
    const Status data = Platform::makePrivateFolder(Platform::dataLocation());
    // A failure here does not stop the settings folder below from being made.
    if (!data)
        qCWarning(lcCore).noquote() << "The data folder:" << data.error();
    Vorin::Common::OptionIni::makeFolder();
}

void handOverToRunningInstance(QtSingleApplication& app, const QString& documentPath)
{
    // The running instance does not react to this message; it is sent as the program always has.
    app.sendMessage(QLatin1String(Core::kRaiseWindowMessage), 5000);
    const Result<qint64> sent = Platform::copyDataChannel().sendMessage(
        QLatin1String(Platform::BoardLink::kIwbReceiverTitle), Platform::BoardLink::handOverMessage(documentPath));
    if (!sent)
        qCWarning(lcCore).noquote() << "The document was not handed to the running board program:" << sent.error();
}

void retranslateSharedTexts()
{
    MultiLanguage::strTypeTextHere = QCoreApplication::translate(Core::kSharedTextsContext, "Type Text Here");
    KtMultiGuiLanguage::retranslate();
}

void applyStyleSheet()
{
    QFile file{QLatin1String(Core::kStyleSheetResource)};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore) << "The application style sheet could not be read:" << file.errorString();
        return;
    }
    // indexOf gives -1 when there is no NUL, and then the whole file is used. With one, "a{}"
    // followed by NUL and more bytes gives end = 3, so just "a{}" is applied.
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    qApp->setStyleSheet(QString::fromLatin1(end < 0 ? bytes : bytes.left(end)));
}

void startDeviceServer()
{
    // An open window with this title stands for a running server, so a second one is not started.
    if (Platform::copyDataChannel().findWindow(QLatin1String(Platform::BoardLink::kServerReceiverTitle)))
        return;
    const Status started = Platform::programStarter().start(QLatin1String(Core::kDeviceServerProgram), {},
                                                            Platform::programFolder());
    if (!started)
        qCInfo(lcCore).noquote() << "The device server was not started:" << started.error();
}

} // namespace Startup
