/*
 * Draws one page row from a picture label, a number label and a highlight painted behind them. The
 * layout, the fitting of later pictures and the highlight come from KtPageRowLook; the row itself
 * keeps the fitted pixmap and the selected flag.
 */
#include "ktplaypagewidget/KtSimpleThumbnailWidget.h"

#include "utils/ScreenScale.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageRowLook.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "KtGuiWidget/KtLabel.h"

// A null thumbnail is kept as null instead of being scaled, which leaves the picture empty until
// setThumbnail() brings one. Others are stretched to the fixed picture size without regard to
// their proportions.
KtSimpleThumbnailWidget::KtSimpleThumbnailWidget(QPixmap thumbnail, int number, QWidget* parent)
    : QWidget(parent)
    , m_thumbnail(thumbnail.isNull() ? QPixmap()
                                     : thumbnail.scaled(scaledWidth(PageTree::kThumbnailWidth),
                                                        scaledHeight(PageTree::kPictureHeight), Qt::IgnoreAspectRatio,
                                                        Qt::FastTransformation))
    , m_pThumbnailLabel(new KtLabel(this))
{
    m_pThumbnailLabel->setPixmap(m_thumbnail);
    KtPageRowLook::layOutThumbnail(this, m_pThumbnailLabel, nullptr);
    // Unscaled, unlike the page tree's number.
    m_pNumberLabel = KtPageRowLook::createNumberLabel(this, number, QPoint(20, 14));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KtSimpleThumbnailWidget::setSelected(bool selected)
{
    m_bSelected = selected;
    // The flag is only read in paintEvent(), so the highlight needs this repaint to change.
    update();
}

void KtSimpleThumbnailWidget::setThumbnail(QPixmap thumbnail)
{
    if (thumbnail.isNull())
        return;
    m_thumbnail = KtPageRowLook::fittedToRow(this, thumbnail);
    m_pThumbnailLabel->setPixmap(m_thumbnail);
}

QString KtSimpleThumbnailWidget::numberText() const
{
    return m_pNumberLabel->text();
}

void KtSimpleThumbnailWidget::paintEvent(QPaintEvent*)
{
    KtPageRowLook::paintHighlight(this, m_bSelected);
}
