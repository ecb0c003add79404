#pragma once
// Desktop mode's pen popup: black, red and yellow swatches, the current one marked. It also writes
// the pencil picture of the toolbar's Pen button in the pen's colour.

#include "deskmode_two/KtDeskModeWidgetBase.h"

#include <QColor>
#include <QList>

class KtColorButton;

class KtPenSecondWidget : public KtDeskModeWidgetBase
{
    Q_OBJECT

public:
    KtPenSecondWidget(const QString& title, QWidget* parent);
    explicit KtPenSecondWidget(QWidget* parent);

    virtual void setShown(bool shown);
    // Marks every swatch of that colour (none when no swatch has it).
    virtual void setCurrentColor(const QColor& colour);
    // Writes the pencil picture at path with its body and tip in colour to "PencilSvg.svg" in a
    // folder of this user only, and returns that file's path; a null string when it cannot be
    // written.
    virtual QString getPencilXmlData(QString path, QColor colour);

    QList<KtColorButton*> colorButtons() const { return m_buttons; }
    QColor currentColor() const { return m_current; }

signals:
    void onPenColorSignal(QColor colour);

private slots:
    void onButtonClick_slot();

private:
    void buildSwatches();

    QList<KtColorButton*> m_buttons;
    QColor m_current;
};
