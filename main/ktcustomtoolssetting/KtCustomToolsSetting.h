#pragma once
// The custom toolbar editor: a dialog in which the teacher names a custom tool set, picks its
// tools, picture and colour. The main window creates one without parent, hidden. GUI thread only.
//
// Only the dialog and its report signal are here yet; the editing comes with the custom
// toolbar editor.

#include "core/QUIControls.h"
#include "ktcustomtoolssetting/CustomToolType.h"
#include "widget/KtDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

class IApplication;

class KtCustomToolsSetting : public KtDialog
{
    Q_OBJECT

public:
    KtCustomToolsSetting(IApplication* app, const QString& title, QWidget* parent = nullptr);

signals:
    // A confirmed set: new or changed, its title, its six info texts and its tools.
    void on_addcustom_signal(CustomToolType mode, QString title, QStringList info, QList<QUIControls> tools);

private:
    IApplication* m_pApp;
};
