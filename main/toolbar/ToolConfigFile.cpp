/*
 * Stores the toolbar sets as groups of a settings file: a set's group holds a tool count and tools
 * numbered from 1, and the "Custom" group lists the names of the custom groups in the same way.
 * Readers take the count first, limit it and then fetch the numbered entries; writers keep count
 * and numbers in step. With a null settings object reads give empty results or defaults and the
 * public writers do nothing. A custom set needs both its list entry and its own group, which
 * separate methods write.
 */
#include "toolbar/ToolConfigFile.h"

#include "toolbar/ToolbarLog.h"
#include "toolbar/ToolbarSet.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Keys of ToolConfig.ini. "Bcakground" kept: users' files carry this key.
const QString kStandardGroup = QStringLiteral("Standard");
// %1 is the group and %2 the tool's number, so the first standard tool has the key
// "Standard/Tool1".
const QString kToolCountKey = QStringLiteral("%1/ToolCnt");
const QString kToolKey = QStringLiteral("%1/Tool%2");
const QString kBackgroundKey = QStringLiteral("%1/Bcakground");
const QString kCustomCountKey = QStringLiteral("Custom/CustomCnt");
const QString kCustomNameKey = QStringLiteral("Custom/Custom%1");
const QString kTitleKey = QStringLiteral("%1/title");
const QString kImageKey = QStringLiteral("%1/image");
const QString kCustomImageKey = QStringLiteral("%1/Customimage");
// Red, green, blue and alpha joined by "|".
const QString kWhiteBackground = QStringLiteral("255|255|255|255");
const QString kCustomGroup = QStringLiteral("Custom");
// The slide-show set of the centre toolbar, which no file may replace.
const QString kPagePlayGroup = QStringLiteral("PagePlay");

} // namespace

// The order counts: writeDefaults stores "Select" as Tool1 and so on to "Redo" as Tool9. The same
// list serves as the fallback when the stored count cannot be read.
QStringList ToolConfigFile::defaultStandardKeys()
{
    return {QStringLiteral("Select"), QStringLiteral("Pens"),  QStringLiteral("Eraser"),
            QStringLiteral("Shapes"), QStringLiteral("Roaming"), QStringLiteral("Editor"),
            QStringLiteral("Capture"), QStringLiteral("Undo"),  QStringLiteral("Redo")};
}

ToolConfigFile::ToolConfigFile(QSettings* settings)
    : m_settings(settings)
{
}

// A settings object has a file name before anything is written, so the file itself is looked up on
// disk.
bool ToolConfigFile::exists() const
{
    return m_settings && QFileInfo::exists(m_settings->fileName());
}

void ToolConfigFile::writeDefaults()
{
    if (!m_settings)
        return;
    const QStringList keys = defaultStandardKeys();
    m_settings->setValue(kToolCountKey.arg(kStandardGroup), keys.size());
    m_settings->setValue(kBackgroundKey.arg(kStandardGroup), kWhiteBackground);
    for (int i = 0; i < keys.size(); ++i)
        m_settings->setValue(kToolKey.arg(kStandardGroup, QString::number(i + 1)), keys.at(i));
    // A count of 0 is enough to hide custom names still in the file, because the readers take the
    // smaller of the count and the names found.
    m_settings->setValue(kCustomCountKey, QStringLiteral("0"));
}

// The fallback is for a missing or non-numeric count; a readable number is limited to 0 up to
// kMaxTools. So "-3" gives 0, while "abc" gives the fallback.
int ToolConfigFile::toolCount(const QString& group, int fallback) const
{
    const QVariant value = m_settings ? m_settings->value(kToolCountKey.arg(group)) : QVariant();
    bool ok = false;
    const int count = value.toInt(&ok);
    if (!ok)
        return fallback;
    if (count > ToolbarSet::kMaxTools)
        qCInfo(lcToolbar) << "ToolConfig.ini names" << count << "tools for" << group << "; the first"
                          << ToolbarSet::kMaxTools << "are used.";
    return qBound(0, count, int(ToolbarSet::kMaxTools));
}

// The result has exactly count entries for a count of 0 or more: a missing key gives an empty
// string in its place, so positions still match the numbers in the file.
QStringList ToolConfigFile::toolKeys(const QString& group, int count) const
{
    QStringList keys;
    for (int i = 1; i <= count; ++i)
        keys.append(text(kToolKey.arg(group, QString::number(i))));
    return keys;
}

QString ToolConfigFile::text(const QString& key) const
{
    return m_settings ? m_settings->value(key).toString() : QString();
}

QStringList ToolConfigFile::standardToolKeys() const
{
    // The fallback of -1 cannot come from a readable count, which is at least 0. It therefore
    // separates an unreadable count, which brings the defaults, from a stored 0, which gives an
    // empty toolbar.
    const int count = toolCount(kStandardGroup, -1);
    if (count < 0) {
        qCWarning(lcToolbar) << "ToolConfig.ini has no readable" << kToolCountKey.arg(kStandardGroup)
                             << "; the standard tools are shown.";
        return defaultStandardKeys();
    }
    return toolKeys(kStandardGroup, count);
}

