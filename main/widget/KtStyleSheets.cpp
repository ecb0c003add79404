/*
 * Builds style sheet text and panel images sized for the current screen. The two scaled styles
 * fill numbered templates: the scroll bar uses the single screen factor throughout, the combo box
 * separate width and height factors. The factors are read on each call, so a returned string does
 * not follow a later change and has to be asked for again.
 */
#include "widget/KtStyleSheets.h"

#include "utils/ScreenScale.h"
#include "widget/UiKitConstants.h"

#include "GuiUtils.h"
#include "KtGuiWidget/KtScaleRule.h"

#include <QPainter>

using KtScaleRule::scaledF;

namespace {

// The template keeps its "QScrollBarRole" rules, which match no widget class, and its repeated
// sub-page selector: the page lists' look was tuned with them in place.
const char kVerticalScrollBarTemplate[] =
    "QScrollBar:vertical{    width:%1px;    background:transparent;    margin:0px,0px,0px,0px;    padding-top:%2px;"
    "    padding-bottom:%2px;    padding-left:%3px;    padding-right:%3px;}"
    "QScrollBarRole:vertical{    width:%1px;    background:transparent;    margin:0px,0px,0px,0px;    padding-top:%4px;"
    "    padding-bottom:%4px;    padding-left:%3px;    padding-right:%3px;}"
    "QScrollBar::handle:vertical{    width:%6px;    background:rgba(25,20,19,100%);    border-radius:%5px;"
    "    min-height:%7px;}"
    "QScrollBarRole::handle:vertical{    width:%6px;    background:rgba(25,20,19,100%);    border-radius:%5px;"
    "    min-height:%2px;}"
    "QScrollBar::handle:vertical:hover{    width:%6px;    background:rgba(48,48,48,100%);    border-radius:%5px;"
    "    min-height:%7px;}"
    "QScrollBarRole::handle:vertical:hover{   width:%6px;    background:rgba(48,48,48,100%);    border-radius:%5px;"
    "    min-height:%2px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical,QScrollBarRole::add-page:vertical,"
    "QScrollBar::sub-page:vertical{    background:transparent;    border-radius:%5px;}"
    "QScrollBar::add-line:vertical,QScrollBarRole::add-line:vertical{"
    "   background:url(:/svg/images/svg/page/scrollBar/bottom.png) center no-repeat;}"
    "QScrollBar::sub-line:vertical,QScrollBarRole::sub-line:vertical{"
    "    background:url(:/svg/images/svg/page/scrollBar/top.png) center no-repeat;}";

// %1 and %5 are the minimum height of the box and the height of its list items, %2 the drop-down
// width, %3 and %4 the arrow's width and height, and %6 its picture.
const char kComboBoxTemplate[] =
    "QComboBox#QComboBox2{padding: 1px 2px 1px 2px;min-height:%1px;}"
    "QComboBox#QComboBox2::drop-down{subcontrol-origin: padding;subcontrol-position: right center;"
    "width:%2px;spacing:0px;border-right:1px solid darkgray;}"
    "QComboBox#QComboBox2::down-arrow{width:%3px;height:%4px;image:url(%6);}"
    "QComboBox#QComboBox2 QAbstractItemView::item{color:#162936;height:%5px;}";

} // namespace

QString backgroundPictureStyle(const QString& picturePath)
{
    // The path stands between single quotes, so it may contain spaces but not a single quote,
    // which would end it early.
    return QStringLiteral("QToolButton{background-image:url('%1');background-repeat: no-repeat;"
                          "background-position:center;border:none;}")
        .arg(picturePath);
}

QString verticalScrollBarStyle(qreal scale)
{
    const float f = getScreenScaleFactor();
    // With scale 1.0 and a factor of 1.5, the design width of 23 becomes 34.5.
    const auto size = [&](qreal design) { return scaledF(design * scale, f); };
    // Each arg call fills the lowest-numbered marker left, wherever it occurs, so these lines must
    // keep the order of %1 to %7. The percent signs in the rgba values survive because no digit
    // follows them.
    return QString::fromLatin1(kVerticalScrollBarTemplate)
        .arg(size(23))
        .arg(size(30))
        .arg(size(5))
        .arg(size(25))
        .arg(size(3))
        .arg(size(9))
        .arg(size(120));
}

QString comboBoxStyle()
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    // The order again follows the marker numbers. The picture path goes in last, so nothing in it
    // can be taken for a marker by a later call.
    return QString::fromLatin1(kComboBoxTemplate)
        .arg(scaledF(16, fh))
        .arg(scaledF(16, fw))
        .arg(scaledF(16, fw))
        .arg(scaledF(16, fh))
        .arg(scaledF(16, fh))
        .arg(QLatin1String(UiKit::kComboDownArrowSvg));
}

QImage createBkgImage(const QString& imagePath, const QSize& size, int cornerW, int cornerH)
{
    // QImage leaves its pixels uninitialised, hence the clearing below. An empty size gives a null
    // image.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(image.rect(), Qt::transparent);
    // Back to normal drawing: in Clear mode the picture would erase pixels instead of painting
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Vorin::Common::GuiUtils::drawBkgImage(painter, image.rect(), cornerW, cornerH, imagePath);
    return image;
}
