#include "document/KtZipFile.h"

#include "core/CoreConstants.h"
#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "service/FileService.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSettings>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <memory>

using namespace KtDocument;

namespace {

constexpr qint64 kChunkSize = 256 * 1024;
constexpr qint64 kMiB = 1024 * 1024;

void letEventsRun()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString packagePath(QString folder)
{
    if (folder.endsWith(QLatin1String(kPackageSuffix), Qt::CaseInsensitive))
        folder.chop(int(qstrlen(kPackageSuffix)));
    return folder + QLatin1String(kPackageSuffix);
}

// The path below the target folder that an entry name stands for, or why it is refused. Names are
// split at "/" and "\" alike, as packages made on Windows use either.
Result<QString> entryPath(const QString& name)
{
    auto refused = [&name](const char* why) {
        return Result<QString>::fail(QStringLiteral("the entry '%1' %2").arg(name, QLatin1String(why)));
    };
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return refused("has an absolute name");
    QStringList factory = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))
                            .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString first = factory.value(0);
    const bool drive = first.size() >= 2 && first.at(1) == QLatin1Char(':') && first.at(0).unicode() < 128
        && first.at(0).isLetter();
    if (drive)
        return refused("names a drive");
    if (factory.contains(QLatin1String("..")))
        return refused("leads out of the folder");
    factory.removeAll(QStringLiteral("."));
    if (factory.isEmpty())
        return refused("has no name");
    return Result<QString>::ok(factory.join(QLatin1Char('/')));
}

bool isFolderEntry(const QString& name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

// A zip without entries is its end record alone, which the zip library does not open.
bool isEmptyZip(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22 || file.size() > 22 + 0xFFFF)
        return false;
    const QByteArray end = file.read(22);
    const auto entries = quint16(uchar(end.at(10)) | uchar(end.at(11)) << 8);
    const auto comment = quint16(uchar(end.at(20)) | uchar(end.at(21)) << 8);
    return end.startsWith("PK\x05\x06") && entries == 0 && file.size() == 22 + comment;
}

bool isInside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// What one unpacking created, so that a failed one can take it away again.
class CreatedPaths
{
public:
    void addFolder(const QString& path) { m_folders.append(path); }
    void addFile(const QString& path) { m_files.append(path); }

    // Creates path with its missing parents, noting each folder it makes.
    bool makePath(const QString& path)
    {
        QStringList missing;
        QString existing = path;
        while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
            missing.prepend(existing);
            const QString parent = QFileInfo(existing).path();
            if (parent == existing)
                return false;
            existing = parent;
        }
        if (!QFileInfo(existing).isDir())
            return false;
        for (const QString& folder : qAsConst(missing)) {
            if (!QDir().mkdir(folder))
                return false;
            addFolder(folder);
        }
        return true;
    }

    void removeAll()
    {
        for (auto it = m_files.crbegin(); it != m_files.crend(); ++it)
            QFile::remove(*it);
        for (auto it = m_folders.crbegin(); it != m_folders.crend(); ++it)
            QDir().rmdir(*it);
    }

private:
    QStringList m_files;
    QStringList m_folders;
};

// Where one entry goes. A new file is written in place (a failed unpacking removes it again); a
// file already there is replaced only once the entry is complete, so a damaged entry never
// destroys it.
class EntryTarget
{
public:
    EntryTarget(const QString& path, bool existed)
    {
        if (existed)
            m_replacement = std::make_unique<QSaveFile>(path);
        else
            m_new = std::make_unique<QFile>(path);
    }

    bool open()
    {
        // NewOnly: nothing, not even a link, may have appeared at the name since it was checked.
        return m_new ? m_new->open(QIODevice::WriteOnly | QIODevice::NewOnly)
                     : m_replacement->open(QIODevice::WriteOnly);
    }
    bool write(const char* data, qint64 size) { return device()->write(data, size) == size; }
    bool commit()
    {
        if (m_replacement)
            return m_replacement->commit();
        const bool flushed = m_new->flush();
        m_new->close();
        return flushed && m_new->error() == QFileDevice::NoError;
    }
    QString errorString() const { return device()->errorString(); }

private:
    QFileDevice* device() const { return m_new ? static_cast<QFileDevice*>(m_new.get()) : m_replacement.get(); }

