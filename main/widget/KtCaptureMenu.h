#pragma once
// The action bar that the rectangle capture shows beside a finished selection: what becomes of the
// selected picture. It acts on nothing itself and reports each click as a MenuClickedType; the
// capture owns it, places it and hides it. GUI thread only.

#include <QMetaType>
#include <QWidget>

class QToolButton;

// The choice of the capture menu, passed by value; connections spell the type "MenuClickedType".
enum MenuClickedType {
    CaptureOk = 0,            // "Add to Current Page"
    CaptureSaveToBoard = 1,   // "Add to New Page"
    CaptureSaveToFile = 2,    // "Save Image to File"
    CaptureCancel = 3,        // "Cancel"
};
Q_DECLARE_METATYPE(MenuClickedType)

class KtCaptureMenu : public QWidget
{
    Q_OBJECT

public:
    // kind 0: all four buttons, 150 x 30 design pixels; 1 or 2: "Add to Current Page" and
    // "Cancel" only, 70 x 30; any other: all four, sized by the layout.
    KtCaptureMenu(int kind, QWidget* parent);
    ~KtCaptureMenu() override;

signals:
    void signal_CaptureMenuClicked(MenuClickedType type);

public slots:
    void onCaptureOkBtnClicked();
    void onCaptureSaveToBoardBtnClicked();
    void onCaptureSaveToFileBtnClicked();
    void onCaptureCancelBtnClicked();

private:
    QToolButton* m_pCurrentPageButton;
    QToolButton* m_pNewPageButton;
    QToolButton* m_pSaveToFileButton;
    QToolButton* m_pCancelButton;
};
