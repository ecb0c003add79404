/*
 * Shows one question for editing and writes the edits back into the same KtQuestion object.
 * SetQuestion builds the rows and then sets the lists, whose slots adjust the question and the
 * rows. Type, mode, choice count and ticks take effect at once, while texts, points and timer are
 * read by collectQuestion when Synchronize is pressed. The rows layout holds the question's text
 * at place 0 and the choices from place 1, so row i belongs to option i - 1.
 */
#include "voting/KtPageQuestionWidget.h"

#include "voting/KtOptions.h"
#include "voting/KtQuestion.h"
#include "voting/VotingConstants.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtGroupBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtSubClassButtonsHelper.h"
#include "KtGuiWidget/KtTextEdit.h"

#include <QBoxLayout>
#include <QSpacerItem>

namespace {

constexpr int kListWidth = 110;
const char kFalse[] = "false";

// Up to six significant digits without trailing zeros, so 5.0 gives "5" like the list entries and
// 2.5 gives "2.5".
QString pointsText(double points)
{
    return QString::number(points, 'g', 6);
}

} // namespace

KtPageQuestionWidget::KtPageQuestionWidget(QWidget* parent) : KtDockPaletteWidget(parent)
{
    // Has no parent until SetQuestion places it in the main layout for the first question.
    m_pRowsLayout = new QVBoxLayout;
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setSpacing(15);
    m_pMainLayout->setContentsMargins(15, 50, 10, 15);
    m_pSettings = new KtGroupBox(tr("Setting"), this);
    m_pSettings->hide();

    // The positions matter: SetQuestion and the slots take index 0 as single choice and 1 as
    // true/false, and in the next list 0 as normal and 1 as vote.
    m_pTypeList = settingList({tr("SingleChoice"), QStringLiteral("%0/%1").arg(tr("True"), tr("False"))}, false);
    m_pModeList = settingList({tr("Normal"), tr("Vote")}, false);
    m_pChoicesList = settingList({"2", "3", "4", "5", "6"}, false);
    m_pPointsList = settingList({"0", "1", "5", "10", "20", "250"}, true);
    m_pTimerList = settingList({"10", "20", "30", "40", "50", "60", "3600"}, true);
    auto* settings = new QVBoxLayout;
    const QList<QPair<QString, KtComboBox*>> lines{{tr("Type"), m_pTypeList},
                                                   {tr("Mode"), m_pModeList},
                                                   {tr("Choices"), m_pChoicesList},
                                                   {tr("Point"), m_pPointsList},
                                                   {tr("Timer"), m_pTimerList}};
    for (const auto& line : lines) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 5, 0);
        row->addStretch();
        row->addWidget(new KtLabel(line.first, m_pSettings));
        row->addWidget(line.second);
        settings->addLayout(row);
    }
    m_pSettings->setLayout(settings);

    m_pBtnSync = new KtPushButton(tr("Synchronize"), this);
    m_pBtnSync->setEnabled(false);
    m_pBtnObtain = new KtPushButton(tr("Obtain"), this);
    m_pBtnObtain->setEnabled(false);

    m_pSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pMainLayout->addItem(m_pSpacer);
    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->addStretch();
    m_pButtonRow->addWidget(m_pBtnSync);
    m_pButtonRow->addWidget(m_pBtnObtain);
    m_pMainLayout->addLayout(m_pButtonRow);

    m_pTitle = new KtLabel(tr("Voting"), this);
    m_pTitle->setFixedHeight(33);
    m_pTitle->setStyleSheet(QStringLiteral("KtLabel{color:rgb(255, 255, 255); background-color:rgb(65, 69, 72);}"));
    m_pTitle->setFont(QFont(QStringLiteral("Arial"), 12, 75));
    m_pTitle->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTitle);
    layout->addLayout(m_pMainLayout);

    m_pButtonsHelper = std::make_unique<KtSubClassButtonsHelper>(this);

    // The lists are filled above, so that building the panel runs none of these.
    connect(m_pTypeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &KtPageQuestionWidget::typeIndexChanged);
    connect(m_pModeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &KtPageQuestionWidget::modeIndexChanged);
    connect(m_pChoicesList, &QComboBox::currentTextChanged, this, &KtPageQuestionWidget::choicesIndexChanged);
    connect(m_pBtnSync, &QPushButton::clicked, this, &KtPageQuestionWidget::on_btnSync_clicked);
}

KtPageQuestionWidget::~KtPageQuestionWidget()
{
    // Once placed, the rows layout belongs to the main layout and is deleted with it; before that
    // nothing else owns it.
    if (!m_bRowsPlaced)
        delete m_pRowsLayout;
}

KtComboBox* KtPageQuestionWidget::settingList(const QStringList& entries, bool editable)
{
    auto* list = new KtComboBox(this);
    list->addItems(entries);
    list->setEditable(editable);
    list->setFixedWidth(kListWidth);
    return list;
}

QPixmap KtPageQuestionWidget::iconEnable() const
{
    return QPixmap(QLatin1String(kPageQuestionOpenPicture));
}

