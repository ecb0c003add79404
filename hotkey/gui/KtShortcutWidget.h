#pragma once
// The keyboard shortcut table of the board program's eleven shortcuts, embedded in the hotkey page.
// Least form: an empty page; the rest is logged as not built yet.
// TODO(#74): the page.

#include <QWidget>

class KtShortcutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtShortcutWidget(QWidget* parent = nullptr);
    ~KtShortcutWidget() override;

signals:
    // The table was written to the Shortcut group of Option.ini.
    void saved();
};
