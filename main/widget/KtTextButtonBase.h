#pragma once
// The common part of the panels' picture buttons with a caption (KtTextButtonWidget and
// KtDragTextButtonWidget): an inner tool button, a word-wrapped caption under it with its tool
// tip, and two corner badges, hidden at 0 x 0 until a subclass shows one. Sizes are unscaled.

#include "ButtonCaption.h"

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

class KtTextButtonBase : public QWidget
{
    Q_OBJECT

public:
    QToolButton* getAddButton() const { return m_addBadge; }
    QToolButton* getDeleteButton() const { return m_deleteBadge; }

    void setTextVisible(bool visible);
    void setButtonStyleSheet(const QString& styleSheet);
    void setIcon(const QIcon& icon);
    // Also fixes the inner button to that size.
    void setIconSize(const QSize& size);
    void setButtonFixedSize(const QSize& size);
    void setText(const QString& text);
    void setTextFont(const QFont& font);
    void setTextColor(const QString& colour);
    // Enabled: the picture as the inner button's background. Disabled: the grey background.
    void setEnabledImage(bool enabled, const QString& imagePath);

protected:
    // Lays out `button` (taken over through the widget tree) above the caption.
    KtTextButtonBase(QToolButton* button, QWidget* parent);

    QToolButton* innerButton() const { return m_button; }
    QLabel* caption() const { return m_caption; }

private:
    QToolButton* m_button;
    QLabel* m_caption;
    QVBoxLayout* m_layout;
    QToolButton* m_addBadge;
    QToolButton* m_deleteBadge;
    Vorin::Common::ButtonCaption m_captionText;
};
