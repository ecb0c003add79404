#pragma once
// The computer's audio input devices, for the sound dialog's device list: each device's full name
// and the short text its list entry shows. Asking never blocks and starts no program. The board
// program gets the list from the process-wide source, which tests replace with
// FakeAudioInputDevices. GUI thread only.

#include <QList>
#include <QString>

namespace Platform {

struct AudioInputDevice
{
    QString fullName;
    QString entryText;
    bool operator==(const AudioInputDevice& other) const
    {
        return fullName == other.fullName && entryText == other.entryText;
    }
};

class IAudioInputDevices
{
public:
    virtual ~IAudioInputDevices() = default;
    virtual QList<AudioInputDevice> list() const = 0;
};

// The devices of this process: Qt Multimedia's inputs unless a test has set another source.
IAudioInputDevices& audioInputDevices();
// Replaces the source (not owned); null restores Qt Multimedia's.
void setAudioInputDevices(IAudioInputDevices* devices);

// Reads a DirectShow device listing (the text a recorder prints on its error output): the audio
// devices come after the line naming "DirectShow audio devices"; each "[dshow @" line that is no
// "Alternative name" gives the text after the first "]", trimmed and without quotes, as the full
// name, and the text inside its last brackets as the entry. A name without brackets gives no entry.
QList<AudioInputDevice> parseDirectShowAudioDevices(const QString& listing);

} // namespace Platform
