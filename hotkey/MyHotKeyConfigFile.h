#pragma once
// The hotkey-zone file read as XML: the root "HotKeySettings" holds "HotKeyInfos" (the side zones),
// "BottomHotKeyInfos" (the bottom zones), each child a zone "HotKeyInfo" with Left, Top, Right,
// Bottom, Enabled, KeyModifiers and KeyCode, and "BoardVersion". Every call reads the whole file
// again. A file that cannot be opened reads as the default zones and layout 0; one that is not
// well-formed XML logs "Error File." and reads as no zones and layout 0.

#include "hotkey/HotKeyConfigFile.h"

class QDomDocument;

class MyHotKeyConfigFile : public HotKeyConfigFile
{
public:
    using HotKeyConfigFile::HotKeyConfigFile;

    // The text of the first "BoardVersion" below the root as a decimal number; 0 when there is
    // none or it is no number.
    int getVersion() override;
    // The children of "HotKeyInfos" in file order; the twelve default zones when the element or
    // the file is missing.
    void getHotKeyInfos(QList<tagHotKeyInfo>& zones) override;
    // The children of "BottomHotKeyInfos"; the ten default zones when the element or the file is
    // missing.
    void getBottomHotkeyInfos(QList<tagHotKeyInfo>& zones) override;

    // What a missing file or list element gives: twelve side zones along the left edge (left 2,
    // right 9, top 151 - 15 i, bottom 14 less) and ten empty bottom zones, all enabled.
    static QList<tagHotKeyInfo> defaultSideZones();
    static QList<tagHotKeyInfo> defaultBottomZones();

private:
    enum class Parsed { Read, Unreadable, NotWellFormed };
    Parsed parse(QDomDocument& document) const;
    // The zones of the root's first child element `listName`, or `defaults` when there is none.
    void readZones(const QString& listName, QList<tagHotKeyInfo>& zones, bool logEdges,
                   QList<tagHotKeyInfo> (*defaults)());
};
