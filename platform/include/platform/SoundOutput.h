#pragma once
// Where the programs' sounds and films go when no sound server runs for the user. GStreamer's
// players try the PulseAudio server (PipeWire's stands in for it) first, at every sound, and warn
// each time it does not answer ("Failed to connect: Connection refused"): with none there, they are
// told to leave it out and use the sound card directly, or to play silently without a card, and
// the log says once what was not found. Decided once at start, before the first player is made.

#include <QByteArray>
#include <QString>

namespace Platform {

struct SoundOutputChoice
{
    // The environment a GStreamer player reads (empty: left as it is) and the line for the log
    // (empty: a sound server answers, nothing to say).
    QByteArray variable;
    QByteArray value;
    QString message;
};

// The choice for a user whose runtime folder is `runtimeFolder` (where the server's socket
// "pulse/native" lies) on a machine whose sound devices are in `soundDevices` (playback devices
// are named pcmC<card>D<device>p).
SoundOutputChoice chooseSoundOutput(const QString& runtimeFolder, const QString& soundDevices);

// Makes the choice for this process, unless the environment names a server or a sink already:
// sets the variable and logs the line.
void prepareSoundOutput();

} // namespace Platform
