#pragma once
// A tool button carrying an inner tool button and a caption under it. Part of the kit's
// interface; the board program's own screens build their buttons from the SVG buttons instead.

#include <QToolButton>

class QLabel;
class QVBoxLayout;

class KtToolTextButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KtToolTextButton(QWidget* parent = nullptr);

    QToolButton* getToolButton() const { return m_button; }
    QLabel* getTextLabel() const { return m_caption; }

    void setTextVisible(bool visible);
    void setButtonStyleSheet(const QString& styleSheet);
    void setIcon(const QIcon& icon);
    void setIconSize(const QSize& size);
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    // The caption starts at 0 x 0: a caller that shows it gives it a size.
    void setTextFixedSize(const QSize& size);
    // Caption style "color:<colour>".
    void setTextColor(const QString& colour);

private:
    QToolButton* m_button;
    QLabel* m_caption;
    QVBoxLayout* m_layout;
};
