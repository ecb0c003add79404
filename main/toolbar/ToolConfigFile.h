#pragma once
// ToolConfig.ini: the tool sets of the centre toolbar as the standard set and the teacher's custom
// sets, each tool stored by its command key. The centre toolbar, the tool panel and the custom
// toolbar editor read and write the file through this class, over the QSettings object of the
// application's settings map (entry 0), so that every reader follows the same rules:
// - a tool count above nine reads as nine, a negative one as none;
// - a missing or non-numeric "Standard/ToolCnt" reads as the nine default tools (and is logged),
//   so that a damaged file never empties the toolbar.
// - a set name is never empty when a group is removed: QSettings::remove("") would empty the
//   whole file, so a set without a name is only dropped from the list.
// The settings object is borrowed. GUI thread only.

#include <QString>
#include <QStringList>

class QSettings;

class ToolConfigFile
{
public:
    // The standard set when the file has none, by command key.
    static QStringList defaultStandardKeys();

    explicit ToolConfigFile(QSettings* settings);

    // True when the file is there (a first start has none).
    bool exists() const;
    // Writes the defaults of a first start: the nine standard tools, a white background and no
    // custom set.
    void writeDefaults();

    // The command keys of the standard set, in toolbar order.
    QStringList standardToolKeys() const;
    // "Custom/CustomCnt" (0 when missing or no number) and the names of the custom sets, in file
    // order; a name that is missing reads as "".
    int customSetCount() const;
    QStringList customSetNames() const;
    // False for a title that cannot name a custom set: empty, one of the groups the file and the
    // toolbar keep for themselves ("Standard", "Custom", "PagePlay", compared case-sensitively),
    // or holding "/" or "\\" (which QSettings reads as nested groups).
    static bool isUsableSetName(const QString& title);

    // The list of custom sets becomes `names`, in this order; the group of `removed` goes.
    void removeCustomSet(const QString& removed, const QStringList& names);
    // A new custom set: appended to the list, which then counts one more.
    void appendCustomSet(const QString& name);
    // A changed custom set: every list entry of `previous` names `name` now, and the group of
    // `previous` goes (also when the name stays, so that the set is written anew).
    void renameCustomSet(const QString& previous, const QString& name);
    // The keys of the custom set's group, in the order other programs have always written them.
    void writeCustomSet(const QString& name, const QString& image, const QString& customImage,
                        const QString& background, const QStringList& toolKeys);

    // The keys of the custom set of that name.
    QStringList customToolKeys(const QString& name) const;
    QString customTitle(const QString& name) const;
    QString customImage(const QString& name) const;
    QString customPicture(const QString& name) const;

private:
    // The tool count of the group, capped to 0..9; fallback when the key is missing or no number.
    int toolCount(const QString& group, int fallback) const;
    QStringList toolKeys(const QString& group, int count) const;
    QString text(const QString& key) const;
    void removeGroup(const QString& name);

    QSettings* m_settings;
};
