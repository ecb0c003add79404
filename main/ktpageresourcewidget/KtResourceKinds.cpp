/*
 * Sorts file kinds into video, audio, Flash and program, and starts the media player for a film.
 * The first three tests search a pattern text, the program test a list of whole names.
 */
#include "ktpageresourcewidget/KtResourceKinds.h"

#include "core/CoreConstants.h"
#include "ktjsonanalysis/ResourcesLog.h"

#include "widget/KtTimeMsgBox.h"

#include "KetloCommon/FilmPlayerPlace.h"

#include "platform/ProgramStarter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace KtResourceKinds {

bool isVideoKind(const QString& kind)
{
    // Looks for the kind as a piece of one pattern text, minding case, so the caller must pass it
    // in the case the patterns use.
    return QLatin1String(kVideoPatterns).contains(kind, Qt::CaseSensitive);
}

bool isAudioKind(const QString& kind)
{
    return QLatin1String(kAudioPatterns).contains(kind, Qt::CaseSensitive);
}

bool isFlashPatternKind(const QString& kind)
{
    return QLatin1String(kFlashPatterns).contains(kind, Qt::CaseSensitive);
}

bool isProgramKind(const QString& kind)
{
    static const QStringList s_programs{"desktop", "sh",  "exe", "jar", "py",  "appimage", "run", "bin",
                                        "deb",     "bat", "cmd", "msi", "js",  "vbs",      "ps1"};
    // Whole names are compared here, ignoring case: "EXE" counts as a program.
    return s_programs.contains(kind, Qt::CaseInsensitive);
}

bool startMediaPlayer(const QString& path, const QRect& place)
{
    QStringList arguments{QStringLiteral("-mediapath"), path, QStringLiteral("-autostart")};
    // A default QRect is not valid, so a caller without a place adds no "-place" argument.
    if (place.isValid())
        arguments << QStringLiteral("-place") << FilmPlayerPlace::toArgument(place);
    // The player shows a film once: a second start for it brings that player forward.
    const Status started = Platform::programStarter().start(QLatin1String(Core::kMediaPlayerProgram), arguments);
    // Both values go into the message in a single arg() call, so a "%2" within the file name is
    // not replaced by the error text.
    if (!started) {
        // Nothing else would show for the film: the teacher is told why.
        const QString text = QCoreApplication::translate("KtResourceKinds", "The video '%1' cannot be played: %2")
                                 .arg(QFileInfo(path).fileName(), started.error());
        qCWarning(lcResources).noquote() << text;
        KtTimeMsgBox::instance()->showMessage(text, -1000, -1000);
        return false;
    }
    return true;
}

} // namespace KtResourceKinds
