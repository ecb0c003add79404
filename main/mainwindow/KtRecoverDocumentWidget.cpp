/*
 * Builds the whole prompt in the constructor and afterwards only reacts to clicks, resizing and
 * painting. buildDocumentList() settles the number of documents and rows, on which the scroll
 * area's height and the later sizing of the grid depend. Each document button carries its folder
 * with it, and a click hands that folder out by signal. The widget rebuilds nothing itself, and it
 * does not hide itself after a choice.
 */
#include "mainwindow/KtRecoverDocumentWidget.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "document/KtDocumentConstants.h"
#include "document/KtReadBoardFile.h"
#include "service/FileService.h"
#include "utils/KtUiKitLog.h"
#include "utils/KtFont.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using KtScaleRule::scaled;
using KtScaleRule::scaledF;

namespace {

constexpr int kColumns = 3;
constexpr int kSpacing = 20;
constexpr char kDateFormat[] = "dd.MM.yyyy-hh:mm:ss";

// The picture cut to exactly `size`, scaled to cover it first.
QPixmap filled(const QPixmap& picture, const QSize& size)
{
    // Scaled this way, one side fits exactly and the other is at least as long; the copy cuts the
    // overhang evenly. A 400 x 400 picture for 320 x 175 becomes 320 x 320, and the cut starts at
    // y = (320 - 175) / 2 = 72.
    const QPixmap cover = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return cover.copy((cover.width() - size.width()) / 2, (cover.height() - size.height()) / 2, size.width(),
                      size.height());
}

void setLeadingMargin(QLayout* layout, int margin)
{
    // Contents margins name fixed sides and are not mirrored with the text direction, so the side
    // where the row starts is chosen here.
    if (rightToLeftFlag)
        layout->setContentsMargins(0, 0, margin, 0);
    else
        layout->setContentsMargins(margin, 0, 0, 0);
}

} // namespace

KtRecoverDocumentWidget::KtRecoverDocumentWidget(IApplication* app, const QStringList& folders, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
    , m_folders(folders)
{
    // Without this attribute the half-transparent white that paintEvent() lays over the window
    // would not let the screen behind it show through.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    auto* title = new KtLabel;
    title->setFont(KtFont(QStringLiteral("Arial"), 20, 50));
    title->setText(tr("Last time you have the following documents do not closed correctly."));
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(title);
    titleRow->addStretch();

    const QRect primary = PrimaryScreen::geometry();
    // Needed before buildDocumentList(), which centres the buttons by the screen's width because
    // the widget has no final size yet.
    m_nScreenWidth = primary.width();
    m_nScreenHeight = primary.height();

    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setAlignment(Qt::AlignTop);
    m_pScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent; border:none;}"));
    m_pContentWidget = new QWidget;
    m_pContentWidget->setStyleSheet(QStringLiteral("QWidget{background:transparent; border:none;}"));
    // Has to run before setWidget(), because a scroll area does not show a widget whose layout is
    // set later, and before the count is tested below.
    buildDocumentList();
    m_pScrollArea->setWidget(m_pContentWidget);
    // Each row takes 215 units in resizeEvent(), so 487.5 show two rows and the beginning of a
    // third, and the rest is scrolled to.
    if (m_nDocumentCount > kColumns)
        m_pScrollArea->setFixedHeight(static_cast<int>(scaledF(487.5, getScreenHeightFactor())));

    auto* clearAll = new KtToolButton;
    auto* nextAskMe = new KtToolButton;
    for (auto [button, text] : {std::pair{clearAll, tr("Clear All")}, std::pair{nextAskMe, tr("Next Ask me")}}) {
        button->setText(text);
        button->setFont(KtFont(QStringLiteral("Arial"), 10, -1));
        button->set4KFixedSize(100, 40);
    }
    connect(clearAll, &QToolButton::clicked, this, &KtRecoverDocumentWidget::onCleatAll);
    connect(nextAskMe, &QToolButton::clicked, this, &KtRecoverDocumentWidget::signal_OmitRecoverDocument);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(clearAll);
    buttonRow->addWidget(nextAskMe);
    buttonRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(30);
    column->addStretch();
    column->addLayout(titleRow);
    column->addWidget(m_pScrollArea);
    column->addLayout(buttonRow);
    column->addStretch();
}

KtRecoverDocumentWidget::~KtRecoverDocumentWidget() = default;

QStringList KtRecoverDocumentWidget::pageIds(const QString& folder)
{
    KtReadBoardFile reader;
    const Status read = reader.onReadFileCount(folder + QLatin1Char('/') + QLatin1String(KtDocument::kBoardFile));
    if (!read)
        qCInfo(lcUiKit).noquote() << "Not offered for recovery:" << read.error();
    // The page list ends with ";", which leaves an empty id that names no page.
    QStringList ids = reader.m_lsSlideIDs;
    ids.removeAll(QString());
    return ids;
}

