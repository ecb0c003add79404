#pragma once
// The window both scrolling captions share, the caption program's and the board's: the steps of
// CaptionRollSteps behind the slots of the timer and the settings dialog, the band's press,
// release, paint and mask, and a double click on the text that opens the settings. Each program's
// KtSubtitleRoll makes the labels, buttons and timer, hands them to the steps (m_steps) and says
// how the band is dragged and how the settings open.

#include "CaptionRollSteps.h"
#include "S_Setting.h"

#include <QColor>
#include <QWidget>

#include <memory>

class CaptionRollWindow : public QWidget
{
    Q_OBJECT

public:
    ~CaptionRollWindow() override;

    bool running() const { return m_steps->running(); }

public slots:
    // One step of the text to the left (or its restart at the right), as the timer does it.
    void scrollCaption();
    void on_changeSetting_slot(S_Setting setting);
    void on_transparentChange_slot(int transparency);
    void on_hideBoarder_slot();

protected:
    explicit CaptionRollWindow(QWidget* parent);

    // Opens the settings dialog, as a double click on the text asks.
    virtual void showSettings() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Made by the program's window once its widgets exist.
    std::unique_ptr<CaptionRollSteps> m_steps;
};
