/*
 * Stacks the question over a row of three buttons pushed to the trailing edge, and later centres
 * the finished panel on a screen. The constructor leaves the texts empty and the buttons
 * unconnected, so a screen supplies both before the panel is of use.
 */
#include "hotkey/gui/CalibrationSavePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSavePanelQuestionPixels = 24;

} // namespace

CalibrationSavePanel::CalibrationSavePanel(const QSize& minimum, int spacing, QWidget* parent)
    : QWidget(parent)
{
    // Hidden explicitly, so showing the parent screen does not bring the panel up with it; it
    // needs a show() of its own.
    hide();
    setMinimumSize(minimum);
    auto* layout = new QVBoxLayout(this);
    question = new QLabel(this);
    QFont font = question->font();
    font.setPixelSize(kSavePanelQuestionPixels);
    question->setFont(font);
    question->setWordWrap(true);
    layout->addWidget(question);
    if (spacing > 0)
        layout->addSpacing(spacing);
    auto* answers = new QHBoxLayout;
    layout->addLayout(answers);
    answers->addStretch();
    yes = new QPushButton(this);
    no = new QPushButton(this);
    cancel = new QPushButton(this);
    for (QPushButton* button : {yes, no, cancel})
        answers->addWidget(button);
}

void CalibrationSavePanel::setTexts(const QString& questionText, const QString& yesText, const QString& noText,
                                    const QString& cancelText)
{
    question->setText(questionText);
    yes->setText(yesText);
    no->setText(noText);
    cancel->setText(cancelText);
}

void CalibrationSavePanel::showContents()
{
    question->show();
    yes->show();
    no->show();
    cancel->show();
}

// Meant for one call per screen, since a widget that already has a layout refuses a second one.
// Adding the panels to the row also makes them children of the screen.
void CalibrationSavePanel::layOutOn(QWidget* screen, int topSpacing, QWidget* closePanel)
{
    auto* layout = new QVBoxLayout(screen);
    layout->addStretch();
    if (topSpacing > 0)
        layout->addSpacing(topSpacing);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    layout->addStretch();
    row->addStretch();
    row->addWidget(this);
    if (closePanel)
        row->addWidget(closePanel);
    row->addStretch();
}
