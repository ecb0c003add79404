#pragma once
// The settings window's navigation tree: the node ids that its nodes carry in their user-role
// data, and the rows' sizes. The roots "Krivo" and "Virtual
// Mouse" carry no id (their data reads 0).

#include <QtGlobal>

class MyTreeWidget;
class QTreeWidgetItem;

enum ConfigPageType {
    CPT_None = 0,
    CPT_TavroRoot = 1,
    CPT_Tavro_Board = 2,
    CPT_Tavro_PPT = 3,
    CPT_Tavro_Camera = 4,
    CPT_Tavro_Hardware = 5,
    CPT_PenTrayRoot = 6,
    CPT_Halda1 = 7,
    CPT_Halda2 = 8,
    CPT_IWBRoot = 9,
    CPT_IWBDevCali = 10,
    CPT_IWBHotkeySettings = 11,
    CPT_IWBCaliSeparately = 12,
    CPT_IWBCaliAltogether = 13,
    CPT_IWBInfo = 14,
    CPT_FCTIWBRoot = 15,
    CPT_FCTDevCali = 16,
    CPT_FCT_IWBHotkeySettings = 17,
    CPT_FCT_IWBInfo = 18,
    CPT_Krivo_HardwareTest = 19,
    CPT_VirtualMouse = 20,
};

namespace SettingsTree {

// The node's id; 0 for none.
int nodeId(const QTreeWidgetItem* item);

// Every child of every root as wide as its text and int(32 * f) high; grandchildren untouched.
void updateChildItemWidth(MyTreeWidget* tree, float f);

// Every root as wide as the tree less int(18 * f), and int(40 * f) high.
void updateTopLevelItemWidth(MyTreeWidget* tree, float f);

} // namespace SettingsTree
