/*
 * Captures the whole screen, a rectangle or a free-hand shape and inserts the picture into the
 * board. A button stores its kind and has the popups hidden; after a short delay the screen is
 * grabbed. A whole screen is inserted at once, while the other two kinds go to a capture object
 * whose finish signal brings the picture back. Each accepted picture ends in insertCapture(),
 * which saves it as a file and hands the path to the mode service.
 */
#include "toolbar/KtCaptureFormWidget.h"

#include "core/IApplication.h"
#include "toolbar/IToolbarHost.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtIrregularCapture.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtTimeMsgBox.h"
#include "utils/KtUiKitLog.h"
#include "widget/KtWidget.h"
#include "widget/UiKitConstants.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/ScreenGrab.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// In this mode the popups are closed through the toolbar host; in any other mode a signal asks for
// it.
constexpr int kBoardMode = 1;
constexpr int kHideDelayMs = 20;
// The whole screen goes on the page 100 pixels smaller on each side, at (100, 30).
constexpr int kWholeScreenMargin = 200;
const QPointF kWholeScreenPlace(100, 30);
const QPointF kCapturePlace(550, 300);
constexpr int kHidePopups = 3;

} // namespace

// app may be null: the popup still works, but a capture then ends in the message that it could not
// be saved.
KtCaptureFormWidget::KtCaptureFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pButtonRow(new QHBoxLayout)
    , m_pApp(app)
    , m_pScreenCapture(std::make_unique<KtScreenCapture>())
    , m_pIrregularCapture(std::make_unique<KtIrregularCapture>())
    , m_nMode(mode)
{
    KtSvgToolButton* whole = createSvgToolButton(QLatin1String(UiKit::kCaptureFullSvg), 64, 64);
    KtSvgToolButton* rectangle = createSvgToolButton(QLatin1String(UiKit::kCaptureAreaSvg), 64, 64);
    KtSvgToolButton* freeHand = createSvgToolButton(QLatin1String(UiKit::kCaptureFreeHandSvg), 64, 64);
    connect(whole, &QAbstractButton::clicked, this, &KtCaptureFormWidget::on_fullDesktopCapture_slot);
    connect(rectangle, &QAbstractButton::clicked, this, &KtCaptureFormWidget::on_CaptureRule_slot);
    connect(freeHand, &QAbstractButton::clicked, this, &KtCaptureFormWidget::on_CaptureUnRule_slot);
    // The order of these calls is the order on screen: rectangle, whole screen, free hand.
    m_pButtonRow->addWidget(rectangle);
    m_pButtonRow->addWidget(whole);
    m_pButtonRow->addWidget(freeHand);

    const float fh = getScreenHeightFactor();
    auto* column = new QVBoxLayout;
    // The bottom margin grows with the height factor but never drops below its design value of 4
    // on small screens.
    column->setContentsMargins(0, 0, 0, fh > 1.0f ? KtScaleRule::scaled(4, fh) : 4);
    column->addLayout(getTitleLayout());
    column->addLayout(m_pButtonRow);
    // Setting the layout also gives the buttons their parent widget, which deletes them.
    getMainWidget()->setLayout(column);

    connect(m_pScreenCapture.get(), &KtScreenCapture::signal_finishPixmap, this,
            &KtCaptureFormWidget::on_finishCapture_slot);
    connect(m_pIrregularCapture.get(), &KtIrregularCapture::on_finishCapture_signal, this,
            &KtCaptureFormWidget::on_finishUnRule_slot);
    setTitle(tr("Capture"));
}

KtCaptureFormWidget::~KtCaptureFormWidget() = default;

void KtCaptureFormWidget::on_fullDesktopCapture_slot()
{
    startCapture(WholeScreen);
}

void KtCaptureFormWidget::on_CaptureRule_slot()
{
    startCapture(Rectangle);
}

void KtCaptureFormWidget::on_CaptureUnRule_slot()
{
    startCapture(FreeHand);
}

