#pragma once
// The board's scrolling caption: an always-on-top band across the top of the whole desktop (every
// screen) in which a line of text runs from right to left without end. Pointing at the text brings
// four buttons (stop and start, settings, hide the frame, close); a double click on the text opens
// the settings; the band is dragged up and down, never sideways. Its close button closes the
// window, never the program. The places, steps, drag limits, the text's font and what is done with
// the labels are the caption program's (CaptionBand, CaptionRollSteps, CaptionSettings); this
// window adds the widgets and the settings dialog, which it owns: the dialog has no parent and goes
// with the caption.

#include "CaptionBand.h"
#include "CaptionRollWindow.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <memory>

class KtLabel;
class KtSettingWid;
class KtToolButton;
class QTimer;

class KtSubtitleRoll : public CaptionRollWindow
{
    Q_OBJECT

public:
    explicit KtSubtitleRoll(QWidget* parent = nullptr);
    ~KtSubtitleRoll() override;

    // Shows or hides the start/stop, settings, hide-frame and close buttons.
    void showButtons(bool show);

    // The desktop the band spans, measured at construction.
    QRect desktopRect() const { return m_desktop; }
    const CaptionBand& band() const { return m_band; }
    QColor textBackground() const { return m_steps->background(); }
    bool frameHidden() const { return m_steps->frameHidden(); }
    KtLabel* textLabel() const { return m_textLabel; }
    KtLabel* echoLabel() const { return m_echoLabel; }
    KtLabel* iconLabel() const { return m_iconLabel; }
    QWidget* textArea() const { return m_textArea; }
    QTimer* scrollTimer() const { return m_timer; }
    KtSettingWid* settingWid() const { return m_settingWid.get(); }
    KtToolButton* startStopButton() const { return m_startStopButton; }
    KtToolButton* settingButton() const { return m_settingButton; }
    KtToolButton* hideFrameButton() const { return m_hideFrameButton; }
    KtToolButton* closeButton() const { return m_closeButton; }

public slots:
    void on_startstop_slot();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showSettings() override;

private:
    void initUi();
    KtToolButton* createButton(const QSize& iconSize, const QString& svgPath);
    void setButtonPicture(KtToolButton* button, const QString& svgPath);

    QRect m_desktop;
    CaptionBand m_band;
    KtLabel* m_textLabel = nullptr;
    KtLabel* m_echoLabel = nullptr;
    KtLabel* m_iconLabel = nullptr;
    QTimer* m_timer = nullptr;
    std::unique_ptr<KtSettingWid> m_settingWid;
    KtToolButton* m_startStopButton = nullptr;
    KtToolButton* m_settingButton = nullptr;
    KtToolButton* m_hideFrameButton = nullptr;
    KtToolButton* m_closeButton = nullptr;
    QWidget* m_textArea = nullptr;
};
