#pragma once
// Font choice in the library's frameless look: Qt's font dialog with the black title band as the
// first row of its grid and black OK and Cancel buttons. After exec() callers read selectedFont().
// No meta-object of its own: its class name stays "QFontDialog".

#include "KtFramedStandardDialog.h"
#include "KtGuiWidgetExport.h"

#include <QFontDialog>

#include <memory>

class QHBoxLayout;

class KTGUIWIDGET_EXPORT KtFontDialog : public KtFramedStandardDialog<QFontDialog>
{
public:
    explicit KtFontDialog(QWidget* parent = nullptr);
    explicit KtFontDialog(const QFont& font, QWidget* parent = nullptr);
    ~KtFontDialog() override;

    QHBoxLayout* getTitleBarLayout(const QString& title);

private:
    void init();

    struct Private;
    std::unique_ptr<Private> d;
};
