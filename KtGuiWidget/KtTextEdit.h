#pragma once
// The library's multi-line text edit. Its context menu is the edit's standard menu followed by the
// actions that callers add with addMenuItem. The touch filters open the keyboard on a tap on it.

#include "KtGuiWidgetExport.h"

#include <QTextEdit>

#include <memory>

class KTGUIWIDGET_EXPORT KtTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KtTextEdit(QWidget* parent = nullptr);
    explicit KtTextEdit(const QString& text, QWidget* parent = nullptr);
    ~KtTextEdit() override;

    // Appends `action` to every context menu shown from now on. The action keeps its owner; one
    // that is deleted later simply drops out of the menu.
    void addMenuItem(QAction* action);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
