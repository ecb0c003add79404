#pragma once
// The board and camera pen function pages: a tab per pen on the pen picture, eight rows of label,
// switch and function list per pen, the pen's colour row, and Save and Reset per pen. The two
// pages differ only by their table: the Option.ini groups, the defaults, what Reset sets and
// whether Cancel reloads. Each page's own class name is the context of its translations.

#include "hotkey/UIBase/ConfigPage.h"

#include <QTabWidget>

#include <array>

class PenColorRow;
class PenFunctionList;
class PenImageWidget;
class QLabel;
class QPushButton;
class SwitchControl;

class TavroPenPage : public QTabWidget, public ConfigPage
{
    Q_OBJECT

public:
    static constexpr int kRows = 8;
    enum ListKind { PenClickList, EraserClickList, HoldList, PageList, PlayModeList };

    // Rows of two functions, for pens A and B.
    using Functions = const char* const[kRows][2];
    struct Table
    {
        const char* const* switchGroup;     // pens A and B
        const char* const* functionGroup;
        const Functions& functionDefault;
        const bool (&switchDefault)[kRows];
        const bool (&resetSwitch)[kRows];
        const Functions& resetFunction;     // null: Reset keeps the list's item
        bool cancelReloads;
    };

    // The widgets of one pen.
    struct Pen
    {
        PenImageWidget* page = nullptr;
        std::array<QLabel*, kRows> labels{};
        std::array<SwitchControl*, kRows> switches{};
        std::array<PenFunctionList*, kRows> lists{};
        PenColorRow* colors = nullptr;
        QPushButton* save = nullptr;
        QPushButton* reset = nullptr;
    };

    // The row keys, top to bottom.
    static const char* rowKey(int row);

    ~TavroPenPage() override;

    // Reads the four groups into the controls; nothing is written.
    void loadSettings();
    void savePenA() { savePen(0); }
    void savePenB() { savePen(1); }

    void save() override;
    void revert() override;
    void retranslateUI() override;
    void setModified(bool modified) override;

    const Pen& pen(int index) const { return m_pens[size_t(index)]; }

signals:
    void modificationChanged();
    void saved();

public slots:
    void scStateChanged(bool on);
    void on_cbbPen_indexChanged(int index);
    void on_btnSaveA_clicked();
    void on_btnSaveB_clicked();
    void on_btnResetA_clicked() { resetPen(0); }
    void on_btnResetB_clicked() { resetPen(1); }

protected:
    TavroPenPage(const Table& table, QWidget* parent);
    // Builds the page; called by the page's own constructor, whose class names the texts.
    void build();

private:
    QString tr_(const char* text) const;
    void buildPen(int index);
    void fillList(PenFunctionList* list, ListKind kind, int pen);
    void retranslateList(PenFunctionList* list, ListKind kind);
    // False, with the user told, when Option.ini could not be written.
    bool savePen(int index);
    void resetPen(int index);
    void saveClicked(int index);

    const Table& m_table;
    std::array<Pen, 2> m_pens;
};
