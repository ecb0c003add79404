#pragma once
// Fixed names of the board program core: its settings files, the keys start-up reads, and the
// resources and translation context it uses. Users' files and other programs rely on these texts.

namespace Core {

// File names, joined to their folder as they stand (the leading "/" included).
inline constexpr char kToolConfigFile[] = "/ToolConfig.ini";  // configuration folder
inline constexpr char kAdvanceFile[] = "/Advance.ini";        // configuration folder
inline constexpr char kLanguageFile[] = "/Language.ini";      // installed data folder
inline constexpr char kLangConfigFile[] = "/Lang/Config.ini"; // installed data folder

// Indexes of IApplication::getSettings.
inline constexpr int kToolConfigSettings = 0;
inline constexpr int kAdvanceSettings = 1;
inline constexpr int kLanguageSettings = 2;

// Language.ini and Advance.ini: a Windows language id such as "1033".
inline constexpr char kSelectLanguageKey[] = "Language/SelectLanguage";
inline constexpr char kDefaultLanguageId[] = "1033";

// Lang/Config.ini, keys without a group.
inline constexpr char kSoftVersionKey[] = "SoftVersion";  // number in the splash animation's file name
inline constexpr int kDefaultSoftVersion = 2;
inline constexpr char kStartLogoKey[] = "startlogo";      // splash picture: 0 neutral, 1 own, 2 partner
inline constexpr int kDefaultStartLogo = 1;
inline constexpr char kLangVersionKey[] = "version";      // appended to the About box's version line

inline constexpr char kStyleSheetResource[] = ":/qss/qss/classic.qss";

// Translation context of the command catalogue's captions.
inline constexpr char kCatalogueContext[] = "SprelApplication";

// The program's names: the single-instance id, and what IApplication answers.
inline constexpr char kApplicationId[] = "Sprel Pro V2.0";
inline constexpr char kApplicationName[] = "Sprel Pro V2.0";
inline constexpr char kProductName[] = "Sprel Pro V2.0";
inline constexpr char kVersionSuffix[] = ".58";
inline constexpr char kCopyrightYears[] = "2024";

// A second start tells the running instance this before it hands over its document; the running
// instance does not react to it.
inline constexpr char kRaiseWindowMessage[] = "raise_window_noop";

// Start-up: the language, Arabic's right-to-left layout, and the application properties that
// other windows read.
inline constexpr char kRightToLeftLanguageId[] = "1025";
inline constexpr char kCurrentLangIdProperty[] = "CurrentLangID";
inline constexpr char kDirectionProperty[] = "_Direction";   // 1 right-to-left, 0 left-to-right
inline constexpr char kLangFolder[] = "/Lang/";              // installed data folder; "<id>.qm", "qt_<id>.qm"
inline constexpr char kSharedTextsContext[] = "QObject";
inline constexpr char kApplicationFontFamily[] = "Arial";
inline constexpr int kApplicationFontPointSize = 10;

// The device server, started beside the board program unless its receiver window is open.
inline constexpr char kDeviceServerProgram[] = "Sprel Pro Server";
// The media player, started from the program folder with "-mediapath", the file, "-autostart".
inline constexpr char kMediaPlayerProgram[] = "VrMediaplayer";

// The key under which the main window is registered in the extension registry.
inline constexpr char kMainWindowExtensionKey[] = "SprelBoard.QMainWindow";

// Splash pictures; %1 is "SoftVersion".
inline constexpr char kSplashLogo[] = ":/svg/images/svg/startup/SplashScreen.svg";
inline constexpr char kSplashLogoNeutral[] = ":/svg/images/svg/startup/SplashScreenNeutral.svg";
inline constexpr char kSplashLogoPartner[] = ":/svg/images/svg/startup/SplashScreenBRISEL.svg";
inline constexpr char kSplashMainGif[] = ":/svg/images/svg/startup/SplashScreen1_%1.gif";
inline constexpr char kSplashSecondGif[] = ":/svg/images/svg/startup/SplashScreen2.gif";
inline constexpr char kSplashMainGif4k[] = ":/svg/images/svg/startup/SplashScreen4k1_%1.gif";
inline constexpr char kSplashSecondGif4k[] = ":/svg/images/svg/startup/SplashScreen4k2.gif";
inline constexpr int kSplashDesignWidth = 630;
inline constexpr int kSplashDesignHeight = 360;

} // namespace Core
