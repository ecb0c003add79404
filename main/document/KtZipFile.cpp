#include "document/KtZipFile.h"

#include "core/CoreConstants.h"
#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtStagingFolder.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "document/KtFolderTree.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QThreadPool>
#include <QVector>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>
#include <unzip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace KtDocument;

namespace {

constexpr qint64 kChunkSize = 256 * 1024;
constexpr qint64 kMiB = 1024 * 1024;
// A package is unpacked on up to this many threads, each with this many file entries at least.
constexpr int kMaxUnpackThreads = 8;
constexpr int kMinEntriesAThread = 8;
// How often the loop runs while threads unpack.
constexpr int kEventsEveryMs = 20;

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

// name with every control character written as \xNN, so that a message never carries a raw NUL
// or line break of a package's making.
QString printable(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// The path below the target folder that an entry name stands for, or why it is refused. Names are
// split at "/" and "\" alike, as packages made on Windows use either.
Result<QString> entryPath(const QString& name)
{
    auto refused = [&name](const char* why) {
        return Result<QString>::fail(QStringLiteral("the entry '%1' %2").arg(printable(name), QLatin1String(why)));
    };
    // A NUL would cut the name short where the file is made, and no file of ours needs one.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return refused("has a control character in its name");
    }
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

// The bytes of the package that one entry's compressed data occupies.
struct DataRange
{
    quint64 start = 0;
    quint64 end = 0;   // one past the last byte
    QString name;
};

// Unpacks a package into a fresh folder beside the target and moves what it unpacked into the
// target only once every entry is whole: a package that fails half-way leaves the target as it was.
class Unpacker
{
public:
    Unpacker(const QString& packageName, const QDir& dir, const KtPackageLimits& limits)
        : m_packageName(packageName)
        , m_root(QDir::cleanPath(dir.absolutePath()))
        , m_limits(limits)
        , m_zip(packageName)
        , m_staging(m_root, QStringLiteral("unpack"))
    {
    }

    Status run()
    {
        m_zip.setFileNameCodec("UTF-8");
        if (!m_zip.open(QuaZip::mdUnzip)) {
            if (isEmptyZip(m_packageName))
                return stageAndMove([] { return Status::ok(); });
            qCWarning(lcDocument) << "ZIP expand failed. Cause zip.open(): " << m_zip.getZipError() << m_packageName;
            return refuse(QStringLiteral("it is not a zip package or it is damaged"));
        }
        Status checked = checkEntries();
        if (checked)
            checked = checkRanges();
        if (checked)
            checked = stageAndMove([this] { return unpackEntries(); });
        m_zip.close();
        return checked;
    }

private:
    Status refuse(const QString& why) const
    {
        return Status::fail(QStringLiteral("Could not open '%1': %2. Nothing was unpacked.")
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
            const qint64 size = entry.uncompressedSize > quint64(std::numeric_limits<qint64>::max())
                ? -1 : qint64(entry.uncompressedSize);
            total = size < 0 || total > std::numeric_limits<qint64>::max() - size ? -1 : total + size;
            const Status sized = checkSize(printable(entry.name), size, total);
            if (!sized)
                return sized;
        }
        // The caps first, so that a package too large is called too large.
        for (const QuaZipFileInfo64& entry : entries) {
            const Status ratio = checkRatio(printable(entry.name), entry.uncompressedSize, entry.compressedSize);
            if (!ratio)
                return ratio;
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

    // Deflate packs at most about 1032:1; a file of ours comes nowhere near the limit, a bomb does.
    Status checkRatio(const QString& name, quint64 expanded, quint64 compressed) const
    {
        const quint64 ratio = quint64(qMax<qint64>(1, m_limits.maxExpansionRatio));
        // expanded <= ratio * compressed, without the product's overflow.
        if (expanded == 0 || (compressed > 0 && (expanded - 1) / compressed < ratio))
            return Status::ok();
        qCWarning(lcDocument) << "ZIP expand refused: entry" << name << "expands" << compressed << "bytes to" << expanded;
        return refuse(QStringLiteral("the entry '%1' would expand more than %2 times").arg(name).arg(ratio));
    }

    // No two entries may share bytes of the package: overlapping entries let a small package
    // write the same large stream again and again, past what the caps are meant to allow.
    Status checkRanges()
    {
        QVector<DataRange> ranges;
        for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile()) {
            QuaZipFileInfo64 info;
            if (!m_zip.getCurrentFileInfo(&info))
                return refuse(QStringLiteral("its list of entries is damaged"));
            if (info.compressedSize == 0)
                continue;
            // Opened raw, the entry's data begins right after its local header.
            QuaZipFile in(&m_zip);
            int method = 0;
            int level = 0;
            if (!in.open(QIODevice::ReadOnly, &method, &level, true)) {
                qCWarning(lcDocument) << "ZIP expand failed. Cause: raw file.open(): " << in.getZipError();
                return refuse(QStringLiteral("the entry '%1' cannot be read").arg(printable(info.name)));
            }
            const quint64 start = unzGetCurrentFileZStreamPos64(m_zip.getUnzFile());
            in.close();
            if (info.compressedSize > std::numeric_limits<quint64>::max() - start)
                return refuse(QStringLiteral("its list of entries is damaged"));
            ranges.append({start, start + info.compressedSize, printable(info.name)});
        }
        if (m_zip.getZipError() != UNZ_OK && m_zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
            return refuse(QStringLiteral("its list of entries is damaged"));
        std::sort(ranges.begin(), ranges.end(),
                  [](const DataRange& a, const DataRange& b) { return a.start < b.start; });
        for (int i = 1; i < ranges.size(); ++i) {
            if (ranges.at(i).start < ranges.at(i - 1).end) {
                qCWarning(lcDocument).noquote() << "ZIP expand refused: the data of" << ranges.at(i - 1).name
                                                << "and" << ranges.at(i).name << "overlap in" << m_packageName;
                return refuse(QStringLiteral("the entries '%1' and '%2' share their data")
                                  .arg(ranges.at(i - 1).name, ranges.at(i).name));
            }
        }
        return Status::ok();
    }

    // Runs unpack into the fresh folder, then moves the result into the target.
    template <typename Unpack>
    Status stageAndMove(Unpack unpack)
    {
        const Status created = m_staging.create();
        if (!created)
            return refuse(created.error());
        m_stage = m_staging.path();
        Status done = unpack();
        if (done)
            done = moveIntoPlace();
        if (!done)
            return Status::fail(QStringLiteral("Could not open '%1': %2. The folder '%3' was left as it was.")
                                    .arg(QFileInfo(m_packageName).fileName(), done.error(),
                                         QDir::toNativeSeparators(m_root)));
        return Status::ok();
    }

    Status unpackEntries()
    {
        // A package whose entries name distinct files, none of them where another entry needs a
        // folder, is unpacked on several threads: what an entry writes then depends on that
        // entry alone. Any other is unpacked in its order, as its clashes depend on the order.
        QVector<FileEntry> files;
        QStringList folders;
        if (!listEntries(files, folders) || !distinctTargets(files, folders) || files.size() < 2 * kMinEntriesAThread
            || QThread::idealThreadCount() < 2)
            return unpackInOrder();
        for (const QString& folder : qAsConst(folders)) {
            if (!QDir().mkpath(m_stage + QLatin1Char('/') + folder))
                return Status::fail(QStringLiteral("the folder '%1' cannot be created").arg(folder));
        }
        return unpackOnThreads(files);
    }

    Status unpackInOrder()
    {
        for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile()) {
            letEventsRun();
            Status unpacked = unpackCurrent();
            if (!unpacked)
                return unpacked;
        }
        if (m_zip.getZipError() != UNZ_OK && m_zip.getZipError() != UNZ_END_OF_LIST_OF_FILE) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: getCurrentFileInfo(): " << m_zip.getZipError();
            return Status::fail(QStringLiteral("it is damaged"));
        }
        return Status::ok();
    }

    // A file entry: its place in the package and the file it becomes below the staging folder.
    struct FileEntry
    {
        int index = 0;
        QString name;
        QString relative;
    };

    // The file entries and every folder they and the folder entries need; false when the list
    // cannot be read or names an entry that is refused (unpackInOrder then finds why).
    bool listEntries(QVector<FileEntry>& files, QStringList& folders)
    {
        QSet<QString> needed;
        int index = 0;
        for (bool more = m_zip.goToFirstFile(); more; more = m_zip.goToNextFile(), ++index) {
            QuaZipFileInfo64 info;
            if (!m_zip.getCurrentFileInfo(&info))
                return false;
            const Result<QString> relative = entryPath(info.name);
            if (!relative)
                return false;
            if (isFolderEntry(info.name)) {
                needed.insert(relative.value());
                continue;
            }
            files.append({index, info.name, relative.value()});
            const QString folder = QFileInfo(relative.value()).path();
            if (folder != QLatin1String("."))
                needed.insert(folder);
        }
        if (m_zip.getZipError() != UNZ_OK && m_zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
            return false;
        folders = needed.values();
        std::sort(folders.begin(), folders.end());
        return true;
    }

    static bool distinctTargets(const QVector<FileEntry>& files, const QStringList& folders)
    {
        QSet<QString> targets;
        for (const FileEntry& file : files) {
            if (targets.contains(file.relative))
                return false;
            targets.insert(file.relative);
        }
        for (const QString& folder : folders) {
            // A file where a folder, or a folder above it, is needed.
            for (QString above = folder; !above.isEmpty() && above != QLatin1String(".");
                 above = QFileInfo(above).path()) {
                if (targets.contains(above))
                    return false;
                if (!above.contains(QLatin1Char('/')))
                    break;
            }
        }
        return true;
    }

    // Each thread opens the package itself and unpacks every n-th file entry; the failure of the
    // first entry in the package's order that failed is the package's, as in order.
    Status unpackOnThreads(const QVector<FileEntry>& files)
    {
        const int threads = qMin(kMaxUnpackThreads, qMin(QThread::idealThreadCount(), files.size() / kMinEntriesAThread));
        QVector<Status> results(files.size(), Status::ok());
        std::atomic<int> firstFailure{files.size()};
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        for (int thread = 0; thread < threads; ++thread) {
            pool.start([this, thread, threads, &files, &results, &firstFailure] {
                QuaZip zip(m_packageName);
                zip.setFileNameCodec("UTF-8");
                if (!zip.open(QuaZip::mdUnzip)) {
                    results[thread] = Status::fail(QStringLiteral("it is damaged"));
                    lowerTo(firstFailure, thread);
                    return;
                }
                for (int i = thread; i < files.size(); i += threads) {
                    if (i > firstFailure)
                        break;
                    const FileEntry& file = files[i];
                    results[i] = zip.setCurrentFile(file.name)
                        ? copyCurrent(zip, printable(file.name), m_stage + QLatin1Char('/') + file.relative)
                        : Status::fail(QStringLiteral("it is damaged"));
                    if (!results[i])
                        lowerTo(firstFailure, i);
                }
                zip.close();
            });
        }
        // The loop goes on meanwhile, as between the entries of an unpacking in order.
        while (!pool.waitForDone(kEventsEveryMs))
            letEventsRun();
        const int failed = firstFailure;
        return failed < files.size() ? results[failed] : Status::ok();
    }

    static void lowerTo(std::atomic<int>& value, int to)
    {
        int now = value;
        while (to < now && !value.compare_exchange_weak(now, to)) {
        }
    }

    Status unpackCurrent()
    {
        QuaZipFileInfo64 info;
        if (!m_zip.getCurrentFileInfo(&info)) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: getCurrentFileInfo(): " << m_zip.getZipError();
            return Status::fail(QStringLiteral("it is damaged"));
        }
        const Result<QString> relative = entryPath(info.name);
        if (!relative)
            return Status::fail(relative.error());
        const QString target = m_stage + QLatin1Char('/') + relative.value();
        if (isFolderEntry(info.name)) {
            if (!QDir().mkpath(target))
                return Status::fail(QStringLiteral("the folder '%1' cannot be created").arg(relative.value()));
            return Status::ok();
        }
        if (!QDir().mkpath(QFileInfo(target).path()))
            return Status::fail(QStringLiteral("the folder of '%1' cannot be created").arg(relative.value()));
        return copyCurrent(m_zip, printable(info.name), target);
    }

    // The current entry of zip into the file target; its folder exists.
    static Status copyCurrent(QuaZip& zip, const QString& name, const QString& target)
    {
        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly)) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: file.open(): " << zip.getZipError();
            return Status::fail(QStringLiteral("the entry '%1' cannot be read").arg(name));
        }
        if (in.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: file.getFileName(): " << zip.getZipError();
            return Status::fail(QStringLiteral("the entry '%1' cannot be read").arg(name));
        }
        // NewOnly: the folder is fresh, so a file already there is a second entry of that name.
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            qCWarning(lcDocument) << "ZIP expand failed: cannot write" << target << out.errorString();
            return Status::fail(QStringLiteral("the file '%1' cannot be written (%2)").arg(name, out.errorString()));
        }
        QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
        // The zip library never delivers more than the size checked in checkEntries.
        qint64 read = 0;
        while ((read = in.read(buffer.data(), kChunkSize)) > 0) {
            if (out.write(buffer.constData(), read) != read)
                return Status::fail(QStringLiteral("the file '%1' cannot be written (%2)").arg(name, out.errorString()));
        }
        if (read < 0 || in.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: " << in.getZipError();
            return Status::fail(QStringLiteral("the entry '%1' is damaged").arg(name));
        }
        if (!in.atEnd()) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: read all but not EOF";
            return Status::fail(QStringLiteral("the entry '%1' is damaged").arg(name));
        }
        in.close();
        if (in.getZipError() != UNZ_OK) {
            qCWarning(lcDocument) << "ZIP expand failed. Cause: file.close(): " << in.getZipError();
            return Status::fail(QStringLiteral("the entry '%1' is damaged").arg(name));
        }
        if (!out.flush() || (out.close(), out.error() != QFileDevice::NoError))
            return Status::fail(QStringLiteral("the file '%1' cannot be written (%2)").arg(name, out.errorString()));
        return Status::ok();
    }

    // A missing target becomes the unpacked folder in one rename. An existing one takes each
    // unpacked file in the place of its own (files of its own that the package lacks stay); every
    // clash is found before the first file moves, so a refused package changes nothing.
    Status moveIntoPlace()
    {
        const QFileInfo root(m_root);
        if (!root.exists() && !root.isSymLink())
            return m_staging.moveTo(m_root);
        if (!root.isDir())
            return Status::fail(QStringLiteral("'%1' is not a folder").arg(QDir::toNativeSeparators(m_root)));
        QStringList folders;
        QStringList files;
        QDirIterator it(m_stage, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QString relative = it.filePath().mid(m_stage.size() + 1);
            (it.fileInfo().isDir() ? folders : files).append(relative);
        }
        std::sort(folders.begin(), folders.end());   // each folder after the one that holds it
        for (const QString& folder : qAsConst(folders)) {
            const QFileInfo target(m_root + QLatin1Char('/') + folder);
            if (target.isSymLink())
                return Status::fail(QStringLiteral("the entry '%1' would be written through a link").arg(folder));
            if (target.exists() && !target.isDir())
                return Status::fail(QStringLiteral("a file stands where the folder '%1' goes").arg(folder));
        }
        for (const QString& file : qAsConst(files)) {
            const QFileInfo target(m_root + QLatin1Char('/') + file);
            if (target.isSymLink())
                return Status::fail(QStringLiteral("the entry '%1' would be written through a link").arg(file));
            if (target.isDir())
                return Status::fail(QStringLiteral("a folder stands where the file '%1' goes").arg(file));
        }
        for (const QString& folder : qAsConst(folders)) {
            if (!QDir().mkpath(m_root + QLatin1Char('/') + folder))
                return Status::fail(QStringLiteral("the folder '%1' cannot be created").arg(folder));
        }
        for (const QString& file : qAsConst(files)) {
            // rename replaces a file of the same name in one step.
            const QByteArray from = QFile::encodeName(m_stage + QLatin1Char('/') + file);
            const QByteArray to = QFile::encodeName(m_root + QLatin1Char('/') + file);
            if (std::rename(from.constData(), to.constData()) != 0) {
                qCWarning(lcDocument) << "ZIP expand: could not move" << from << "to" << to << std::strerror(errno);
                return Status::fail(QStringLiteral("the file '%1' could not be put in place (%2)")
                                        .arg(file, QString::fromLocal8Bit(std::strerror(errno))));
            }
        }
        return Status::ok();
    }

    const QString m_packageName;
    const QString m_root;
    const KtPackageLimits m_limits;
    QuaZip m_zip;
    KtStagingFolder m_staging;
    QString m_stage;
};

} // namespace

