#pragma once
// Where an instrument's window takes the pointer: its painted shape (the turned body, the almost
// invisible drawing bands) and its visible handles; everywhere else a press reaches the windows
// below. The window sets it after each change of its shape; the display is told only when the
// region changed and once the window has a native window.

#include "KetloCommonExport.h"

#include <QRegion>

class QWidget;

class KETLOCOMMON_EXPORT ToolInputRegion
{
public:
    // `shape` in the window's coordinates; the visible child widgets are added to it.
    void update(QWidget& window, const QRegion& shape);
    QRegion region() const { return m_region; }

    static QRegion withVisibleChildren(const QWidget& window, const QRegion& shape);

private:
    QRegion m_region;
    bool m_told = false;
};
