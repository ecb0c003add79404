#pragma once
// The board program's one busy window. While a long operation runs (opening, saving or recovering a
// document, imports, exports) it covers the screen with a dark veil, optionally over a still picture
// of the desktop, with a light panel in the middle: the operation's message, a busy animation and a
// percentage over it. The main window makes one, without a parent, and reuses it; callers set the
// texts. The window ignores close requests: only hiding removes it, so callers show it through a
// KtProgressGuard, which hides it on every way out. GUI thread only.

#include <QPixmap>
#include <QWidget>

class IApplication;
class KtLabel;
class KtMovieLabel;
class QPushButton;

class KtProgressWidget : public QWidget
{
    Q_OBJECT

public:
    // app: kept, not used. The caller hides the window after construction.
    explicit KtProgressWidget(IApplication* app, QWidget* parent = nullptr);
    ~KtProgressWidget() override;

    void setText(const QString& text);
    // The percentage over the animation ("40%"), centred on it anew.
    void setProgressText(const QString& text);
    // true: grabs the whole desktop now and shows it under the veil; false: drops the picture.
    void setGrabDesktop(bool on);
    // The Cancel button under the animation, for an operation that can be stopped; hidden until
    // asked for. Each click emits cancelRequested.
    void setCancelVisible(bool visible);
    bool isCancelVisible() const;
    QPushButton* cancelButton() const { return m_pCancelButton; }

signals:
    void cancelRequested();

public slots:
    // The message, then full screen.
    void onShowWidget(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeProgressText();

    IApplication* m_pApp;
    KtLabel* m_pTextLabel;
    KtMovieLabel* m_pMovieLabel = nullptr;
    KtLabel* m_pProgressLabel = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    bool m_bGrabDesktop = false;
    QPixmap m_desktopPixmap;
};
