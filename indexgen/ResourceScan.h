#pragma once
// The generator's work: the scan of a resource folder into the category index and the resource
// index, and the writing of both into the working folder. The format is that of
// KetloCommon/ResourceIndexFormat.h; display names, titles and keywords pass through the window's
// translation lookups, which return their input unchanged while no translation runs. GUI thread.

#include <QString>
#include <QStringList>

#include <optional>

class QDomDocument;
class QDomElement;

namespace IndexGen {

// The folder the scan runs over, one per program, with "/" (set by the window). Paths inside the
// index files are relative to it.
const QString& resourceFolder();
void setResourceFolder(const QString& folder);

// The working folder's settings file and the two index files written there.
QString configFilePath();
QString categoryIndexPath();
QString resourceIndexPath();

// "Type_" and a top-level folder's name.
QString categoryTypeOf(const QString& folderName);
// "Type_Image", "Type_Music", "Type_Movie", "Type_Flash" or "Unknown" by the suffix of a file name
// (any case). The scan takes the types from the folders, not from here.
QString fileTypeOfSuffix(const QString& fileName);

// Scans one folder (its path with "/") and recurses into its category folders: its categories go
// into parentCategory (made through categoryDocument), its resources into resources (made through
// resourceDocument). The top call passes resourceFolder(), "Root", "Resources", "0", an
// empty category type and depth 0. False for an empty listing, or when a file without category
// type (one lying directly in the resource folder) ended the scan of the folder.
bool findFiles(const QString& folder, QDomDocument& categoryDocument, const QDomDocument& resourceDocument,
               QDomElement& parentCategory, QDomElement& resources, const QString& parentId,
               const QString& categoryType, int depth);

// Which of the two files could not be written, and why (for the log).
struct IndexWriteFailure
{
    enum class File { CategoryIndex, ResourceIndex };
    File file;
    QString reason;
};

// Scans resourceFolder() and writes both index files to the paths given, with the thumbnails the
// index names (made where missing). Each index is written beside its old file, and both are put
// in place only once both are complete: on a failure the old pair stays as it was.
std::optional<IndexWriteFailure> writeIndexFiles(const QString& categoryPath, const QString& resourcePath);

// What the last generation did: the resources it listed, and a sentence for each file it left out
// or could not make a thumbnail for.
struct GenerationReport
{
    int resources = 0;
    QStringList lines;
};
const GenerationReport& lastGeneration();

} // namespace IndexGen
