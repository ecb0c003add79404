#pragma once
// A store of the four-point frame's hotkey zones: the side zones, the bottom zones and the board
// layout ("BoardVersion": 0 the normal layout, 1 three sides with bottom zones, 2 two sides).
// This interface gives the neutral answers; MyHotKeyConfigFile is the store of the zone file
// "Traxa/config.xml" in the generic data location, and instance() the process's one store, which
// writes the file with the default zones when it is missing. GUI thread only.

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

    // The zone file of the generic data location, made on the first call and kept until exit. The
    // file is created with the default zones the first time the store is asked for at a place
    // where none exists; one that exists, even empty or broken, is left alone.
    static MyHotKeyConfigFile* instance();
    // The same store under the name the frame handling knows it by.
    static MyHotKeyConfigFile* configFile() { return instance(); }

    // The board layouts ("BoardVersion"): which strips of zones the board has.
    static constexpr int kNormalLayout = 0;        // twelve zones down each side
    static constexpr int kThreeSidedLayout = 1;    // and ten along the bottom
    static constexpr int kTwoSidedLayout = 2;      // twelve down each side of a children's board

    // The zone slots of the four-point frame, 0-49.
    int maximumKeyCount() const { return kMaximumKeyCount; }

    // The file this store reads: the path it was made with, or, for a store made without one, the
    // zone file of the generic data location as it is now (fixed for a run; tests point it at
    // folders of their own).
    QString filePath() const;

    virtual int getTotalKeyCount() { return kDefaultSideZoneCount; }
    virtual int getVersion() { return 0; }
    // Stores the layout; false when the file could not be read or written, which is then unchanged.
    virtual bool setVersion(int version) { Q_UNUSED(version) return false; }
    // The side zone numbered `index` + 1 in the file.
    virtual void getHotKeyInfo(int index, tagHotKeyInfo& zone) { Q_UNUSED(index) Q_UNUSED(zone) }
    // Empty the list and fill it with the zones of the file, `id` their place from 0.
    virtual void getHotKeyInfos(QList<tagHotKeyInfo>& zones) { Q_UNUSED(zones) }
    virtual void getBottomHotkeyInfos(QList<tagHotKeyInfo>& zones) { Q_UNUSED(zones) }
    // The writers answer false, leaving the file as it was, on any failure.
    virtual bool appendHotKeyInfos(QList<tagHotKeyInfo>& zones) { Q_UNUSED(zones) return false; }
    virtual bool setBottomHotKeyInfos(QList<tagHotKeyInfo> zones) { Q_UNUSED(zones) return false; }

protected:
    static constexpr int kDefaultSideZoneCount = 12;
    static constexpr int kDefaultBottomZoneCount = 10;

private:
    static constexpr int kMaximumKeyCount = 50;

    QString m_path;
};
