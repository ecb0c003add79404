/*
 * Ties the busy window to a scope: the constructor sets it up and shows it, the destructor hides
 * it. The window is held weakly, so if it is destroyed during the operation, later calls and the
 * destructor do nothing.
 */
#include "widget/KtProgressGuard.h"

#include "widget/KtProgressWidget.h"
#include "utils/ScreenFill.h"

KtProgressGuard::KtProgressGuard(KtProgressWidget* window, const QString& text, Backdrop backdrop)
    : m_window(window)
    , m_grabbedDesktop(backdrop == Backdrop::Desktop)
{
    if (!m_window)
        return;
    m_window->setText(text);
    // Grabbed before the window is shown, which would otherwise appear in its own backdrop.
    if (m_grabbedDesktop)
        m_window->setGrabDesktop(true);
    ScreenFill::showFullScreen(*m_window);
}

KtProgressGuard::~KtProgressGuard()
{
    if (!m_window)
        return;
    if (m_grabbedDesktop)
        m_window->setGrabDesktop(false);
    m_window->hide();
}

void KtProgressGuard::setProgress(int percent)
{
    setProgressText(QStringLiteral("%1%").arg(percent));
}

void KtProgressGuard::setProgressText(const QString& text)
{
    if (m_window)
        m_window->setProgressText(text);
}
