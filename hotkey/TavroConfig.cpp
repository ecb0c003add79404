/*
 * Reads the pen-button settings of three contexts through one table-driven routine. Each context
 * has a table of eight actions, and each action gives a settings key, a switch index and a default
 * function for either pen. The switches of all contexts share one flat array, while the functions
 * are kept in a hash per context and pen. A context has to be read before its functions can be
 * looked up, and reading it again replaces them.
 */
#include "hotkey/TavroConfig.h"

#include "platform/messages/BoardFunctions.h"

#include <QSettings>
#include <QVariant>

#include <iterator>

namespace Fn = Platform::BoardLink::FunctionName;

namespace {

// One button action of a context: its key, its switch indexes and default functions for pens A
// and B.
struct Action
{
    const char* key;
    // Positions in the flat switch array, pen A first; no two actions may share one, or the later
    // read would overwrite the earlier.
    int switchIndex[2];
    const char* defaultFunction[2];
};
constexpr int kActionsPerContext = 8;

// Pen B's index is pen A's plus 10, which leaves 6, 9, 16 and 19 without an action.
const Action kBoardActions[] = {
    {TavroKey::kUp, {0, 10}, {Fn::kPrevious, Fn::kPrevious}},
    {TavroKey::kDown, {1, 11}, {Fn::kNext, Fn::kNext}},
    {TavroKey::kUpLongPress, {2, 12}, {Fn::kExitPlayMode, Fn::kExitPlayMode}},
    {TavroKey::kDownLongPress, {3, 13}, {Fn::kEnterPlayMode, Fn::kEnterPlayMode}},
    {TavroKey::kPenShortPress, {4, 14}, {Fn::kSwitchcolorA, Fn::kSwitchcolorB}},
    {TavroKey::kPenLongPress, {5, 15}, {Fn::kPixel, Fn::kPixel}},
    {TavroKey::kEraserShortPress, {7, 17}, {Fn::kPixel, Fn::kPixel}},
    {TavroKey::kEraserLongPress, {8, 18}, {Fn::kClearObject, Fn::kClearObject}},
};

// Presentation function names (the presentation control's own vocabulary).
constexpr char kEraser[] = "Eraser";
// Here pen B's index is pen A's plus 8, so the eraser's short press is 20 for A and 28 for B.
const Action kPresentationActions[] = {
    {TavroKey::kEraserShortPress, {20, 28}, {kEraser, kEraser}},
    {TavroKey::kEraserLongPress, {21, 29}, {"Browse", "Browse"}},
    {TavroKey::kPrevShortPress, {22, 30}, {"PreviousSlide", "PreviousSlide"}},
    {TavroKey::kPrevLongPress, {23, 31}, {"ExitSlideShow", "ExitSlideShow"}},
    {TavroKey::kNextShortPress, {24, 32}, {"NextSlide", "NextSlide"}},
    {TavroKey::kNextLongPress, {25, 33}, {"EnterSlideShow", "EnterSlideShow"}},
    {TavroKey::kPenShortPress, {26, 34}, {"SwitchColor", "SwitchColor"}},
    {TavroKey::kPenLongPress, {27, 35}, {kEraser, kEraser}},
};

// Also 8 apart; the last index, 51, is the last place in the switch array.
const Action kCameraActions[] = {
    {TavroKey::kEraserShortPress, {36, 44}, {Fn::kPixel, Fn::kPixel}},
    {TavroKey::kEraserLongPress, {37, 45}, {Fn::kPixel, Fn::kPixel}},
    {TavroKey::kUp, {38, 46}, {Fn::kPrevious, Fn::kPrevious}},
    {TavroKey::kUpLongPress, {39, 47}, {Fn::kPrevious, Fn::kPrevious}},
    {TavroKey::kDown, {40, 48}, {Fn::kNext, Fn::kNext}},
    {TavroKey::kDownLongPress, {41, 49}, {Fn::kNext, Fn::kNext}},
    {TavroKey::kPenShortPress, {42, 50}, {Fn::kSwitchcolorA, Fn::kSwitchcolorB}},
    {TavroKey::kPenLongPress, {43, 51}, {Fn::kSwitchcolorA, Fn::kSwitchcolorB}},
};

// readContext walks eight entries from a bare pointer, so a shorter table would be read past its
// end and a longer one cut short.
static_assert(std::size(kBoardActions) == kActionsPerContext && std::size(kPresentationActions) == kActionsPerContext
              && std::size(kCameraActions) == kActionsPerContext);

// The groups of a context for pens A and B, and its actions; in the order of TavroConfig::Context.
struct ContextTable
{
    const char* switchGroup[2];
    const char* functionGroup[2];
    const Action* actions;
};
// Indexed by the numeric value of Context, so a new context needs its row at the matching
// position.
const ContextTable kContexts[] = {
    {{TavroGroup::kBoardSwitch[0], TavroGroup::kBoardSwitch[1]},
     {TavroGroup::kBoardFunction[0], TavroGroup::kBoardFunction[1]}, kBoardActions},
    {{TavroGroup::kPresentationSwitch[0], TavroGroup::kPresentationSwitch[1]},
     {TavroGroup::kPresentationFunction[0], TavroGroup::kPresentationFunction[1]}, kPresentationActions},
    {{TavroGroup::kCameraSwitch[0], TavroGroup::kCameraSwitch[1]},
     {TavroGroup::kCameraFunction[0], TavroGroup::kCameraFunction[1]}, kCameraActions},
};

constexpr char kDefaultPresentationColors[] = "#000000+#FF0000+#00FF00+#0000FF";

} // namespace

