#pragma once
// The base of most tool programs' main windows (ruler, triangle, protractor, calculator, spotlight):
// a plain widget that shows without taking the focus and takes touch pans and pinches as gestures.
// It sets no window flags; each tool program sets its own.

#include <QWidget>

#include <memory>

class KtToolBase : public QWidget
{
    Q_OBJECT

public:
    explicit KtToolBase(QWidget* parent = nullptr);
    ~KtToolBase() override;

    // Keeps `parent` (not owned) and installs this window as its event filter; null removes the
    // watch. The filter itself is QObject's, which filters nothing: a subclass that wants the
    // parent's events overrides eventFilter.
    void watchParent(QObject* parent);
    bool isWatchingParent() const;
    // Adds or removes Qt::WindowStaysOnTopHint; as with every change of flags, the window is
    // hidden until it is shown again.
    void setStaysOnTop(bool on);
    // Centres `widget` in the primary screen's available area.
    static void moveToCenter(QWidget* widget);

signals:
    // Declared for the tool windows; nothing in the framework emits them.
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
