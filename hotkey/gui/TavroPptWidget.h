#pragma once
// The presentation pen function page of the two pens: what each button action does while a slide
// show is in front, whether it is used, and the colours the presentation pen steps through, in
// the presentation groups of Option.ini. A function that has no effect on this system is marked
// in its list (greyed, with a note and a tooltip). Its form is TavroPptWidget.ui. The click lists offer the
// laser pointer only for presentation program versions above 14; the page shows nothing until
// the settings window gives it the version, and reloads from the file at every later call.

#include "hotkey/UIBase/ConfigPage.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace Ui {
class TavroPptWidget;
}
class PenColorRow;
class PenFunctionList;
class QPushButton;
class QWidgetwithDelete;
class SwitchControl;

class TavroPptWidget : public QWidget, public ConfigPage
{
    Q_OBJECT

public:
    static constexpr int kRows = 8;

    explicit TavroPptWidget(QWidget* parent = nullptr);
    ~TavroPptWidget() override;

    void revert() override;
    void save() override;
    void retranslateUI() override;
    void setModified(bool modified) override;

    // Sets the version (-1: none known), rebuilds the lists and reloads every control from the
    // file; the modified flag and the Save buttons stay as they are.
    void setPPTVersion(int version);
    int pptVersion() const { return m_version; }

    // The controls of pen 0 (A) or 1 (B), rows in key order: eraser, previous, next and pen
    // button, each click then hold.
    PenFunctionList* functionList(int pen, int row) const { return m_lists[size_t(pen)][size_t(row)]; }
    SwitchControl* switchOf(int pen, int row) const { return m_switches[size_t(pen)][size_t(row)]; }
    PenColorRow* colorRow(int pen) const;
    QPushButton* saveButton(int pen) const;
    static const char* rowKey(int row);

    // The palette, once opened; null before.
    QWidget* colorPopup() const { return m_popup; }

signals:
    void modificationChanged();
    void saved();

private slots:
    void on_btnResetA_clicked() { resetPen(0); }
    void on_btnResetB_clicked() { resetPen(1); }
    void onFuncComboBoxIndexChanged(int index);
    void onSwitchStateChanged(bool bState);
    void onSelectColor();
    void on_btnSaveA_clicked() { saveClicked(0); }
    void on_btnSaveB_clicked() { saveClicked(1); }

private:
    void loadSettings();
    bool savePen(int pen);
    void saveClicked(int pen);
    void resetPen(int pen);
    void fillLists();
    void retranslateLists();
    // Marks the items of functions that have no effect on this system (PresentationPaths.h).
    void markFunctionsWithoutEffect(PenFunctionList* list);
    // Places and shows the palette at `anchor` with the button of `current` checked.
    void getSelectedColor(QWidget* anchor, const QColor& current);

    Ui::TavroPptWidget* m_ui;
    std::array<std::array<PenFunctionList*, kRows>, 2> m_lists{};
    std::array<std::array<SwitchControl*, kRows>, 2> m_switches{};
    int m_version = -1;
    QWidget* m_popup = nullptr;
    std::function<void(const QColor&)> m_chosen;   // what the palette's pick completes
    bool m_loading = false;
};
