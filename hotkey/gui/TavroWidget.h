#pragma once
// The board program's pen function page of the two pens: what each button action does on the
// board, whether it is used, and each pen's ink colours, in the board groups of Option.ini.
// Cancel reloads it from the file.

#include "hotkey/gui/TavroPenPage.h"

class TavroWidget : public TavroPenPage
{
    Q_OBJECT

public:
    explicit TavroWidget(QWidget* parent = nullptr);
};
