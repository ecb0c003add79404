#pragma once
// The hotkey-zone file read and written as XML: the root "HotKeySettings" holds "HotKeyInfos" (the
// side zones), "BottomHotKeyInfos" (the bottom zones), each child a zone "HotKeyInfo" (attribute
// "id", its place from 1) with Left, Top, Right, Bottom, Enabled, KeyModifiers and KeyCode, and
// "BoardVersion". Every call reads the whole file again. A file that cannot be opened reads as the
// default zones and layout 0; one that is not well-formed XML logs "Error File." and reads as no
// zones and layout 0. A write replaces the file only once the new one is complete, so a failed
// write leaves the old file whole; a file that cannot be read is never written.

#include "hotkey/HotKeyConfigFile.h"

class QByteArray;
class QDomDocument;
class QDomElement;

class MyHotKeyConfigFile : public HotKeyConfigFile
{
public:
    // A store of the process's zone file (see instance()); it creates no file itself.
    MyHotKeyConfigFile() = default;
    // A store of the file at `path`, which is created with the default zones (and its folder, one
    // level) when it does not exist; an existing file is not read or touched.
    explicit MyHotKeyConfigFile(const QString& path);

    // Writes a new file of the default zones at `path`; false, nothing written, when it cannot.
    bool createConfigFile(const QString& path, const QString& rootName, const QString& encoding);
    // The creation above for the store's file when no file is there; used by instance() once for
    // each place the process store reads.
    void createIfMissing();

    int getTotalKeyCount() override;
    int getBottomTotalKeyCount();
    // The text of the first "BoardVersion" below the root as a decimal number; 0 when there is
    // none or it is no number.
    int getVersion() override;
    // Replaces "BoardVersion" by one holding `version`, the root's last child.
    bool setVersion(int version) override;
    // Through the one XPath query of the file; a zone that is not there reads as every field 0,
    // `enabled` false, and so does a file that cannot be read.
    void getHotKeyInfo(int index, tagHotKeyInfo& zone) override;
    // The children of "HotKeyInfos" in file order; the twelve default zones when the element or
    // the file is missing.
    void getHotKeyInfos(QList<tagHotKeyInfo>& zones) override;
    // The children of "BottomHotKeyInfos"; the ten default zones when the element or the file is
    // missing.
    void getBottomHotkeyInfos(QList<tagHotKeyInfo>& zones) override;
    // Replace the list element by one of `zones`, numbered from 1, the root's last child.
    bool setHotKeyInfos(QList<tagHotKeyInfo>& zones);
    bool setBottomHotKeyInfos(QList<tagHotKeyInfo> zones) override;
    // Appends to the root's first child, whatever it is, numbering on from its last child's "id".
    bool appendHotKeyInfos(QList<tagHotKeyInfo>& zones) override;
    // Whether `path` is a zone file: root "HotKeySettings" (any case) with a "HotKeyInfos" child.
    static bool checkConfigFile(const QString& path);

    // What a missing file or list element gives: twelve side zones along the left edge (left 2,
    // right 9, top 151 - 15 i, bottom 14 less) and ten empty bottom zones, all enabled.
    static QList<tagHotKeyInfo> defaultSideZones();
    static QList<tagHotKeyInfo> defaultBottomZones();

protected:
    // Puts `bytes` in the file's place once they are all written; false, the old file kept, when
    // they cannot be. Tests replace it to fail as a full disk does.
    virtual bool writeFile(const QString& path, const QByteArray& bytes);

private:
    enum class Parsed { Read, Unreadable, NotWellFormed };
    Parsed parse(QDomDocument& document) const;
    // parse(), with "Error File." for a file that cannot be opened as well.
    bool parseOrReport(QDomDocument& document) const;
    // The zones of the root's first child element `listName`, or `defaults` when there is none.
    void readZones(const QString& listName, QList<tagHotKeyInfo>& zones, bool logEdges,
                   QList<tagHotKeyInfo> (*defaults)());
    // Replace the root's first `listName` child by a new last child holding `zones`.
    bool replaceZones(const QString& listName, const QList<tagHotKeyInfo>& zones);
    bool save(const QDomDocument& document);
    int childCount(const QString& listName, int fallback);

    QString m_createdFor;
};
