// The controller's side of the touch frames' hotkey zones: the zone file's layout written into the
// four-point frame, the four-point frame's press and release of a zone, and the FCT frame's touched
// zones, each turned into a hotkey function number for the board program.

#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/MyHotKeyConfigFile.h"
#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerLog.h"
#include "hotkey/VaVadavUtils.h"

namespace {

// The hotkey functions of the four-point frame's side zones by their place k in the zone file (a
// right side zone counts as its left twin), and of its bottom zones by theirs.
constexpr int kSideZoneFunctions[] = {4098, 4097, 4099, 4110, 4111, 4112, 4113, 4114, 4107, 4105, 4106, 4108};
constexpr int kBottomZoneFunctions[] = {4115, 4107, 4113, 4114, 4116, 4117, 4111, 4112, 4107, 4115};
constexpr int kSideZoneFunctionCount = int(sizeof kSideZoneFunctions / sizeof kSideZoneFunctions[0]);
constexpr int kBottomZoneFunctionCount = int(sizeof kBottomZoneFunctions / sizeof kBottomZoneFunctions[0]);
// With the normal layout (version 0) side zone k sends 4097 + k.
constexpr int kFirstZoneFunction = 4097;
// Frames of a version up to this one forget their zones: they are written again when ready.
constexpr int kLastForgettingVersion = 0x4201;

// The FCT frame's 24 zones, two columns of twelve counted from the top, as the positions whose
// function they send (4097 + position): each column from the bottom up.
constexpr int kFctZonePositions[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr int kFctZoneCount = int(sizeof kFctZonePositions / sizeof kFctZonePositions[0]);

// The slot of the zone mirrored across the frame: slot i and slot 49 - i.
int mirroredSlot(int slot, int slotCount)
{
    return slotCount - 1 - slot;
}

} // namespace

bool MainSettingsWidget::writeEmptyHotkeySlots()
{
    const int slotCount = HotKeyConfigFile::instance()->maximumKeyCount();
    for (int index = 0; index < slotCount; ++index) {
        HotKeyInfo zone;
        zone.id = index;
        zone.enabled = true;
        if (m_fourPointFrame->setHotkeyInfo(index, zone) != 0)
            return false;
    }
    return true;
}

void MainSettingsWidget::loadAndApplyIWBHotkeyConfigs(bool forceApply)
{
    MyHotKeyConfigFile* file = HotKeyConfigFile::instance();
    const int slotCount = file->maximumKeyCount();
    file->getHotKeyInfos(_sideHotkeyInfos);
    // Mirrored with the lamp counts the frame gave when it became ready.
    const QList<tagHotKeyInfo> rightZones = VaVadavUtils::reverseHotkeyInfo(_sideHotkeyInfos);
    _hotkeyBoardVersion = file->getVersion();
    if (_hotkeyBoardVersion == HotKeyConfigFile::kThreeSidedLayout) {
        file->getBottomHotkeyInfos(_bottomHotkeyInfos);
        // The bottom zones take the middle slots, between the two sides.
        const int first = (slotCount - int(_bottomHotkeyInfos.size())) / 2;
        for (int k = 0; k < _bottomHotkeyInfos.size(); ++k)
            _bottomHotkeyInfos[k].id = first + k;
    } else {
        // Kept from an earlier layout, switched off in the frame.
        for (tagHotKeyInfo& zone : _bottomHotkeyInfos)
            zone.enabled = false;
    }
    QList<tagHotKeyInfo> zones = _sideHotkeyInfos + rightZones;
    if (_hotkeyBoardVersion == HotKeyConfigFile::kThreeSidedLayout)
        zones += _bottomHotkeyInfos;

    // The frame takes slots 0-49 only; a zone file of more zones than it has slots cannot be
    // written whole.
    const auto writeZones = [&](bool logEach) {
        for (const tagHotKeyInfo& zone : qAsConst(zones)) {
            if (zone.id < 0 || zone.id >= slotCount) {
                qCWarning(lcServer) << "hotkey zone slot" << zone.id << "is none of the frame's 0 -" << slotCount - 1
                                    << "; not written";
                continue;
            }
            if (logEach)
                qCDebug(lcServer) << "set hotkey index" << zone.id;
            if (m_fourPointFrame->setHotkeyInfo(zone.id, zone) != 0)
                return false;
        }
        return true;
    };
    if (forceApply) {
        writeZones(false);
    } else {
        DEVICEINFOEXC info;
        m_fourPointFrame->getDeviceInfo(info);
        if (info.versionFirst <= kLastForgettingVersion) {
            if (writeEmptyHotkeySlots())
                writeZones(true);
        } else {
            qCDebug(lcServer) << "not reapply";
        }
    }
    // The frame takes the zones it holds now.
    m_fourPointFrame->closeHotkeys();
    m_fourPointFrame->openHotkeys();
}

void MainSettingsWidget::handleIWBHotkeyConfigFileChanged()
{
    loadAndApplyIWBHotkeyConfigs(true);
}

void MainSettingsWidget::handleRecvHotkeyInfo(EHOTKEYSTATUSC status, int zone)
{
    if (status == HOTKEY_PRESS) {
        _hotkeyPressDn = true;
        _hotkeyPressDnIdx = zone;
        return;
    }
    // Only the release of the zone pressed: a finger that slid onto another zone runs nothing.
    if (status != HOTKEY_RELEASE || !_hotkeyPressDn || _hotkeyPressDnIdx != zone)
        return;
    // A touch on the calibration screen is for the calibration.
    if (!isCalibrationScreenShown())
        processHotkey(zone);
    _hotkeyPressDn = false;
    _hotkeyPressDnIdx = -1;
}

void MainSettingsWidget::processHotkey(int zone)
{
    const int slotCount = HotKeyConfigFile::instance()->maximumKeyCount();
    const int sideZones = int(_sideHotkeyInfos.size());
    const int bottomZones = int(_bottomHotkeyInfos.size());
    qCDebug(lcServer) << "_hotkeyPressDnIdx=" << _hotkeyPressDnIdx << ""
                      << "MyHotKeyConfigFile::configFile()->maximumKeyCount()=" << slotCount
                      << "_sideHotkeyInfos.count()=" << sideZones;
    const bool rightSide = zone >= slotCount - sideZones;
    if (_hotkeyBoardVersion == 0) {
        if (rightSide)
            zone = mirroredSlot(zone, slotCount);
        qCDebug(lcServer) << "bottom hotkey index=" << zone << "activated.";
        if (zone >= 0 && zone < sideZones && zone < kSideZoneFunctionCount)
            m_sender->sendResult_HotkeyFunc(kFirstZoneFunction + zone);
        return;
    }
    qCDebug(lcServer) << "hotkey index=" << zone << "activated.";
    if (zone < sideZones || rightSide) {
        if (rightSide)
            zone = mirroredSlot(zone, slotCount);
        if (zone >= 0 && zone < kSideZoneFunctionCount)
            m_sender->sendResult_HotkeyFunc(kSideZoneFunctions[zone]);
        return;
    }
    const int first = (slotCount - bottomZones) / 2;
    if (zone < first || zone >= first + bottomZones)
        return;
    const int k = zone - first;
    qCDebug(lcServer) << "bottom hotkey index=" << k << "activated.";
    if (k < kBottomZoneFunctionCount)
        m_sender->sendResult_HotkeyFunc(kBottomZoneFunctions[k]);
}

void MainSettingsWidget::handleFctRecvHotkeyInfo(int zone)
{
    // Another index would reach the board as the function of some other zone.
    if (zone < 0 || zone >= kFctZoneCount) {
        qCWarning(lcServer) << "FCT hotkey index" << zone << "is none of the frame's 0 -" << kFctZoneCount - 1
                            << "; dropped";
        return;
    }
    const int position = kFctZonePositions[zone];
    qCDebug(lcServer) << "receive fct hotkey index:" << position;
    m_sender->sendResult_HotkeyFunc(kFirstZoneFunction + position);
}
