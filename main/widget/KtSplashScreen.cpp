#include "widget/KtSplashScreen.h"

#include "SettingsFiles.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include <QEventLoop>
#include <QLabel>
#include <QMovie>
#include <QTimer>

namespace {

constexpr int kShowMs = 1500;
constexpr int kNeutralStartLogo = 0;
// The second animation sits this far (design pixels) below the splash's middle.
constexpr int kSecondGifOffset = 40;

QLabel* movieLabel(QMovie* movie, QWidget* parent)
{
    auto* label = new QLabel(parent);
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
{
    setFixedSize(pixmap.size());
    QLabel* mainLabel = movieLabel(m_pMainMovie, this);
    mainLabel->move((width() - mainLabel->width()) / 2, (height() - mainLabel->height()) / 2);
    if (SettingsFiles::startLogo() == kNeutralStartLogo)
        mainLabel->hide();

    const QRect screen = KtScreenProbe::screenUnderCursor();
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
    connect(m_pMainMovie, &QMovie::finished, this, &KtSplashScreen::on_maingiffinish_slot);
}

KtSplashScreen::~KtSplashScreen() = default;

void KtSplashScreen::showSplash()
{
    m_pMainMovie->start();
    show();
    // A local event loop rather than a loop over processEvents: the animation plays the same, and
    // the processor rests between its frames.
    QEventLoop shown;
    QTimer::singleShot(kShowMs, &shown, &QEventLoop::quit);
    shown.exec();
}

void KtSplashScreen::closeSplash()
{
    close();
}

void KtSplashScreen::on_maingiffinish_slot()
{
    m_pMainMovie->stop();
    m_pSecondMovie = new QMovie(m_strSecondGif, QByteArray(), this);
    QLabel* label = movieLabel(m_pSecondMovie, this);
    label->move((width() - label->width()) / 2,
                static_cast<int>(height() / 2 + KtScaleRule::scaledF(kSecondGifOffset, getScreenHeightFactor())));
    label->show();
    m_pSecondMovie->start();
}
