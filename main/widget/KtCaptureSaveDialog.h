#pragma once
// Asks where a picture goes: three picture buttons, "Add to Current Page", "Add to New Page" and
// "Save Image to File", reported as 0, 1 and 2 through signal_savePixmapMode. The dialog only
// reports the choice and closes; its owner does the work. Made hidden by the main window and
// reused. GUI thread only.

#include "widget/KtDialog.h"

class KtCaptureSaveDialog : public KtDialog
{
    Q_OBJECT

public:
    explicit KtCaptureSaveDialog(const QString& title, QWidget* parent = nullptr);
    ~KtCaptureSaveDialog() override;

signals:
    void signal_savePixmapMode(int mode);

public slots:
    void on_addcurrentpage_slot();
    void on_addnewpage_slot();
    void on_saveimage_slot();
};
