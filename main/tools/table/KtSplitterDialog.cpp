/*
 * Builds a small dialog with two number fields and reports the counts when OK is clicked and both
 * pass the check. The click copies the fields into the members, converts and checks them, and only
 * then sends the signals and closes.
 */
#include "tools/table/KtSplitterDialog.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

constexpr int kMaximumSplitCount = 60;

bool withinSplitCounts(int count)
{
    return count >= 1 && count <= kMaximumSplitCount;
}

} // namespace

KtSplitterDialog::KtSplitterDialog(QWidget* parent)
    : QDialog(parent)
{
    showWarning = [](QWidget* owner, const QString& title, const QString& text) {
        QMessageBox::warning(owner, title, text, QMessageBox::Ok);
    };
    // The fields begin with the members' defaults, 2 columns and 1 row, and get their parent from
    // the layouts below.
    columnEdit = new QLineEdit(columnText);
    rowEdit = new QLineEdit(rowText);
    okButton = new KtToolButton;
    okButton->setText(tr("OK"));
    connect(okButton, &QToolButton::clicked, this, &KtSplitterDialog::on_OKButton_clicked);

    auto* rowLine = new QHBoxLayout;
    rowLine->addWidget(new QLabel(tr("Row Num")));
    rowLine->addWidget(rowEdit);
    auto* columnLine = new QHBoxLayout;
    columnLine->addWidget(new QLabel(tr("Column Num")));
    columnLine->addWidget(columnEdit);
    auto* buttonLine = new QHBoxLayout;
    buttonLine->addStretch();
    buttonLine->addWidget(okButton);
    auto* main = new QVBoxLayout(this);
    main->addLayout(rowLine);
    main->addLayout(columnLine);
    main->addLayout(buttonLine);
}

KtSplitterDialog::~KtSplitterDialog() = default;

void KtSplitterDialog::on_OKButton_clicked()
{
    // Stored before the check, so a refused entry is kept as well.
    columnText = columnEdit->text();
    rowText = rowEdit->text();
    // toInt() gives 0 for text that is not a whole number, so an empty field or "abc" fails the
    // lower limit just as 61 fails the upper one.
    columns = columnText.toInt();
    rows = rowText.toInt();
    if (!withinSplitCounts(columns) || !withinSplitCounts(rows)) {
        showWarning(this, tr("Error"), tr("Message Number 1 to 60"));
        return;
    }
    // Sent before accept(), so directly connected listeners run while the dialog is still open.
    emit signal_Splitter_Col_Row(columns, rows);
    emit signal_setvalue();
    accept();
}

void KtSplitterDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}
