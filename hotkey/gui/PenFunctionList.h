#pragma once
// The function list of one pen button action: items with their stored function name as user
// data. A stored name that the list lacks shows no item, and is kept and handed back unchanged
// until the user picks an item, so a save never turns a value it cannot show into "".

#include <QComboBox>

class PenFunctionList : public QComboBox
{
    Q_OBJECT

public:
    explicit PenFunctionList(QWidget* parent = nullptr);

    void addFunction(const QIcon& icon, const QString& text, const QString& stored);
    // Makes current the item storing exactly `stored`, or none while keeping `stored`.
    void selectStored(const QString& stored);
    // The current item's stored name, or the kept one when no item is current.
    QString storedValue() const;

private:
    QString m_unshown;
};
