#pragma once
// The languages the settings dialog offers, from Language.ini in the program folder (read as UTF-8):
// the install language ("Language/SelectLanguage") and two lists of ids and names, one for the
// interface ("LKey", "LValue"), one for handwriting recognition ("HWRKey", "HWRValue"). Without the
// file both lists are the built-in table.

#include <QString>
#include <QStringList>

struct LanguageList
{
    QStringList ids;
    QStringList names;

    // The positions present in both lists.
    int size() const { return qMin(ids.size(), names.size()); }
    bool containsId(const QString& id) const { return ids.mid(0, size()).contains(id); }
};

struct LanguageTable
{
    QString installLanguage;   // "1033" when the file or the key is missing
    LanguageList interface;
    LanguageList handwriting;

    static LanguageTable read();
};
