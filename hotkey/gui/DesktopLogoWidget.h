#pragma once
// The translucent, always-on-top logo near the top-right corner of the primary screen. The
// controller keeps it placed and sized; nothing in the server shows it.

#include <QDialog>

class QLabel;

class DesktopLogoWidget : public QDialog
{
    Q_OBJECT

public:
    explicit DesktopLogoWidget(QWidget* parent = nullptr);
    ~DesktopLogoWidget() override;

    // The logo's size at the 1920 x 1080 design screen.
    static constexpr int kBaseLogoWidth = 480;
    static constexpr int kBaseLogoHeight = 96;

public slots:
    // Renders the logo again at the present screen factor.
    void refresh();

private:
    QLabel* m_logo;
};
