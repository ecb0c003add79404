#pragma once
// The server's About box: the logo, the product line with the version and OK under a title bar of
// its own, sized from the primary screen. Run modally from the tray menu and destroyed after.

#include "hotkey/UIBase/MyWidgetInterfaceBase.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The version that the About box shows.
inline constexpr char kServerVersion[] = "2.0.1.57";

class AboutWidget : public QDialog, public MyWidgetInterfaceBase
{
    Q_OBJECT

public:
    explicit AboutWidget(QWidget* parent = nullptr);
    ~AboutWidget() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupForm();
    void createTitleBar();

    QLabel* m_logo = nullptr;
    QLabel* m_version = nullptr;
    QPushButton* m_okButton = nullptr;
};
