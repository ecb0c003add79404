/*
 * Edits a list of letter grades in a table whose model holds text, and checks them when Go is
 * pressed. setGrades followed by showGrades fills the rows; adding and deleting change the rows
 * alone, not the list. Go reads the rows back into m_lstGrades, which isDuplicateLetter and the
 * overlap check work on, and accepts the dialog once no check has stopped it.
 */
#include "voting/KtLetterGrade.h"

#include "voting/SpinBoxDelegate.h"
#include "voting/VotingConstants.h"
#include "voting/VotingUi.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "KtGuiWidget/KtPushButton.h"
#include "KtGuiWidget/KtTableView.h"

#include <QBoxLayout>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Where the search for the lowest selected row starts.
constexpr int kGradeRowsSearchStart = 100;

// "From_" and "To_" keep their underscore in the translation tables, to tell them from other
// uses of the words; the header drops it and adds the unit.
QString percentHeader(const QString& translated)
{
    // "From_" becomes "From(%)": the last character is cut off and %0 takes the rest. The second
    // percent sign has no digit after it, so arg() leaves it alone.
    return QStringLiteral("%0(%)").arg(translated.left(translated.size() - 1));
}

} // namespace

bool rangesOverlap(const LetterGradeRange& a, const LetterGradeRange& b)
{
    // Both ends count, so 80 to 90 and 90 to 100 overlap at 90 (80 <= 100 and 90 <= 90), while 80
    // to 89 and 90 to 100 do not (90 <= 89 fails). The test presumes that from is not above to.
    return a.from <= b.to && b.from <= a.to;
}

KtLetterGrade::KtLetterGrade(QWidget* parent) : KtWidgetBase(parent)
{
    setWindowTitle(tr("LetterGrade"));
    m_pTableView = new KtTableView;
    btnAdd = makePictureButton(this, "btnAdd", kVotingAddPicture);
    btnDel = makePictureButton(this, "btnDel", kVotingRemovePicture);
    btnKeyboard = makePictureButton(this, "btnKeyboard", kVotingKeyboardPicture);
    btnGo = makePictureButton(this, "btnGo", kVotingGoPicture);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnDel);
    buttons->addWidget(btnKeyboard);
    buttons->addStretch();
    buttons->addWidget(btnGo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(getTitleBarLayout());
    layout->addSpacing(10);
    layout->addWidget(m_pTableView);
    layout->addLayout(buttons);
    layout->setContentsMargins(10, 0, 10, 10);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    btnAdd->setToolTip(tr("Add"));
    btnDel->setToolTip(tr("Delete"));
    btnGo->setToolTip(tr("Go"));
    setFixedSize(450, 378);

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("Letter Grade"), percentHeader(tr("From_")), percentHeader(tr("To_"))});
    m_pTableView->setModel(m_pModel);
    // The widths have to follow setModel, because the header has no columns to size before that.
    m_pTableView->setColumnWidth(LetterColumn, 200);
    m_pTableView->setColumnWidth(FromColumn, 120);
    applyVotingTableLook(m_pTableView);
    // One delegate serves both percentage columns. The view does not take ownership of it, so the
    // dialog is its parent.
    auto* percent = new SpinBoxDelegate(0, 100, this);
    m_pTableView->setItemDelegateForColumn(FromColumn, percent);
    m_pTableView->setItemDelegateForColumn(ToColumn, percent);

    connect(btnAdd, &QPushButton::clicked, this, &KtLetterGrade::on_btnAdd_clicked);
    connect(btnDel, &QPushButton::clicked, this, &KtLetterGrade::on_btnDel_clicked);
    connect(btnKeyboard, &QPushButton::clicked, this, &KtLetterGrade::on_btnKeyboard_clicked);
    connect(btnGo, &QPushButton::clicked, this, &KtLetterGrade::on_btnGo_clicked);
}

void KtLetterGrade::showMessage(const QString& text)
{
    showVotingMessage(text, tr("Info"));
}

// Needs setGrades first. The numbers go in as text, which Go turns back with toInt. With an empty
// list and no rows, index(0, 0) is invalid and no cell becomes current.
void KtLetterGrade::showGrades()
{
    for (const LetterGradeRange& grade : m_lstGrades)
        m_pModel->appendRow({new QStandardItem(grade.letter), new QStandardItem(QString::number(grade.from)),
                             new QStandardItem(QString::number(grade.to))});
    m_pTableView->setCurrentIndex(m_pModel->index(0, 0));
}

void KtLetterGrade::setReadOnly()
{
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (KtPushButton* button : {btnAdd, btnDel, btnKeyboard, btnGo})
        button->hide();
}

bool KtLetterGrade::isDuplicateLetter(const QString& letter) const
{
    // A letter taken from the list counts itself once, so a repeat starts at two: in A, B, A the
    // count is 2 for A and 1 for B.
    return std::count_if(m_lstGrades.cbegin(), m_lstGrades.cend(),
                         [&letter](const LetterGradeRange& grade) { return grade.letter == letter; })
        >= 2;
}

void KtLetterGrade::on_btnAdd_clicked()
{
    // The row count is also the index of the row about to be appended, while the number in its
    // name is one higher: with two rows there, the new row has index 2 and a name ending in 3.
    const int n = m_pModel->rowCount();
    // The starting range 0 to 100 overlaps any other valid range, so with several rows the teacher
    // must narrow it before Go accepts the table.
    m_pModel->appendRow({new QStandardItem(QLatin1String(kLetterGradePlaceholder) + QString::number(n + 1)),
                         new QStandardItem(QStringLiteral("0")), new QStandardItem(QStringLiteral("100"))});
    const QModelIndex letter = m_pModel->index(n, LetterColumn);
    m_pTableView->setCurrentIndex(letter);
    m_pTableView->edit(letter);
}

void KtLetterGrade::on_btnDel_clicked()
{
    if (m_pModel->rowCount() == 0) {
        showMessage(tr("NoRecord"));
        return;
    }
    if (!askVotingQuestion(tr("Are you sure you want to delete it?")))
        return;
    removeSelectedRows(m_pTableView, kGradeRowsSearchStart);
}

void KtLetterGrade::on_btnKeyboard_clicked()
{
    showTabTip();
}

void KtLetterGrade::on_btnGo_clicked()
{
    const int n = m_pModel->rowCount();
    if (n == 0) {
        showMessage(tr("NoRecord"));
        return;
    }
    m_lstGrades.clear();
    for (int row = 0; row < n; ++row) {
        LetterGradeRange grade;
        // Text that is not a whole number reads as 0.
        grade.to = m_pModel->index(row, ToColumn).data().toString().toInt();
        grade.from = m_pModel->index(row, FromColumn).data().toString().toInt();
        grade.letter = m_pModel->index(row, LetterColumn).data().toString();
        m_lstGrades.append(grade);
    }
    for (const LetterGradeRange& a : qAsConst(m_lstGrades)) {
        // Equal ends pass: 100 to 100 is a grade for one percentage.
        if (a.from > a.to) {
            showMessage(tr("The value of \"from\" should be less than the value of \"to\"."));
            return;
        }
        for (const LetterGradeRange& b : qAsConst(m_lstGrades)) {
            if (isDuplicateLetter(a.letter)) {
                showMessage(tr("DuplicateLetter"));
                return;
            }
            // The letter comparison keeps a grade from being tested against itself, which would
            // always overlap. It skips no other pair, since a repeated letter has already stopped
            // the check above.
            if (b.letter != a.letter && rangesOverlap(a, b)) {
                showMessage(tr("The percent range overlaps."));
                return;
            }
        }
    }
    accept();
}
