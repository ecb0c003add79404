#pragma once
// The parts of a HID report descriptor that decide how a node is split into collections: its
// top-level collections, with the input, output and feature reports each holds, by report id
// and length in bytes (the id byte not counted).

#include <QByteArray>
#include <QList>
#include <QString>

namespace Platform {

struct HidReportInfo
{
    int reportId = 0;   // 0: the collection's reports carry no id
    int inputBytes = 0;
    int outputBytes = 0;
    int featureBytes = 0;
};

struct HidCollectionInfo
{
    int usagePage = 0;
    int usage = 0;
    QList<HidReportInfo> reports;
};

struct HidDescriptorInfo
{
    bool valid = false;
    QString error;   // why a descriptor was refused
    QList<HidCollectionInfo> collections;
};

HidDescriptorInfo parseHidReportDescriptor(const QByteArray& descriptor);

} // namespace Platform
