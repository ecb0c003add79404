#pragma once
// Translation workbooks the generator's tests make: two sheets, the second holding its table of
// names and translations from C3 on, as ".xlsx" or ".xls".

#include "IndexGenFixture.h"
#include "WorkbookZip.h"
#include "XlsWorkbook.h"

#include <QComboBox>
#include <QPair>
#include <QString>
#include <QStringList>

// The rows of the second sheet's table: name and translation.
inline QList<QPair<QString, QString>> translationRows()
{
    return {{"Animals", "Tiere"}, {"Image", "Bilder"}, {"Apple", "Apfel"}, {"Clock", "   "}, {"Apple", "Apfel rot"}};
}

// Writes the workbook by its suffix; false when it could not.
inline bool writeTranslationWorkbook(const QString& path)
{
    const QList<QPair<QString, QString>> rows = translationRows();
    if (path.endsWith(QLatin1String(".xls"))) {
        QList<XlsCell> cells;
        for (int i = 0; i < rows.size(); ++i)
            cells << XlsCell{2 + i, 2, rows[i].first} << XlsCell{2 + i, 3, rows[i].second};
        return writeXls(path, QList<XlsSheet>{{"Notes", {{0, 0, "nothing here"}}}, {"Words", cells}});
    }
    QByteArray sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int i = 0; i < rows.size(); ++i) {
        const QByteArray r = QByteArray::number(3 + i);
        sheet += "<row r=\"" + r + "\"><c r=\"C" + r + "\" t=\"inlineStr\"><is><t>" + rows[i].first.toUtf8()
            + "</t></is></c><c r=\"D" + r + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + rows[i].second.toUtf8()
            + "</t></is></c></row>";
    }
    sheet += "</sheetData></worksheet>";
    const QByteArray workbook =
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"Notes\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Words\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
    const QByteArray relations =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Target=\"worksheets/sheet2.xml\"/></Relationships>";
    const QByteArray notes =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>nothing here</t></is></c></row></sheetData></worksheet>";
    return writeZip(path, {{"xl/workbook.xml", workbook}, {"xl/_rels/workbook.xml.rels", relations},
                           {"xl/worksheets/sheet1.xml", notes}, {"xl/worksheets/sheet2.xml", sheet}});
}

// The window of the world with its library folder chosen and the translation workbook written and
// chosen, its second sheet loaded, the names on the left and the translations on the right.
inline void chooseTranslationColumns(IndexGenWorld& world, AnsweredWindow& window)
{
    const QString workbook = world.path("words.xlsx");
    QVERIFY(QDir().mkpath(world.library()));
    QVERIFY(writeTranslationWorkbook(workbook));
    window.folders << world.library();
    window.onBrowse();
    window.workbooks << workbook;
    window.onBrowseTrans();
    window.sheetChooser()->setCurrentIndex(1);
    window.valuesChooser()->setCurrentIndex(1);
}
