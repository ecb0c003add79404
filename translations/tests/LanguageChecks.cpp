/*
 * Finds the texts on screen that do not belong to the language under test. A Language reads the
 * translation sources once and keeps the source texts that have a different translation;
 * shownTexts collects what the visible widgets show at that moment, and foreignTexts compares the
 * two. The functions at the end put the application into a language, so a test calls them before
 * it creates its windows and collects their texts.
 */
#include "LanguageChecks.h"

#include "KtTestPaths.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTreeWidget>

namespace LanguageChecks {
namespace {

bool hasChinese(const QString& text)
{
    // Besides the ideographs, the ranges cover CJK punctuation and full-width forms, so one
    // full-width colon in a text is enough to count.
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{9fff}\\x{f900}-\\x{faff}\\x{3000}-\\x{303f}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

QString plain(const QString& text)
{
    // A label set to "<b>Save</b>" shows "Save"; without the markup it can be matched to the
    // source text.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void add(QStringList& texts, const QString& text)
{
    // Blank texts are dropped, but the others are kept untrimmed, because foreignTexts looks them
    // up by exact match.
    if (!text.trimmed().isEmpty())
        texts.append(text);
}

void addTree(QStringList& texts, QTreeWidgetItem* item)
{
    // Goes through the item and then its children, collapsed branches included.
    for (int column = 0; column < item->columnCount(); ++column)
        add(texts, item->text(column));
    for (int child = 0; child < item->childCount(); ++child)
        addTree(texts, item->child(child));
}

} // namespace

Language::Language(const QString& id, const QStringList& domains)
    : m_id(id)
{
    for (const QString& domain : domains) {
        // The domain appears twice in the path: "Board" and "1045" give
        // translations/Board/Board1045.ts.
        QFile file(KtTests::sourceRoot() + QStringLiteral("/translations/%1/%1%2.ts").arg(domain, id));
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            continue;
        const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
        for (int i = 0; i < messages.size(); ++i) {
            const QDomElement message = messages.at(i).toElement();
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            const QString translation = message.firstChildElement(QStringLiteral("translation")).text();
            // A source counts only if seeing it would prove a missing translation. Empty
            // translations and those equal to the source prove nothing, and sources without two
            // ASCII word characters in a row, such as "%1", are left out.
            if (!translation.isEmpty() && translation != source && source.contains(QRegularExpression(QStringLiteral("\\w\\w"))))
                m_untranslated.insert(source);
        }
    }
}

QStringList Language::foreignTexts(const QStringList& shown) const
{
    // The language chooser names each language in itself, as Language.ini lists them.
    static const QStringList names = QStringLiteral("English,中文,Polski,لالعربية,Deutsch,español").split(QLatin1Char(','));
    QStringList foreign;
    for (const QString& text : shown) {
        if (names.contains(text))
            continue;
        // Chinese is accepted under 2052 only; elsewhere it is reported without a lookup. Other
        // texts are looked up as shown and without markup: under 1045, with "Save" translated as
        // "Zapisz", a shown "Save" gives "Save: not translated".
        if (m_id != QLatin1String("2052") && hasChinese(text))
            foreign.append(text + QStringLiteral(": Chinese"));
        else if (m_untranslated.contains(text) || m_untranslated.contains(plain(text)))
            foreign.append(text + QStringLiteral(": not translated"));
    }
    foreign.removeDuplicates();
    return foreign;
}

QStringList shownTexts()
{
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        add(texts, top->windowTitle());
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        // findChildren leaves out the window itself, yet an open menu is a top-level widget whose
        // own entries are wanted.
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            // These classes exclude each other in practice, so the first match decides. A line
            // edit gives its placeholder, not its content, and a combo box gives its entries even
            // while its list is closed.
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(texts, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(texts, button->text());
            else if (auto* line = qobject_cast<QLineEdit*>(widget))
                add(texts, line->placeholderText());
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    add(texts, combo->itemText(i));
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                add(texts, group->title());
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    add(texts, tabs->tabText(i));
            else if (auto* menu = qobject_cast<QMenu*>(widget))
                for (const QAction* action : menu->actions())
                    add(texts, action->text());
            if (auto* list = qobject_cast<QListWidget*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    add(texts, list->item(i)->text());
            if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    addTree(texts, tree->topLevelItem(i));
                // The header is a tree item too, so addTree can read it.
                if (!tree->isHeaderHidden())
                    addTree(texts, tree->headerItem());
            }
            if (auto* table = qobject_cast<QTableWidget*>(widget))
                for (int column = 0; column < table->columnCount(); ++column)
                    if (QTableWidgetItem* header = table->horizontalHeaderItem(column))
                        add(texts, header->text());
        }
    }
    // A dialog with a parent is met twice, as a top-level widget and among its parent's children.
    texts.removeDuplicates();
    return texts;
}

bool installBuiltTranslation(QTranslator& translator, const QString& name, const QString& id)
{
    if (!translator.load(KtTests::programDir() + QStringLiteral("/Lang/") + name + id + QStringLiteral(".qm")))
        return false;
    // The application does not take ownership: the translation lasts only as long as the caller's
    // object.
    QCoreApplication::installTranslator(&translator);
    return true;
}

void applyDirection(const QString& id)
{
    const bool rightToLeft = id == QLatin1String("1025");
    // Both values are set for every id, so a call with "1033" undoes an earlier right-to-left
    // layout.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setProperty("_Direction", rightToLeft ? 1 : 0);
}

} // namespace LanguageChecks
