/*
 * Hands title and parent to the dialog base and keeps the application pointer.
 */
#include "ktcustomtoolssetting/KtCustomToolsSetting.h"

KtCustomToolsSetting::KtCustomToolsSetting(IApplication* app, const QString& title, QWidget* parent)
    : KtDialog(title, parent)
    , m_pApp(app)
{
}