QPixmap KtPageQuestionWidget::iconDisable() const
{
    return QPixmap(QLatin1String(kPageQuestionClosedPicture));
}

bool KtPageQuestionWidget::isVisibleInMode(eDockMode)
{
    return true;
}

QList<KtOptions*> KtPageQuestionWidget::rows() const
{
    QList<KtOptions*> found;
    // Starts at 1 to pass over the question's own text edit.
    for (int i = 1; i < m_pRowsLayout->count(); ++i)
        if (auto* row = qobject_cast<KtOptions*>(m_pRowsLayout->itemAt(i)->widget()))
            found.append(row);
    return found;
}

KtOptions* KtPageQuestionWidget::rowAt(int i) const
{
    // Place 0 is the question's text, so it gives null just as a place past the end does.
    if (i < 1 || i >= m_pRowsLayout->count())
        return nullptr;
    return qobject_cast<KtOptions*>(m_pRowsLayout->itemAt(i)->widget());
}

KtTextEdit* KtPageQuestionWidget::questionEdit() const
{
    if (m_pRowsLayout->count() == 0)
        return nullptr;
    return qobject_cast<KtTextEdit*>(m_pRowsLayout->itemAt(0)->widget());
}

void KtPageQuestionWidget::removeLastRow()
{
    // takeAt only detaches the layout item, and the item does not own its widget, so both are
    // deleted here. The layout must hold at least one item.
    QLayoutItem* item = m_pRowsLayout->takeAt(m_pRowsLayout->count() - 1);
    delete item->widget();
    delete item;
}

// Reads the mode from m_pQuestion, which therefore has to be set before any row is made.
KtOptions* KtPageQuestionWidget::makeRow(const KtOption& option)
{
    auto* row = new KtOptions(this);
    row->setVoteMode(m_pQuestion->Mode() == Vote);
    connect(row, &KtOptions::sendCheck, this, &KtPageQuestionWidget::getCheck);
    row->setFixedHeight(45);
    // Set quietly so that showing an option already marked as right does not run getCheck.
    row->setCheckedQuietly(option.Check());
    row->setLetter(QString(QChar(option.Id() + 64)));
    row->textEdit()->setText(option.Text());
    row->pointsList()->setCurrentText(pointsText(option.Point()));
    return row;
}

void KtPageQuestionWidget::SetQuestion(KtQuestion* question)
{
    while (m_pRowsLayout->count() > 0)
        removeLastRow();
    // Spacer, settings and buttons are taken out, not deleted, so that they can be added again
    // below in their order.
    m_pMainLayout->removeItem(m_pSpacer);
    m_pMainLayout->removeWidget(m_pSettings);
    m_pMainLayout->removeItem(m_pButtonRow);
    m_pSettings->hide();
    m_pBtnSync->setEnabled(false);

    m_pQuestion = question;
    if (!question) {
        m_pMainLayout->addItem(m_pSpacer);
        m_pMainLayout->addLayout(m_pButtonRow);
        return;
    }
    auto* text = new KtTextEdit(this);
    text->setFixedHeight(60);
    text->setCurrentFont(QFont(QStringLiteral("Arial"), 12));
    text->setText(question->Text());
    m_pRowsLayout->addWidget(text);
    for (const KtOption* option : question->LstOptions())
        m_pRowsLayout->addWidget(makeRow(*option));
    // The layout stays in place for later questions; only its contents are replaced.
    if (!m_bRowsPlaced) {
        m_pMainLayout->insertLayout(0, m_pRowsLayout);
        m_bRowsPlaced = true;
    }
    m_pMainLayout->addItem(m_pSpacer);

    // Each change of entry runs its slot, in this order, on the question now shown.
    m_pTypeList->setCurrentIndex(question->Type() == TrueFalse ? 1 : 0);
    // Follows the type because a change to vote puts the type back to single choice. A list that
    // already shows the wanted entry sends no signal, so its slot does not run.
    m_pModeList->setCurrentIndex(question->Mode() == Vote ? 1 : 0);
    // The entries start at 2, so four options select index 2, the entry "4". When the rows already
    // match that number, choicesIndexChanged returns without touching them.
    m_pChoicesList->setCurrentIndex(int(question->LstOptions().size()) - 2);
    m_pPointsList->setCurrentText(pointsText(question->Point()));
    // Points and timer have no slot in this panel; both lists are editable, so a value outside
    // their entries is shown as well.
    m_pTimerList->setCurrentText(QString::number(question->Timer()));

    m_pMainLayout->addWidget(m_pSettings);
    m_pSettings->show();
    m_pBtnSync->setEnabled(true);
    m_pMainLayout->addLayout(m_pButtonRow);
}