    std::unique_ptr<QFile> m_new;
    std::unique_ptr<QSaveFile> m_replacement;   // discarded unless committed
};

class Unpacker
{
public:
    Unpacker(const QString& packageName, const QDir& dir, const KtPackageLimits& limits)
        : m_packageName(packageName)
        , m_root(QDir::cleanPath(dir.absolutePath()))
        , m_limits(limits)
        , m_zip(packageName)
    {
    }

    Status run()
    {
        m_zip.setFileNameCodec("UTF-8");
        if (!m_zip.open(QuaZip::mdUnzip)) {
            if (isEmptyZip(m_packageName))
                return m_created.makePath(m_root) ? Status::ok() : refuse(QStringLiteral("the folder cannot be created"));
            qCWarning(lcDocument) << "ZIP expand failed. Cause zip.open(): " << m_zip.getZipError() << m_packageName;
            return refuse(QStringLiteral("it is not a zip package or it is damaged"));
        }
        Status checked = checkEntries();
        if (checked)
            checked = unpackEntries();
        m_zip.close();
        if (checked && m_zip.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: zip.close(): " << m_zip.getZipError();
            checked = fail(QStringLiteral("it is damaged"));
        }
        return checked;
    }

private:
    Status refuse(const QString& why) const
    {
        return Status::fail(QStringLiteral("Could not open '%1': %2. Nothing was unpacked.")
                                .arg(QFileInfo(m_packageName).fileName(), why));
    }

    Status fail(const QString& why)
    {
        m_created.removeAll();
        return Status::fail(QStringLiteral("Could not open '%1': %2. The files it had added were removed again.")
                                .arg(QFileInfo(m_packageName).fileName(), why));
    }

    // The whole directory first: a package that names a file outside the folder or is too large
    // is refused before anything is written.
    Status checkEntries()
    {
        const QList<QuaZipFileInfo64> entries = m_zip.getFileInfoList64();
        if (m_zip.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: getCurrentFileInfo(): " << m_zip.getZipError();
            return refuse(QStringLiteral("its list of entries is damaged"));
        }
        qint64 total = 0;
        for (const QuaZipFileInfo64& entry : entries) {
            const Result<QString> path = entryPath(entry.name);
            if (!path) {
                qCWarning(lcDocument).noquote() << "ZIP expand refused:" << path.error() << "in" << m_packageName;
                return refuse(path.error());
            }
            if (!isInside(QDir::cleanPath(m_root + QLatin1Char('/') + path.value()), m_root))
                return refuse(QStringLiteral("the entry '%1' leads out of the folder").arg(entry.name));
            total += qint64(entry.uncompressedSize);
            const Status sized = checkSize(entry.name, qint64(entry.uncompressedSize), total);
            if (!sized)
                return sized;
        }
        return Status::ok();
    }

    Status checkSize(const QString& name, qint64 entrySize, qint64 totalSize) const
    {
        if (entrySize < 0 || entrySize > m_limits.maxEntrySize) {
            qCWarning(lcDocument) << "ZIP expand refused: entry" << name << "exceeds" << m_limits.maxEntrySize << "bytes";
            return refuse(QStringLiteral("the entry '%1' is larger than the %2 MB allowed for one file")
                              .arg(name).arg(m_limits.maxEntrySize / kMiB));
        }
        if (totalSize < 0 || totalSize > m_limits.maxTotalSize) {
            qCWarning(lcDocument) << "ZIP expand refused: content exceeds" << m_limits.maxTotalSize << "bytes";
            return refuse(QStringLiteral("its content is larger than the %1 MB allowed").arg(m_limits.maxTotalSize / kMiB));
        }
        return Status::ok();
    }

