#pragma once
// Desktop mode's capture popup: rectangle, whole screen and free hand. A choice is reported and
// the popup hides itself.

#include "deskmode_two/KtDeskModeWidgetBase.h"

class KtCaptureSecondWidget : public KtDeskModeWidgetBase
{
    Q_OBJECT

public:
    enum CaptureType {
        Rectangle = 0,
        WholeScreen = 1,
        FreeHand = 2,
    };
    Q_ENUM(CaptureType)

    KtCaptureSecondWidget(const QString& title, QWidget* parent);
    explicit KtCaptureSecondWidget(QWidget* parent);

    virtual void setShown(bool shown);

signals:
    void onCaptureSignal(KtCaptureSecondWidget::CaptureType type);

private slots:
    void onButtonClick_slot();

private:
    void buildButtons();
};
