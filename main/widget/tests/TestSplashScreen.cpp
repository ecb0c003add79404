// The start-up splash: logo and notice by "startlogo", and the second animation under the first.
#include "widget/KtSplashScreen.h"
#include "KtSvgTransformPng.h"

#include "utils/tests/DesignScreen.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include "platform/Folders.h"

#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// movieLabelOf() finds an animation by comparing these paths with the movie's file name, so the
// splash has to be built with the same strings.
const char kMainGif[] = ":/svg/images/svg/startup/SplashScreen1_2.gif";
const char kSecondGif[] = ":/svg/images/svg/startup/SplashScreen2.gif";

// Has to run before the splash is constructed, and under a FoldersOverride for the same directory,
// so that the setting is in place when the splash looks for it. The folder is made first because
// the file is written into it.
void writeStartLogo(const QTemporaryDir& dir, int startLogo)
{
    QDir(dir.path()).mkpath(QStringLiteral("program/Lang"));
    KitTest::writeFile(dir, QStringLiteral("program/Lang/Config.ini"),
                       QStringLiteral("[General]\nSoftVersion=2\nstartlogo=%1\n").arg(startLogo).toLatin1());
}

// The splash takes its size from this picture, which is why the tests expect 630 x 360.
QPixmap background()
{
    return KtSvgTransformPng::instance()->toPixmap(QStringLiteral(":/svg/images/svg/startup/SplashScreen.svg"),
                                                   QSize(630, 360));
}

// Labels without an animation return a null movie() and are skipped. A null result means that no
// label plays this file yet, which the second test uses to wait for the second animation.
QLabel* movieLabelOf(const KtSplashScreen& splash, const QString& gif)
{
    for (QLabel* label : splash.findChildren<QLabel*>())
        if (label->movie() && label->movie()->fileName() == gif)
            return label;
    return nullptr;
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void logoAndNotice_data();
    void logoAndNotice();
    void secondAnimationBelowTheMiddle();
};

void TestSplashScreen::logoAndNotice_data()
{
    QTest::addColumn<int>("startLogo");
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("firstAnimationShown");
    QTest::newRow("0: neutral, no first animation, no logo") << 0 << false << false;
    // The three values separate two switches: 0 turns off both logo and first animation, 1 turns
    // on both, and 2 keeps the animation without the logo. The notice goes with the logo in each
    // row.
    QTest::newRow("1: logo, notice and first animation") << 1 << true << true;
    QTest::newRow("2: partner picture only") << 2 << false << true;
}

void TestSplashScreen::logoAndNotice()
{
    QFETCH(int, startLogo);
    QFETCH(bool, logo);
    QFETCH(bool, firstAnimationShown);
    QTemporaryDir dir;
    // Declared after the directory, so the override ends before the directory is deleted.
    Platform::FoldersOverride folders(dir.path());
    writeStartLogo(dir, startLogo);
    DesignScreen guard(QRect(0, 0, 1920, 1080));

    KtSplashScreen splash(QLatin1String(kMainGif), QLatin1String(kSecondGif), background());
    QCOMPARE(splash.size(), QSize(630, 360));
    QLabel* first = movieLabelOf(splash, QLatin1String(kMainGif));
    QVERIFY(first);
    // The splash itself is never shown here, so visibility is asked relative to it. For 0 the
    // label still exists but is hidden.
    QCOMPARE(first->isVisibleTo(&splash), firstAnimationShown);

    auto* logoLabel = splash.findChild<QLabel*>(QStringLiteral("KtSplashScreen_Logo"));
    auto* notice = splash.findChild<QLabel*>(QStringLiteral("KtSplashScreen_Notice"));
    QCOMPARE(logoLabel != nullptr, logo);
    QCOMPARE(notice != nullptr, logo);
    // Without a logo both pointers are null, and the checks below would dereference them.
    if (!logo)
        return;
    // Centred across the picture: (630 - 192) / 2 = 219.
    QCOMPARE(logoLabel->geometry(), QRect((630 - 192) / 2, 55, 192, 35));
    QVERIFY(!logoLabel->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(notice->pos(), QPoint(350, 300));
    // The notice names the program, two lines, and fits on the picture.
    QCOMPARE(notice->text(), KtSplashScreen::noticeText());
    QCOMPARE(notice->text().count('\n'), 1);
    QVERIFY(notice->text().startsWith(QStringLiteral("Sprel Pro")));
    // From 350,300 the notice has 280 x 60 left on the 630 x 360 picture; a longer text or larger
    // font would run over the edge and fail here.
    QVERIFY(splash.rect().contains(notice->geometry()));
}

void TestSplashScreen::secondAnimationBelowTheMiddle()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    // With 0 the first animation is hidden, so this also checks that the second one does not
    // depend on the first being seen.
    writeStartLogo(dir, 0);
    DesignScreen guard(QRect(0, 0, 2560, 1440));
    // 840 x 480 at 2560 x 1440.
    KtSplashScreen splash(QLatin1String(kMainGif), QLatin1String(kSecondGif),
                          KtSvgTransformPng::instance()->toPixmap(
                              QStringLiteral(":/svg/images/svg/startup/SplashScreenNeutral.svg"), QSize(840, 480)));
    QLabel* first = movieLabelOf(splash, QLatin1String(kMainGif));
    // The test starts the movie itself, as the splash is not shown.
    first->movie()->start();
    // The first animation plays once, even hidden; the second then shows below the middle.
    QTRY_VERIFY_WITH_TIMEOUT(movieLabelOf(splash, QLatin1String(kSecondGif)), KtTests::kWaitMs);
    QLabel* second = movieLabelOf(splash, QLatin1String(kSecondGif));
    QCOMPARE(second->size(), QSize(120, 16));
    // Centred across, (840 - 120) / 2 = 360, and 53 below the middle of the 480 high picture, at
    // 293.
    QCOMPARE(second->pos(), QPoint((840 - 120) / 2, 240 + 53));
    QVERIFY(second->isVisibleTo(&splash));
    QCOMPARE(second->movie()->state(), QMovie::Running);
    QCOMPARE(first->movie()->state(), QMovie::NotRunning);
}

KT_TEST(TestSplashScreen)
#include "TestSplashScreen.moc"
