// Registers an in-process server for the user, as an install step: "RegisterServer <module>" calls
// the module's DllRegisterServer, "RegisterServer -u <module>" its DllUnregisterServer. Exit code 0
// when the server reports success.

#include "platform/CommandLine.h"
#include "platform/com/ServerExports.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("RegisterServer");
    syntax.summary = QStringLiteral("Registers an in-process server for the user, as an install step; -u unregisters it.");
    syntax.options = {{QStringLiteral("u"), QString(), QStringLiteral("Unregisters the server.")}};
    syntax.arguments = {{QStringLiteral("module"), QStringLiteral("The server's library file.")}};
    syntax.minimumArguments = 1;
    syntax.maximumArguments = 1;
    // A value here is the exit code of a request already answered; without one the run goes on.
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, syntax))
        return *answered;
    QCoreApplication app(argc, argv);
    // An install step: say what happened, not how.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // The program name is dropped first. "-u" counts only in first place: "-u libX.so" leaves one
    // argument and unregisters, while "libX.so -u" leaves two and ends in the usage message with
    // exit code 2.
    QStringList arguments = app.arguments().mid(1);
    const bool unregister = !arguments.isEmpty() && arguments.first() == QLatin1String("-u");
    if (unregister)
        arguments.removeFirst();
    if (arguments.size() != 1) {
        std::fprintf(stderr, "Usage: RegisterServer [-u] <module file>\n");
        return 2;
    }
    // The destructor of QLibrary does not unload, so the module stays in the process until it
    // ends.
    QLibrary module(arguments.first());
    if (!module.load()) {
        std::fprintf(stderr, "Could not load '%s': %s. Nothing was registered.\n",
                     qPrintable(arguments.first()), qPrintable(module.errorString()));
        return 1;
    }
    // The name picks the function and also appears in the messages below, so they tell which entry
    // was missing, failed or succeeded.
    const char* entryName = unregister ? Platform::Com::kDllUnregisterServer : Platform::Com::kDllRegisterServer;
    // resolve() returns an untyped pointer, null when the export is missing; both entries are
    // called through the same type, without arguments.
    const auto entry = reinterpret_cast<DllRegisterServerFunction>(module.resolve(entryName));
    if (!entry) {
        std::fprintf(stderr, "'%s' exports no %s. Nothing was registered.\n", qPrintable(arguments.first()), entryName);
        return 1;
    }
    const Platform::Com::HRESULT result = entry();
    if (Platform::Com::failed(result)) {
        // %X takes an unsigned int, hence the cast: a result of 0x80004005 prints as those eight
        // digits.
        std::fprintf(stderr, "%s of '%s' failed with 0x%08X.\n", entryName, qPrintable(arguments.first()),
                     static_cast<unsigned>(result));
        return 1;
    }
    std::printf("%s of '%s' succeeded.\n", entryName, qPrintable(arguments.first()));
    return 0;
}
