/*
 * Defines the generator's logging category; debug messages stay silent unless enabled.
 */
#include "IndexGenLog.h"

Q_LOGGING_CATEGORY(lcIndexGen, "kt.indexgen", QtInfoMsg)
