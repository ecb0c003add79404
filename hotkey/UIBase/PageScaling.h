#pragma once
// The scaling passes of the settings pages: forms are laid out for 1920 x 1080, and a page scales
// chosen widgets afterwards by the per-axis factors (x and width by fw, y and height by fh), each
// coordinate and length truncated by itself. Which widgets a pass takes is the page's own rule,
// usually by the exact class name (subclasses do not count).

#include <QRect>

#include <functional>

class QObject;
class QWidget;

namespace PageScaling {

QRect scaledRect(const QRect& rect, float fw, float fh);
// The widget's geometry, or only its size, scaled.
void scaleGeometry(QWidget* widget, float fw, float fh);
void scaleSize(QWidget* widget, float fw, float fh);
// True when the object's own class, not a base, is `className`.
bool isExactly(const QObject* object, const char* className);
// Runs `scale` on every widget inside `root`, at any depth in the order Qt lists them, that
// `which` takes (every one without `which`).
void forEachInside(QWidget* root, const std::function<void(QWidget*)>& scale,
                   const std::function<bool(const QWidget*)>& which = nullptr);
// The common pass: the geometry of every widget inside `root` that `which` takes, scaled.
void scaleInside(QWidget* root, float fw, float fh, const std::function<bool(const QWidget*)>& which = nullptr);

// The rule of the pen receiver pages' summaries: inside `root`, a label or group box (exactly those
// classes) gets its geometry scaled, every other widget is moved to its scaled place and fixed at
// its scaled size; `after` runs on each widget once its own step is done.
void scaleFixingInside(QWidget* root, float fw, float fh, const std::function<void(QWidget*)>& after = nullptr);

} // namespace PageScaling
