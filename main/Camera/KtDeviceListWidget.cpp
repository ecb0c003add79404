/*
 * Lets the user pick a camera and a frame size, and asks its listeners by signal to open or close
 * that camera. Choosing a device starts a listing of its frame sizes in an outside program on a
 * worker thread; the answer is posted back to the GUI thread, where showResolutions fills the
 * second combo if the choice has not changed since. The device combo's index is also the index
 * into the program-wide lists of names, device files and ids, so their order must agree. The
 * button's text decides whether a click connects or disconnects.
 */
#include "Camera/KtDeviceListWidget.h"

#include "Camera/CameraConstants.h"
#include "Camera/CameraDeviceLists.h"
#include "Camera/CameraLog.h"
#include "core/ProgramFlags.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtSToolButton.h"

#include "platform/ProgramRunner.h"

#include <QCamera>
#include <QCameraImageCapture>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The rule of the list: a size met before is skipped; another goes before the first listed size
// whose width is not smaller than its own.
void insertResolution(QStringList& sizes, const QString& size)
{
    // With 640x480 and 1280x720 listed, 800x600 goes between them. 640x360 goes before 640x480,
    // because an equal width already stops the search.
    if (sizes.contains(size))
        return;
    const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
    auto place = sizes.begin();
    while (place != sizes.end() && place->section(QLatin1Char('x'), 0, 0).toInt() < width)
        ++place;
    sizes.insert(place, size);
}

QComboBox* newCombo()
{
    auto* combo = new QComboBox;
    combo->setView(new QListView(combo));
    // A right-to-left combo gets an object name instead of the style sheet read below.
    if (rightToLeftFlag) {
        combo->setObjectName(QLatin1String(Camera::kRightToLeftComboName));
        return combo;
    }
    QFile style(QString::fromLatin1(Camera::kComboStyleSheet));
    // A style file that cannot be opened leaves the combo with an empty sheet, and so with the
    // style it inherits.
    combo->setStyleSheet(style.open(QIODevice::ReadOnly) ? QString::fromUtf8(style.readAll()) : QString());
    return combo;
}

QLabel* newLabel(const QString& text)
{
    auto* label = new QLabel(text + QLatin1Char(':'));
    label->setFont(KtFont(QStringLiteral("Arial"), 12, 50));
    return label;
}

} // namespace

KtDeviceListWidget::KtDeviceListWidget(QWidget* parent)
    : KtDialog(tr("Insert Document Camera"), parent)
    , m_pDeviceCombo(newCombo())
    , m_pResolutionCombo(newCombo())
    , m_pConnectButton(new KtSToolButton)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // With two threads, a cancelled listing that is still ending need not hold up the next one.
    m_workers.setMaxThreadCount(2);

    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(scaledHeight(10));
    labels->addWidget(newLabel(tr("Device")));
    labels->addWidget(newLabel(tr("Resolution")));

    auto* combos = new QVBoxLayout;
    combos->setContentsMargins(0, 0, 0, 0);
    combos->setSpacing(scaledHeight(10));
    combos->addWidget(m_pDeviceCombo);
    combos->addWidget(m_pResolutionCombo);

    auto* fields = new QHBoxLayout;
    fields->setContentsMargins(0, scaledHeight(10), 0, 0);
    fields->addLayout(labels);
    fields->addLayout(combos);

    showButtonText(tr("Connect"));
    m_pConnectButton->set4KFixedSize(91, 34);
    m_pConnectButton->setBlackBackGround(true);
    m_pConnectButton->set4KFont(QFont(QStringLiteral("Arial"), dialogButtonPointSize(), 75));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_pConnectButton);

    setTitleHeight(32);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaledWidth(15), scaledHeight(1), scaledWidth(15), scaledHeight(20));
    layout->addLayout(getTitleLayout());
    layout->addStretch();
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttonRow);

    // By index, not by text: two cameras of one make share their name.
    connect(m_pDeviceCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { onCurrentDeviceChanged(m_pDeviceCombo->currentText()); });
    connect(m_pResolutionCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { onCurrentResolutionChanged(m_pResolutionCombo->currentText()); });
    connect(m_pConnectButton, &QAbstractButton::clicked, this, &KtDeviceListWidget::onBtnConnect);

    // Comes after the connections, because filling the device combo changes its index and so sets
    // the button's text and starts the first listing.
    initCameraDevices();
    resize4K(300, 200);
    adjustSize();
}

