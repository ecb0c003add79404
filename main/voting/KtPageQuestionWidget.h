#pragma once
// The page of a dock panel on which the teacher sets up a board page's classroom-response
// question: its text, its choices and which one is right, the type (single choice or true/false),
// the mode (normal or vote), the number of choices, the points and the time limit. The panel
// edits the question record its caller passes (it never deletes one) and hands it on with
// sendQuestion when Synchronize is pressed. Nothing in the board program places it yet. GUI
// thread only.

#include "KtGuiWidget/KtDockPaletteWidget.h"

#include <QList>
#include <QString>

#include <memory>

class KtComboBox;
class KtGroupBox;
class KtLabel;
class KtOption;
class KtOptions;
class KtPushButton;
class KtQuestion;
class KtSubClassButtonsHelper;
class KtTextEdit;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

class KtPageQuestionWidget : public KtDockPaletteWidget
{
    Q_OBJECT

public:
    explicit KtPageQuestionWidget(QWidget* parent = nullptr);
    ~KtPageQuestionWidget() override;

    QPixmap iconEnable() const override;
    QPixmap iconDisable() const override;
    // Shown in every dock mode.
    bool isVisibleInMode(eDockMode mode) override;

    KtQuestion* question() const { return m_pQuestion; }
    // The choice rows in order, and the question's text editor (null while no question is shown).
    QList<KtOptions*> rows() const;
    KtTextEdit* questionEdit() const;
    KtComboBox* typeList() const { return m_pTypeList; }
    KtComboBox* modeList() const { return m_pModeList; }
    KtComboBox* choicesList() const { return m_pChoicesList; }
    KtComboBox* pointsList() const { return m_pPointsList; }
    KtComboBox* timerList() const { return m_pTimerList; }
    KtGroupBox* settingsGroup() const { return m_pSettings; }
    KtPushButton* synchronizeButton() const { return m_pBtnSync; }
    KtPushButton* obtainButton() const { return m_pBtnObtain; }

signals:
    // The panel's own record, after the panel's values were copied into it.
    void sendQuestion(KtQuestion* question);
    // true when a right answer was just chosen or vote mode selected; false when normal mode was
    // selected or, in normal mode, the right answer's box was cleared.
    void sendAnswerFlag(bool answered);

public slots:
    // Shows the question (not owned; null empties the panel).
    void SetQuestion(KtQuestion* question);

private slots:
    void on_btnSync_clicked();
    void getCheck(QString letterOrFalse);
    void typeIndexChanged(int index);
    void modeIndexChanged(int index);
    void choicesIndexChanged(QString text);

private:
    KtQuestion* collectQuestion();
    KtOptions* makeRow(const KtOption& option);
    KtOptions* rowAt(int i) const;  // i from 1
    // Destroys the last row of the rows' layout (the question's text editor once it is the last).
    void removeLastRow();
    KtComboBox* settingList(const QStringList& entries, bool editable);

    KtPushButton* m_pBtnSync = nullptr;
    KtPushButton* m_pBtnObtain = nullptr;
    std::unique_ptr<KtSubClassButtonsHelper> m_pButtonsHelper;
    QVBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pRowsLayout = nullptr;
    QHBoxLayout* m_pButtonRow = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
    KtGroupBox* m_pSettings = nullptr;
    KtComboBox* m_pTypeList = nullptr;
    KtComboBox* m_pModeList = nullptr;
    KtComboBox* m_pChoicesList = nullptr;
    KtComboBox* m_pPointsList = nullptr;
    KtComboBox* m_pTimerList = nullptr;
    KtQuestion* m_pQuestion = nullptr;
    KtLabel* m_pTitle = nullptr;
    bool m_bRowsPlaced = false;
};
