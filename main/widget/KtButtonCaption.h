#pragma once
// The caption under a picture button, shared by the kit's captioned buttons: the label, the text
// it shows and its tool tip. setTextColor turns the tool tip into a large black heading of the
// text; the next setText turns it back into the plain text. Borrows the label, which the button
// owns through the widget tree.

#include <QString>

class QLabel;

class KtButtonCaption
{
public:
    // Gives the label the caption look: no margins, top and horizontally centred, word-wrapped,
    // hidden until the button shows its caption. Its size is left to the caller.
    explicit KtButtonCaption(QLabel* label);

    QLabel* label() const { return m_label; }
    // Stores the text and shows it as the caption and as its plain tool tip.
    void setText(const QString& text);
    // Caption style "color:<colour>" and the heading tool tip of the stored text.
    void setTextColor(const QString& colour);

private:
    QLabel* m_label;
    QString m_text;
};
