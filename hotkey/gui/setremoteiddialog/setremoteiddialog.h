#pragma once
// The settings page of the response system's radio hardware: sets the host's channel (with the
// host's ID for the NorvikC host), programs student keypad IDs and the teacher keypad, and opens
// the keypad test. Reaches the host only through the facade, with the receive thread's reading
// off around each command. Nothing in the server creates it; the settings window has no page for
// its tree node.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>
#include <QString>

#include <memory>

class KrivoSDK;
class QLabel;

namespace Ui {
class SetRemoteIDDialog;
}

class SetRemoteIDDialog : public QDialog, public ConfigPage
{
    Q_OBJECT

public:
    explicit SetRemoteIDDialog(KrivoSDK* sdk, QWidget* parent = nullptr);
    ~SetRemoteIDDialog() override;

    void refreshSDK(int errorCode);
    void refreshUI(int errorCode);
    void retranslateUI() override;
    void closeHost();

    int modelNumber() const { return m_model; }
    int keypadCounter() const { return m_keypadCounter; }

signals:
    void showTrayMsg(QString strMsg, int nTime);

private slots:
    void on_pushButtonSet_clicked();
    void on_pushButtonTest_clicked();
    void on_pushButtonTSet_clicked();
    // The form has no child of this name: nothing connects it.
    void on_spinBox_valueChanged(int);
    void on_tabWidget_currentChanged(int index);
    void on_btnSetRemote_clicked();
    void on_lineEditKeypadSN_textChanged(const QString&);

private:
    void setStepTexts();
    void scaleForm();
    // The bottom spacer takes the room of the hidden tabs; the layout holds it at most once.
    void addBottomSpacer();
    void removeBottomSpacer();
    void setIndicator(QLabel* indicator, const char* picture);

    KrivoSDK* m_sdk;
    int m_model = 0;
    int m_keypadCounter = 1;
    bool m_rewriting = false;

    std::unique_ptr<Ui::SetRemoteIDDialog> m_ui;
};
