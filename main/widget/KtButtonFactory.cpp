/*
 * Turns a picture path or icon and a design size into a finished button: small helpers make the
 * common part, and each public factory adds its pictures, style and focus policy. The SVG kinds go
 * through setters that scale, while the picture and tool buttons take their sizes as plain pixels.
 * The captioned kinds set the text before its colour, because the heading tool tip is built from
 * the text stored so far. The two functions that switch a caption on or off work with fixed
 * 64-wide sizes and not with the size a button was made with.
 */
#include "widget/KtButtonFactory.h"

#include "widget/KtDragTextButtonWidget.h"
#include "widget/KtDragToolButton.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtTextButtonWidget.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "widget/KtStyleSheets.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QIcon>

namespace {

// The sheets differ only in text colour and corner radius: 0 px for the plain tool buttons, 15 px
// for the picture buttons with a caption.
const char kBlackToolButtonStyle[] = "QToolButton{border: none;  border-radius:0px; color: rgb(0, 0, 0);}";
const char kBlueToolButtonStyle[] = "QToolButton{border: none;  border-radius:0px; color: rgb(0, 160, 230);}";
const char kBlueCaptionButtonStyle[] = "QToolButton{border: none;  border-radius:15px; color: rgb(0, 160, 230);}";
const char kBlackCaptionButtonStyle[] = "QToolButton{border: none;  border-radius:15px; color: rgb(0, 0, 0);}";

KtFont captionFont()
{
    return KtFont(QStringLiteral("Arial"), 8, 75, false);
}

QString captionColour()
{
    return QLatin1String(UiKit::kCaptionColour);
}

// The icon of a captioned SVG button: the painted button and its icon w x h by the single factor.
KtSvgTextButtonWidget* newSvgTextButton(const int& w, const int& h)
{
    auto* button = new KtSvgTextButtonWidget;
    button->set4KRectSize(w, h);
    button->set4KRectIconSize(w, h);
    return button;
}

// Icon and button get the same size, so the picture has the whole button to itself. The style
// sheet and the focus policy are left to the callers, which differ in both.
KtToolButton* newToolButton(const QIcon& icon, int w, int h)
{
    auto* button = new KtToolButton;
    button->setIcon(icon);
    button->setIconSize(QSize(w, h));
    button->setFixedSize(w, h);
    return button;
}

// The 64 x 64 picture button over a 64 x 30 caption, on a background picture.
template <typename Button>
Button* newPictureButton(const QString& text, const QString& iconPath, const QString& backgroundPath)
{
    // Works for both picture button classes because it relies only on setters they have in common;
    // a further class must offer the same ones.
    auto* button = new Button;
    button->setIconSize(QSize(64, 64));
    button->setTextVisible(true);
    button->setText(text);
    // Has to follow setText: KtButtonCaption puts its stored text into the heading tool tip here,
    // and a setText after it would bring the plain tool tip back.
    button->setTextColor(captionColour());
    button->setTextFont(captionFont());
    button->setIcon(QIcon(iconPath));
    button->setTextFixedSize(QSize(64, 30));
    // 64 for the picture, 30 for the caption and 3 to spare make 97.
    button->setFixedSize(64, 97);
    // The background goes to the inner button through its own setter, while the sheet on the next
    // line is set on the whole widget.
    button->setButtonStyleSheet(backgroundPictureStyle(backgroundPath));
    button->setStyleSheet(QLatin1String(kBlueCaptionButtonStyle));
    button->setWhatsThis(iconPath);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// The three overloads are told apart by the number of strings before the size: one is a plain
// button, two add a selected picture, three add the texts for a drag. The shared templates are
// given KtSvgToolButton, so callers get the kit's own type.
KtSvgToolButton* createSvgToolButton(const QString& svgPath, int w, int h)
{
    return Vorin::Common::newUnfocusedSvgToolButton<KtSvgToolButton>(svgPath, w, h);
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& selectedSvgPath, int w, int h)
{
    return Vorin::Common::newSelectableSvgToolButton<KtSvgToolButton>(svgPath, selectedSvgPath, w, h);
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& statusTipSuffix,
                                     const QString& whatsThis, int w, int h)
{
    return Vorin::Common::newDraggableSvgToolButton<KtSvgToolButton>(svgPath, statusTipSuffix, whatsThis, w, h);
}

// The icon scales by the single factor but the widget by the width and height factors, so on a
// screen where these differ the room around the icon changes with them.
KtSvgTextButtonWidget* createSvgTextButton(const QString& text, const QString& svgPath, const int& w, const int& h)
{
    KtSvgTextButtonWidget* button = newSvgTextButton(w, h);
    button->setTextVisible(true);
    button->setTextFixedSize(w, 30);
    button->setText(text);
    button->setTextColor(captionColour());
    button->setTextFont(captionFont());
    button->setSvgPath(svgPath);
    // A 64 x 64 icon gives a widget of 64 x 94, the size setSvgTextButtonTextVisible also uses for
    // a visible caption.
    button->set4KFixedSize(w, h + 30);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

KtSvgTextButtonWidget* createSvgTextButton(const QString& text, const QString& svgPath,
                                           const QString& selectedSvgPath, const int& w, const int& h)
{
    KtSvgTextButtonWidget* button = newSvgTextButton(w, h);
    button->setTextVisible(true);
    button->setText(text);
    button->setTextColor(captionColour());
    button->setTextFont(captionFont());
    button->setSvgPath(svgPath);
    // The second picture is the one difference in content from the overload above; caption, font
    // and sizes follow the same rule, so a change to one belongs in both.
    button->setSelectedSvgPath(selectedSvgPath);
    button->setTextFixedSize(w, 30);
    button->set4KFixedSize(w, h + 30);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

KtSvgTextButtonWidget* createSvgIconButton(const QString& svgPath, const QString& selectedSvgPath,
                                           const int& w, const int& h)
{
    KtSvgTextButtonWidget* button = newSvgTextButton(w, h);
    // Without a caption the 30 extra design pixels of the height fall away and the widget is as
    // large as its icon.
    button->setTextVisible(false);
    button->setSvgPath(svgPath);
    button->setSelectedSvgPath(selectedSvgPath);
    button->set4KFixedSize(w, h);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Meant for buttons made with a 64 x 64 icon. One made at 120 x 120 would have its widget cut to
// 64 wide while its icon stayed at 120.
void setSvgTextButtonTextVisible(bool visible, KtSvgTextButtonWidget* button)
{
    button->setTextVisible(visible);
    if (visible) {
        button->setTextFixedSize(64, 30);
        button->set4KFixedSize(64, 94);
    } else {
        // The caption gives up its size as well as its visibility, so that it claims no room in
        // the smaller widget.
        button->setTextFixedSize(0, 0);
        button->set4KFixedSize(64, 64);
    }
}

// A path gives black text and a ready QIcon gives blue, so changing the argument type at a call
// also changes the look. Neither overload touches the focus policy.
KtToolButton* createToolButton(const QString& iconPath, const int& w, const int& h)
{
    KtToolButton* button = newToolButton(QIcon(iconPath), w, h);
    button->setStyleSheet(QLatin1String(kBlackToolButtonStyle));
    return button;
}

KtToolButton* createToolButton(const QIcon& icon, const int& w, const int& h)
{
    KtToolButton* button = newToolButton(icon, w, h);
    button->setStyleSheet(QLatin1String(kBlueToolButtonStyle));
    return button;
}

KtToolButton* createBackgroundToolButton(const QString& iconPath, const QString& backgroundPath, int w, int h)
{
    return createBackgroundToolButton(QIcon(iconPath), backgroundPath, w, h);
}

KtToolButton* createBackgroundToolButton(const QIcon& icon, const QString& backgroundPath, int w, int h)
{
    // Unlike createToolButton, this kind refuses the keyboard focus, so a click on it leaves the
    // focus where it was.
    KtToolButton* button = newToolButton(icon, w, h);
    button->setStyleSheet(backgroundPictureStyle(backgroundPath));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

KtDragTextButtonWidget* createDragTextButton(const QString& text, const QString& iconPath,
                                             const QString& backgroundPath)
{
    // The helper sets the what's-this text on the outer widget only, which is not where the drag
    // looks for it.
    auto* button = newPictureButton<KtDragTextButtonWidget>(text, iconPath, backgroundPath);
    // The drag carries the inner button's what's-this text: without it the tool would be empty.
    button->getToolButton()->setWhatsThis(iconPath);
    return button;
}

KtTextButtonWidget* createTextButton(const QString& text, const QString& iconPath, const QString& backgroundPath)
{
    return newPictureButton<KtTextButtonWidget>(text, iconPath, backgroundPath);
}

// The variant without a background picture: its icon size is free and its text colour is black.
KtTextButtonWidget* createTextButton(const QString& text, const QString& iconPath, const int& w, const int& h)
{
    auto* button = new KtTextButtonWidget;
    button->setIconSize(QSize(w, h));
    button->setTextVisible(true);
    button->setTextFixedSize(QSize(w, 30));
    button->setText(text);
    button->setTextColor(captionColour());
    button->setTextFont(captionFont());
    button->setIcon(QIcon(iconPath));
    // The same sum as for the 64 x 64 picture buttons, with h in place of 64: h = 64 gives 97
    // again.
    button->setFixedSize(w, h + 33);
    button->setStyleSheet(QLatin1String(kBlackCaptionButtonStyle));
    button->setWhatsThis(iconPath);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void setTextButtonTextVisible(bool visible, KtTextButtonWidget* button)
{
    // The visible state counts 64 + 15 + 3 = 82, with half the caption height the factories give.
    // A button made at 64 x 97 is therefore 82 high after its caption was switched off and on.
    button->setTextVisible(visible);
    button->setTextFixedSize(visible ? QSize(64, 15) : QSize(0, 0));
    button->setFixedSize(visible ? QSize(64, 82) : QSize(64, 64));
}