KtPackageLimits KtPackageLimits::fromSettings()
{
    const auto settings = Platform::openSettingsFile(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
    auto megabytes = [&settings](const char* key, int fallback) {
        bool ok = false;
        const qint64 value = settings->value(QLatin1String(key), fallback).toLongLong(&ok);
        return (ok && value > 0 ? value : fallback) * kMiB;
    };
    KtPackageLimits limits;
    limits.maxEntrySize = megabytes(kMaxEntrySizeKey, kDefaultMaxEntrySizeMB);
    limits.maxTotalSize = megabytes(kMaxTotalSizeKey, kDefaultMaxTotalSizeMB);
    bool ok = false;
    const qint64 ratio = settings->value(QLatin1String(kMaxExpansionRatioKey), kDefaultMaxExpansionRatio).toLongLong(&ok);
    limits.maxExpansionRatio = ok && ratio > 0 ? ratio : kDefaultMaxExpansionRatio;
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
    return packFolder(folder, packagePath(folder));
}

Status KtZipFile::packFolder(const QString& folder, const QString& destination)
{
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
    if (!Platform::commitWhole(out))
        return failed(out.errorString());
    if (!KtFolderTree::deleteDirectory(folder, true))
        qCWarning(lcDocument) << "Saved" << destination << "but could not delete the folder" << folder;
    return Status::ok();
}

Status KtZipFile::zipFolder(const QString& folder, const QString& package, const QMap<QString, QByteArray>& replaced)
{
    QSaveFile out(package);
    if (!out.open(QIODevice::WriteOnly))
        return Status::fail(QStringLiteral("'%1' could not be written: %2").arg(package, out.errorString()));
    Status packed = Status::ok();
    {
        QuaZip zip(&out);
        zip.setAutoClose(false);
        zip.setFileNameCodec("UTF-8");
        if (!zip.open(QuaZip::mdCreate)) {
            out.cancelWriting();
            return Status::fail(QStringLiteral("'%1' could not be created (error %2)").arg(package).arg(zip.getZipError()));
        }
        QuaZipFile entry(&zip);
        QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
        const QDir root(folder);
        QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (packed && files.hasNext()) {
            const QFileInfo file(files.next());
            const QString name = root.relativeFilePath(file.filePath());
            if (!replaced.contains(name)) {
                packed = packFile(file, name, &entry, buffer);
                continue;
            }
            const QByteArray& bytes = replaced[name];
            if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name, file.filePath())) || entry.write(bytes) != bytes.size())
                packed = Status::fail(QStringLiteral("'%1' could not be packed (error %2)").arg(name).arg(entry.getZipError()));
            entry.close();
        }
        zip.close();
        if (packed && zip.getZipError() != UNZ_OK)
            packed = Status::fail(QStringLiteral("'%1' could not be completed (error %2)").arg(package).arg(zip.getZipError()));
    }
    if (!packed) {
        out.cancelWriting();
        return packed;
    }
    if (!Platform::commitWhole(out))
        return Status::fail(QStringLiteral("'%1' could not be written: %2").arg(package, out.errorString()));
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