// Collects first and lays out afterwards, because layout and margin depend on how many folders
// turn out to list a page. The three lists grow together, so one index names the picture, date and
// folder of the same document.
void KtRecoverDocumentWidget::buildDocumentList()
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    QList<QPixmap> pictures;
    QStringList dates;
    QStringList folders;
    for (const QString& folder : qAsConst(m_folders)) {
        const QString date = QFileInfo(folder).lastModified().toString(QLatin1String(kDateFormat));
        const QStringList ids = pageIds(folder);
        // Also keeps ids.first() below from being called on an empty list.
        if (ids.isEmpty())
            continue;
        const QString thumbnail = folder + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder)
                                  + QLatin1Char('/') + ids.first() + QStringLiteral(".png");
        QPixmap picture;
        if (QFileInfo::exists(thumbnail))
            picture.load(thumbnail);
        // A missing file and one that cannot be loaded both leave the picture null, and both get
        // the white placeholder.
        if (picture.isNull()) {
            picture = QPixmap(scaled(330, fw), scaled(175, fh));
            picture.fill(Qt::white);
        }
        pictures.append(picture);
        dates.append(date);
        folders.append(folder);
    }
    m_nDocumentCount = pictures.size();

    // Up to three documents make a single row, for which m_nRowCount keeps its initial 1.
    if (m_nDocumentCount <= kColumns) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kSpacing);
        // A button is 330 wide and a gap 20, with no gap after the last: two documents take 350 *
        // 2 - 20 = 680. On a screen 1920 wide at factor 1 the margin is (1920 - 680) * 0.5 = 620.
        setLeadingMargin(row, static_cast<int>((m_nScreenWidth - (350 * m_nDocumentCount - 20) * fw) * 0.5));
        for (int i = 0; i < m_nDocumentCount; ++i)
            row->addWidget(documentButton(pictures[i], dates[i], folders[i]));
        m_pContentWidget->setLayout(row);
        return;
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    // A full row of three takes 350 * 3 - 20 = 1030, so the margin no longer depends on the count.
    setLeadingMargin(grid, static_cast<int>((m_nScreenWidth - 1030 * fw) * 0.5));
    // Filled row by row: index 4 goes to row 1, column 1.
    for (int i = 0; i < m_nDocumentCount; ++i)
        grid->addWidget(documentButton(pictures[i], dates[i], folders[i]), i / kColumns, i % kColumns);
    // Rounds up: four documents give (4 + 2) / 3 = 2 rows, six give 8 / 3 = 2, seven give 9 / 3 =
    // 3.
    m_nRowCount = (m_nDocumentCount + kColumns - 1) / kColumns;
    m_pContentWidget->setLayout(grid);
}

KtToolButton* KtRecoverDocumentWidget::documentButton(const QPixmap& picture, const QString& date,
                                                      const QString& folder)
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    // Made without a parent; the content widget becomes its parent through the layout, and deletes
    // it.
    auto* button = new KtToolButton;
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QSize iconSize(scaled(320, fw), scaled(175, fh));
    button->setIconSize(iconSize);
    button->setIcon(filled(picture, iconSize));
    button->setText(date);
    // The icon takes 175 of the 195 units of height, which leaves 20 for the date. With the
    // spacing of 20 a row comes to the 215 that resizeEvent() counts with.
    button->setFixedSize(scaled(330, fw), scaled(195, fh));
    button->setStyleSheet(QStringLiteral("QToolButton{background:rgb(133, 138, 213);}"));
    connect(button, &QToolButton::clicked, this, &KtRecoverDocumentWidget::onBtnClicked);
    // The help text serves as the place for the folder's path; onBtnClicked() reads it back, so it
    // must hold nothing else.
    button->setWhatsThis(folder);
    return button;
}

void KtRecoverDocumentWidget::onBtnClicked()
{
    // sender() is null when the slot is called directly, and qobject_cast passes the null on, so
    // nothing is emitted then.
    if (auto* button = qobject_cast<KtToolButton*>(sender()))
        emit signal_recoverDocument(button->whatsThis());
}

void KtRecoverDocumentWidget::onCleatAll()
{
    // Checked before the first deletion: without a file service no folder is touched and no signal
    // is sent.
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!files)
        return;
    // A folder that cannot be deleted is logged and does not stop the others, and the signal is
    // still sent at the end.
    for (const QString& folder : qAsConst(m_folders))
        if (!FileService::deleteDirectory(folder, true))
            qCWarning(lcUiKit).noquote() << "Could not delete the left-over working folder" << folder
                                         << "; it is offered again at the next start.";
    FileService::deleteDirectory(files->getTempPath(), false);
    emit signal_OmitRecoverDocument();
}

void KtRecoverDocumentWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A scroll area does not resize its widget by default, so the grid's height is set here: seven
    // documents make 3 * 215 = 645 units. A single row is left at its own size.
    if (m_nDocumentCount > kColumns)
        m_pContentWidget->resize(m_pContentWidget->width(),
                                 static_cast<int>(m_nRowCount * scaledF(215, getScreenHeightFactor())));
}

void KtRecoverDocumentWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(255, 255, 255, 125));
    QPainterPath sheet;
    sheet.setFillRule(Qt::WindingFill);
    sheet.addRect(100, 100, w - 200, h - 200);
    painter.fillPath(sheet, Qt::white);
    // Each frame is one pixel larger on every side and more transparent than the one before, which
    // makes a soft edge: i = 0 starts at 108 with alpha 255, i = 7 at 101 with 255 - 2.65 * 50,
    // about 122. All share one grey, so the inside keeps the even tone of the first, opaque frame.
    for (int i = 0; i < 8; ++i) {
        QPainterPath frame;
        frame.setFillRule(Qt::WindingFill);
        frame.addRoundedRect(108 - i, 108 - i, w - 216 + 2 * i, h - 216 + 2 * i, 8, 8);
        QColor shade(210, 210, 210);
        shade.setAlpha(static_cast<int>(255 - std::sqrt(static_cast<double>(i)) * 50));
        painter.fillPath(frame, shade);
        painter.drawPath(frame);
    }
}
