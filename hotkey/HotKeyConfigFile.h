#pragma once
// A store of the four-point frame's hotkey zones: the side zones, the bottom zones and the board
// layout ("BoardVersion": 0 the normal layout, 1 three sides with bottom zones, 2 two sides).
// This interface gives the neutral answers; MyHotKeyConfigFile is the store of the zone file
// "Traxa/config.xml" in the generic data location, and instance() the process's one store. GUI
// thread only.
// TODO(#76): writing the file, creating it at first use, and the rest of its operations.

#include "hotkey/HotKeyInfo.h"

#include <QList>
#include <QString>

class MyHotKeyConfigFile;

class HotKeyConfigFile
{
public:
    HotKeyConfigFile() = default;
    explicit HotKeyConfigFile(const QString& path) : m_path(path) {}
    virtual ~HotKeyConfigFile() = default;
    HotKeyConfigFile(const HotKeyConfigFile&) = delete;
    HotKeyConfigFile& operator=(const HotKeyConfigFile&) = delete;

    // The zone file of the generic data location, made on the first call and kept until exit.
    static MyHotKeyConfigFile* instance();

    // The zone slots of the four-point frame, 0-49.
    int maximumKeyCount() const { return kMaximumKeyCount; }

    // The file this store reads: the path it was made with, or, for a store made without one, the
    // zone file of the generic data location as it is now (fixed for a run; tests point it at
    // folders of their own).
    QString filePath() const;

    virtual int getVersion() { return 0; }
    // Empty the list and fill it with the zones of the file, `id` their place from 0.
    virtual void getHotKeyInfos(QList<tagHotKeyInfo>& zones) { Q_UNUSED(zones) }
    virtual void getBottomHotkeyInfos(QList<tagHotKeyInfo>& zones) { Q_UNUSED(zones) }

private:
    static constexpr int kMaximumKeyCount = 50;

    QString m_path;
};
