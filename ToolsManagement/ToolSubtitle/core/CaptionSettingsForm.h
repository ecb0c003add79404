#pragma once
// What a caption settings dialog does with its controls, in the caption program and the board
// program alike: the values kept at opening, a chosen colour taken with its button's sheet, OK
// read from the controls, Cancel written back into them (all but the slider), and the drag that
// moves the frameless dialog by its left button. The values and their steps are CaptionSettings'.
// The dialog makes the controls and lays them out, then hands them over; they outlive the form.
// How a colour is chosen stays the dialog's. GUI thread only.

#include "CaptionSettings.h"
#include "S_Setting.h"

#include <QPoint>

class QComboBox;
class QMouseEvent;
class QSlider;
class QTextEdit;
class QToolButton;
class QWidget;

class CaptionSettingsForm
{
public:
    // The sheet of the OK and Cancel buttons.
    static constexpr char kTextButtonStyle[] =
        "border:none;color:black;background-color:rgb(255, 255, 255);border-radius:6px;border-style:solid;";

    struct Controls
    {
        QWidget* dialog = nullptr;
        QTextEdit* textEdit = nullptr;
        QComboBox* sizeBox = nullptr;
        QComboBox* speedBox = nullptr;
        QToolButton* textColourButton = nullptr;
        QToolButton* bandColourButton = nullptr;
        QSlider* transparencySlider = nullptr;
    };

    CaptionSettingsForm(const Vorin::Common::ScreenRule& rule, const QString& defaultText);

    const CaptionSettings& values() const { return m_values; }
    void setControls(const Controls& controls) { m_controls = controls; }

    void open() { m_values.open(); }
    void takeTextColour(const QColor& colour);
    void takeBandColour(const QColor& colour);
    // OK: the record from the controls.
    S_Setting accept();
    // Cancel: the values as they were at opening, in the controls too.
    void cancel();

    void press(QMouseEvent* event);
    void release() { m_dragging = false; }
    void drag(QMouseEvent* event);

private:
    CaptionSettings m_values;
    Controls m_controls;
    bool m_dragging = false;
    QPoint m_pressPoint;
};
