#pragma once
// What the tests of the classroom-response panels share: the roster editor with its file dialogs
// answered by the test, and small file helpers.

#include "core/ProgramFlags.h"
#include "voting/KtClassSetting.h"

#include "KtGuiWidget/KtProgressBar.h"
#include "KtGuiWidget/KtPushButton.h"

#include <QFile>
#include <QStandardItemModel>
#include <QStringList>

#include <optional>

// The roster editor whose file dialogs answer with what the test set, and that notes whether
// modalDialogOpen was set while each ran.
class HookedClassSetting : public KtClassSetting
{
public:
    using KtClassSetting::ExportChoice;

    std::optional<QString> importPath;
    std::optional<ExportChoice> exportChoice;
    QList<bool> dialogModalFlags;

    void press(const char* button) { findChild<KtPushButton*>(QLatin1String(button))->click(); }

    // The table as text, row by row: "001|Student|001|1|1".
    QStringList rowsText() const
    {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < ColumnCount; ++column)
                cells.append(model()->index(row, column).data().toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    void setRows(const QList<QStringList>& rows)
    {
        model()->removeRows(0, model()->rowCount());
        for (const QStringList& cells : rows) {
            QList<QStandardItem*> items;
            for (const QString& cell : cells)
                items.append(new QStandardItem(cell));
            model()->appendRow(items);
        }
    }

protected:
    std::optional<QString> chooseImportPath() override
    {
        dialogModalFlags.append(modalDialogOpen);
        return importPath;
    }
    std::optional<ExportChoice> chooseExportPath() override
    {
        dialogModalFlags.append(modalDialogOpen);
        return exportChoice;
    }
};

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
