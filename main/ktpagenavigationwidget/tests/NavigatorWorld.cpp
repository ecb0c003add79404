/*
 * Drives a real main window for the page navigator tests and turns the state of a lesson into
 * short strings that a test can compare. The same pages can be read from the rows of the tree,
 * from the lesson model and from Board.xml on disk. Writes to Board.xml are queued in the file
 * service, so the readers of that file flush the queue before they open it. Tree and file are
 * rendered in one notation, so equal strings mean the same ids in the same order.
 */
#include "NavigatorWorld.h"

#include "document/KtDocumentConstants.h"
#include "document/KtLessonModel.h"
#include "document/KtReadBoardFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/UndoManager.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

NavigatorWorld::NavigatorWorld()
{
    world.start();
    // As the application object wires them: a copied page is rebuilt once it has been read back.
    QObject::connect(&world.files, &FileService::signal_readFinished, &world.slides, &SlideService::onReadSlideFinished);
    world.files.flush();
}

NavigatorWorld::~NavigatorWorld()
{
    // The body runs before the members are destroyed, so the queue is emptied while the window and
    // the file service still exist.
    world.files.flush();
}

KtPageNavigationWidget* NavigatorWorld::navigator() const
{
    return world.window->getPageNavigationWidget();
}

KtThumnailTreeWidget* NavigatorWorld::tree() const
{
    return navigator()->tree();
}

UndoManager* NavigatorWorld::undo() const
{
    return world.window->getBoard()->undoManager();
}

void NavigatorWorld::addPagesUpTo(int count)
{
    // The last page is made current before each addition, so the new one goes to the end. A fresh
    // world has one page: a count of 3 adds two, a count already reached adds none. The additions
    // leave undo steps behind, which tests that count steps must clear.
    while (navigator()->pageCount() < count) {
        navigator()->setCurrentPage(navigator()->pageCount() - 1);
        navigator()->addPage(TYPE_PAGE::WHITE_PAGE);
    }
}

QString NavigatorWorld::treeShape() const
{
    const KtThumnailTreeWidget* t = tree();
    const auto id = [](const QTreeWidgetItem* item) { return item->data(0, Qt::WhatsThisRole).toString(); };
    QStringList parts;
    // In a flat tree the top-level rows are the pages themselves; in a grouped tree they are the
    // groups and the pages are their children. A group without children still appears, as "g2[]".
    if (!t->m_bGrouped) {
        QStringList pages;
        for (int top = 0; top < t->topLevelItemCount(); ++top)
            pages.append(id(t->topLevelItem(top)));
        return QStringLiteral("Anonymous[%1]").arg(pages.join(' '));
    }
    for (int top = 0; top < t->topLevelItemCount(); ++top) {
        const QTreeWidgetItem* group = t->topLevelItem(top);
        QStringList pages;
        for (int child = 0; child < group->childCount(); ++child)
            pages.append(id(group->child(child)));
        parts.append(QStringLiteral("%1[%2]").arg(id(group), pages.join(' ')));
    }
    return parts.join(' ');
}

QString NavigatorWorld::boardShape()
{
    world.files.flush();
    QFile file(world.files.getBoardFilePath());
    QDomDocument doc;
    // A file that cannot be opened or parsed gives a word that no shape can equal, so a comparison
    // fails with a visible reason.
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return QStringLiteral("unreadable");
    // The groups element sits two levels below the root. If it is missing, QDom returns null
    // elements, the loops do not run and the result is an empty string.
    const QDomElement groups = doc.documentElement().firstChildElement().firstChildElement(QLatin1String(KtDocument::kGroups));
    QStringList parts;
    for (QDomElement group = groups.firstChildElement(QLatin1String(KtDocument::kGroup)); !group.isNull();
         group = group.nextSiblingElement(QLatin1String(KtDocument::kGroup))) {
        QStringList pages;
        for (QDomElement slide = group.firstChildElement(QLatin1String(KtDocument::kSlide)); !slide.isNull();
             slide = slide.nextSiblingElement(QLatin1String(KtDocument::kSlide)))
            pages.append(slide.attribute(QLatin1String(KtDocument::kIdAttribute)));
        parts.append(QStringLiteral("%1[%2]").arg(group.attribute(QLatin1String(KtDocument::kIdAttribute)), pages.join(' ')));
    }
    return parts.join(' ');
}

QString NavigatorWorld::withoutEmptyGroups(const QString& shape)
{
    // Capture 1 is the group id, capture 2 the pages between the brackets: "g1[a b] g2[] g3[c]"
    // becomes "g1[a b] g3[c]".
    static const QRegularExpression group(QStringLiteral(R"(([^ \[]+)\[([^\]]*)\])"));
    QStringList kept;
    for (auto it = group.globalMatch(shape); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(2).isEmpty())
            kept.append(m.captured());
    }
    return kept.join(' ');
}

QString NavigatorWorld::boardSlideList()
{
    world.files.flush();
    KtReadBoardFile reader;
    if (!reader.onReadFileCount(world.files.getBoardFilePath(), false))
        return QStringLiteral("unreadable");
    QString list;
    for (const QString& id : reader.m_lsSlideIDs)
        if (!id.isEmpty())
            list += id + QLatin1Char(';');
    return list;
}

QString NavigatorWorld::boardNotes()
{
    world.files.flush();
    KtReadBoardFile reader;
    if (!reader.onReadFileCount(world.files.getBoardFilePath(), true))
        return QStringLiteral("unreadable");
    QStringList notes;
    for (const QString& id : reader.m_lsSlideIDs)
        if (!reader.m_mapSlideNote.value(id).isEmpty())
            notes << id + QLatin1Char('=') + reader.m_mapSlideNote.value(id);
    return notes.join(QLatin1Char(' '));
}

QString NavigatorWorld::lessonNotes() const
{
    const KtLessonModel* lesson = navigator()->lesson();
    QStringList notes;
    for (const QString& id : lesson->pageIds())
        if (!lesson->note(id).isEmpty())
            notes << id + QLatin1Char('=') + lesson->note(id);
    return notes.join(QLatin1Char(' '));
}

bool NavigatorWorld::saveAs(const QString& path)
{
    world.files.flush();
    // The path must be in place before saveDocument() runs, which takes it as the dialog's answer.
    world.window->savePath = path;
    return world.window->saveDocument(false);
}

void NavigatorWorld::open(const QString& path)
{
    world.window->openPath = path;
    world.window->onOpenFile();
    world.files.flush();
}

QString NavigatorWorld::pageId(int index) const
{
    return navigator()->getPageId(index);
}

QTreeWidgetItem* NavigatorWorld::groupRow(int index) const
{
    return tree()->topLevelItem(index);
}

QString NavigatorWorld::named(const QString& text)
{
    // UUIDs, in the order they appear, become p1, p2 ... (groups are named the same way: the shape
    // only needs to tell them apart).
    static const QRegularExpression uuid(QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F-]{27}"));
    // An id gets the number of its first appearance and keeps it when it recurs; text between
    // matches is copied as it stands. With UUIDs for G, H, X and Y, "Anonymous[X Y]" becomes
    // "Anonymous[u1 u2]" and "G[X] H[]" becomes "u1[u2] u3[]".
    QStringList seen;
    QString out;
    int last = 0;
    for (auto it = uuid.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        if (!seen.contains(m.captured()))
            seen.append(m.captured());
        out += QStringLiteral("u%1").arg(seen.indexOf(m.captured()) + 1);
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}
