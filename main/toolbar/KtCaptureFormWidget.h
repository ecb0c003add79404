#pragma once
// The capture popup of the toolbar, titled "Capture": three large buttons for a rectangle chosen on
// the screen, the whole screen, and a free-hand outline. A capture ends as a PNG file in the
// program's temporary folder and a picture element on a page of the main board; when the file
// cannot be written nothing is inserted and the user is told. The main window owns one (mode 1);
// desktop mode its own (mode 0), which asks desktop mode to hide its popups before a capture.
// The popup owns its two overlays. GUI thread only.

#include "widget/KtCaptureMenu.h"
#include "widget/KtFadesWidget.h"

#include "platform/Result.h"

#include <QPixmap>

#include <memory>

class IApplication;
class KtIrregularCapture;
class KtScreenCapture;
class QHBoxLayout;

class KtCaptureFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    // The capture kinds of the start slots.
    enum CaptureKind { WholeScreen = 0, Rectangle = 1, FreeHand = 2 };

    KtCaptureFormWidget(IApplication* app, int mode, QWidget* parent);
    ~KtCaptureFormWidget() override;

    KtScreenCapture* rectangleOverlay() const { return m_pScreenCapture.get(); }
    KtIrregularCapture* lassoOverlay() const { return m_pIrregularCapture.get(); }

    // Writes the picture as a new "<uuid>.png" in the file service's temporary folder (made when
    // missing) and returns its path; fails with the sentence to show when there is no such folder
    // or the file cannot be written.
    static Result<QString> saveCaptureFile(IApplication* app, const QPixmap& picture);

signals:
    void on_hideSecondwidget_signal();

public slots:
    void on_fullDesktopCapture_slot();
    void on_CaptureRule_slot();
    void on_CaptureUnRule_slot();
    // 0: onto the current page; 1: onto a new page after the current one; others: nothing (the
    // overlay saved the file already, or the user cancelled).
    void on_finishCapture_slot(QPixmap finishPixmap, MenuClickedType type);
    void on_finishUnRule_slot(QPixmap finishPixmap);
    // Takes the picture of the screen under the cursor and runs the chosen kind.
    void on_startCapture_slot();

private:
    void startCapture(int kind);
    // Saves and inserts the picture at the scene point; tells the user when it cannot be saved.
    void insertCapture(const QPixmap& picture, const QPointF& at);

    QHBoxLayout* m_pButtonRow;
    IApplication* m_pApp;
    std::unique_ptr<KtScreenCapture> m_pScreenCapture;
    std::unique_ptr<KtIrregularCapture> m_pIrregularCapture;
    int m_nCaptureKind = WholeScreen;
    int m_nMode;
};
