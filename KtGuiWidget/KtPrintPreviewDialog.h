#pragma once
// Print preview in the library's frameless look: Qt's preview dialog titled "Print PreView" with the
// black title band above its tool bar. Callers print through its paintRequested signal.

#include "KtFramedStandardDialog.h"
#include "KtGuiWidgetExport.h"

#include <QPrintPreviewDialog>

#include <memory>

class QHBoxLayout;

class KTGUIWIDGET_EXPORT KtPrintPreviewDialog : public KtFramedStandardDialog<QPrintPreviewDialog>
{
    Q_OBJECT

public:
    // The flags given are replaced: the dialog is frameless.
    explicit KtPrintPreviewDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit KtPrintPreviewDialog(QPrinter* printer, QWidget* parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~KtPrintPreviewDialog() override;

    // A new title row; also makes the dialog frameless and translucent.
    QHBoxLayout* getTitleBarLayout(const QString& title);

private:
    void init();

    struct Private;
    std::unique_ptr<Private> d;
};
