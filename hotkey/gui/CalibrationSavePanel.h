#pragma once
// The question panel of the calibration screens ("Do you want to save the calibration data?"
// with Yes, No and Cancel), and the screens' layout: the question panel and the close panel side
// by side in the middle of the screen, below a spacing. The screens set its texts, each in its
// own translation context, and connect its buttons.

#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class CalibrationSavePanel : public QWidget
{
public:
    // Hidden at first, at least `minimum` large, `spacing` pixels between question and buttons.
    CalibrationSavePanel(const QSize& minimum, int spacing, QWidget* parent);

    void setTexts(const QString& question, const QString& yes, const QString& no, const QString& cancel);
    // The question and the buttons visible again inside the panel, shown or not.
    void showContents();

    // The screen's main layout: stretch, `topSpacing`, the row (stretch, this panel, `closePanel`,
    // stretch), stretch; a screen without a close panel passes none.
    void layOutOn(QWidget* screen, int topSpacing, QWidget* closePanel);

    QLabel* question = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
};
