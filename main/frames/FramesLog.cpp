/*
 * Defines the frames' logging category, whose debug messages stay silent unless logging rules
 * enable them.
 */
#include "frames/FramesLog.h"

Q_LOGGING_CATEGORY(lcFrames, "kt.frames", QtInfoMsg)
