#include "frames/CustomizedElementFrame.h"

CustomizedElementFrame::CustomizedElementFrame(QWidget* parent)
    : ElementFrame(parent)
{
}

CustomizedElementFrame::~CustomizedElementFrame() = default;

void CustomizedElementFrame::onHideFrame()
{
    showFrame(false);
    setItemGroupVisible(false);
}
