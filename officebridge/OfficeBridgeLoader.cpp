/*
 * Both public functions go through one template, which loads the bridge library from the program
 * folder and looks up a function by its exported name. Nothing is kept here between calls, so each
 * call searches again. A failure is logged at info level and returned as an error text, and the
 * caller decides how to go on.
 */
#include "OfficeBridgeLoader.h"

#include "platform/Folders.h"

#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOfficeBridge, "kt.officebridge", QtInfoMsg)

namespace {

// Function must be the signature the library exports under name. The cast of the found address
// checks nothing, so a wrong pairing would compile and fail only when called.
template <typename Function>
Result<Function> resolve(const char* name)
{
    // No unload: the function must stay valid after this object is gone.
    QLibrary library(Platform::programFile(QString::fromLatin1(kOfficeBridgeLibrary)));
    if (!library.load()) {
        const QString message = QStringLiteral("Could not load the Office bridge library '%1': %2. Going on without it.")
                                    .arg(library.fileName(), library.errorString());
        qCInfo(lcOfficeBridge).noquote() << message;
        return Result<Function>::fail(message);
    }
    const auto function = reinterpret_cast<Function>(library.resolve(name));
    if (!function) {
        const QString message = QStringLiteral("The Office bridge library '%1' has no function '%2'. Going on without it.")
                                    .arg(library.fileName(), QString::fromLatin1(name));
        qCInfo(lcOfficeBridge).noquote() << message;
        return Result<Function>::fail(message);
    }
    return Result<Function>::ok(function);
}

} // namespace

Result<GetShapeNodePointsFunction> OfficeBridgeLoader::getShapeNodePoints()
{
    return resolve<GetShapeNodePointsFunction>(kGetShapeNodePoints);
}

Result<IsScreenKeyboardActiveFunction> OfficeBridgeLoader::isScreenKeyboardActive()
{
    return resolve<IsScreenKeyboardActiveFunction>(kIsScreenKeyboardActive);
}
