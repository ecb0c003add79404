#pragma once
// The start-up picture with its animation, centred on the screen under the mouse cursor while the
// board program builds its main window and services. The application object chooses the pictures,
// shows the splash and closes it when start-up has finished. GUI thread only.
//
// The maker's logo and notice over the picture come with the rest of the UI kit.

#include <QPixmap>
#include <QSplashScreen>
#include <QString>

class QLabel;
class QMovie;

class KtSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    // Shows pixmap at its own size; mainGif plays over its centre, then secondGif below it. An
    // empty or unknown path shows no animation.
    KtSplashScreen(const QString& mainGif, const QString& secondGif, const QPixmap& pixmap);
    ~KtSplashScreen() override;

    // Shows the splash and keeps handling events for about 1500 ms before it returns, so that the
    // animation plays.
    virtual void showSplash();
    virtual void closeSplash();

private slots:
    void on_maingiffinish_slot();

private:
    QMovie* m_pMainMovie;
    QMovie* m_pSecondMovie = nullptr;
    QString m_strSecondGif;
};
