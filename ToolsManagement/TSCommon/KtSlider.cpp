/*
 * Fills style sheet templates with scaled sizes and joins them into one sheet, which
 * setCustomStyle applies. The sizes are fixed in the text at that moment, so a change of scale
 * needs another call.
 */
#include "KtSlider.h"

#include "ToolScale.h"

namespace {

constexpr char kBackground[] = "QSlider{background: transparent;}";
// %2 stands in several places; a single arg() call fills them all.
constexpr char kGroove[] =
    "QSlider::groove:horizontal    {        height: %1px;        background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #F3F6F9, stop:1.0 #c5D0D7);        margin: %2px %3px;        padding-left:-%2px;        "
    "padding-right:-%2px;    }";
// Sub-page is the part before the handle and add-page the part after it. The four templates form
// two pairs, and swapping the pair swaps only the gradients: the border colour stays with the
// side.
constexpr char kSubPageBlue[] =
    "QSlider::sub-page:horizontal        {            background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  "
    "stop: 0 #5DCCFF, stop: 1 #1874CD);            border: 1px solid #4A708B;            border-radius: %1px;        }";
constexpr char kAddPageGrey[] =
    "QSlider::add-page:horizontal        {            background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #575757, stop:1 #afafaf);            border: 1px solid #777;            border-radius: %1px;        }";
constexpr char kSubPageGrey[] =
    "QSlider::sub-page:horizontal        {            background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #575757, stop:1 #afafaf);            border: 1px solid #4A708B;            border-radius: %1px;        }";
constexpr char kAddPageBlue[] =
    "QSlider::add-page:horizontal        {            background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  "
    "stop: 0 #5DCCFF, stop: 1 #1874CD);            border: 1px solid #777;            border-radius: %1px;        }";
// The negative vertical margin lets the handle reach beyond the groove; without it the handle
// would be held to the groove's height.
constexpr char kHandle[] =
    "QSlider::handle:horizontal    {        border-image: url(:/images/horSlider.png);        width: %1px;        "
    "height: %1px;        margin: %2px 0px;    }";

} // namespace

// QSlider is vertical when built this way, and the groove, page and handle rules match only
// horizontal sliders, so call setOrientation(Qt::Horizontal) before relying on the custom look.
KtSlider::KtSlider(QWidget* parent)
    : QSlider(parent)
{
}

KtSlider::KtSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void KtSlider::setCustomStyle(bool blueAfterHandle)
{
    setStyleSheet(customStyleSheet(blueAfterHandle));
}

QString KtSlider::customStyleSheet(bool blueAfterHandle)
{
    const qreal radius = scaleBySingle(qreal(6));
    const QString groove = QString::fromLatin1(kGroove)
                               .arg(scaleByHeight(qreal(10)))
                               .arg(scaleByWidth(qreal(3)))
                               .arg(scaleByHeight(qreal(2)));
    const QString pages = QString::fromLatin1(blueAfterHandle ? kSubPageGrey : kSubPageBlue).arg(radius)
                          + QString::fromLatin1(blueAfterHandle ? kAddPageBlue : kAddPageGrey).arg(radius);
    // At scale 1 the handle is 28 x 28 with margins of -10, around a groove 10 high.
    const QString handle =
        QString::fromLatin1(kHandle).arg(scaleByHeight(qreal(28))).arg(scaleByHeight(qreal(-10)));
    return QLatin1String(kBackground) + groove + pages + handle;
}
