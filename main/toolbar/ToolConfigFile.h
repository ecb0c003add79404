#pragma once
// ToolConfig.ini: the tool sets of the centre toolbar as the standard set and the teacher's custom
// sets, each tool stored by its command key. The centre toolbar, the tool panel and the custom
// toolbar editor read and write the file through this class, over the QSettings object of the
// application's settings map (entry 0), so that every reader follows the same rules:
// - a tool count above nine reads as nine, a negative one as none;
// - a missing or non-numeric "Standard/ToolCnt" reads as the nine default tools (and is logged),
//   so that a damaged file never empties the toolbar.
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

    QSettings* m_settings;
};
