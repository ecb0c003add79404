#pragma once
// A frameless dialog with the framework's painted frame: a title bar with the title (point size 10)
// and a close icon, which rejects the dialog, dragged by the title bar. The subclass sizes it; the
// message box is one.

#include "KtTitleFrame.h"

#include <QDialog>

class KtDialogBase : public KtTitledWindow<QDialog>
{
    Q_OBJECT

public:
    // Stays on top.
    explicit KtDialogBase(QWidget* parent = nullptr);
    // Does not stay on top.
    KtDialogBase(const QString& title, QWidget* parent = nullptr);

signals:
    // The close icon was clicked; the dialog closes (is rejected) right after.
    void onClose_signals();

protected:
    void closeClicked() override { emit onClose_signals(); }
};
