/*
 * Builds the whole overview in the constructor: thumbnails become numbered buttons in a grid, the
 * grid's holder goes into a scroll area, and a title row sits above it. The number a button
 * carries as its text is the only link from a click back to its page. The constructor also works
 * out the margins around the panel, and paintEvent draws the panel from those same values, so the
 * background and the child widgets must keep using them together.
 */
#include "ktpagenavigationwidget/KtPageViewWidget.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "core/IPages.h"
#include "utils/KtFont.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStaticText>
#include <QVBoxLayout>

namespace {

constexpr int kViewColumns = 4;
constexpr int kPictureWidth = 215;
constexpr int kPictureHeight = 137;
// The grid's margin on the side the rows start from: narrower once a scroll bar takes room.
constexpr int kMarginFewPages = 25;
constexpr int kMarginManyPages = 18;
constexpr int kManyPages = 13;
const QColor kNumberColor(255, 127, 39);

} // namespace

KtPageViewWidget::KtPageViewWidget(IApplication* app, QList<QPixmap> thumbnails, const QString& title,
                                   QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_pApp(app)
    , m_pScrollArea(new QScrollArea)
    , m_pGridHolder(new QWidget)
    , m_strTitle(title)
{
    // Without this attribute the half-transparent veil in paintEvent would not let the screen show
    // through.
    setAttribute(Qt::WA_TranslucentBackground);
    m_nPanelWidth = scaledWidth(990);
    m_nPanelHeight = scaledHeight(628);
    const QRect screen = PrimaryScreen::geometry();
    m_nScreenWidth = screen.width();
    m_nScreenHeight = screen.height();
    m_nTitleHeight = scaledHeight(30);

    m_pScrollArea->setAlignment(Qt::AlignTop);
    m_pScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent; border:none;}"));
    m_pGridHolder->setStyleSheet(QStringLiteral("QWidget{background:transparent; border:none;}"));
    // The grid must be complete before setWidget: the scroll area does not resize its widget, so
    // the holder takes its size from the layout's size hint at that moment.
    buildGrid(thumbnails);
    m_pScrollArea->setWidget(m_pGridHolder);
    m_pScrollArea->setFixedSize(m_nPanelWidth, m_nPanelHeight);

    auto* titleLabel = new KtLabel(m_strTitle);
    titleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    titleLabel->setFont(KtFont(QStringLiteral("Arial"), 16, 75));
    titleLabel->setStyleSheet(QStringLiteral("QLabel { font: bold;color:rgb(255,255,255);}"));
    KtSvgToolButton* close = createSvgToolButton(QStringLiteral(":/svg/images/svg/close.svg"), 23, 23);
    close->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(close, &QAbstractButton::clicked, this, &QWidget::hide);
    m_pCloseButton = close;
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addStretch();
    titleRow->addWidget(titleLabel);
    titleRow->addStretch();
    titleRow->addWidget(close);

    // On a 1920 by 1080 screen at scale 1 this gives (1920 - 990) / 2 = 465 and (1080 - 628 - 30)
    // / 2 - 10 = 201. The panel is centred only when the widget fills the primary screen, whose
    // size is used here.
    m_nHorizontalMargin = (m_nScreenWidth - m_nPanelWidth) / 2;
    m_nVerticalMargin = (m_nScreenHeight - m_nPanelHeight - m_nTitleHeight) / 2 - 10;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(m_nHorizontalMargin, m_nVerticalMargin - 10, m_nHorizontalMargin, m_nVerticalMargin);
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addWidget(m_pScrollArea);
}

void KtPageViewWidget::buildGrid(const QList<QPixmap>& thumbnails)
{
    m_pGrid = new QGridLayout;
    m_pGrid->setSpacing(20);
    const int margin = thumbnails.size() < kManyPages ? kMarginFewPages : kMarginManyPages;
    if (rightToLeftFlag)
        m_pGrid->setContentsMargins(0, 0, margin, 0);
    else
        m_pGrid->setContentsMargins(margin, 0, 0, 0);
    // Cells fill row by row: index 5, the sixth page, goes to row 1, column 1. pageButton repeats
    // this arithmetic, so the two must change together.
    for (int i = 0; i < thumbnails.size(); ++i)
        m_pGrid->addWidget(thumbnailButton(thumbnails[i], QString::number(i + 1)), i / kViewColumns, i % kViewColumns);
    m_pGridHolder->setLayout(m_pGrid);
}

KtToolButton* KtPageViewWidget::thumbnailButton(const QPixmap& picture, const QString& number)
{
    const QSize size(scaledWidth(kPictureWidth), scaledHeight(kPictureHeight));
    // A null picture becomes a white one of the same size, so its page still gets a numbered
    // button and the grid has no gap.
    QImage image = picture.isNull() ? QImage(size, QImage::Format_RGB32) : picture.scaled(size).toImage();
    if (picture.isNull())
        image.fill(Qt::white);
    {
        KtFont font(QStringLiteral("Arial"), 15);
        font.setWeight(75);
        QStaticText text(number);
        text.prepare(QTransform(), font);
        // The painter must end with this block, before the image is turned into a pixmap.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(kNumberColor);
        painter.drawStaticText(QPointF(1, 0), text);
    }
    auto* button = new KtToolButton;
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(size);
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    // Not shown in the icon-only style; onBtnClicked reads the page number from it.
    button->setText(number);
    button->setFixedSize(scaledWidth(220), scaledHeight(142));
    button->setStyleSheet(QStringLiteral("QToolButton{background:rgb(133, 138, 213);}"));
    connect(button, &QAbstractButton::clicked, this, &KtPageViewWidget::onBtnClicked);
    return button;
}

KtToolButton* KtPageViewWidget::pageButton(int number) const
{
    // A number of 0 or less is turned away here; a number past the last page finds an empty cell
    // and also gives null.
    const int i = number - 1;
    QLayoutItem* item = i >= 0 ? m_pGrid->itemAtPosition(i / kViewColumns, i % kViewColumns) : nullptr;
    return item ? qobject_cast<KtToolButton*>(item->widget()) : nullptr;
}

void KtPageViewWidget::onBtnClicked()
{
    // sender() is set only while a signal is being delivered, so the slot does its work only when
    // a button's click invokes it.
    auto* button = qobject_cast<KtToolButton*>(sender());
    IPages* pages = m_pApp ? m_pApp->getPages() : nullptr;
    if (!button || !pages)
        return;
    // Buttons count from 1 and setCurrentPage from 0: the text "6" selects index 5.
    pages->setCurrentPage(button->text().toInt() - 1);
    hide();
}

void KtPageViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int hm = m_nHorizontalMargin;
    const int vm = m_nVerticalMargin;
    painter.fillRect(rect(), QColor(255, 255, 255, 125));

    QPainterPath panel;
    panel.addRoundedRect(QRectF(hm, vm, w - 2 * hm, h - 2 * vm), 8, 8);
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0, QColor(236, 240, 244));
    body.setColorAt(1, QColor(203, 215, 221));
    painter.setPen(QPen(QColor(179, 196, 204), 2));
    painter.setBrush(body);
    painter.drawPath(panel);

    QPainterPath band;
    // The band is a pixel larger than the title strip; intersecting it with the panel gives it the
    // panel's rounded top corners.
    band.addRect(QRectF(hm, vm, w - 2 * hm + 1, m_nTitleHeight + 1));
    QLinearGradient black(0, 0, 0, m_nTitleHeight);
    for (double stop : {0.0, 0.5, 1.0})
        black.setColorAt(stop, Qt::black);
    painter.fillPath(panel.intersected(band), black);
}
