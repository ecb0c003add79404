/*
 * Links a slider, a percentage label and a page picture to the current page of the main board.
 * Control runs both ways: a slider move goes through onZoomValueChanged to the board, and
 * updateOverview brings the page's picture and zoom back to the widgets. m_bUpdating separates the
 * two directions; while it is set, a changed slider value rewrites the label and nothing else. Two
 * static functions translate between slider positions and percentages, and they have to stay
 * inverse to each other.
 */
#include "toolbar/KtRoamingFormWidget.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "toolbar/IToolbarHost.h"
#include "core/ProgramFlags.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtRoamingThumbnailWidget.h"
#include "widget/KtWidget.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"
#include "canvas/Board.h"
#include "canvas/RoamingMode.h"
#include "canvas/Slide.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>


using KtScaleRule::scaled;
using KtScaleRule::scaledF;

namespace {

// The slider position for 100 percent, from position + 10 in zoomPercentForPosition; it must
// change along with that formula.
constexpr int kHundredPercent = 90;
constexpr int kMaxPosition = 140;
// Width of the page picture in design pixels, equal to the slider's width of 250.
constexpr int kOverviewDesign = 250;

} // namespace

// Four straight pieces with growing steps of 1, 3, 5 and 20 percent per position, so small zooms
// can be set finely. The pieces meet without a jump: 110 gives 120, 120 gives 150, 130 gives 200
// and 140 gives 400. Inside the second piece, 115 gives 3 * 115 - 210 = 135.
int KtRoamingFormWidget::zoomPercentForPosition(int position)
{
    if (position >= 0 && position <= 110)
        return position + 10;
    if (position >= 111 && position <= 120)
        return 3 * position - 210;
    if (position >= 121 && position <= 130)
        return 5 * position - 450;
    if (position >= 131 && position <= 140)
        return 20 * position - 2400;
    return 0;
}

// Integer division picks the position at or below the zoom: 130 percent gives 10 / 3 + 110 = 113,
// which stands for 129 percent. Values that lie exactly on a step return to their own position,
// such as 220 to 131. Percentages from 1 to 9 give negative positions, for example 5 gives -5.
int KtRoamingFormWidget::positionForZoomPercent(int percent)
{
    if (percent >= 201 && percent <= 400)
        return (percent - 200) / 20 + 130;
    if (percent >= 151 && percent <= 200)
        return (percent - 150) / 5 + 120;
    if (percent >= 121 && percent <= 150)
        return (percent - 120) / 3 + 110;
    if (percent >= 1 && percent <= 120)
        return percent - 10;
    // A zoom outside 1 to 400 lands on position 0, the same as 10 percent.
    return 0;
}

KtRoamingFormWidget::KtRoamingFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    // Keeps the first setValue below, which fires the connected slot, from zooming the board
    // during construction.
    m_bUpdating = true;
    setTitle(tr("Roaming"));
    const QRect available = PrimaryScreen::availableGeometry();
    // The 16:9 fallback avoids a division by zero when the screen reports no height.
    m_screenAspect = available.height() > 0 ? double(available.width()) / available.height() : 16.0 / 9.0;
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();

    m_pOverview = new KtRoamingThumbnailWidget;
    // The height follows the screen's shape: at factors of 1 on a 16:9 area it is 250 / 1.78, cut
    // to 140 pixels.
    m_pOverview->setFixedSize(scaled(kOverviewDesign, fw),
                              static_cast<int>(scaledF(kOverviewDesign, fh) / m_screenAspect));

    m_pSlider = new KtSlider(Qt::Horizontal);
    m_pSlider->set4KFixedSize(250, 30);
    // Has to come before any value is set, since the slider clamps values to its range; Qt's
    // default maximum of 99 would end the zoom at 109 percent.
    m_pSlider->setRange(0, kMaxPosition);
    m_pSlider->setCustomStyle(rightToLeftFlag);

    m_pPercentLabel = new KtLabel;
    m_pPercentLabel->setColor(QColor(Qt::white).name(), QStringLiteral("transparent"));
    m_pPercentLabel->setFont(KtFont(QStringLiteral("Arial"), 12, 50));

    m_pResetButton = createToolButton(QLatin1String(UiKit::kRoamingResetPng), scaled(31, fw), scaled(28, fh));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_pPercentLabel);
    bottomRow->addStretch(5);
    bottomRow->addWidget(m_pResetButton);
    bottomRow->addStretch(1);

    m_pColumnLayout = new QVBoxLayout;
    // The margin goes on the side where reading starts, which is the right one in right-to-left
    // languages.
    const int margin = scaled(22, fw);
    if (rightToLeftFlag)
        m_pColumnLayout->setContentsMargins(0, 0, margin, 0);
    else
        m_pColumnLayout->setContentsMargins(margin, 0, 0, 0);
    m_pColumnLayout->addWidget(m_pOverview);
    m_pColumnLayout->addWidget(m_pSlider);
    m_pColumnLayout->addLayout(bottomRow);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, scaled(6, fh), 0, 0);
    content->addLayout(getTitleLayout());
    content->addStretch();
    content->addLayout(m_pColumnLayout);
    content->addStretch();
    getMainWidget()->setLayout(content);

    connect(m_pSlider, &QSlider::valueChanged, this, &KtRoamingFormWidget::onZoomValueChanged);
    connect(m_pResetButton, &QToolButton::clicked, this, &KtRoamingFormWidget::onZoomReset);
    connect(m_pOverview, &KtRoamingThumbnailWidget::changeViewRect, this, &KtRoamingFormWidget::changeViewRect);

    // Still updating: this only writes "100%".
    m_pSlider->setValue(kHundredPercent);
    m_bUpdating = false;
}

