#pragma once
// The tables tool's fading panel: the shared sliding popup with a pin and a close button made by
// createIconToolButton, whose resting place is taken as it is given to move (the parent's
// coordinates for a child, the screen's for a window), and which stays where it is until an owner
// places it. Nothing in the tables tool makes one yet, and its three pictures are not among its
// resources, so its buttons show empty icons.

#include "FadingPopup.h"

class KtWidget;
class QToolButton;

class KtFadesWidget : public Vorin::Common::FadingPopup
{
    Q_OBJECT

public:
    explicit KtFadesWidget(QWidget* parent = nullptr);

    KtWidget* getMainWidget() const;
    QToolButton* getCloseButton() const;

protected:
    void showNailPicture(QToolButton* nail, const QString& svgPath) override;
};

// A new tool button without a parent showing the icon at w x h design pixels (width and height
// factor); no size, style or focus policy of its own.
QToolButton* createIconToolButton(const QString& iconPath, int w, int h);
