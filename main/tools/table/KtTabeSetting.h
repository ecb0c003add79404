#pragma once
// The first table tool's floating format bar ("Tabe" kept: the table window names the class so).
// Its buttons belong to the table window; the bar only holds them, draws nothing itself and shows
// itself again whenever the pointer enters or leaves it, so that it stays up while crossed.

#include <QWidget>

class KtTabeSetting : public QWidget
{
public:
    KtTabeSetting();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
