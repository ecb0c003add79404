/*
 * Translates between tool numbers and program names by searching one table, so the two directions
 * cannot disagree. The table's size is written out: a new tool needs its row and a size raised by
 * one, as a size without a row would leave an entry with a null name.
 */
#include "platform/messages/ToolsType.h"

#include <array>
#include <utility>

namespace Platform {
namespace {

// The program file names of the tool programs, as the board program starts them.
constexpr std::array<std::pair<ToolsType, const char*>, 20> kPrograms{{
    {ToolsType::Ruler, "ToolRuler"},
    {ToolsType::Compass, "ToolCompass"},
    {ToolsType::Spotlight, "ToolSpotlight"},
    {ToolsType::Triangle, "ToolTriangle"},
    {ToolsType::Protractor, "ToolProtractor"},
    {ToolsType::Curtain, "ToolCurtain"},
    {ToolsType::Clock, "ToolClock"},
    {ToolsType::Stopwatch, "ToolStopwatch"},
    {ToolsType::Calculator, "ToolCalculator"},
    {ToolsType::Table, "ToolTable"},
    {ToolsType::Function, "ToolFunction"},
    {ToolsType::Chart, "ToolChart"},
    {ToolsType::Chemistry, "ToolChemistry"},
    {ToolsType::Magnifier, "ToolMagnifier"},
    {ToolsType::Browser, "ToolBrowser"},
    {ToolsType::Subtitle, "ToolSubtitle"},
    {ToolsType::Camera, "ToolCamera"},
    {ToolsType::Record, "ToolRecord"},
    {ToolsType::Pickout, "ToolPickout"},
    {ToolsType::ScoreBoard, "ToolScoreBoard"},
}};

} // namespace

// Takes a plain int, so a number without a row is possible; it gives a null string.
QString toolProgramName(int type)
{
    for (const auto& [tool, name] : kPrograms) {
        if (int(tool) == type)
            return QLatin1String(name);
    }
    return QString();
}

// The match is exact and case-sensitive, without path or extension: "toolruler" gives None.
int toolTypeOfProgram(const QString& programName)
{
    for (const auto& [tool, name] : kPrograms) {
        if (programName == QLatin1String(name))
            return int(tool);
    }
    return int(ToolsType::None);
}

} // namespace Platform
