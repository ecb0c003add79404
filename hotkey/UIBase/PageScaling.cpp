/*
 * Scales widgets below a root by one factor per axis, starting from the geometry they have at that
 * moment. The passes share forEachInside(), which picks the widgets, and differ in the step they
 * run on each. The result becomes the widget's new geometry, so a second pass scales it again.
 */
#include "hotkey/UIBase/PageScaling.h"

#include "ScaleRule.h"

#include <QWidget>

using Vorin::Common::ScaleRule::scaled;

namespace PageScaling {

QRect scaledRect(const QRect& rect, float fw, float fh)
{
    // With fw = 1.5 and fh = 1.25, a rectangle of 101 x 30 at (11, 7) becomes 151 x 37 at (16, 8).
    return QRect(scaled(rect.x(), fw), scaled(rect.y(), fh), scaled(rect.width(), fw), scaled(rect.height(), fh));
}

void scaleGeometry(QWidget* widget, float fw, float fh)
{
    widget->setGeometry(scaledRect(widget->geometry(), fw, fh));
}

void scaleSize(QWidget* widget, float fw, float fh)
{
    widget->resize(scaled(widget->width(), fw), scaled(widget->height(), fh));
}

bool isExactly(const QObject* object, const char* className)
{
    return qstrcmp(object->metaObject()->className(), className) == 0;
}

void forEachInside(QWidget* root, const std::function<void(QWidget*)>& scale,
                   const std::function<bool(const QWidget*)>& which)
{
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // An empty std::function tests false, so without a filter each widget is taken.
        if (!which || which(widget))
            scale(widget);
    }
}

void scaleInside(QWidget* root, float fw, float fh, const std::function<bool(const QWidget*)>& which)
{
    forEachInside(root, [fw, fh](QWidget* widget) { scaleGeometry(widget, fw, fh); }, which);
}

void scaleFixingInside(QWidget* root, float fw, float fh, const std::function<void(QWidget*)>& after)
{
    forEachInside(root, [&](QWidget* widget) {
        if (isExactly(widget, "QGroupBox") || isExactly(widget, "QLabel")) {
            scaleGeometry(widget, fw, fh);
        } else {
            const QRect rect = scaledRect(widget->geometry(), fw, fh);
            widget->move(rect.topLeft());
            // Sets minimum and maximum size alike, so later resizes no longer change the widget.
            widget->setFixedSize(rect.size());
        }
        if (after)
            after(widget);
    });
}

} // namespace PageScaling