void KtCaptureFormWidget::startCapture(int kind)
{
    // Kept in a field because the timer's slot takes no argument; a second click before it fires
    // replaces the kind.
    m_nCaptureKind = kind;
    if (m_nMode == kBoardMode) {
        if (auto* window = IToolbarHost::of(m_pApp))
            window->showSecondWidget(kHidePopups, 0);
    } else {
        emit on_hideSecondwidget_signal();
    }
    // The hidden popups must be gone from the screen before it is grabbed.
    QTimer::singleShot(kHideDelayMs, this, &KtCaptureFormWidget::on_startCapture_slot);
}

void KtCaptureFormWidget::on_startCapture_slot()
{
    // The screen is chosen when the timer fires, so it is the one the cursor is on then, not at
    // the click.
    const QRect screen = KtScreenProbe::screenUnderCursor();
    const QPixmap picture = Platform::screenGrab().grab(screen);
    switch (m_nCaptureKind) {
    case Rectangle:
        // The overlay gets its background before it is shown.
        m_pScreenCapture->onloadBackgroundPixmap(picture);
        m_pScreenCapture->show();
        break;
    case FreeHand:
        m_pIrregularCapture->startCapture(picture);
        break;
    case WholeScreen:
        // The margins are upper bounds, as the aspect ratio is kept: a 1920 by 1080 picture of
        // such a screen must fit 1720 by 880 and comes out as 1564 by 880.
        insertCapture(picture.scaled(screen.width() - kWholeScreenMargin, screen.height() - kWholeScreenMargin,
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation),
                      kWholeScreenPlace);
        break;
    default:
        break;
    }
}

void KtCaptureFormWidget::on_finishCapture_slot(QPixmap finishPixmap, MenuClickedType type)
{
    // The page is added before the insert below, which names no page itself. Without a host the
    // page is skipped but the picture is still inserted. Types other than the two tested here
    // discard the picture.
    if (type == CaptureSaveToBoard) {
        auto* window = IToolbarHost::of(m_pApp);
        if (KtPageNavigationWidget* pages = window ? window->getPageNavigationWidget() : nullptr)
            pages->addPage(TYPE_PAGE::WHITE_PAGE);
    }
    if (type == CaptureOk || type == CaptureSaveToBoard)
        insertCapture(finishPixmap, kCapturePlace);
}

void KtCaptureFormWidget::on_finishUnRule_slot(QPixmap finishPixmap)
{
    // The free-hand signal carries no choice of type, so its picture is inserted without adding a
    // page.
    on_finishCapture_slot(finishPixmap, CaptureOk);
}

void KtCaptureFormWidget::insertCapture(const QPixmap& picture, const QPointF& at)
{
    const Result<QString> saved = saveCaptureFile(m_pApp, picture);
    // A failure is both logged and shown to the user, and the board stays unchanged.
    if (!saved) {
        qCWarning(lcUiKit).noquote() << saved.error();
        KtTimeMsgBox::instance()->showMessage(saved.error(), -1000, -1000);
        return;
    }
    // The image is passed as a file path, and the file is not deleted here afterwards.
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->insertImage(saved.value(), at, true);
}

Result<QString> KtCaptureFormWidget::saveCaptureFile(IApplication* app, const QPixmap& picture)
{
    FileService* files = app ? app->getFileService() : nullptr;
    // An empty folder stands for a missing application, a missing file service or an unset path;
    // one message covers the three.
    const QString folder = files ? files->getTempPath() : QString();
    if (folder.isEmpty())
        return Result<QString>::fail(tr("The captured picture could not be saved: there is no folder for "
                                        "temporary files. Nothing was inserted."));
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Result<QString>::fail(tr("The captured picture could not be saved: the folder '%1' cannot be "
                                        "made. Nothing was inserted.")
                                         .arg(QDir::toNativeSeparators(folder)));
    // A fresh UUID for each capture keeps one picture from overwriting another; the braces are
    // stripped from the file name.
    const QString name = QUuid::createUuid().toString().remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    const QString path = folder + QStringLiteral("/%1.png").arg(name);
    // The .png suffix selects the format. If writing fails, the next step removes whatever part of
    // the file was left behind.
    if (picture.isNull() || !picture.save(path)) {
        QFile::remove(path);
        return Result<QString>::fail(tr("The captured picture could not be saved to '%1'. Nothing was inserted.")
                                         .arg(QDir::toNativeSeparators(path)));
    }
    return Result<QString>::ok(path);
}
