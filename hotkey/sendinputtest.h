#pragma once
// A test window of the key simulator: nine buttons, each of which waits one second and then types
// its key or Ctrl combination for whatever window has the keyboard focus by then. The wait blocks
// the GUI thread, so clicks made meanwhile are handled afterwards, each with a wait of its own.
// Nothing in the server opens it; its tests do.

#include <QWidget>

namespace Ui {
class SendInputTest;
}

class SendInputTest : public QWidget
{
    Q_OBJECT

public:
    explicit SendInputTest(QWidget* parent = nullptr);
    ~SendInputTest() override;

private slots:
    void on_btnPageUp_clicked();
    void on_btnPageDown_clicked();
    void on_btnCtrl_S_clicked();
    void on_btnCtrl_C_clicked();
    void on_btnCtrl_V_clicked();
    void on_btnCtrl_A_clicked();
    void on_btnCtrl_Y_clicked();
    void on_btnDelete_clicked();
    void on_btnCtrl_Z_clicked();

private:
    Ui::SendInputTest* ui;
};
