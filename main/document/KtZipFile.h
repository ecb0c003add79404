#pragma once
// Moves a document between a folder and its ".KTF" package (a zip of the folder tree, entry names
// in UTF-8, every entry deflated). The same unpacking serves presentation and whiteboard packages.
// All operations run to the end on the caller's thread and let the event loop run once per entry,
// so the window stays responsive while a large document is packed or unpacked.

#include "document/KtDocumentConstants.h"
#include "platform/Result.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QObject>

class QuaZipFile;

// Caps on what one unpacking writes, against packages made to fill the memory or the disk.
struct KtPackageLimits
{
    qint64 maxEntrySize = 0;         // bytes of one entry
    qint64 maxTotalSize = 0;         // bytes of all entries together
    qint64 maxExpansionRatio = KtDocument::kDefaultMaxExpansionRatio;   // expanded over compressed size

    // The caps set in Advance.ini of the data location, or the defaults.
    static KtPackageLimits fromSettings();
};

class KtZipFile : public QObject
{
    Q_OBJECT

public:
    explicit KtZipFile(QObject* parent = nullptr);

    // Writes one entry, named prefix + the path below dir, for every file below dir (hidden files
    // and folders left out) into the package that outFile belongs to; that package is open in
    // the "create" mode, outFile itself is not open. Files are streamed in chunks. Stops at the
    // first file that fails, leaving the entries written so far.
    static Status compressDirInZip(const QDir& dir, const QString& prefix, QuaZipFile* outFile);

    // Packs folder into the package of its name (the folder path, a trailing ".KTF" of any case
    // removed, with ".KTF" appended) and then deletes folder. The package is written beside its
    // destination and replaces an older package in one step only once complete: on any failure
    // the older package and the folder stay as they were. tempPackage is accepted for older
    // callers and not needed: the temporary file always lies beside the destination.
    [[nodiscard]] static Status persistantDocument(QString folder, QString tempPackage = QString());
    // The same for a folder of any name, packed into package.
    [[nodiscard]] static Status packFolder(const QString& folder, const QString& package);
    // Writes package anew with every file below folder, hidden ones too ("_rels/.rels"), as
    // another program's package holds them; the files named in replaced (by their paths below
    // folder) get those bytes instead. The folder stays as it is.
    [[nodiscard]] static Status zipFolder(const QString& folder, const QString& package,
                                          const QMap<QString, QByteArray>& replaced = {});

    // Unpacks every entry of the zip package named by file (only its name is used) into dir,
    // creating dir when missing; files already in dir are replaced, others stay. The entries are
    // unpacked into a fresh hidden folder beside dir first and moved into dir only once every one
    // is whole, so a package that fails leaves dir as it was. Refused before anything is written:
    // an entry named outside dir (absolute, a drive, "..") or with a control character in its
    // name, entries whose data overlap, an entry that expands more than the limits' ratio, and
    // sizes above the limits.
    [[nodiscard]] static Status expandZipToDir(const QFile& file, const QDir& dir);
    [[nodiscard]] static Status expandZipToDir(const QFile& file, const QDir& dir, const KtPackageLimits& limits);
};
