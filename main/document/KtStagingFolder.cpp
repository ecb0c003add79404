/*
 * Makes a uniquely named folder and then either renames it into place or deletes it. m_path
 * carries the ownership: empty until create succeeds, set while the folder is this object's to
 * delete, and empty again after moveTo. The names that create makes and those that the clean-up
 * and isLeftOver recognise are built from the same parts, so they have to change together.
 */
#include "document/KtStagingFolder.h"

#include "document/KtDocumentLog.h"
#include "document/KtFolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

constexpr int kRandomLength = 6;   // the XXXXXX of QTemporaryDir

} // namespace

// m_parent falls back on m_target, so m_target must stay declared before it. Both are absolute and
// cleaned, which lets removeLeftOvers compare folders as plain strings.
KtStagingFolder::KtStagingFolder(const QString& target, const QString& purpose, const QString& parent)
    : m_target(QDir::cleanPath(QFileInfo(target).absoluteFilePath()))
    , m_purpose(purpose)
    , m_parent(parent.isEmpty() ? QFileInfo(m_target).path() : QDir::cleanPath(QFileInfo(parent).absoluteFilePath()))
{
}

KtStagingFolder::~KtStagingFolder()
{
    // isDir follows links, so a link standing at the path needs its own test to be left alone.
    if (!m_path.isEmpty() && QFileInfo(m_path).isDir() && !QFileInfo(m_path).isSymLink())
        KtFolderTree::deleteDirectory(m_path, true);
}

QString KtStagingFolder::prefix(const QString& target, const QString& purpose)
{
    // Target "/x/Lesson" with purpose "staging" gives ".Lesson.staging-".
    return QLatin1Char('.') + QFileInfo(target).fileName() + QLatin1Char('.') + purpose + QLatin1Char('-');
}

bool KtStagingFolder::isLeftOver(const QString& fileName)
{
    // The purposes are spelled out here, so a new one has to be added before its folders are
    // recognised.
    static const QRegularExpression made(QRegularExpression::anchoredPattern(
        QStringLiteral("\\..+\\.(staging|unpack)-[A-Za-z0-9]{%1}").arg(kRandomLength)));
    return made.match(fileName).hasMatch();
}

Status KtStagingFolder::create()
{
    const QString& parent = m_parent;
    if (!QDir().mkpath(parent))
        return Status::fail(QStringLiteral("the folder '%1' could not be made").arg(QDir::toNativeSeparators(parent)));
    // Has to run before the new folder exists, whose name would match the sweep as well.
    removeLeftOvers();
    // QTemporaryDir makes the folder under a name nobody had, readable by us alone.
    QTemporaryDir made(parent + QLatin1Char('/') + prefix(m_target, m_purpose) + QString(kRandomLength, QLatin1Char('X')));
    if (!made.isValid()) {
        return Status::fail(QStringLiteral("no folder could be made beside '%1' (%2)")
                                .arg(QDir::toNativeSeparators(m_target), made.errorString()));
    }
    // QTemporaryDir would delete the folder at the end of this function; from here on the
    // destructor answers for it through m_path.
    made.setAutoRemove(false);
    m_path = made.path();
    return Status::ok();
}

Status KtStagingFolder::moveTo(const QString& target)
{
    if (m_path.isEmpty())
        return Status::fail(QStringLiteral("there is no folder to move"));
    // exists is false for a link whose target is gone, hence the second test.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return Status::fail(QStringLiteral("'%1' exists already").arg(QDir::toNativeSeparators(target)));
    if (!QDir().rename(m_path, target)) {
        return Status::fail(QStringLiteral("'%1' could not be moved to '%2'")
                                .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(target)));
    }
    // Reached only after a successful rename; after a failed one m_path stays set and the
    // destructor still deletes the folder.
    m_path.clear();
    return Status::ok();
}

void KtStagingFolder::removeLeftOvers() const
{
    // Only names that this class makes: the prefix and the random part, nothing more. Beside the
    // target too, where a folder of its own was not given or where earlier versions staged.
    const QString start = prefix(m_target, m_purpose);
    QStringList folders{m_parent};
    if (QFileInfo(m_target).path() != m_parent)
        folders << QFileInfo(m_target).path();
    for (const QString& folder : qAsConst(folders)) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList({start + QStringLiteral("*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            // The wildcard accepts any ending, so the length decides: after the 16 characters of
            // ".Lesson.staging-" a name must have exactly 22.
            if (entry.fileName().size() != start.size() + kRandomLength || entry.isSymLink())
                continue;
            qCInfo(lcDocument).noquote() << "Removing" << entry.absoluteFilePath() << "left by an interrupted run";
            KtFolderTree::deleteDirectory(entry.absoluteFilePath(), true);
        }
    }
}
