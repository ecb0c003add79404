#pragma once
// The letter-grade table of the classroom-response system: the teacher lists letter grades, each
// with the percentages that earn it (A for 90 to 100), and Go accepts the list only when every
// range runs upwards, no letter is used twice and no two ranges share a percentage. The dialog
// keeps the list in memory only. Nothing in the board program opens it yet. GUI thread only.

#include "KtGuiWidget/KtWidgetBase.h"

#include <QList>
#include <QString>

class KtPushButton;
class KtTableView;
class QStandardItemModel;

// One grade: its text (compared exactly, case included) and the lowest and highest percentage
// that earn it, both inclusive.
struct LetterGradeRange
{
    QString letter;
    int from = 0;
    int to = 0;
};

// True when the closed ranges share at least one percentage.
bool rangesOverlap(const LetterGradeRange& a, const LetterGradeRange& b);

class KtLetterGrade : public KtWidgetBase
{
    Q_OBJECT

public:
    enum Column { LetterColumn = 0, FromColumn, ToColumn };

    explicit KtLetterGrade(QWidget* parent = nullptr);

    // Appends one row per grade of the list (after the rows there) and makes cell (0, 0) current.
    void showGrades();
    // The table can only be looked at; the buttons are hidden.
    void setReadOnly();
    // True when two or more grades of the list have exactly this letter.
    bool isDuplicateLetter(const QString& letter) const;
    // The list as the last Go read it from the table: the confirmed grades once the dialog was
    // accepted, also what a Go that stopped had read.
    const QList<LetterGradeRange>& grades() const { return m_lstGrades; }
    void setGrades(const QList<LetterGradeRange>& grades) { m_lstGrades = grades; }

    QStandardItemModel* model() const { return m_pModel; }
    KtTableView* table() const { return m_pTableView; }

private slots:
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnKeyboard_clicked();
    void on_btnGo_clicked();

private:
    void showMessage(const QString& text);

    QList<LetterGradeRange> m_lstGrades;
    QStandardItemModel* m_pModel = nullptr;
    KtTableView* m_pTableView = nullptr;
    KtPushButton* btnAdd = nullptr;
    KtPushButton* btnDel = nullptr;
    KtPushButton* btnKeyboard = nullptr;
    KtPushButton* btnGo = nullptr;
};