TavroConfig::TavroConfig()
{
    // The readers write only indexes that have an action, so the unassigned flags keep this value
    // for good.
    m_switches.fill(true);
}

void TavroConfig::readContext(Context context, const QSettings& option)
{
    const ContextTable& table = kContexts[int(context)];
    for (int pen = 0; pen < 2; ++pen) {
        QHash<QString, QString>& functions = m_functions[int(context)][pen];
        functions.clear();
        // For the presentation's pen B, "NextShortPress" sets switch 32 from
        // "TavroBForPPTSwitch/NextShortPress" and takes its function from
        // "TavroBForPPTFunction/NextShortPress", or "NextSlide" when that is missing.
        for (const Action* action = table.actions; action != table.actions + kActionsPerContext; ++action) {
            // As QVariant reads a string: "", "0" and "false" in any case are off, all else on.
            m_switches[size_t(action->switchIndex[pen])] =
                option.value(tavroSettingsKey(table.switchGroup[pen], action->key), QStringLiteral("true")).toBool();
            functions.insert(QLatin1String(action->key),
                             option.value(tavroSettingsKey(table.functionGroup[pen], action->key),
                                          QLatin1String(action->defaultFunction[pen]))
                                 .toString());
        }
    }
}

void TavroConfig::readBoardContext(const QSettings& option)
{
    readContext(Context::Board, option);
}

void TavroConfig::readPresentationContext(const QSettings& option)
{
    readContext(Context::Presentation, option);
    const ContextTable& table = kContexts[int(Context::Presentation)];
    for (int pen = 0; pen < 2; ++pen) {
        // The colour list lies in the function group but is no button action, so readContext does
        // not pick it up.
        const QString list = option
                                 .value(tavroSettingsKey(table.functionGroup[pen], TavroKey::kPenColor),
                                        QLatin1String(kDefaultPresentationColors))
                                 .toString();
        m_colors[pen].clear();
        // Empty parts are kept so that later colours hold their positions: "#000000++#0000FF"
        // gives three entries, the middle one invalid.
        for (const QString& name : list.split(QLatin1Char('+'), Qt::KeepEmptyParts))
            m_colors[pen].append(QColor(name));
        // An index kept from a longer list could point past the end of the new one.
        m_colorIndex[pen] = 0;
    }
}

void TavroConfig::readCameraContext(const QSettings& option)
{
    readContext(Context::Camera, option);
}

bool TavroConfig::switchFlag(int index) const
{
    // An index outside 0 to 51 reads as off; the range is tested before the cast, which would turn
    // -1 into a huge number.
    return index >= 0 && index < kSwitchCount && m_switches[size_t(index)];
}

QString TavroConfig::function(Context context, Pen pen, const QString& key) const
{
    // The hash gives an empty string for an absent key, and so for every key until the context is
    // first read.
    return m_functions[int(context)][pen].value(key);
}
