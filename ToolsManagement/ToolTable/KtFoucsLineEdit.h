#pragma once
// The line edit in which a cell of the stretch table is typed ("Foucs" kept: the table window and
// the board program's table name the class so). It has no context menu, and while its focus-out
// switch is off (as nothing in the tables tool turns it on) losing the focus neither clears its
// selection nor stops its caret nor ends the editing. The two colours show only once a colour
// setter has written the style sheet: a new editor looks like a plain line edit.

#include <QColor>
#include <QLineEdit>

class KtFoucsLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KtFoucsLineEdit(QWidget* parent = nullptr);
    KtFoucsLineEdit(const QString& text, QWidget* parent = nullptr);

    // Store the colour and rewrite the style sheet from both colours.
    void setTextColor(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    void setFocusOutEnabled(bool on);

    const QColor& textColor() const { return m_textColor; }
    const QColor& backgroundColor() const { return m_backgroundColor; }
    bool isFocusOutEnabled() const { return m_focusOutEnabled; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void writeStyleSheet();

    bool m_focusOutEnabled = false;
    QColor m_textColor = Qt::black;
    QColor m_backgroundColor = Qt::white;
};
