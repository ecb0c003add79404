#include "platform/AudioInputDevices.h"

#include "platform/ProcessWide.h"

#include <QAudioDeviceInfo>
#include <QRegularExpression>
#include <QStringList>

namespace Platform {
namespace {

// Qt Multimedia's inputs (PulseAudio or ALSA on Linux): the device name is both the full name and
// the entry, since these names have no bracketed short form.
class MediaAudioInputDevices : public IAudioInputDevices
{
public:
    QList<AudioInputDevice> list() const override
    {
        QList<AudioInputDevice> devices;
        for (const QAudioDeviceInfo& info : QAudioDeviceInfo::availableDevices(QAudio::AudioInput)) {
            const QString name = info.deviceName();
            if (!name.isEmpty())
                devices.append({name, name});
        }
        return devices;
    }
};

using InputDevicesSource = ProcessWide<IAudioInputDevices, MediaAudioInputDevices>;

} // namespace

IAudioInputDevices& audioInputDevices()
{
    return InputDevicesSource::get();
}

void setAudioInputDevices(IAudioInputDevices* devices)
{
    InputDevicesSource::replace(devices);
}

QList<AudioInputDevice> parseDirectShowAudioDevices(const QString& listing)
{
    QStringList fullNames;
    bool inAudio = false;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        if (!inAudio) {
            inAudio = line.contains(QLatin1String("DirectShow audio devices"));
            continue;
        }
        if (!line.startsWith(QLatin1String("[dshow @")) || line.contains(QLatin1String("Alternative name")))
            continue;
        const int close = line.indexOf(QLatin1Char(']'));
        QString name = line.mid(close + 1).trimmed();
        name.remove(QLatin1Char('"'));
        fullNames.append(name);
    }
    // Greedy up to the last "(": the text inside the last pair of brackets, the name ending in ")".
    static const QRegularExpression bracketed(QStringLiteral("\\A.*\\((.*)\\)\\z"));
    QList<AudioInputDevice> devices;
    for (const QString& name : fullNames) {
        const QRegularExpressionMatch match = bracketed.match(name);
        if (match.hasMatch())
            devices.append({name, match.captured(1)});
    }
    return devices;
}

} // namespace Platform
