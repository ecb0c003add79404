#pragma once
// The window both calculators share, the calculator program's and the board's: a frameless square
// panel with a number display and the 27 keys over CalculatorLogic, painted as CalculatorBody with
// a close mark in its title band. A left press on the mark clears the display, closes the window
// and emits onClose; any other left press drags the panel. Sizes and fonts come from the program
// that makes it (Look); what a close means beyond that is the program's (closedByMark). Link-free.

#include "CalculatorLogic.h"

#include "ToolWindowBase.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class KtCalculatorButton;
class QLineEdit;

class CalculatorPanel : public Vorin::Common::ToolWindowBase
{
    Q_OBJECT

public:
    struct Look
    {
        // A design value by the program's width, height and single factors, in screen pixels.
        int (*width)(int);
        int (*height)(int);
        int (*single)(int);
        // The program's font of `pointSize` points from `base` (its own scaling rule).
        std::function<QFont(const QFont& base, qreal pointSize)> font;
        QFont keyFont;
        int keyHeightMargin;   // screen pixels
        QString closePicture;  // the close mark's SVG
        QString errorText;     // what the display shows for a result it cannot show
    };

    static constexpr int kSide = 340;  // design pixels, single factor

    CalculatorPanel(Look look, QWidget* parent);

    QLineEdit* display() const { return m_display; }
    // The key showing `text`, or null.
    KtCalculatorButton* key(const QString& text) const;
    const CalculatorLogic& logic() const { return m_logic; }
    // The close mark, in window coordinates.
    QRect closeArea() const;

signals:
    void onClose();

protected:
    // After a close by the mark, once onClose was emitted.
    virtual void closedByMark() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtCalculatorButton* createButton(const QString& text);
    void showLogic();

    Look m_look;
    CalculatorLogic m_logic;
    QLineEdit* m_display = nullptr;
    QList<KtCalculatorButton*> m_keys;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
