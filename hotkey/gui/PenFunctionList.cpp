/*
 * Fills a combo box whose items carry stored names and maps between the selection and the name to
 * save.
 */
#include "hotkey/gui/PenFunctionList.h"

// Qt emits activated for the user's picks only, so setCurrentIndex in selectStored does not clear
// the name just kept.
PenFunctionList::PenFunctionList(QWidget* parent)
    : QComboBox(parent)
{
    // A pick by the user replaces whatever was kept.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { m_unshown.clear(); });
}

void PenFunctionList::addFunction(const QIcon& icon, const QString& text, const QString& stored)
{
    addItem(icon, text, stored);
}

void PenFunctionList::selectStored(const QString& stored)
{
    const int index = findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_unshown = index < 0 ? stored : QString();
    setCurrentIndex(index);
}

QString PenFunctionList::storedValue() const
{
    return currentIndex() < 0 ? m_unshown : currentData().toString();
}
