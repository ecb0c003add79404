#pragma once
// A small launcher form of the demo with one button, "挑人作答" (pick a student to answer), that
// hides the form and opens the pick-a-student window. The demo's main does not use it.

#include <QWidget>

#include <memory>

class KtChosePeople;

class Widget : public QWidget
{
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    KtChosePeople* chosePeople() const { return m_window.get(); }

public slots:
    void on_chosepeople_slot();

private:
    std::unique_ptr<KtChosePeople> m_window;
};