// The worker's task uses this dialog, so the dialog waits for it. Setting the flag first lets the
// running program be ended early; flags of earlier listings were set when their successors began.
KtDeviceListWidget::~KtDeviceListWidget()
{
    if (m_cancel)
        m_cancel->store(true);
    m_workers.waitForDone();
}

void KtDeviceListWidget::showButtonText(const QString& text)
{
    // The button paints its own text; the button's text is what the click reads.
    m_pConnectButton->setText(text);
    m_pConnectButton->setTextName(text);
}

// Refills the combo from the program-wide list and selects the current camera again if it is still
// there. Each index change on the way runs onCurrentDeviceChanged: with the current camera second,
// a listing for the first one starts and is cancelled at once by the next. Without cameras the
// button is disabled.
void KtDeviceListWidget::initCameraDevices()
{
    m_pDeviceCombo->clear();
    m_pDeviceCombo->addItems(cameraDeviceNames);
    if (!currentCameraName.isEmpty() && cameraDeviceNames.contains(currentCameraName)) {
        qCDebug(lcCamera) << "Current Device:" << currentCameraName;
        m_pDeviceCombo->setCurrentText(currentCameraName);
    }
    m_pConnectButton->setEnabled(m_pDeviceCombo->count() > 0);
}

// The arguments are ignored and the program-wide lists are read afresh, so they must be up to date
// before this is called.
void KtDeviceListWidget::onChangeCameraList(QStringList, bool, QString)
{
    initCameraDevices();
}

void KtDeviceListWidget::onCurrentDeviceChanged(QString text)
{
    // The empty text of a cleared combo never counts as connected, even though currentCameraName
    // is empty too when no camera is in use.
    const bool connected = !text.isEmpty() && text == currentCameraName;
    showButtonText(connected ? tr("Disconnect") : tr("Connect"));
    initCameraResolutionInfo(text);
}

void KtDeviceListWidget::onCurrentResolutionChanged(QString)
{
}

void KtDeviceListWidget::initCameraResolutionInfo(QString deviceName)
{
    // A new choice ends the listing of the one before; its answer would be dropped anyway.
    if (m_cancel)
        m_cancel->store(true);
    m_cancel.reset();
    // Raised even when no device file is found, so that the answer of an older listing cannot fill
    // the combo just emptied.
    const quint64 request = ++m_request;
    m_pResolutionCombo->clear();
    // An index of -1, from an empty combo, gives an empty string here and ends in the return
    // below.
    const QString node = cameraDeviceNodes.value(m_pDeviceCombo->currentIndex());
    if (node.isEmpty()) {
        if (!deviceName.isEmpty())
            qCDebug(lcCamera) << "No device file for the camera" << deviceName << "; no frame sizes.";
        return;
    }
    const QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-f"), QStringLiteral("v4l2"),
                                QStringLiteral("-list_formats"), QStringLiteral("all"), QStringLiteral("-i"), node};
    qCDebug(lcCamera) << "get Resolution Cmd:" << Camera::kConverterProgram << arguments << "for" << deviceName;
    // Shared between the dialog and the task: the task's own copy keeps the flag alive while the
    // program runs, even after m_cancel has been reset.
    auto cancel = std::make_shared<std::atomic_bool>(false);
    m_cancel = cancel;
    ++m_pendingRequests;
    m_workers.start([this, request, arguments, cancel] {
        // Runs on the worker thread, so no widget may be touched here. The sizes are read from the
        // error output, where ffmpeg writes its log, and a run that reports a problem still has
        // its output parsed.
        const Platform::ProgramRun run = Platform::programRunner().run(
            QLatin1String(Camera::kConverterProgram), arguments, Camera::kResolutionTimeLimitMs, cancel.get());
        const QString listing = QString::fromUtf8(run.errorOutput);
        if (!run.problem.isEmpty())
            qCDebug(lcCamera).noquote() << "Frame sizes:" << run.problem;
        qCDebug(lcCamera).noquote() << listing;
        const QStringList sizes = parseResolutions(listing);
        // Posted to the dialog: dropped unread when the dialog is gone by then.
        QMetaObject::invokeMethod(this, [this, request, sizes] { showResolutions(request, sizes); },
                                  Qt::QueuedConnection);
    });
}

