#pragma once
// The modal message box of the tool programs: a text and one to three buttons in the framework's
// dialog frame, 330 x 122 design pixels. showModal returns the code of the button pressed, the
// QMessageBox::StandardButton values; a box closed by its close icon or Escape returns Cancel.
//
// Button sets: 0 Yes No; 1 Yes No Cancel; 2 Ok Cancel; 5 Yes No Save; any other value Ok.

#include "KtDialogBase.h"

#include <QString>

class QToolButton;

class KtMessageBox : public KtDialogBase
{
    Q_OBJECT

public:
    KtMessageBox(const QString& text, int buttonSet, const QString& title, QWidget* parent = nullptr);

    static int showModal(const QString& text, int buttonSet, const QString& title, QWidget* parent = nullptr);
    static int showModal(const QString& text, const QString& title, int buttonSet, QWidget* parent = nullptr);

    int result() const { return resultCode; }
    // A black message button with white bold text, 75 x 25 design pixels.
    static QToolButton* createMessageButton(const QString& text);

private slots:
    void onYes();
    void onOK();
    void onNo();
    void onCancel();
    void onSave();

private:
    int resultCode;
};
