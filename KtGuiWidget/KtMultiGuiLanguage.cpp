#include "KtMultiGuiLanguage.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Source texts in the translation context "QObject", in the order of the members below.
constexpr const char* kSources[] = {
    QT_TRANSLATE_NOOP("QObject", "Yes"),
    QT_TRANSLATE_NOOP("QObject", "Ok"),
    QT_TRANSLATE_NOOP("QObject", "Cancel"),
    QT_TRANSLATE_NOOP("QObject", "No"),
    QT_TRANSLATE_NOOP("QObject", "Save As"),
    QT_TRANSLATE_NOOP("QObject", "Print PreView"),
};

QString caption(int index)
{
    return QCoreApplication::translate("QObject", kSources[index]);
}

} // namespace

// Defined in this order on purpose: they are built at load time in this order (no translator is
// installed yet, so they hold the source texts) and destroyed in the reverse order at unload.
QString KtMultiGuiLanguage::m_Yes = caption(0);
QString KtMultiGuiLanguage::m_OK = caption(1);
QString KtMultiGuiLanguage::m_Cancel = caption(2);
QString KtMultiGuiLanguage::m_No = caption(3);
QString KtMultiGuiLanguage::m_SaveAs = caption(4);
QString KtMultiGuiLanguage::m_PrintPreView = caption(5);

void KtMultiGuiLanguage::retranslate()
{
    QString* const members[] = {&m_Yes, &m_OK, &m_Cancel, &m_No, &m_SaveAs, &m_PrintPreView};
    static_assert(std::size(members) == std::size(kSources), "one source text per caption");
    for (int i = 0; i < static_cast<int>(std::size(members)); ++i)
        *members[i] = caption(i);
}
