#pragma once
// The application launcher: a small dark floating window that keeps shortcuts to programs and
// documents on up to three pages of four columns, with page dots, an edit button and the Add
// button always last. A tap opens a shortcut; in edit mode a tap deletes it (the shortcut, never
// its target). The shortcuts are the files of "ApplicationLink" in the data folder, one
// "<file>.lnk" per chosen file (see Platform::IShellLinks). A swipe of more than 9 pixels across
// the window turns the page; a press on the title bar moves the window. The tool manager creates
// it once, with the main window as parent, and shows it on each request; closing hides it.
// GUI thread only. ("Aplication" kept: the class is known by this name.)

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class KtToolAPPButton;
class KtToolButton;
class QButtonGroup;
class QGridLayout;
class QMouseEvent;

class KtToolAddAplication : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPages = 3;
    static constexpr int kColumns = 4;

    explicit KtToolAddAplication(QWidget* parent = nullptr);
    ~KtToolAddAplication() override;

    // Centres the window on the screen under the mouse cursor.
    void moveToScreenUnderCursor();

    // The grid position of the n-th button (from 1).
    void buttonPosition(int n, int& row, int& column, int& page) const;

    QString shortcutFolder() const { return m_folder; }
    int rowsPerPage() const { return m_rowsPerPage; }
    // Buttons in the grid, the Add button included while it is shown.
    int buttonCount() const { return m_buttonCount; }
    int currentPage() const { return m_currentPage; }
    // The last page that holds a button, from 0.
    int lastUsedPage() const;
    bool isEditMode() const { return m_editMode; }
    KtToolAPPButton* button(int id) const;
    KtToolButton* pageDot(int page) const { return m_dots.at(page); }
    KtToolButton* editButton() const { return m_pEditButton; }
    QWidget* pageWidget(int page) const { return m_pages.at(page); }

public slots:
    void on_pageIndex_slot(int page);
    // A tap on button id: the Add button asks for files, a shortcut opens, or is deleted in edit mode.
    void on_buttonIndex_slot(int id);
    void on_editButton_slot();
    // A button's press or release, handled as one on the window (a swipe may start on a button).
    void on_buttonMouseEvent_slot(bool pressed, QMouseEvent* event);

protected:
    // The files to make shortcuts for; the file dialog here, a list of the test's in tests.
    virtual QStringList chooseFiles();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Room for this many buttons, the Add button included.
    int capacity() const { return kColumns * m_rowsPerPage * kPages; }
    void buildView();
    void loadShortcuts();
    void addAddButton();
    // False when the grid is full (its last place stays for the Add button).
    bool addButton(const QString& name, const QString& path, const QPixmap& icon, bool showDeleteBadge);
    void removeButton(int id);
    void updateEditButton();
    void addShortcuts(const QStringList& files);
    void deleteShortcut(int id);
    void openShortcut(const QString& path);
    // Shows page (-1: the neighbour, wrapping) with a bouncing slide.
    void slidePage(bool forward, int page);
    void showPage(int page);

    std::array<QWidget*, kPages> m_pages{};
    std::array<QGridLayout*, kPages> m_grids{};
    std::array<KtToolButton*, kPages> m_dots{};
    KtToolButton* m_pEditButton = nullptr;
    QButtonGroup* m_pDotGroup = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
    int m_currentPage = 0;
    int m_buttonCount = 0;
    QString m_folder;
    int m_rowsPerPage = 5;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_editMode = false;
    QPoint m_pressPosition;  // global
    QPoint m_dragPosition;   // global, the last point of a window drag
};
