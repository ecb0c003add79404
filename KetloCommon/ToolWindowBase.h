#pragma once
// The base of the tool windows, in the tool programs (ruler, triangle, protractor, calculator,
// spotlight ...) and in the board's own instrument windows alike: a plain widget that shows
// without taking the focus and takes touch pans and pinches as gestures. It can watch another
// object's events, change its stays-on-top flag and centre a window in the primary screen's
// available area. It sets no window flags; each window sets its own. Each program's KtToolBase is
// this base under the names its callers use.

#include "KetloCommonExport.h"

#include <QWidget>

#include <memory>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT ToolWindowBase : public QWidget
{
    Q_OBJECT

public:
    explicit ToolWindowBase(QWidget* parent = nullptr);
    ~ToolWindowBase() override;

    // Keeps `parent` (not owned; forgotten when it is destroyed) and installs this window as its
    // event filter; null removes the watch. What the filter does is the subclass's: this base's
    // filters nothing.
    void watchParent(QObject* parent);
    QObject* watchedParent() const;
    bool isWatchingParent() const;
    // Adds or removes Qt::WindowStaysOnTopHint; as with every change of flags, the window is
    // hidden until it is shown again.
    void setStaysOnTop(bool on);
    // Centres `widget` in the primary screen's available area (halves truncated); null is ignored.
    static void moveToCenter(QWidget* widget);

signals:
    // Declared for the windows; this base emits none of them.
    void parentActivationChanged(bool active);
    void parentMinimized();
    void parentMaximized();
    void parentShown();

protected slots:
    void onParentShown();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