    Status unpackEntries()
    {
        if (!m_created.makePath(m_root))
            return fail(QStringLiteral("the folder '%1' cannot be created").arg(m_root));
        m_canonicalRoot = QFileInfo(m_root).canonicalFilePath();
        for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile()) {
            letEventsRun();
            Status unpacked = unpackCurrent();
            if (!unpacked)
                return unpacked;
        }
        if (m_zip.getZipError() != UNZ_OK && m_zip.getZipError() != UNZ_END_OF_LIST_OF_FILE) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: getCurrentFileInfo(): " << m_zip.getZipError();
            return fail(QStringLiteral("it is damaged"));
        }
        return Status::ok();
    }

    Status unpackCurrent()
    {
        QuaZipFileInfo64 info;
        if (!m_zip.getCurrentFileInfo(&info)) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: getCurrentFileInfo(): " << m_zip.getZipError();
            return fail(QStringLiteral("it is damaged"));
        }
        const Result<QString> relative = entryPath(info.name);
        if (!relative)
            return fail(relative.error());
        if (isFolderEntry(info.name)) {
            if (!m_created.makePath(m_root + QLatin1Char('/') + relative.value()))
                return fail(QStringLiteral("the folder '%1' cannot be created").arg(relative.value()));
            return Status::ok();
        }
        const QString target = m_root + QLatin1Char('/') + relative.value();
        if (!m_created.makePath(QFileInfo(target).path()))
            return fail(QStringLiteral("the folder of '%1' cannot be created").arg(relative.value()));
        // A link already in the folder must not carry an entry out of it.
        const QFileInfo targetInfo(target);
        if (targetInfo.isSymLink() || !isInside(QFileInfo(targetInfo.path()).canonicalFilePath(), m_canonicalRoot))
            return fail(QStringLiteral("the entry '%1' would be written through a link").arg(info.name));
        return copyCurrent(info.name, target, targetInfo.exists());
    }

    Status copyCurrent(const QString& name, const QString& target, bool existed)
    {
        QuaZipFile in(&m_zip);
        if (!in.open(QIODevice::ReadOnly)) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: file.open(): " << m_zip.getZipError();
            return fail(QStringLiteral("the entry '%1' cannot be read").arg(name));
        }
        if (in.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: file.getFileName(): " << m_zip.getZipError();
            return fail(QStringLiteral("the entry '%1' cannot be read").arg(name));
        }
        EntryTarget out(target, existed);
        if (!out.open()) {
            qCWarning(lcDocument) << "ZIP expand failed: cannot write" << target << out.errorString();
            return fail(QStringLiteral("the file '%1' cannot be written (%2)").arg(name, out.errorString()));
        }
        if (!existed)
            m_created.addFile(target);
        QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
        // The zip library never delivers more than the size checked in checkEntries.
        qint64 read = 0;
        while ((read = in.read(buffer.data(), kChunkSize)) > 0) {
            if (!out.write(buffer.constData(), read))
                return fail(QStringLiteral("the file '%1' cannot be written (%2)").arg(name, out.errorString()));
        }
        if (read < 0 || in.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: " << in.getZipError();
            return fail(QStringLiteral("the entry '%1' is damaged").arg(name));
        }
        if (!in.atEnd()) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: read all but not EOF";
            return fail(QStringLiteral("the entry '%1' is damaged").arg(name));
        }
        in.close();
        if (in.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: file.close(): " << in.getZipError();
            return fail(QStringLiteral("the entry '%1' is damaged").arg(name));
        }
        if (!out.commit())
            return fail(QStringLiteral("the file '%1' cannot be written (%2)").arg(name, out.errorString()));
        return Status::ok();
    }

    const QString m_packageName;
    const QString m_root;
    const KtPackageLimits m_limits;
    QuaZip m_zip;
    QString m_canonicalRoot;
    CreatedPaths m_created;
};

} // namespace

KtPackageLimits KtPackageLimits::fromSettings()
{
    const auto settings = Platform::openSettingsFile(Platform::dataLocation() + QLatin1String(Core::kAdvanceFile));
    auto megabytes = [&settings](const char* key, int fallback) {
        bool ok = false;
        const qint64 value = settings->value(QLatin1String(key), fallback).toLongLong(&ok);
        return (ok && value > 0 ? value : fallback) * kMiB;
    };
    KtPackageLimits limits;
    limits.maxEntrySize = megabytes(kMaxEntrySizeKey, kDefaultMaxEntrySizeMB);
    limits.maxTotalSize = megabytes(kMaxTotalSizeKey, kDefaultMaxTotalSizeMB);
    return limits;
}

KtZipFile::KtZipFile(QObject* parent)
    : QObject(parent)
{
}

