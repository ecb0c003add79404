#pragma once
// The small dialog in which the teacher sets up split-screen drawing: 2, 3 or 4 side-by-side areas
// and one of four backgrounds. "OK" closes it, puts the main window full screen and emits
// starmultiscreen_signal with the two choices; the main window then splits the board.
//
// Its openers hide the tool programs and set the program-wide modal-dialog flag before showing it.
// Every close without "OK" (Cancel, the close button, Escape, a close by the window manager, a
// reject) clears the flag and shows the tool programs again; after "OK" both stay as they are
// until split-screen drawing ends. One instance, made hidden by the main window and reused.
// GUI thread only.

#include "widget/KtDialog.h"

#include <QString>

class IApplication;
class KtToolButton;

class KtMultiScreenWidget : public KtDialog
{
    Q_OBJECT

public:
    KtMultiScreenWidget(IApplication* app, const QString& title, QWidget* parent = nullptr);
    ~KtMultiScreenWidget() override;

    // Back to two areas and the first background.
    void resetChoice();

    int screenCount() const { return m_nScreenCount; }
    QString backgroundPath() const { return m_strBackground; }

signals:
    void starmultiscreen_signal(int count, QString backgroundPath);

public slots:
    void on_ok_slot();
    void on_cancel_slot();
    void on_screennum_slot();
    void on_background_slot();
    void on_close_slot();
    void reject() override;

private:
    void setCountIcons(int chosen);
    // Clears the modal-dialog flag and shows the tool programs again.
    void leaveDialog();

    IApplication* m_pApp;
    KtToolButton* m_pTwoButton;
    KtToolButton* m_pThreeButton;
    KtToolButton* m_pFourButton;
    KtToolButton* m_pBackgroundButtons[4];
    int m_nScreenCount = 2;
    QString m_strBackground;
};
