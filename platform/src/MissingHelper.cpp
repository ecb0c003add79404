/*
 * Reports a helper program that is not installed, once for each Debian package. helperProgram
 * gives the package and the feature for a program's name, missingHelperSentence words the message
 * from these two, and tellMissingHelper logs it and hands it to the notice that was set. The told
 * packages and the notice are shared between threads, so one mutex guards both.
 */
#include "platform/MissingHelper.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

Q_LOGGING_CATEGORY(lcHelpers, "kt.platform.helpers", QtInfoMsg)

namespace Platform {
namespace {

QMutex s_mutex;
QSet<QString> s_told;
MissingHelperNotice s_notice;

} // namespace

QString missingHelperSentence(const QString& feature, const QString& package)
{
    return QCoreApplication::translate("Platform", "%1 needs the Debian package %2, which is not installed.").arg(feature, package);
}

// The sentence is logged on every call, but the notice hears it only the first time for a package;
// false means it was told before. A package counts as told even while no notice is set.
bool tellMissingHelper(const QString& package, const QString& sentence)
{
    qCWarning(lcHelpers).noquote() << sentence;
    MissingHelperNotice notice;
    {
        const QMutexLocker lock(&s_mutex);
        if (s_told.contains(package))
            return false;
        s_told.insert(package);
        notice = s_notice;
    }
    // Outside the lock: a notice may tell again, or take a while.
    if (notice)
        notice(sentence);
    return true;
}

// An unknown program gives an empty HelperProgram.
HelperProgram helperProgram(const QString& program)
{
    if (program == QLatin1String("ffmpeg"))
        return {QStringLiteral("ffmpeg"), QCoreApplication::translate("Platform", "Recording with the document camera and reading films' lengths and pictures")};
    if (program == QLatin1String("pdftoppm") || program == QLatin1String("pdfinfo"))
        return {QStringLiteral("poppler-utils"), QCoreApplication::translate("Platform", "Importing PDF files and presentations")};
    if (program == QLatin1String("soffice"))
        return {QStringLiteral("libreoffice-impress"), QCoreApplication::translate("Platform", "Importing presentations and Office documents")};
    if (program == QLatin1String("onboard"))
        return {QStringLiteral("onboard"), QCoreApplication::translate("Platform", "The touch keyboard")};
    return {};
}

void setMissingHelperNotice(MissingHelperNotice notice)
{
    const QMutexLocker lock(&s_mutex);
    s_notice = std::move(notice);
}

void forgetToldHelpers()
{
    const QMutexLocker lock(&s_mutex);
    s_told.clear();
}

} // namespace Platform