KtQuestion* KtPageQuestionWidget::collectQuestion()
{
    if (!m_pQuestion)
        return nullptr;
    if (KtTextEdit* text = questionEdit())
        m_pQuestion->setText(text->toPlainText());
    const QList<KtOption*> options = m_pQuestion->LstOptions();
    const int n = m_pChoicesList->currentText().toInt();
    for (int i = 1; i <= n; ++i) {
        KtOptions* row = rowAt(i);
        // value() gives null past the end of the list, and the loop stops at the first place that
        // lacks a row or an option.
        KtOption* option = options.value(i - 1);
        if (!row || !option)
            break;
        option->setText(row->textEdit()->toPlainText());
        option->setPoint(row->pointsList()->currentText().toDouble());
        if (row->checkBox()->isChecked())
            m_pQuestion->setAnswer(row->letter());
    }
    // Text that is not a number gives 0, here and for the timer, where "2.5" also gives 0 because
    // toInt takes whole numbers only.
    m_pQuestion->setPoint(m_pPointsList->currentText().toDouble());
    m_pQuestion->setTimer(m_pTimerList->currentText().toInt());
    return m_pQuestion;
}

void KtPageQuestionWidget::on_btnSync_clicked()
{
    if (KtQuestion* question = collectQuestion())
        emit sendQuestion(question);
}

void KtPageQuestionWidget::typeIndexChanged(int index)
{
    if (!m_pQuestion)
        return;
    if (index != 0) {
        // A change of this entry runs choicesIndexChanged before the call returns: going from four
        // choices to 2 drops rows C and D with their options before the two texts are set.
        m_pChoicesList->setCurrentText(QStringLiteral("2"));
        m_pChoicesList->setEnabled(false);
        m_pQuestion->setType(TrueFalse);
        // The texts are put into the rows alone; the options get them in collectQuestion.
        if (KtOptions* first = rowAt(1))
            first->textEdit()->setText(tr("True"));
        if (KtOptions* second = rowAt(2))
            second->textEdit()->setText(tr("False"));
        return;
    }
    // Going back to single choice frees the list but keeps the two rows and their texts.
    m_pChoicesList->setEnabled(true);
    m_pQuestion->setType(SingleChoice);
}

void KtPageQuestionWidget::modeIndexChanged(int index)
{
    if (!m_pQuestion)
        return;
    if (index != 0) {
        // If the type was true/false, this runs typeIndexChanged, which sets single choice and
        // enables the choices list again.
        m_pTypeList->setCurrentIndex(0);
        m_pTypeList->setEnabled(false);
        m_pPointsList->setCurrentText(QStringLiteral("0"));
        m_pPointsList->setEnabled(false);
        // The mode must be set before the rows are switched below. Clearing a ticked box there
        // reports "false", and getCheck would answer with sendAnswerFlag(false) if the question
        // were still in normal mode.
        m_pQuestion->setMode(Vote);
        m_pQuestion->setPoint(0);
        emit sendAnswerFlag(true);
    } else {
        m_pPointsList->setEnabled(true);
        m_pTypeList->setEnabled(true);
        m_pQuestion->setMode(Normal);
        emit sendAnswerFlag(false);
    }
    for (KtOptions* row : rows())
        row->setVoteMode(index == 1);
}

void KtPageQuestionWidget::choicesIndexChanged(QString text)
{
    if (!m_pQuestion)
        return;
    const int n = text.toInt();
    int r = int(rows().size());
    if (r == n)
        return;
    // Works on a copy of the list, which is handed to the question at the end if it changed.
    QList<KtOption*> options = m_pQuestion->LstOptions();
    if (r < n) {
        for (int p = r + 1; p <= n; ++p) {
            // The question's own child: it goes with the question, also once it is dropped.
            auto* option = new KtOption(m_pQuestion);
            // Place and points both start as p: growing from 2 to 4 choices adds C with 3 points
            // and D with 4.
            option->setId(p);
            option->setPoint(p);
            options.append(option);
            m_pRowsLayout->addWidget(makeRow(*option));
        }
    } else {
        for (; r > n; --r) {
            if (!options.isEmpty())
                options.removeLast();
            // The highest letter stands last in the layout, so rows and options shrink from the
            // same end.
            removeLastRow();
        }
    }
    if (options != m_pQuestion->LstOptions())
        m_pQuestion->setLstOptions(options);
}

void KtPageQuestionWidget::getCheck(QString letterOrFalse)
{
    if (!m_pQuestion)
        return;
    if (letterOrFalse == QLatin1String(kFalse)) {
        // In vote mode a cleared box says nothing about a right answer, so the flag is left as it
        // was.
        if (m_pQuestion->Mode() == Normal)
            emit sendAnswerFlag(false);
        return;
    }
    emit sendAnswerFlag(true);
    const QList<KtOption*> options = m_pQuestion->LstOptions();
    // Turns the letter back into a list index: "C" is 67, less 65 gives 2, the third option. A
    // letter past the list gives null and marks nothing.
    if (KtOption* chosen = options.value(letterOrFalse.at(0).toLatin1() - 65))
        chosen->setCheck(true);
    for (int i = 1; i < m_pRowsLayout->count(); ++i) {
        KtOptions* row = rowAt(i);
        if (!row || row->letter() == letterOrFalse)
            continue;
        // Keeps a single box ticked. With A ticked and C chosen, A is cleared quietly; a reported
        // clearing would come back here as "false" and send sendAnswerFlag(false) right after the
        // true above.
        row->setCheckedQuietly(false);
        if (KtOption* option = options.value(i - 1))
            option->setCheck(false);
    }
}
