/*
 * Each slot passes one send function to sendAfterTheDelay, which sleeps and then calls it. Nothing
 * here connects the slots: setupUi does so by name, matching on_<object name>_clicked to the
 * button, so renaming a button or a slot alone leaves the button dead.
 */
#include "hotkey/sendinputtest.h"
#include "ui_sendinputtest.h"

#include "hotkey/InputSimulator.h"

#include "platform/Sleeper.h"

namespace {

// Time to put the focus where the key should go.
constexpr int kSendDelayMs = 1000;

// Sleeps on the calling thread, then sends once. The int that send returns is not used.
void sendAfterTheDelay(int (*send)())
{
    Platform::sleeper().sleep(kSendDelayMs);
    send();
}

} // namespace

SendInputTest::SendInputTest(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SendInputTest)
{
    ui->setupUi(this);
}

SendInputTest::~SendInputTest()
{
    delete ui;
}

void SendInputTest::on_btnPageUp_clicked()
{
    sendAfterTheDelay(sendPageUp);
}

void SendInputTest::on_btnPageDown_clicked()
{
    sendAfterTheDelay(sendPageDown);
}

void SendInputTest::on_btnCtrl_S_clicked()
{
    sendAfterTheDelay(sendCtrlS);
}

void SendInputTest::on_btnCtrl_C_clicked()
{
    sendAfterTheDelay(sendCtrlC);
}

void SendInputTest::on_btnCtrl_V_clicked()
{
    sendAfterTheDelay(sendCtrlV);
}

void SendInputTest::on_btnCtrl_A_clicked()
{
    sendAfterTheDelay(sendCtrlA);
}

void SendInputTest::on_btnCtrl_Y_clicked()
{
    sendAfterTheDelay(sendCtrlY);
}

void SendInputTest::on_btnDelete_clicked()
{
    sendAfterTheDelay(sendDelete);
}

void SendInputTest::on_btnCtrl_Z_clicked()
{
    sendAfterTheDelay(sendCtrlZ);
}
