/*
 * Builds the start-up window and plays its two animations in turn. The constructor sizes and
 * centres everything, showSplash starts the first movie and runs a nested event loop, and the end
 * of that movie triggers the slot that creates and starts the second. closeSplash stops the timer
 * and closes the window; the movies and labels are children of the splash and go with it.
 */
#include "widget/KtSplashScreen.h"

#include "core/SettingsFiles.h"
#include "KtSvgTransformPng.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMovie>
#include <QTimer>

namespace {

constexpr int kShowMs = 1500;
constexpr int kTimerMs = 100;
constexpr int kNeutralStartLogo = 0;
constexpr int kOwnStartLogo = 1;
// The second animation sits this far (design pixels) below the splash's middle.
constexpr int kSecondGifOffset = 40;

QLabel* movieLabel(QMovie* movie, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Loads the first frame, so that currentImage has a size to give the label. A movie that
    // cannot be read gives a null image and a label of size zero.
    movie->jumpToFrame(0);
    label->setFixedSize(movie->currentImage().size());
    label->setMovie(movie);
    return label;
}

} // namespace

KtSplashScreen::KtSplashScreen(const QString& mainGif, const QString& secondGif, const QPixmap& pixmap)
    : QSplashScreen(pixmap)
    , m_pMainMovie(new QMovie(mainGif, QByteArray(), this))
    , m_strSecondGif(secondGif)
    , m_pTimer(std::make_unique<QTimer>())
{
    // Must come before the centring below, which reads width() and height().
    setFixedSize(pixmap.size());
    QLabel* mainLabel = movieLabel(m_pMainMovie, this);
    mainLabel->move((width() - mainLabel->width()) / 2, (height() - mainLabel->height()) / 2);
    // 0 hides the first animation, 1 adds the logo and the notice, and other values do neither.
    const int startLogo = SettingsFiles::startLogo();
    if (startLogo == kNeutralStartLogo)
        mainLabel->hide();

    const QRect screen = KtScreenProbe::screenUnderCursor();
    // The screen's own left and top are added because a second monitor need not start at 0: a
    // splash 600 wide on a screen 1920 wide that starts at 1920 lands at 1920 + 660 = 2580.
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
    // A movie that loops forever does not emit finished, and the second animation then does not
    // start. Hiding the first label does not stop its movie, so the second can still follow.
    connect(m_pMainMovie, &QMovie::finished, this, &KtSplashScreen::on_maingiffinish_slot);
    m_pTimer->setInterval(kTimerMs);
    if (startLogo == kOwnStartLogo)
        addLogo();
}

KtSplashScreen::~KtSplashScreen() = default;

QString KtSplashScreen::noticeText()
{
    return tr("Sprel Pro V2.0\nInteractive whiteboard software");
}

void KtSplashScreen::addLogo()
{
    const float fw = getScreenWidthFactor();
    const float fh = getScreenHeightFactor();
    const QSize logoSize(KtScaleRule::scaled(192, fw), KtScaleRule::scaled(35, fh));
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("KtSplashScreen_Logo"));
    logo->setFixedSize(logoSize);
    logo->setPixmap(KtSvgTransformPng::instance()->toPixmap(QLatin1String(UiKit::kSplashLogoMarkSvg), logoSize));
    logo->move((width() - logo->width()) / 2, KtScaleRule::scaled(55, fh));

    auto* notice = new QLabel(noticeText(), this);
    notice->setObjectName(QStringLiteral("KtSplashScreen_Notice"));
    notice->setFont(KtFont(QStringLiteral("Arial"), 8, 50));
    notice->setStyleSheet(QStringLiteral("QLabel{color:rgb(255,255,255);background:transparent;}"));
    // The label is in no layout, so it has to take the size of its two lines itself.
    notice->adjustSize();
    notice->move(KtScaleRule::scaled(350, fw), KtScaleRule::scaled(300, fh));
}

void KtSplashScreen::showSplash()
{
    m_pTimer->start();
    m_pMainMovie->start();
    show();
    // A local event loop rather than a loop over processEvents: the animation plays the same, and
    // the processor rests between its frames.
    QEventLoop shown;
    QTimer::singleShot(kShowMs, &shown, &QEventLoop::quit);
    // Events are handled in here, so other slots, on_maingiffinish_slot among them, can run before
    // showSplash returns.
    shown.exec();
}

void KtSplashScreen::closeSplash()
{
    m_pTimer->stop();
    close();
}

void KtSplashScreen::on_timeout_slot()
{
    QCoreApplication::processEvents();
}

void KtSplashScreen::on_maingiffinish_slot()
{
    m_pMainMovie->stop();
    m_pSecondMovie = new QMovie(m_strSecondGif, QByteArray(), this);
    QLabel* label = movieLabel(m_pSecondMovie, this);
    // The offset sets the label's top edge, not its centre: at height 400 and factor 1 the top is
    // at 200 + 40 = 240.
    label->move((width() - label->width()) / 2,
                static_cast<int>(height() / 2 + KtScaleRule::scaledF(kSecondGifOffset, getScreenHeightFactor())));
    // A child added to a window that is already visible stays hidden until it is shown.
    label->show();
    m_pSecondMovie->start();
}
