/*
 * Defines the panels' logging category, with debug messages off by default.
 */
#include "voting/VotingLog.h"

Q_LOGGING_CATEGORY(lcVoting, "kt.voting", QtInfoMsg)
