/*
 * Defines the player's log category, with debug messages off by default.
 */
#include "MediaPlayerLog.h"

Q_LOGGING_CATEGORY(lcMediaPlayer, "kt.mediaplayer", QtInfoMsg)
