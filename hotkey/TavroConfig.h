#pragma once
// The pen-button configuration that the device server keeps from Option.ini: for the board
// program, a presentation in PowerPoint and the document-camera program, and for each of the two
// pens, a switch (is the action enabled) and a function (what the action does) per button action,
// and the pens' presentation colours. Each context is read on its own and replaces what was held
// for it; the other contexts stay as they were. Only read here: the pen function pages write them.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

class QSettings;

// The Option.ini keys of the button actions. The board and camera contexts use the first eight,
// the presentation context the Prev and Next keys for the up and down buttons.
namespace TavroKey {
inline constexpr char kUp[] = "Up";
inline constexpr char kDown[] = "Down";
inline constexpr char kUpLongPress[] = "UpLongPress";
inline constexpr char kDownLongPress[] = "DownLongPress";
inline constexpr char kPenShortPress[] = "PenShortPress";
inline constexpr char kPenLongPress[] = "PenLongPress";
inline constexpr char kEraserShortPress[] = "EraserShortPress";
inline constexpr char kEraserLongPress[] = "EraserLongPress";
inline constexpr char kPrevShortPress[] = "PrevShortPress";
inline constexpr char kPrevLongPress[] = "PrevLongPress";
inline constexpr char kNextShortPress[] = "NextShortPress";
inline constexpr char kNextLongPress[] = "NextLongPress";
inline constexpr char kPenColor[] = "PenColor";   // presentation context: the colour list
} // namespace TavroKey

// The Option.ini groups of the three contexts, for pens A and B.
namespace TavroGroup {
inline constexpr const char* kBoardSwitch[] = {"TavroASwitch", "TavroBSwitch"};
inline constexpr const char* kBoardFunction[] = {"TavroAFunction", "TavroBFunction"};
inline constexpr const char* kPresentationSwitch[] = {"TavroAForPPTSwitch", "TavroBForPPTSwitch"};
inline constexpr const char* kPresentationFunction[] = {"TavroAForPPTFunction", "TavroBForPPTFunction"};
inline constexpr const char* kCameraSwitch[] = {"TavroAForCameraSwitch", "TavroBForCameraSwitch"};
inline constexpr const char* kCameraFunction[] = {"TavroAForCameraFunction", "TavroBForCameraFunction"};
} // namespace TavroGroup

// A key of a group as the settings name it: "group/key".
inline QString tavroSettingsKey(const char* group, const char* key)
{
    return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key);
}

class TavroConfig
{
public:
    enum Pen { PenA = 0, PenB = 1 };
    enum class Context { Board, Presentation, Camera };

    // One flag per switch key of the three contexts, by the controller's index table (board 0-18,
    // presentation 20-35, camera 36-51); 6, 9, 16, 19 belong to no key and are always on.
    static constexpr int kSwitchCount = 52;

    TavroConfig();

    // Each reads the switches and functions of its context from `option`, with their defaults
    // for what is missing; the presentation reader also the colour lists, and puts both colour
    // indexes back to 0.
    void readBoardContext(const QSettings& option);
    void readPresentationContext(const QSettings& option);
    void readCameraContext(const QSettings& option);

    bool switchFlag(int index) const;
    // The function of action `key` (a TavroKey) in `context` for `pen`, as stored: untrimmed and
    // unchecked; empty for a key the context does not have.
    QString function(Context context, Pen pen, const QString& key) const;
    // The presentation colours of `pen`, in list order, invalid ones included.
    const QList<QColor>& presentationColors(Pen pen) const { return m_colors[pen]; }
    int colorIndex(Pen pen) const { return m_colorIndex[pen]; }
    void setColorIndex(Pen pen, int index) { m_colorIndex[pen] = index; }

private:
    void readContext(Context context, const QSettings& option);

    std::array<bool, kSwitchCount> m_switches;
    QHash<QString, QString> m_functions[3][2];   // [context][pen]: key -> function
    QList<QColor> m_colors[2];
    int m_colorIndex[2] = {0, 0};
};
