/*
 * Builds the tile of one file, a square picture above a caption, and switches its selected look.
 * Each picture goes through setPixmap(), which scales it, so what pixmap() returns is what the
 * label shows. A left release flips the state through setSelected(), which changes only the border
 * and the mark and sends no signal; whoever needs the state asks for it.
 */
#include "ktpageresourcewidget/KtMySourcesItem.h"

#include "ktpageresourcewidget/KtResourceThumbnails.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kMarkSide = 16;
// Measured from the picture's right and bottom edges to the mark's top left corner: before
// scaling, 20 less the mark's 16 leaves a margin of 4.
constexpr int kMarkInset = 20;
constexpr char kSelectMark[] = ":/svg/images/svg/resource/selectflagIcon.svg";
constexpr char kSelectedStyle[] = "border: 2px solid #2458d9;border-radius:5px;";
constexpr char kPlainStyle[] = "border: none";

} // namespace

KtMySourcesItem::KtMySourcesItem(const QPixmap& pixmap, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
    , m_text(text)
{
    initUi();
    setFixedSize(KtResourceThumbnails::itemSize());
}

void KtMySourcesItem::initUi()
{
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFrameShape(QFrame::Box);
    m_pictureLabel->setStyleSheet(QLatin1String(kPlainStyle));
    setPixmap(m_pixmap);

    auto* caption = new QLabel(m_text, this);
    caption->setFont(KtFont(QStringLiteral("Arial"), 10, 75));
    caption->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_pictureLabel);
    column->addWidget(caption);
    column->setContentsMargins(0, 0, 0, 0);

    // A child of the picture and in no layout, so it lies over the thumbnail and is placed by
    // hand.
    m_markLabel = new QLabel(m_pictureLabel);
    const int mark = scaledSingle(kMarkSide);
    m_markLabel->setPixmap(KtSvgTransformPng::instance()->toPixmap(QLatin1String(kSelectMark), QSize(mark, mark)));
    // A style sheet without selector also reaches child widgets; its own rule keeps the selection
    // border off the mark.
    m_markLabel->setStyleSheet(QLatin1String(kPlainStyle));
    m_markLabel->hide();
}

void KtMySourcesItem::setPixmap(const QPixmap& pixmap)
{
    const int side = KtResourceThumbnails::side();
    // Stretched to the square whatever its proportions; a null picture stays null and clears the
    // label.
    m_pixmap = pixmap.isNull() ? QPixmap() : pixmap.scaled(side, side, Qt::IgnoreAspectRatio);
    m_pictureLabel->setPixmap(m_pixmap);
}

void KtMySourcesItem::setSelected(bool on)
{
    m_selected = on;
    if (on) {
        m_pictureLabel->setStyleSheet(QLatin1String(kSelectedStyle));
        // Worked out at each selection, because the layout decides the label's size after
        // initUi().
        m_markLabel->move(m_pictureLabel->width() - scaledWidth(kMarkInset),
                          m_pictureLabel->height() - scaledHeight(kMarkInset));
        m_markLabel->show();
    } else {
        m_pictureLabel->setStyleSheet(QLatin1String(kPlainStyle));
        m_markLabel->hide();
    }
}

void KtMySourcesItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setSelected(!m_selected);
    // Ignored, so that the list sees the release too.
    event->ignore();
    QWidget::mouseReleaseEvent(event);
}
