#pragma once
// The logging category of the media player ("kt.mediaplayer").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMediaPlayer)
