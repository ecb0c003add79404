#pragma once
// The resource panel's row of tab buttons: large picture buttons with a white caption, one pressed
// at a time. A click on any button, the pressed one included, emits signal_ButtonIndex with its
// index (the order of adding). Sizes are design values for 1920 x 1080. GUI thread only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class KtSvgTextButtonWidget;
class QHBoxLayout;

class KtButtonGroup : public QWidget
{
    Q_OBJECT

public:
    KtButtonGroup(int buttonWidth, int buttonHeight, QWidget* parent = nullptr);
    ~KtButtonGroup() override;

    // The space after every button added from now on (design pixels, already scaled by the caller).
    void setButtonSpacing(const int& spacing);
    void addButton(const QString& text, const QString& normalSvg, const QString& pressedSvg);
    // Shows the button pressed; the current index and the signal stay as they are.
    void setPressedButton(int index);

    int currentIndex() const { return m_currentIndex; }
    int buttonCount() const { return m_buttonCount; }
    KtSvgTextButtonWidget* button(int index) const { return m_buttons.value(index); }

signals:
    void signal_ButtonIndex(int index);

private slots:
    void onButtonIndex();

private:
    int m_currentIndex = 0;
    int m_buttonCount = 0;
    int m_spacing = 0;
    int m_buttonWidth;
    int m_buttonHeight;
    QHBoxLayout* m_layout;
    QList<QStringList> m_icons;  // normal, pressed
    QList<KtSvgTextButtonWidget*> m_buttons;
};
