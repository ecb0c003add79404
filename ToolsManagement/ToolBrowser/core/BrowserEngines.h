#pragma once
// The browser's four search services and their addresses: a Chinese-language encyclopedia (shown
// only in language 2052), an encyclopedia in English, an image search and a web search. Each has a
// base address (scheme and host), a setting "Browser/Engine<n>" of the board's Advance.ini, and a
// search address that takes the typed text percent-encoded as one component, so that spaces, "&",
// "#", "?" and text outside ASCII reach the service as typed. Shared by the tool program's browser
// and the board program's; needs neither the tool link nor the tool framework.

#include <QString>
#include <QStringList>
#include <QUrl>

class QSettings;

namespace BrowserEngines {

enum Engine : int { ChineseEncyclopedia = 0, Encyclopedia = 1, ImageSearch = 2, WebSearch = 3 };
inline constexpr int kCount = 4;

// The language id in which the Chinese-language encyclopedia is offered.
inline constexpr char kChineseLanguage[] = "2052";

struct EngineInfo
{
    const char* settingKey;    // "Browser/Engine0"
    const char* defaultBase;   // scheme and host of the public service
    const char* searchPrefix;  // what comes between the base and the encoded text
    const char* startPath;     // after the base for the start page; empty: the base alone
};

// The engine's row; `engine` 0 to 3.
const EngineInfo& info(int engine);

// The four base addresses from `settings`, in engine order. A value that is no plain "http" or
// "https" address of a host (a path, query, fragment or user in it, another scheme) is logged
// and the service's default taken instead.
QStringList baseAddresses(const QSettings& settings);
// The defaults alone.
QStringList defaultBaseAddresses();

// The text encoded as one address component: every character but letters, digits and "-._~" as
// %XX of its UTF-8 bytes.
QString encodedText(const QString& text);
// The service's search address for `text`, or its start page when the text is empty.
QUrl address(int engine, const QString& base, const QString& text);

} // namespace BrowserEngines
