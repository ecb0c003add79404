#pragma once
// The caption under a picture button, shared by the captioned buttons of the board program and the
// tool programs: the label, the text it shows and its tool tip. setTextColor turns the tool tip
// into a large black heading of the text; the next setText turns it back into the plain text.
// Borrows the label, which the button owns through the widget tree. A captioned button either
// holds one or takes its functions as its own by deriving from it.

#include "KetloCommonExport.h"

#include <QString>

#include <memory>

class QFont;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace Vorin::Common {

class KETLOCOMMON_EXPORT ButtonCaption
{
public:
    // Gives the label the caption look: no margins, top and horizontally centred, word-wrapped,
    // hidden until the button shows its caption. Its size is left to the caller.
    explicit ButtonCaption(QLabel* label);
    ~ButtonCaption();
    ButtonCaption(const ButtonCaption&) = delete;
    ButtonCaption& operator=(const ButtonCaption&) = delete;

    QLabel* label() const;
    // Stores the text and shows it as the caption and as its plain tool tip.
    void setText(const QString& text);
    // Caption style "color:<colour>" and the heading tool tip of the stored text.
    void setTextColor(const QString& colour);
    void setTextVisible(bool visible);
    void setTextFont(const QFont& font);

    // A zero-margin, zero-spacing column on `owner` with `button` over the caption, both aligned
    // to the top; the owner takes both over through the widget tree.
    QVBoxLayout* layOutUnder(QWidget* owner, QWidget* button);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
