#pragma once
// The shade over a cell of the stretch table ("Strech" kept: the table's operations and the board
// program's table name the class so). Covered, it paints the whole cell red with a blue disc in its
// centre; uncovered, only a red corner flag with a small blue disc, so that the cell shows through.
// A left press inside the disc switches between the two; every press also goes on to the table,
// which selects the cell. It carries the hidden line edit in which the shaded cell's text is
// typed. The table owns it as a cell widget.

#include "ScreenRule.h"

#include <QPainterPath>
#include <QWidget>

class KtFoucsLineEdit;

class KtStrechTableWidgetItem : public QWidget
{
    Q_OBJECT

public:
    enum MaskMode { Hidden = 0, Covered = 1, Uncovered = 2 };

    // Covered, with the text in its hidden editor.
    KtStrechTableWidgetItem(const Vorin::Common::ScreenRule& rule, const QString& text, QWidget* parent);

    // Shows the editor with the text and gives it the keyboard focus; hiding leaves its text.
    void setEditing(bool visible, const QString& text);
    QString text() const;
    int maskMode() const { return m_maskMode; }
    // Stores the mode and repaints; Hidden hides the shade at its next paint.
    void setMaskMode(int mode);
    // From a press on the shade until its release; the table's commit reads and clears it.
    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed) { m_pressed = pressed; }
    KtFoucsLineEdit* lineEdit() const { return m_lineEdit; }
    // The disc the last paint drew, in shade coordinates: presses inside it switch the mode.
    const QPainterPath& hitPath() const { return m_hitPath; }
    // The disc's radius over a covered shade: the inradius of the right triangle with legs of a
    // quarter of the width and the height, at least 10 design pixels by the single factor.
    static qreal coveredRadius(qreal width, qreal height, const Vorin::Common::ScreenRule& rule);

signals:
    // Return or Enter in the editor.
    void on_editFinish_signal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Vorin::Common::ScreenRule m_rule;
    int m_maskMode = Covered;
    QPainterPath m_hitPath;
    KtFoucsLineEdit* m_lineEdit;
    bool m_pressed = false;
};