namespace {

// One file as one entry of the package, streamed through buffer.
Status packFile(const QFileInfo& file, const QString& entryName, QuaZipFile* outFile, QByteArray& buffer)
{
    const QString path = file.filePath();
    auto failed = [&path](const char* cause, const QString& detail) {
        qCWarning(lcDocument) << "Compression of file" << path << " failed. Cause: " << cause << detail;
        return Status::fail(QStringLiteral("The file '%1' could not be packed (%2).").arg(path, detail));
    };
    auto zipError = [outFile] { return QStringLiteral("error %1").arg(outFile->getZipError()); };
    QFile inFile(path);
    if (!inFile.open(QIODevice::ReadOnly))
        return failed("inFile.open(): ", inFile.errorString());
    qCDebug(lcDocument) << "will open" << entryName << path;
    // Described from the file: its time and, on Linux, its permissions, without which other
    // unzip programs would make files nobody may read.
    if (!outFile->open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, path)))
        return failed("outFile.open(): ", zipError());
    qint64 read = 0;
    while ((read = inFile.read(buffer.data(), buffer.size())) > 0) {
        if (outFile->write(buffer.constData(), read) != read || outFile->getZipError() != UNZ_OK) {
            outFile->close();
            return failed("outFile.write(): ", zipError());
        }
    }
    if (read < 0) {
        outFile->close();
        return failed("inFile.read(): ", inFile.errorString());
    }
    outFile->close();
    if (outFile->getZipError() != UNZ_OK)
        return failed("outFile.close(): ", zipError());
    return Status::ok();
}

} // namespace

Status KtZipFile::compressDirInZip(const QDir& dir, const QString& prefix, QuaZipFile* outFile)
{
    qCDebug(lcDocument) << "path:" << dir.path();
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
    for (const QFileInfo& entry : entries) {
        letEventsRun();
        Status packed = Status::ok();
        if (entry.isDir())
            packed = compressDirInZip(QDir(entry.filePath()), prefix + entry.fileName() + QLatin1Char('/'), outFile);
        else if (entry.isFile())
            packed = packFile(entry, prefix + entry.fileName(), outFile, buffer);
        if (!packed)
            return packed;
    }
    return Status::ok();
}

Status KtZipFile::persistantDocument(QString folder, QString tempPackage)
{
    Q_UNUSED(tempPackage)
    const QString destination = packagePath(folder);
    auto failed = [&destination](const QString& why) {
        return Status::fail(QStringLiteral("Could not save '%1': %2. The previous file was left as it was.")
                                .arg(QFileInfo(destination).fileName(), why));
    };
    if (!QFileInfo(folder).isDir())
        return failed(QStringLiteral("the folder '%1' does not exist").arg(folder));

    // The package is built in a temporary file beside its destination, which replaces the older
    // package in one rename once the package is complete.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcDocument) << "Export failed. Cause: cannot write" << destination << out.errorString();
        return failed(out.errorString());
    }
    Status packed = Status::ok();
    {
        QuaZip zip(&out);
        zip.setAutoClose(false);   // the save file is committed or cancelled below, never closed
        zip.setFileNameCodec("UTF-8");
        if (!zip.open(QuaZip::mdCreate)) {
            qCWarning(lcDocument, "Export failed. Cause: zip.open(): %d", zip.getZipError());
            out.cancelWriting();
            return failed(QStringLiteral("the package could not be created (error %1)").arg(zip.getZipError()));
        }
        QuaZipFile entry(&zip);
        packed = compressDirInZip(QDir(folder), QString(), &entry);
        zip.close();
        if (packed && zip.getZipError() != UNZ_OK)
            packed = Status::fail(QStringLiteral("the package could not be completed (error %1)").arg(zip.getZipError()));
        if (!packed)
            qCWarning(lcDocument, "Export failed. Cause: zip.close(): %d", zip.getZipError());
    }
    if (!packed) {
        out.cancelWriting();
        return failed(packed.error());
    }
    if (!out.commit())
        return failed(out.errorString());
    if (!FileService::deleteDirectory(folder, true))
        qCWarning(lcDocument) << "Saved" << destination << "but could not delete the folder" << folder;
    return Status::ok();
}

Status KtZipFile::expandZipToDir(const QFile& file, const QDir& dir)
{
    return expandZipToDir(file, dir, KtPackageLimits::fromSettings());
}

Status KtZipFile::expandZipToDir(const QFile& file, const QDir& dir, const KtPackageLimits& limits)
{
    return Unpacker(file.fileName(), dir, limits).run();
}
