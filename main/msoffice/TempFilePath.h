#pragma once
// Names for the board program's short-lived files (pictures handed to the engine, intermediate
// files of an import): unique, in the system's temporary folder.

#include <QString>

// The system temporary folder, a new UUID without braces, then suffix (".png", with its dot).
// Only the name: no file is created.
QString getTempFilePath(const QString& suffix);
