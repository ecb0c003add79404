#pragma once
// The table of the board's eleven keyboard shortcuts (Option.ini, group "Shortcut"), embedded in
// the touch frame's hotkey page. Each row: an icon, the function, Alt, Ctrl and Shift, and a key
// cell that takes no typing: a key pressed there puts its name in. Save writes all rows unless two
// are alike; Reset writes the defaults. Either emits `saved` once the file holds them, for the
// board program to be told; a write that fails says so in a message box and emits nothing. The
// file is read when the table is made and after each reset, nothing in between. GUI thread.

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class KtShortcutWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtShortcutWidget(QWidget* parent = nullptr);
    ~KtShortcutWidget() override;

    // The texts again, after a language change: the headers, functions and buttons.
    virtual void retranslateUI();

    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr int kRowCount = 11;

    // A row's widgets, in the file's order of the shortcuts.
    struct ShortcutRow
    {
        QLabel* iconLabel = nullptr;
        QLabel* functionLabel = nullptr;
        QCheckBox* altBox = nullptr;
        QCheckBox* ctrlBox = nullptr;
        QCheckBox* shiftBox = nullptr;
        QLineEdit* keyEdit = nullptr;
    };
    const ShortcutRow& row(int index) const { return m_rows[index]; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* resetButton() const { return m_resetButton; }
    QLabel* headerStrip() const { return m_headerStrip; }
    // The rows' scroll area; a page that hosts the table may let it shrink.
    QScrollArea* scrollArea() const { return m_scrollArea; }

signals:
    // The file holds the rows' shortcuts now.
    void saved();

public slots:
    void onSave();
    void onReset();

private:
    void initUI();
    void loadSettings();
    // False, after saying why, when two rows are alike or the file could not be written.
    bool saveSettings();
    // The texts of `texts` in row order into the file; false, after saying so, when it failed.
    bool writeShortcuts(const QString (&texts)[kRowCount]);
    QString composeShortcutText(const ShortcutRow& row) const;
    void applyShortcutText(ShortcutRow& row, const QString& text);

    ShortcutRow m_rows[kRowCount];
    QString defaultKeys[kRowCount];
    QLabel* m_headerStrip = nullptr;
    QLabel* m_functionHeader = nullptr;
    QLabel* m_shortcutHeader = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QScrollArea* m_scrollArea = nullptr;
};
