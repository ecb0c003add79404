#pragma once
// Colour choice in the library's frameless look: Qt's colour chooser shown inside a framed dialog
// with a "Yes" and a "Cancel" button. After exec() callers read getColorDialog()->currentColor().

#include "KtFramedStandardDialog.h"
#include "KtGuiWidgetExport.h"

#include <QDialog>

#include <memory>

class QColorDialog;
class QHBoxLayout;

class KTGUIWIDGET_EXPORT KtColorDialog : public KtFramedStandardDialog<QDialog>
{
    Q_OBJECT

public:
    explicit KtColorDialog(QWidget* parent = nullptr);
    explicit KtColorDialog(const QColor& color, QWidget* parent = nullptr);
    ~KtColorDialog() override;

    // A new title row; also makes the dialog translucent.
    QHBoxLayout* getTitleBarLayout(const QString& title);
    // The embedded chooser, owned by the dialog.
    QColorDialog* getColorDialog() const;

public slots:
    void onOK();
    void onCancel();

private:
    void init();

    struct Private;
    std::unique_ptr<Private> d;
};
