/*
 * Defines the category with debug messages off by default, info and above on.
 */
#include "ktdrawingforms/DrawingFormsLog.h"

Q_LOGGING_CATEGORY(lcDrawingForms, "kt.drawingforms", QtInfoMsg)
