#pragma once
// The response system's hardware test: while it is open the host passes every key of the student
// keypads and of the teacher keypad to it. Shows the last key of keypads 1 to 400 in pages of 100
// and the name of the last teacher key. Frameless, with its own title bar; run modally by the
// keypad ID page's Test button. The dialog is the facade's test receiver from setSDK until it is
// rejected or destroyed, so the receive thread never posts to a dialog that is gone.

#include "hotkey/UIBase/MyWidgetInterfaceBase.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class KrivoSDK;
class QHBoxLayout;

namespace Ui {
class TestDialog;
}

class TestDialog : public QDialog, public MyWidgetInterfaceBase
{
    Q_OBJECT

public:
    explicit TestDialog(QWidget* parent = nullptr);
    ~TestDialog() override;

    // Binds the dialog to the facade and starts test mode (nothing happens without a ready host).
    void setSDK(KrivoSDK* sdk);

    int currentPage() const { return m_currentPage; }
    const QVector<QString>& keyTexts() const { return m_keyTexts; }

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_pushButtonPrevious_clicked();
    void on_pushButtonNext_clicked();
    void on_pushButtonClear_clicked();
    void on_pushButtonCancel_clicked();
    void reject() override;

private:
    QHBoxLayout* createTitleBar(QWidget* window);
    void initTable();
    void showPage();
    void setKeyCell(int position, const QString& text);
    void onKeypadKey(int keypad, const QString& text);
    // Ends test mode and stops receiving its keys.
    void stopTest();

    int m_pageCount = 0;
    int m_currentPage = 1;
    QVector<QString> m_keyTexts;
    KrivoSDK* m_sdk = nullptr;
    std::unique_ptr<Ui::TestDialog> m_ui;
};
