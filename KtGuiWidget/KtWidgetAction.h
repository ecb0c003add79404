#pragma once
// The action behind one painted menu row: it keeps the row's picture, caption and arrow flag and
// builds a row widget for each menu it is added to.

#include "KtGuiWidgetExport.h"

#include <QWidgetAction>

#include <memory>

class KTGUIWIDGET_EXPORT KtWidgetAction : public QWidgetAction
{
    Q_OBJECT

public:
    KtWidgetAction(QPixmap pixmap, QString text, bool hasArrow, QObject* parent = nullptr);
    explicit KtWidgetAction(QObject* parent = nullptr);
    ~KtWidgetAction() override;

    // Shows or clears the hover look of the most recently built row at once; nothing without a row.
    void setEnter(bool enter);
    // Stores the picture and shows it in the most recently built row; rows of other menus keep theirs.
    void setPixmap(QPixmap pixmap);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
