#pragma once
// The common part of the board program's captioned SVG buttons: a button with a scaled caption
// under it, both aligned to the top of a zero-margin column. Subclasses supply the button.

#include "widget/Kt4KWidget.h"
#include "widget/KtButtonCaption.h"

class KtLabel;
class QVBoxLayout;

class KtSvgCaptionWidget : public Kt4KWidget
{
    Q_OBJECT

public:
    KtLabel* getTextLabel() const { return m_caption; }

    void setTextVisible(bool visible);
    void setText(const QString& text);
    void setTextColor(const QString& colour);
    void setTextFont(const QFont& font);
    // Scaled fixed size of the caption, which then expands in both directions.
    void setTextFixedSize(const int& w, const int& h);

protected:
    // Lays out `button` (taken over through the widget tree) above the caption.
    KtSvgCaptionWidget(QWidget* button, QWidget* parent);

private:
    KtLabel* m_caption;
    QVBoxLayout* m_layout;
    KtButtonCaption m_captionText;
};