KtRoamingFormWidget::~KtRoamingFormWidget() = default;

// Runs for user moves, for onZoomReset and for updateOverview alike. The label is written before
// the m_bUpdating test, so it follows the slider in all three cases.
void KtRoamingFormWidget::onZoomValueChanged(int position)
{
    const int percent = zoomPercentForPosition(position);
    m_pPercentLabel->setText(QStringLiteral("%1%").arg(percent));
    if (m_bUpdating)
        return;
    auto* window = IToolbarHost::of(m_pApp);
    Board* board = window ? window->getBoard() : nullptr;
    if (!board)
        return;
    const double zoom = percent / 100.0;
    // Has to happen before the view scale is read from the board's transform below, or the pens
    // would get the scale of the previous zoom.
    board->zoomSlide(zoom, board->currentSlide());
    if (auto* roaming = qobject_cast<RoamingMode*>(board->getMode()))
        roaming->setScalueValue(zoom);
    // The live ink follows the board's zoom in the two pen modes.
    const qreal viewScale = board->transform().m11();
    if (board->getModeType() == Q_CANVAS_ENUM::Mode_Pencil)
        DrawingStateMgr::instance()->setPenScaleFactor(viewScale);
    else if (board->getModeType() == Q_CANVAS_ENUM::Mode_WritingBrush)
        DrawingStateMgr::instance()->setWritingBrushScaleFactor(viewScale);
}

void KtRoamingFormWidget::onZoomReset()
{
    // Zooms the board through onZoomValueChanged, but only if the position really changes; a
    // slider already at 90 emits nothing.
    m_pSlider->setValue(kHundredPercent);
    // Must follow setValue, whose slot may set the pen scale from the board's transform and would
    // otherwise have the last word.
    DrawingStateMgr::instance()->setPenScaleFactor(1);
}

void KtRoamingFormWidget::updateOverview()
{
    // Without this, setting the slider would zoom the page to the rounded percentage: a page at
    // 130 would be written back as 129.
    m_bUpdating = true;
    auto* window = IToolbarHost::of(m_pApp);
    Board* board = window ? window->getBoard() : nullptr;
    Slide* page = board ? board->currentSlide() : nullptr;
    if (page) {
        const QRectF scene = page->sceneRect();
        // One pixel per scene unit; the picture is drawn at full page size and reduced afterwards.
        const QSize size(qRound(scene.width()), qRound(scene.height()));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the image is scaled and replaced, as a paint
            // device must not change under an active painter.
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            page->render(&painter);
        }
        // A page without area gives a null image; the test also keeps the height out of the
        // division below.
        if (!picture.isNull() && scene.height() > 0) {
            const float fw = getScreenWidthFactor();
            const int w = scaled(kOverviewDesign, fw);
            // Uses the page's own proportions, not the screen's: a 1600 x 1200 page at factors of
            // 1 gets a box of 250 x 187.
            const int h = static_cast<int>(scaledF(kOverviewDesign, getScreenHeightFactor())
                                           / (scene.width() / scene.height()));
            picture = picture.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        // The unreduced page size goes along with the small picture, because the part chosen on it
        // is reported in scene units.
        m_pOverview->setOverview(picture, scene.width(), scene.height());
        const int percent = static_cast<int>(page->getZoomValue() * 100);
        m_pSlider->setValue(positionForZoomPercent(percent));
    }
    // Reached with or without a page, so the slider cannot stay cut off from the board.
    m_bUpdating = false;
}
