#pragma once
// The generation without the window, for a build that ships a resource library indexed by this
// program: "-generate <resource folder>" scans the folder, writes the pair (and the thumbnails)
// as the window's button does into the working folder, and tells on `out` where it wrote, how
// many resources it listed and its report. Any other command line starts the window.

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace IndexGen {

inline constexpr char kGenerateOption[] = "-generate";

// The exit code of a generation from the command line (0 once both files are written, 1 when the
// folder is missing or a file could not be written); none when the window is to start.
std::optional<int> runCommandLine(const QStringList& arguments, QTextStream& out);

} // namespace IndexGen
