/*
 * Carries out the small jobs the panels' windows have in common. Boxes run under a
 * ModalDialogScope, row removal works through the table's own model and selection, and the looks
 * are built from style sheets. The functions keep no state of their own, so they can be called in
 * any order.
 */
#include "voting/VotingUi.h"

#include "core/ProgramFlags.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtPushButton.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSet>
#include <QTableView>

#include <algorithm>

void showVotingMessage(const QString& text, const QString& title)
{
    ModalDialogScope modal;
    KtMsgBox::showMsg(text, KtMsgBox::OkOnly, title);
}

bool askVotingQuestion(const QString& text)
{
    ModalDialogScope modal;
    KtMsgBox box(text, KtMsgBox::YesNo, QCoreApplication::translate("KtMsgBox", "Sprel Pro"));
    box.exec();
    return box.getResult() == QMessageBox::Yes;
}

void removeSelectedRows(QTableView* table, int lowestStart)
{
    // A row with several selected cells gives one index per cell; the set leaves one removal per
    // row.
    QSet<int> picked;
    int lowest = lowestStart;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes()) {
        picked.insert(index.row());
        lowest = std::min(lowest, index.row());
    }
    QList<int> rows = picked.values();
    // Removing a row moves those below it up. Going down from the highest keeps the remaining
    // numbers right: with 2 and 5 picked, row 5 goes first and row 2 is still row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : rows)
        table->model()->removeRow(row);
    // After rows 2 and 5 are removed, row 1 becomes current.
    const int current = lowest == 0 ? 0 : lowest - 1;
    table->setCurrentIndex(table->model()->index(current, 0));
}

QString pictureButtonStyle(const QString& picture)
{
    return QStringLiteral("QPushButton{border-image: url(%1);}QPushButton:pressed{background-color: "
                          "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa);}")
        .arg(picture);
}

KtPushButton* makePictureButton(QWidget* parent, const char* name, const char* picture)
{
    auto* button = new KtPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(32, 32);
    button->setStyleSheet(pictureButtonStyle(QLatin1String(picture)));
    return button;
}

void applyVotingTableLook(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background:rgb(170, 225, 255);}"));
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral("QTableView{background-color: white;selection-background-color: rgb(170, 225, 255);"
                                        "alternate-background-color: rgb(241, 244, 248);}"));
    header->setStretchLastSection(true);
    QFont headerFont = header->font();
    headerFont.setWeight(75);
    header->setFont(headerFont);
    header->setDefaultAlignment(Qt::AlignLeft);
    table->verticalHeader()->hide();
}

QPoint clampToDesktop(const QPoint& target, const QSize& size, const QRect& desktop)
{
    QPoint at = target;
    // On a desktop from 0 to 1920, a window 300 wide dragged to x = 1800 ends at 1620.
    if (at.x() < desktop.x())
        at.setX(desktop.x());
    else if (at.x() + size.width() > desktop.width())
        at.setX(desktop.width() - size.width());
    if (at.y() < desktop.y())
        at.setY(desktop.y());
    return at;
}