void KtDeviceListWidget::showResolutions(quint64 request, const QStringList& sizes)
{
    // Counted down for outdated answers as well, since each started task was counted up; only then
    // is the request number compared.
    --m_pendingRequests;
    if (request != m_request)
        return;
    m_cancel.reset();
    m_pResolutionCombo->clear();
    m_pResolutionCombo->addItems(sizes);
}

// Collects the sizes from the tagged lines, ordered by width and without repeats. What follows the
// bracket in "] Raw : yuyv422 : YUYV 4:2:2 : 640x480 320x240" gives 320x240, 640x480. A listing
// without tagged lines gives an empty list.
QStringList KtDeviceListWidget::parseResolutions(const QString& listing)
{
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    QStringList sizes;
    for (const QString& line : listing.split(QLatin1Char('\n'))) {
        const int tag = line.indexOf(QLatin1String(Camera::kVideo4LinuxTag));
        // The tag holds the device's address ("@ 0x5555"), which is no size: only what follows
        // its closing bracket counts.
        const int end = tag < 0 ? -1 : line.indexOf(QLatin1Char(']'), tag);
        if (end < 0)
            continue;
        const QStringList tokens = line.mid(end + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& token : tokens) {
            // The pattern is anchored at both ends, so a token such as "yuyv422" or "4:2:2" is no
            // size.
            if (kSize.match(token).hasMatch())
                insertResolution(sizes, token);
        }
    }
    return sizes;
}

void KtDeviceListWidget::onBtnConnect()
{
    m_pConnectButton->setEnabled(false);
    const int index = m_pDeviceCombo->currentIndex();
    // The program-wide name and USB id are set before the signal goes out, so slots that run
    // during the emit already read the new camera.
    currentCameraName = m_pDeviceCombo->currentText();
    const QString id = cameraDeviceIds.value(index);
    const int vid = id.indexOf(QLatin1String("vid_"));
    // 17 characters are the length of "vid_046d&pid_0825": 8 for the vendor part, 1 for the
    // ampersand, 8 for the product part. An id without "vid_", or no chosen device, gives an empty
    // string.
    currentCameraUsbId = index >= 0 && index < cameraDeviceIds.size() && vid >= 0 ? id.mid(vid, 17) : QString();
    if (m_pConnectButton->text() == tr("Connect")) {
        emit setCamera(index, m_pResolutionCombo->currentText());
    } else {
        // Cleared before the signal, so that during closeCamera no camera counts as current any
        // more.
        currentCameraName.clear();
        emit closeCamera(index);
    }
    m_pConnectButton->setEnabled(true);
    accept();
}

void KtDeviceListWidget::initCameraResolutionFromQt(QByteArray deviceName)
{
    m_pResolutionCombo->clear();
    // The fixed sizes are offered even if the camera reports none; the reported ones follow, each
    // with its QSize as item data.
    for (const char* size : {"640*480", "800*600", "1024*768", "1920*1080"})
        m_pResolutionCombo->addItem(QIcon(), QLatin1String(size));
    QCamera camera(deviceName);
    QCameraImageCapture capture(&camera);
    for (const QSize& size : capture.supportedResolutions())
        m_pResolutionCombo->addItem(QIcon(), QStringLiteral("%1*%2").arg(size.width()).arg(size.height()), size);
}
