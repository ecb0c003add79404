#pragma once
// A hotkey-zone file as the hotkey page writes it, for the tests: `side` side zones (those of a new
// file: left 2, right 9, 15 lamps apart from the top), `bottom` bottom zones (25 lamps wide along
// the bottom edge) and the layout `version` (no "BoardVersion" when negative), in "Traxa/config.xml"
// of the generic data location `dataLocation`.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

namespace HotkeyZoneFile {

inline void write(const QString& dataLocation, int version, int side = 12, int bottom = 10)
{
    const auto zone = [](int id, int left, int top, int right, int bottom) {
        return QStringLiteral("<HotKeyInfo id=\"%1\"><Left>%2</Left><Top>%3</Top><Right>%4</Right>"
                              "<Bottom>%5</Bottom><Enabled>true</Enabled><KeyModifiers>0</KeyModifiers>"
                              "<KeyCode>0</KeyCode></HotKeyInfo>\n")
            .arg(id).arg(left).arg(top).arg(right).arg(bottom).toUtf8();
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HotKeySettings>\n<HotKeyInfos>\n";
    for (int i = 0; i < side; ++i)
        xml += zone(i + 1, 2, 151 - 15 * i, 9, 137 - 15 * i);
    xml += "</HotKeyInfos>\n<BottomHotKeyInfos>\n";
    for (int k = 0; k < bottom; ++k)
        xml += zone(k + 1, 4 + 25 * k, 150, 29 + 25 * k, 0);
    xml += "</BottomHotKeyInfos>\n";
    if (version >= 0)
        xml += "<BoardVersion>" + QByteArray::number(version) + "</BoardVersion>\n";
    xml += "</HotKeySettings>\n";
    const QString folder = dataLocation + QStringLiteral("/Traxa");
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/config.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
}

} // namespace HotkeyZoneFile
