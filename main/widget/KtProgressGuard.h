#pragma once
// Shows the busy window for one long operation and hides it again when the guard goes out of
// scope, whichever way the operation ends (a result, an early return, an error, an exception), so
// that a failing caller can never leave the whole screen covered:
//
//     KtProgressGuard busy(progressWidget, tr("Loading files..."));
//     busy.setProgress(40);
//
// A guard that grabbed the desktop drops the picture when it ends. The window may be null (no
// main window yet): the guard then does nothing.

#include <QPointer>
#include <QString>

class KtProgressWidget;

class KtProgressGuard
{
public:
    enum class Backdrop { Veil, Desktop };

    KtProgressGuard(KtProgressWidget* window, const QString& text, Backdrop backdrop = Backdrop::Veil);
    ~KtProgressGuard();
    KtProgressGuard(const KtProgressGuard&) = delete;
    KtProgressGuard& operator=(const KtProgressGuard&) = delete;

    // "%1%" with the percentage.
    void setProgress(int percent);
    void setProgressText(const QString& text);

private:
    QPointer<KtProgressWidget> m_window;
    bool m_grabbedDesktop;
};
