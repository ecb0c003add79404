#pragma once
// A feature that needs a helper program or a decoder that is not installed (the touch keyboard,
// the converters, the recognition data, the media player's decoders) tells the teacher in one
// sentence which feature it is and which Debian package it needs, once per package and process:
// a teacher who presses the keyboard button ten times reads it once. Every time it is logged.
// The program shows the sentence through the notice it sets at start; without one the log alone
// has it. Thread-safe: a converter finds its program missing on a worker thread.

#include <QString>

#include <functional>

namespace Platform {

// "<feature> needs the Debian package <package>, which is not installed." Feature begins the
// sentence, so it is written as a subject: "The touch keyboard".
QString missingHelperSentence(const QString& feature, const QString& package);

// The sentence for `package`: logged as a warning each time; the first time in this process it is
// also given to the notice. False when the teacher was told before.
bool tellMissingHelper(const QString& package, const QString& sentence);

// The Debian package and the feature behind a helper program that the suite starts (ffmpeg,
// pdftoppm, pdfinfo, soffice, onboard); both empty for a program this table does not know.
struct HelperProgram
{
    QString package;
    QString feature;
};
HelperProgram helperProgram(const QString& program);

// Shows a sentence to the teacher; called on the thread that tells, so a notice that shows a
// window posts itself to the GUI thread. An empty notice leaves the log alone.
using MissingHelperNotice = std::function<void(const QString& sentence)>;
void setMissingHelperNotice(MissingHelperNotice notice);

// Forgets which packages were told, so that a test starts afresh.
void forgetToldHelpers();

} // namespace Platform
