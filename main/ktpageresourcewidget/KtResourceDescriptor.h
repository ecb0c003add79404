#pragma once
// What every item of the resource tabs' icon lists carries: its descriptor, a text of fields joined
// by ";" in the what's-this role (kind, name, file path, ..., and last the tag of the tab that made
// it), and, where the tab sets it, the file path in the path role. The path role wins over the
// descriptor's third field, so that a ";" inside a file name cannot shift the path; the descriptor
// text stays as the tabs have always written it.

#include <QString>
#include <QStringList>
#include <Qt>

class QListWidgetItem;

// The tags of the five tabs, the last field of a descriptor.
inline constexpr char kMyComputerTag[] = "KtMyComputer";
inline constexpr char kLocalResourcesTag[] = "KtLocalResources";
inline constexpr char kMySourcesTag[] = "KtMySources";
inline constexpr char kAdvancedSearchTag[] = "KtAdvancedSearch";
inline constexpr char kSubjectResourcesTag[] = "KtSubjectResources";

struct KtResourceDescriptor
{
    static constexpr int kDescriptorRole = Qt::WhatsThisRole;
    static constexpr int kPathRole = Qt::UserRole;

    QString kind;  // a file suffix, a type of the local index, or an online file's format
    QString name;  // the name shown
    QString path;  // the file (an online item's URL)
    QString tag;   // the last field
    int fieldCount = 0;

    // Fewer than three fields: nothing the lists can act on.
    bool isComplete() const { return fieldCount >= 3; }

    // The fields joined as the tabs write them.
    static QString text(const QStringList& fields);
    // Split with empty parts kept; the path is the third field.
    static KtResourceDescriptor parse(const QString& text);
    // The item's descriptor, with the path of its path role when that is set.
    static KtResourceDescriptor fromItem(const QListWidgetItem* item);
    // The file path of the item: its path role, else the descriptor's third field.
    static QString pathOf(const QListWidgetItem* item);
    // Sets the descriptor text and the path role together.
    static void write(QListWidgetItem* item, const QStringList& fields, const QString& path);
};
