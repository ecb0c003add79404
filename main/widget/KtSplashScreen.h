#pragma once
// The start-up picture with its animation, centred on the screen under the mouse cursor while the
// board program builds its main window and services. The application object chooses the pictures,
// shows the splash and closes it when start-up has finished. With "startlogo" 1 the program's logo
// and a two-line notice stand over the picture. GUI thread only.

#include <QPixmap>
#include <QSplashScreen>
#include <QString>

#include <memory>

class QLabel;
class QMovie;
class QTimer;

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

    // The notice under the logo: the program's own name, no maker's.
    static QString noticeText();

private slots:
    void on_maingiffinish_slot();
    // Handles pending events once.
    void on_timeout_slot();

private:
    void addLogo();

    QMovie* m_pMainMovie;
    QMovie* m_pSecondMovie = nullptr;
    QString m_strSecondGif;
    // Runs while the splash shows. Start-up already handles events between its steps, so nothing
    // is connected to it.
    std::unique_ptr<QTimer> m_pTimer;
};
