#pragma once
// The board's calculator: a frameless, always-on-top square panel with a number display and the
// calculator program's 27 keys and arithmetic (memory keys included). A drag on the panel moves it;
// the mark at its top-right corner closes the window (never the program).

#include "CalculatorLogic.h"
#include "tools/math/KtToolBase.h"

#include <QList>
#include <QPoint>

class KtCalculatorButton;
class QLineEdit;

class KtCalculator : public KtToolBase
{
    Q_OBJECT

public:
    explicit KtCalculator(QWidget* parent = nullptr);

    // Centres the panel in the primary screen's available area (its origin not added).
    void moveToCenter();
    QLineEdit* display() const { return m_display; }
    // The key showing `text`, or null.
    KtCalculatorButton* key(const QString& text) const;
    const CalculatorLogic& logic() const { return m_logic; }
    // The close mark, in window coordinates.
    QRect closeArea() const;

signals:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    KtCalculatorButton* createButton(const QString& text);
    void showLogic();

    CalculatorLogic m_logic;
    QLineEdit* m_display = nullptr;
    QList<KtCalculatorButton*> m_keys;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
