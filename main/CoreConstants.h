#pragma once
// Fixed names of the board program core: its settings files, the keys start-up reads, and the
// resources and translation context it uses. Users' files and other programs rely on these texts.

namespace Core {

// File names, joined to their folder as they stand (the leading "/" included).
inline constexpr char kToolConfigFile[] = "/ToolConfig.ini";  // data location
inline constexpr char kAdvanceFile[] = "/Advance.ini";        // data location
inline constexpr char kLanguageFile[] = "/Language.ini";      // program folder
inline constexpr char kLangConfigFile[] = "/Lang/Config.ini"; // program folder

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

inline constexpr char kStyleSheetResource[] = ":/qss/qss/classic.qss";

// Translation context of the command catalogue's captions.
inline constexpr char kCatalogueContext[] = "SprelApplication";

} // namespace Core
