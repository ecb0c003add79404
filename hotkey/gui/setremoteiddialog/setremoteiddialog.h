#pragma once
// The settings page of the response system's radio hardware: sets the host's channel (with the
// host's ID for the NorvikC host), programs student keypad IDs and the teacher keypad, and opens
// the keypad test. Reaches the host only through the facade, with the receive thread's reading
// off around each command. Nothing in the server creates it; the settings window has no page for
// its tree node.

#include "hotkey/UIBase/ConfigPage.h"

#include <QDialog>
#include <QString>

class KrivoSDK;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class QWidget;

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
    void setupForm();
    void setFormTexts();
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

    QVBoxLayout* m_verticalLayout4 = nullptr;
    QGroupBox* m_gbSetRemote = nullptr;
    QSpinBox* m_sbChannel = nullptr;
    QLabel* m_labelChannel = nullptr;
    QLabel* m_labelSN = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QPushButton* m_btnSetRemote = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_tabStudent = nullptr;
    QWidget* m_tabTeacher = nullptr;
    QLabel* m_labelSTip = nullptr;
    QLabel* m_labelChangeTo = nullptr;
    QLineEdit* m_lineEditKeypadSN = nullptr;
    QLabel* m_labelSIndicator = nullptr;
    QPushButton* m_pushButtonSet = nullptr;
    QPushButton* m_pushButtonTest = nullptr;
    QLabel* m_labelTTip = nullptr;
    QLabel* m_labelTIndicator = nullptr;
    QPushButton* m_pushButtonTSet = nullptr;
    QPushButton* m_pushButtonTest2 = nullptr;
    QLabel* m_lblNoHost = nullptr;
    QSpacerItem* m_bottomSpacer = nullptr;
};
