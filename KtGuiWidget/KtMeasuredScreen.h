#pragma once
// The screens the library's scaled operations convert design values for. Each group of operations
// measures the screen under the cursor at its first scaled call and keeps it for the life of the
// process; groups never share a measurement, so two groups may hold different screens when the
// cursor moved to another screen between their first calls.

#include "KtGuiWidgetExport.h"
#include "KtScaleRule.h"

#include <QRect>

enum class KtScreenGroup {
    Label,              // KtLabel
    Slider,             // KtSlider
    ToolButton,         // KtToolButton
    ListWidget,         // KtListWidget
    Layouts,            // KtHBoxLayout, KtVBoxLayout and KtGridLayout together
    SToolButton,        // KtSToolButton
    SLabel,             // KtSLabel
    WidgetBase,         // KtWidgetBase
    MsgBox,             // KtMsgBox
    FileDialog,         // KtFileDialog
    ToolsTableWidget,   // KtToolsTableWidget
    Count
};

class KTGUIWIDGET_EXPORT KtMeasuredScreen
{
public:
    KtMeasuredScreen() = delete;

    // The group's screen, measured now if the group has not measured yet.
    static QRect rect(KtScreenGroup group);
    // The group's factors, recomputed from its screen at each call.
    static KtScaleRule::Factors factors(KtScreenGroup group);

    // Test hook: every group measures again at its next scaled call.
    static void forgetAll();
};
