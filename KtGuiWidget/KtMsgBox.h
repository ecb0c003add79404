#pragma once
// The suite's message box: a frameless, stay-on-top box with the black title band, the message and
// a fixed set of buttons. showMsg runs one modally and returns the QMessageBox standard-button code
// of the button chosen: Ok 1024, Save 2048, Yes 16384, No 65536, Cancel 4194304. Closing the box
// without a button (its close button, Escape) gives Cancel whatever the set; the result is never
// an unset code.

#include "KtGuiWidgetExport.h"

#include <QDialog>

#include <memory>

class KTGUIWIDGET_EXPORT KtMsgBox : public QDialog
{
    Q_OBJECT

public:
    // The button sets. Callers pass the numbers; any value without a set of its own shows Ok
    // alone (callers use 4). "_ButtonsType" kept: the name callers of the library know.
    enum _ButtonsType : int {
        YesNo = 0,
        YesNoCancel = 1,
        OkCancel = 2,
        CancelOnly = 3,
        OkOnly = 4,
        YesNoSave = 5,  // the Save button is captioned "Save As"
    };

    KtMsgBox(const QString& text, _ButtonsType buttons, const QString& title, QWidget* parent = nullptr);
    ~KtMsgBox() override;

    // Builds a box, runs it modally and returns the chosen button's code.
    static int showMsg(const QString& text, _ButtonsType buttons, const QString& title, QWidget* parent = nullptr);
    // The same with the caption second: the first string is always the message.
    static int showMsg(const QString& text, const QString& title, _ButtonsType buttons, QWidget* parent = nullptr);

    // The chosen button's code; Cancel until a button was pressed.
    int getResult() const;
    // An alternative picture background; nothing in the library uses it.
    void setStyleSheet1();

public slots:
    void onYes();
    void onOK();
    void onNo();
    void onCancel();
    void onSave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildView();
    // Keeps the button's code and ends the box, accepted or rejected.
    void finish(int code, int dialogResult);

    struct Private;
    std::unique_ptr<Private> d;
};
