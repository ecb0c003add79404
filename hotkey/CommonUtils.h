#pragma once
// Small stateless helpers of the device server: whether the board program runs and starting it
// from the program folder, locking the session, the end mark of a touch frame's records, the
// server's title, and the size of a screen. GUI thread.

#include "hotkey/TouchPointRecords.h"

#include "platform/Result.h"

#include "ToolFont.h"

#include <QString>

class CommonUtils
{
public:
    // True while the board program's receiver window "Ketlo_IWB_RECEIVER" is open; the board opens
    // it only at the end of its start.
    static bool isMainProgramRunning();
    // Where the board program is installed: the program folder, with a trailing "/", where the
    // suite installs every program.
    static QString installLocation();
    // Starts the board program unless it runs already. Fails, and says why in the log, when the
    // program file is missing or could not be started; fails without a log line while it runs.
    static Status startMainProgram();
    // Locks the desktop session; a failure is logged.
    static void lockWorkStation();
};

// True when bytes 2 to 5 of the record (its x and y) are all zero; no other byte is looked at.
bool isEmptyPointRecord(const IWBCoverRecord& record);
bool isEmptyPointRecord(const IWB4PtContactRecord& record);

// "Sprel Pro Server": the title of the server's messages, message boxes and windows.
QString serverWindowTitle();
// The pages' layout direction: the application property "_Direction" (1 right to left).
Qt::LayoutDirection serverLayoutDirection();

// The width and height in pixels of screen `screen`, -1 for the primary one; 0 x 0 for a screen
// number that no screen has.
void screenSize(int& width, int& height, int screen = -1);

// The screen factors of the server's layouts, which are written for 1920 x 1080: those of the
// primary screen, never below 1.
struct ServerScreenFactors
{
    float width = 1.0f;
    float height = 1.0f;
    float single = 1.0f;
};
ServerScreenFactors screenScaleFactors();
// The single one of them.
float getScreenScaleFactor();
// The pages' fonts: the tool programs' rule, the point size times 96 / the desktop's logical DPI
// times the single factor.
using ToolScreen::scaledFont;
