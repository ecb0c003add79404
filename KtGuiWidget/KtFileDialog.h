#pragma once
// The suite's file dialog: Qt's widget-based file dialog in the library's frameless look, with the
// black title band on top of its own widgets. Without a folder of the caller's it opens where
// KtDialogFolder says, and what is chosen in it is remembered there. Half a second after it opens it starts the floating
// keyboard button program beside it, which gives a touch user a way to the keyboard; closing the
// dialog asks that program to end, and destroying the dialog kills it when it still runs.

#include "KtFramedStandardDialog.h"
#include "KtGuiWidgetExport.h"

#include <QFileDialog>

#include <memory>

class QHBoxLayout;

class KTGUIWIDGET_EXPORT KtFileDialog : public KtFramedStandardDialog<QFileDialog>
{
    Q_OBJECT

public:
    explicit KtFileDialog(QWidget* parent = nullptr, const QString& caption = QString(),
                          const QString& directory = QString(), const QString& filter = QString());
    ~KtFileDialog() override;

    // A new title row; also makes the dialog frameless and translucent.
    QHBoxLayout* getTitleBarLayout(const QString& title);
    // Gives the KtPushButtons below the dialog the black look; Qt's own buttons keep theirs.
    void subClassButtons();

    // The file a save dialog chose, with the first suffix of its chosen name filter added when the
    // typed name has none ("pages" under "PNG (*.png)" is "pages.png"). Empty when none was chosen.
    static QString chosenSavePath(const QFileDialog& dialog);

public slots:
    // Starts the keyboard button program from the program folder, unless it already runs.
    void onScreenKeyboardDelay();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
