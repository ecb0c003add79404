/*
 * Shows one library file as a picture square with captions and carries it from the download to the
 * page. startDownload stores the drop position, then goes straight to openDownloadedFile when the
 * file is cached, or starts a KtNetworkDownload whose signals move the bar and end in
 * on_downloadFinished_slot. m_downloading covers that second way up to the opening, so a repeated
 * start cannot overwrite the stored position.
 */
#include "ktpageresourcewidget/KtSubjectSourcesItem.h"

#include "core/IApplication.h"
#include "ktjsonanalysis/KtLibraryProtocol.h"
#include "ktpageresourcewidget/KtNetworkDownload.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtSubjectFormats.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "widget/KtQuestion.h"
#include "service/ModeService.h"
#include "utils/KtFont.h"
#include "utils/PictureFile.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtMsgBox.h"

#include "platform/ProgramStarter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace Library = KtLibraryProtocol;

namespace {

// At the design size the shade runs from 75 to the item's bottom at 97 + 20 = 117, over the lower
// part of the picture and the whole caption band.
constexpr int kSubjectShadeTop = 75;
// The full bar stays up this long before the file opens.
constexpr int kSubjectFullBarMs = 500;
constexpr char kSubjectProgressStyle[] =
    "QProgressBar{border:none;background:rgb(210, 225, 240);border-radius:2px;text-align:right;}"
    "QProgressBar::chunk {background:rgb(80, 180, 30);border-radius:2px;}";

QLabel* subjectCaption(const QString& text, int points)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:white;"));
    label->setFont(KtFont(QStringLiteral("Arial"), points, 50, false));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

KtSubjectSourcesItem::KtSubjectSourcesItem(IApplication* app, const QPixmap& pixmap, const QStringList& row,
                                           QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
    , m_pixmap(pixmap)
    , m_row(row)
{
    const int side = scaledSingle(kSide);
    // value() gives an empty text when the row is too short, so such a row still makes an item.
    QLabel* size = subjectCaption(m_row.value(Library::Size), 6);
    QLabel* name = subjectCaption(QString(), 8);
    const QFontMetricsF metrics(name->font());
    name->setFixedHeight(int(metrics.height()));
    // QLabel does not elide by itself, so a long name is cut here, to 94 pixels at side 97; m_row
    // keeps the full name.
    name->setText(metrics.elidedText(m_row.value(Library::Name), Qt::ElideRight, side - 3));

    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_progress->setFixedSize(side - scaledWidth(10), scaledHeight(4));
    m_progress->setStyleSheet(QLatin1String(kSubjectProgressStyle));
    m_progress->setValue(50);

    auto* barRow = new QHBoxLayout;
    barRow->addStretch();
    barRow->addWidget(m_progress);
    barRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(size);
    layout->addSpacing(-scaledHeight(4));
    layout->addLayout(barRow);
    layout->addWidget(name);
    setFixedSize(side, side + scaledHeight(kCaptionHeight));
}

KtSubjectSourcesItem::~KtSubjectSourcesItem() = default;

void KtSubjectSourcesItem::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

QString KtSubjectSourcesItem::cachedPath() const
{
    return Library::cachedDownload(m_row);
}

// "2.5MB" gives 2.5 * 1024 * 1024 / 100 = 26214 units. A text of two characters or fewer leaves
// nothing to convert and gives 0.
int KtSubjectSourcesItem::progressMaximum(const QString& size)
{
    // The unit is not looked at: "12KB" counts as 12 megabytes.
    bool isNumber = false;
    const double megabytes = size.left(qMax(0, size.size() - 2)).toDouble(&isNumber);
    const double units = megabytes * 1024 * 1024 / 100;
    if (!isNumber || !(units >= 0))
        return 0;
    // Compared before the cast, because converting a double beyond int's range is undefined.
    return units >= double(INT_MAX) ? INT_MAX : int(units);
}

void KtSubjectSourcesItem::startDownload(int x, int y)
{
    if (m_downloading)
        return;
    // Kept in members because the file may open much later, after the download has ended.
    m_dropX = x;
    m_dropY = y;
    const QString path = cachedPath();
    if (QFileInfo(path).isFile()) {
        openDownloadedFile(path);
        return;
    }
    m_downloading = true;
    // A size that is no number makes the range 0 to 0, which QProgressBar treats as busy, with no
    // known end.
    m_progress->setRange(0, progressMaximum(m_row.value(Library::Size)));
    m_progress->setValue(0);
    m_progress->show();
    auto* download = new KtNetworkDownload(m_row);
    // Queued, so the slots run in the item's own thread; with the item as receiver, both
    // connections end if the list deletes it during the download.
    connect(download, &KtNetworkDownload::on_downloadFinished_signal, this,
            &KtSubjectSourcesItem::on_downloadFinished_slot, Qt::QueuedConnection);
    connect(download, &KtNetworkDownload::on_updateProgress_signal, this, &KtSubjectSourcesItem::on_updateProgress_slot,
            Qt::QueuedConnection);
    download->start();
}

// received is in bytes and the bar counts in hundreds of them, the unit of progressMaximum:
// 1000000 bytes set it to 10000.
void KtSubjectSourcesItem::on_updateProgress_slot(qint64 received, qint64)
{
    // Beyond the maximum the bar keeps its value.
    m_progress->setValue(int(qMin<qint64>(received / 100, INT_MAX)));
}

// The signal carries no result, so the file's presence in the cache alone decides between success
// and failure.
void KtSubjectSourcesItem::on_downloadFinished_slot()
{
    const QString path = cachedPath();
    if (!QFileInfo(path).isFile()) {
        // Nothing was kept: a later double click downloads again.
        m_downloading = false;
        m_progress->hide();
        tell(tr("Download failed."), tr("Tips"));
        return;
    }
    m_progress->setValue(m_progress->maximum());
    // Still downloading until the file opens, so that a double click meanwhile adds nothing.
    QTimer::singleShot(kSubjectFullBarMs, this, [this, path] {
        // The item is the timer's context, so this does not run once the item has been deleted.
        m_downloading = false;
        m_progress->hide();
        openDownloadedFile(path);
    });
}

void KtSubjectSourcesItem::openDownloadedFile(const QString& path)
{
    const QString format = m_row.value(Library::Format);
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    // A drop at exactly (0, 0) counts as no drop position.
    const bool dropped = m_dropX != 0 || m_dropY != 0;
    const bool forTheBoard = KtSubjectFormats::isPicture(format) || KtSubjectFormats::isAudio(format)
                             || KtSubjectFormats::isFlash(format);
    // Tested once here, since the picture, sound and Flash branches below use modes without a
    // check.
    if (forTheBoard && !modes) {
        qCWarning(lcResources) << "No mode service: the resource" << path << "was not inserted.";
        return;
    }
    if (KtSubjectFormats::isPicture(format)) {
        if (dropped) {
            // Centred on the drop position; the size alone is read, not the picture.
            const QSize size = PictureFile::shownSize(path);
            // A 200 x 100 picture dropped at (500, 400) gets its corner at (400, 350). A negative
            // size counts as 0 and moves nothing. Changing the members is harmless, as
            // startDownload sets them anew each time.
            m_dropX -= qMax(0, size.width()) / 2;
            m_dropY -= qMax(0, size.height()) / 2;
        }
        const QPointF place(m_dropX, m_dropY);
        if (KtSubjectFormats::isAnimated(format))
            modes->insertDynamicImage(path, place);
        else
            modes->insertImage(path, place, false);
    } else if (KtSubjectFormats::isAudio(format)) {
        if (dropped) {
            // Sounds use a fixed offset instead of a measured size: at the design scale a drop at
            // (500, 400) becomes (425, 328).
            m_dropX -= scaledWidth(75);
            m_dropY -= scaledHeight(72);
        }
        modes->insertAudio(path, QPointF(m_dropX, m_dropY));
    } else if (KtSubjectFormats::isVideo(format)) {
        KtResourceKinds::startMediaPlayer(path);
    } else if (KtSubjectFormats::isFlash(format)) {
        // No position is passed, so a drop position has no effect on a Flash movie.
        modes->insertFlash(path);
    } else if (KtResourceKinds::isProgramKind(format)) {
        // This branch has to stay ahead of the last one, which hands any remaining format to the
        // desktop.
        qCWarning(lcResources) << "The downloaded file" << path
                               << "is a program, a script or a launcher; it was not opened.";
        tell(tr("This kind of file cannot be opened."), tr("Open File"));
    } else if (const Status opened = Platform::programStarter().open(path); !opened) {
        qCWarning(lcResources).noquote() << opened.error();
        tell(tr("Failed to open this file. Please check  if this file exists."), tr("Open File"));
    }
}

void KtSubjectSourcesItem::tell(const QString& text, const QString& title) const
{
    KtQuestion::ask(text, KtMsgBox::OkOnly, title);
}

void KtSubjectSourcesItem::mouseReleaseEvent(QMouseEvent* event)
{
    // The list around the item takes the release.
    event->ignore();
    QWidget::mouseReleaseEvent(event);
}

// Child widgets are painted after their parent, so the white captions and the bar appear on top of
// the shade drawn here.
void KtSubjectSourcesItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = scaledSingle(kSide);
    // The picture is stretched to the square inside a margin of 2 pixels, whatever its
    // proportions.
    painter.drawPixmap(QRect(2, 2, side - 4, side - 4), m_pixmap);
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.setPen(Qt::transparent);
    const int top = scaledSingle(kSubjectShadeTop);
    painter.drawRoundedRect(QRect(2, top, side - 4, height() - top), 5, 5);
}
