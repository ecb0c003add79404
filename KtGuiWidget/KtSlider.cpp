/*
 * Builds the slider's look as style sheet text: templates for the groove, the two parts beside the
 * handle and the handle itself are filled with scaled pixel values and set in one call. The
 * factors are those of the Slider screen group at the moment of the call, so sizes already set
 * stay until a setter runs again. The part rules apply to horizontal sliders; a vertical one gets
 * just the transparent background.
 */
#include "KtSlider.h"

#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"

namespace {

const char kBluePage[] =
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  stop: 0 #5DCCFF, stop: 1 #1874CD);";
const char kGreyPage[] =
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #575757, stop:1 #afafaf);";

// Fills %1 alone. The lowest marker left is then %2, which the caller's next arg() replaces with
// the corner radius.
QString subPage(const char* background)
{
    return QStringLiteral("QSlider::sub-page:horizontal        {            %1            "
                          "border: 1px solid #4A708B;            border-radius: %2px;        }")
        .arg(QLatin1String(background));
}

// A template like subPage, for the part between the handle and the maximum end.
QString addPage(const char* background)
{
    return QStringLiteral("QSlider::add-page:horizontal        {            %1            "
                          "border: 1px solid #777;            border-radius: %2px;        }")
        .arg(QLatin1String(background));
}

} // namespace

KtSlider::KtSlider(QWidget* parent)
    : QSlider(parent)
{
}

KtSlider::KtSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

void KtSlider::setCustomStyle(bool reversed)
{
    const KtScaleRule::Factors factors = KtMeasuredScreen::factors(KtScreenGroup::Slider);
    const float fh = factors.height;
    // The larger handle picture from four times the design area on (3840 x 2160).
    const QString handlePicture = factors.width * factors.height >= 4.0f
                                      ? QStringLiteral(":/resources/images/horSlider1.png")
                                      : QStringLiteral(":/resources/images/horSlider.png");
    const double radius = KtScaleRule::scaledF(6, factors.single);

    const QString pages = reversed
                              ? subPage(kGreyPage).arg(radius) + addPage(kBluePage).arg(radius)
                              : subPage(kBluePage).arg(radius) + addPage(kGreyPage).arg(radius);
    // The width uses the height factor too, which keeps the handle square. The negative margin
    // lets it stand out above and below the groove.
    const QString handle =
        QStringLiteral("QSlider::handle:horizontal    {        border-image: url(%1);        "
                       "width: %2px;        height: %2px;        margin: %3px 0px;    }")
            .arg(handlePicture)
            .arg(KtScaleRule::scaledF(28, fh))
            .arg(KtScaleRule::scaledF(-10, fh));
    // Each arg() replaces the lowest marker left, wherever it occurs, so the order of the calls
    // matters. With a height factor of 2 the result is a height of 20px, a margin of 3px 4px and
    // paddings of -3px; the 3 is not scaled.
    const QString groove =
        QStringLiteral("QSlider::groove:horizontal    {        height: %1px;        "
                       "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F3F6F9, stop:1.0 #c5D0D7);"
                       "        margin: %2px %3px;        padding-left:-%2px;        padding-right:-%2px;    }")
            .arg(KtScaleRule::scaledF(10, fh))
            .arg(3)
            .arg(KtScaleRule::scaledF(2, fh));

    setStyleSheet(QStringLiteral("QSlider{background: transparent;}") + groove + pages + handle);
}

void KtSlider::set4KFixedSize(int w, int h)
{
    KtScaledSize::setFixedSize(this, KtMeasuredScreen::factors(KtScreenGroup::Slider), w, h);
}