int ToolConfigFile::customSetCount() const
{
    if (!m_settings)
        return 0;
    // A missing, unreadable or negative count becomes 0. With two names in the file a count of 500
    // gives 2, and a count of 1 gives 1.
    const int count = qMax(0, m_settings->value(kCustomCountKey).toInt());
    // A hand-edited count beyond the names in the file reads only the names there (a count far
    // beyond them would make every reader loop for nothing).
    m_settings->beginGroup(QStringLiteral("Custom"));
    QStringList names = m_settings->childKeys();
    // The group must be closed again before other reads, as an open group is put in front of every
    // key and the full keys used elsewhere would miss.
    m_settings->endGroup();
    // The count is itself a key of the group and would otherwise pass for one more name.
    names.removeAll(QStringLiteral("CustomCnt"));
    return qMin(count, int(names.size()));
}

QStringList ToolConfigFile::customSetNames() const
{
    QStringList names;
    const int count = customSetCount();
    for (int i = 1; i <= count; ++i)
        names.append(text(kCustomNameKey.arg(i)));
    return names;
}

// Falls back to 0, so a custom set without a readable count has no tools and does not get the
// standard ones.
QStringList ToolConfigFile::customToolKeys(const QString& name) const
{
    return toolKeys(name, toolCount(name, 0));
}

QString ToolConfigFile::customTitle(const QString& name) const
{
    return text(kTitleKey.arg(name));
}

QString ToolConfigFile::customImage(const QString& name) const
{
    return text(kImageKey.arg(name));
}

QString ToolConfigFile::customPicture(const QString& name) const
{
    return text(kCustomImageKey.arg(name));
}

// The set name becomes a group name, so it must not match a group with a meaning of its own. A
// slash separates groups in a settings key and would put the set into a nested group.
bool ToolConfigFile::isUsableSetName(const QString& title)
{
    if (title.isEmpty() || title == kStandardGroup || title == kCustomGroup || title == kPagePlayGroup)
        return false;
    return !title.contains(QLatin1Char('/')) && !title.contains(QLatin1Char('\\'));
}

// The empty name must stop here: QSettings::remove with an empty key deletes everything in the
// current group, which at the top level is the whole file. The callers have already checked
// m_settings.
void ToolConfigFile::removeGroup(const QString& name)
{
    if (name.isEmpty()) {
        qCInfo(lcToolbar) << "A custom set without a name was dropped from the list of ToolConfig.ini.";
        return;
    }
    m_settings->remove(name);
}

// names is the list that remains, without the removed set. The whole "Custom" group goes first so
// that no higher number is left over: from A, B, C without B it writes Custom1 = A, Custom2 = C
// and a count of 2.
void ToolConfigFile::removeCustomSet(const QString& removed, const QStringList& names)
{
    if (!m_settings)
        return;
    m_settings->remove(kCustomGroup);
    removeGroup(removed);
    for (int i = 0; i < names.size(); ++i)
        m_settings->setValue(kCustomNameKey.arg(i + 1), names.at(i));
    m_settings->setValue(kCustomCountKey, QString::number(names.size()));
}

void ToolConfigFile::appendCustomSet(const QString& name)
{
    if (!m_settings)
        return;
    // Counted as the readers count, so that the new entry is one they read.
    const int count = customSetCount() + 1;
    m_settings->setValue(kCustomCountKey, QString::number(count));
    m_settings->setValue(kCustomNameKey.arg(count), name);
}

// The list entry keeps its number, so the set keeps its place. The old group is dropped with its
// tools and pictures and nothing is copied; the group of the new name comes from writeCustomSet.
void ToolConfigFile::renameCustomSet(const QString& previous, const QString& name)
{
    if (!m_settings)
        return;
    const int count = customSetCount();
    for (int i = 1; i <= count; ++i)
        if (text(kCustomNameKey.arg(i)) == previous)
            m_settings->setValue(kCustomNameKey.arg(i), name);
    removeGroup(previous);
}

void ToolConfigFile::writeCustomSet(const QString& name, const QString& image, const QString& customImage,
                                    const QString& background, const QStringList& toolKeys)
{
    if (!m_settings || name.isEmpty())
        return;
    // Tools beyond the limit are not stored. When a shorter list replaces a longer one, the higher
    // numbers stay in the file but are not read: after 8 tools become 5, the readers stop at
    // Tool5.
    const int count = qMin(int(toolKeys.size()), int(ToolbarSet::kMaxTools));
    m_settings->setValue(kToolCountKey.arg(name), QString::number(count));
    m_settings->setValue(kTitleKey.arg(name), name);
    m_settings->setValue(kImageKey.arg(name), image);
    m_settings->setValue(kCustomImageKey.arg(name), customImage);
    m_settings->setValue(kBackgroundKey.arg(name), background);
    for (int i = 0; i < count; ++i)
        m_settings->setValue(kToolKey.arg(name, QString::number(i + 1)), toolKeys.at(i));
}
