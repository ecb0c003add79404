#pragma once
// The action bar that a screen capture shows beside a finished selection: what becomes of the
// selected picture. It acts on nothing itself and reports each click as a MenuClickedType; the
// capture owns it, places it and hides it. The board program and the tool programs each derive
// their KtCaptureMenu from it with their own screen rule. GUI thread only.

#include "KetloCommonExport.h"
#include "MenuClickedType.h"
#include "ScreenRule.h"

#include <QWidget>

#include <memory>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT CaptureMenu : public QWidget
{
    Q_OBJECT

public:
    // kind 0: all four buttons, 150 x 30 design pixels; 1 or 2: "Add to Current Page" and
    // "Cancel" only, 70 x 30; any other: all four, sized by the layout.
    CaptureMenu(int kind, const ScreenRule& rule, QWidget* parent);
    ~CaptureMenu() override;

signals:
    void signal_CaptureMenuClicked(MenuClickedType type);

public slots:
    void onCaptureOkBtnClicked();
    void onCaptureSaveToBoardBtnClicked();
    void onCaptureSaveToFileBtnClicked();
    void onCaptureCancelBtnClicked();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
