/*
 * Defines the category declared in the header; debug messages stay off by default.
 */
#include "ktjsonanalysis/ResourcesLog.h"

Q_LOGGING_CATEGORY(lcResources, "kt.resources", QtInfoMsg)
