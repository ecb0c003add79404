/*
 * Keeps the lesson as one vector of groups, an ungrouped lesson being a single group without id,
 * so that most queries run the same loops for both shapes. An edit finds its page or group by a
 * linear search on the id, refuses before touching anything, then changes the vector between the
 * item model's begin and end calls and emits lessonChanged last. Changes of shape reset the model,
 * because the pages then get other parents; indexes held from before are void after that.
 */
#include "document/KtLessonModel.h"

// Index layout: a group row carries internal id 0; a page row carries its group's position + 1,
// so that parent() needs no lookup. An ungrouped lesson's pages are rows of the root.

KtLessonModel::KtLessonModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_groups(1)
{
}

KtLessonModel::~KtLessonModel() = default;

// The vector gets one blank group, not none: index() and rowCount() read m_groups[0] unchecked
// while the lesson is ungrouped.
void KtLessonModel::clear()
{
    beginResetModel();
    m_grouped = false;
    m_groups = QVector<Group>(1);
    endResetModel();
    emit lessonChanged();
}

void KtLessonModel::setGrouped(bool grouped)
{
    if (grouped == m_grouped)
        return;
    // Towards grouped, pages block the change; towards ungrouped, any group left does, even one
    // without pages.
    if (grouped ? pageCount() > 0 : !m_groups.isEmpty())
        return;
    beginResetModel();
    m_grouped = grouped;
    m_groups = grouped ? QVector<Group>() : QVector<Group>(1);
    endResetModel();
    emit lessonChanged();
}

// Writes the positions only on success and accepts null for either, so a caller's starting values
// survive a miss; positionInGroup() gets its -1 that way.
bool KtLessonModel::find(const QString& slideId, int* group, int* page) const
{
    for (int g = 0; g < m_groups.size(); ++g) {
        const QVector<Page>& pages = m_groups[g].pages;
        for (int p = 0; p < pages.size(); ++p) {
            if (pages[p].id != slideId)
                continue;
            if (group)
                *group = g;
            if (page)
                *page = p;
            return true;
        }
    }
    return false;
}

int KtLessonModel::findGroup(const QString& groupId) const
{
    // Without this test an empty groupId would match the blank group of an ungrouped lesson.
    if (!m_grouped)
        return -1;
    for (int g = 0; g < m_groups.size(); ++g)
        if (m_groups[g].id == groupId)
            return g;
    return -1;
}

QModelIndex KtLessonModel::pageParent(int group) const
{
    return m_grouped ? createIndex(group, 0, quintptr(0)) : QModelIndex();
}

bool KtLessonModel::insertPage(const QString& groupId, int position, const QString& slideId, const QString& note)
{
    // The id is looked for in all groups, not just the target: find() stops at the first match, so
    // a second page with the same id could never be reached.
    if (slideId.isEmpty() || contains(slideId))
        return false;
    const int g = m_grouped ? findGroup(groupId) : 0;
    if (g < 0)
        return false;
    QVector<Page>& pages = m_groups[g].pages;
    // Clamped before the rows are announced, as views must hear the row really used: with three
    // pages, 10 becomes 3 and -1 becomes 0.
    position = qBound(0, position, pages.size());
    beginInsertRows(pageParent(g), position, position);
    pages.insert(position, Page{slideId, note});
    endInsertRows();
    emit lessonChanged();
    return true;
}

bool KtLessonModel::removePage(const QString& slideId)
{
    int g = 0;
    int p = 0;
    if (!find(slideId, &g, &p))
        return false;
    beginRemoveRows(pageParent(g), p, p);
    m_groups[g].pages.removeAt(p);
    endRemoveRows();
    emit lessonChanged();
    return true;
}

bool KtLessonModel::movePage(const QString& slideId, const QString& groupId, int position)
{
    int g = 0;
    int p = 0;
    if (!find(slideId, &g, &p))
        return false;
    // The target is settled before the page is taken out, so an unknown group leaves the page
    // where it was. Taking out a page shifts no group, so this position stays good.
    const int to = m_grouped ? findGroup(groupId) : 0;
    if (to < 0)
        return false;
    const Page page = m_groups[g].pages[p];
    // Out and in as two row changes: a view sees the page leave one place and arrive at the other.
    beginRemoveRows(pageParent(g), p, p);
    // The copy above is needed because this destroys the element it was made from.
    m_groups[g].pages.removeAt(p);
    endRemoveRows();
    QVector<Page>& pages = m_groups[to].pages;
    // Bounded by the size after the removal: in A B C, moving A to 2 finds B C and gives B C A.
    position = qBound(0, position, pages.size());
    beginInsertRows(pageParent(to), position, position);
    pages.insert(position, page);
    endInsertRows();
    emit lessonChanged();
    return true;
}

bool KtLessonModel::setNote(const QString& slideId, const QString& note)
{
    int g = 0;
    int p = 0;
    if (!find(slideId, &g, &p))
        return false;
    // An unchanged note counts as success but sends no signal.
    if (m_groups[g].pages[p].note == note)
        return true;
    m_groups[g].pages[p].note = note;
    const QModelIndex row = index(p, 0, pageParent(g));
    emit dataChanged(row, row, {NoteRole});
    emit lessonChanged();
    return true;
}

bool KtLessonModel::insertGroup(int position, const QString& groupId, const QString& name)
{
    if (groupId.isEmpty())
        return false;
    // Has no effect when the ungrouped lesson holds pages; the test below then refuses the group.
    // When it does take effect, lessonChanged is emitted here and again at the end.
    if (!m_grouped)
        setGrouped(true);
    if (!m_grouped || findGroup(groupId) >= 0)
        return false;
    position = qBound(0, position, m_groups.size());
    beginInsertRows(QModelIndex(), position, position);
    m_groups.insert(position, Group{groupId, name, {}});
    endInsertRows();
    emit lessonChanged();
    return true;
}

bool KtLessonModel::removeGroup(const QString& groupId)
{
    const int g = findGroup(groupId);
    if (g < 0)
        return false;
    beginRemoveRows(QModelIndex(), g, g);
    m_groups.removeAt(g);
    endRemoveRows();
    // Must follow endRemoveRows(), since a reset may not start inside a row removal. With no group
    // left setGrouped() accepts the change and puts back the single blank group that ungrouped
    // code reads.
    if (m_groups.isEmpty())
        setGrouped(false);
    emit lessonChanged();
    return true;
}

bool KtLessonModel::moveGroup(const QString& groupId, int position)
{
    const int g = findGroup(groupId);
    if (g < 0)
        return false;
    // Holds the group with its pages while it is out of the vector.
    const Group group = m_groups[g];
    beginRemoveRows(QModelIndex(), g, g);
    m_groups.removeAt(g);
    endRemoveRows();
    // Counts among the remaining groups: in X Y Z, moving X to 2 gives Y Z X.
    position = qBound(0, position, m_groups.size());
    beginInsertRows(QModelIndex(), position, position);
    m_groups.insert(position, group);
    endInsertRows();
    emit lessonChanged();
    return true;
}

bool KtLessonModel::renameGroup(const QString& groupId, const QString& name)
{
    const int g = findGroup(groupId);
    if (g < 0)
        return false;
    m_groups[g].name = name;
    const QModelIndex row = index(g, 0);
    emit dataChanged(row, row, {Qt::DisplayRole});
    emit lessonChanged();
    return true;
}

bool KtLessonModel::groupAll(const QString& firstId, const QString& firstName, const QString& secondId,
                             const QString& secondName)
{
    if (m_grouped || firstId.isEmpty() || secondId.isEmpty() || firstId == secondId)
        return false;
    beginResetModel();
    // Taken before m_groups is replaced below, which would drop the pages.
    const QVector<Page> pages = m_groups.value(0).pages;
    m_grouped = true;
    m_groups = {Group{firstId, firstName, pages}, Group{secondId, secondName, {}}};
    endResetModel();
    emit lessonChanged();
    return true;
}

void KtLessonModel::ungroup()
{
    if (!m_grouped)
        return;
    beginResetModel();
    // Has no id or name, as the ungrouped shape requires; a grouped lesson without groups also
    // ends up with this one empty group.
    Group flat;
    for (const Group& group : qAsConst(m_groups))
        flat.pages += group.pages;
    m_grouped = false;
    m_groups = {flat};
    endResetModel();
    emit lessonChanged();
}

QStringList KtLessonModel::pageIds() const
{
    QStringList ids;
    for (const Group& group : m_groups)
        for (const Page& page : group.pages)
            ids << page.id;
    return ids;
}

QString KtLessonModel::joinedPageIds() const
{
    QString joined;
    for (const Group& group : m_groups)
        for (const Page& page : group.pages)
            joined += page.id + QLatin1Char(';');
    return joined;
}

int KtLessonModel::pageCount() const
{
    int count = 0;
    for (const Group& group : m_groups)
        count += group.pages.size();
    return count;
}

QString KtLessonModel::pageId(int index) const
{
    if (index < 0)
        return QString();
    // The index shrinks by each group passed: with groups of 2 and 3 pages, index 3 becomes 1 in
    // the second group.
    for (const Group& group : m_groups) {
        if (index < group.pages.size())
            return group.pages[index].id;
        index -= group.pages.size();
    }
    return QString();
}

bool KtLessonModel::contains(const QString& slideId) const
{
    return find(slideId, nullptr, nullptr);
}

QString KtLessonModel::groupOf(const QString& slideId) const
{
    int g = 0;
    return find(slideId, &g, nullptr) ? m_groups[g].id : QString();
}

int KtLessonModel::positionInGroup(const QString& slideId) const
{
    int p = -1;
    return find(slideId, nullptr, &p) ? p : -1;
}

QString KtLessonModel::note(const QString& slideId) const
{
    int g = 0;
    int p = 0;
    return find(slideId, &g, &p) ? m_groups[g].pages[p].note : QString();
}

QStringList KtLessonModel::groupIds() const
{
    QStringList ids;
    // Keeps the blank group's empty id out of the list.
    if (m_grouped)
        for (const Group& group : m_groups)
            ids << group.id;
    return ids;
}

QString KtLessonModel::groupName(const QString& groupId) const
{
    const int g = findGroup(groupId);
    return g < 0 ? QString() : m_groups[g].name;
}

int KtLessonModel::groupPosition(const QString& groupId) const
{
    return findGroup(groupId);
}

QStringList KtLessonModel::pagesOf(const QString& groupId) const
{
    // Ungrouped, any groupId yields the whole list; grouped, an unknown one yields an empty list.
    const int g = m_grouped ? findGroup(groupId) : 0;
    QStringList ids;
    if (g >= 0)
        for (const Page& page : m_groups[g].pages)
            ids << page.id;
    return ids;
}

QString KtLessonModel::describe() const
{
    if (!m_grouped)
        return pageIds().join(QLatin1Char(' '));
    QStringList groups;
    for (const Group& group : m_groups) {
        QStringList pages;
        for (const Page& page : group.pages)
            pages << page.id;
        // The three texts go in with one arg() call, so a "%2" inside a group's name is not
        // replaced in turn.
        groups << QStringLiteral("%1[%2]: %3").arg(group.name, group.id, pages.join(QLatin1Char(' ')));
    }
    return groups.join(QStringLiteral(" | "));
}

QModelIndex KtLessonModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    if (!parent.isValid()) {
        if (m_grouped)
            return row < m_groups.size() ? createIndex(row, 0, quintptr(0)) : QModelIndex();
        return row < m_groups[0].pages.size() ? createIndex(row, 0, quintptr(1)) : QModelIndex();
    }
    // Only group rows have children: a parent with a non-zero id is a page.
    if (!m_grouped || parent.internalId() != 0 || parent.row() >= m_groups.size())
        return QModelIndex();
    // A page in the group at position 2 gets id 3, from which parent() gets back row 2.
    return row < m_groups[parent.row()].pages.size() ? createIndex(row, 0, quintptr(parent.row() + 1)) : QModelIndex();
}

QModelIndex KtLessonModel::parent(const QModelIndex& child) const
{
    // The m_grouped test matters because ungrouped pages carry id 1 too, which would otherwise
    // name group row 0 as their parent.
    if (!child.isValid() || !m_grouped || child.internalId() == 0)
        return QModelIndex();
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int KtLessonModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_grouped ? m_groups.size() : m_groups[0].pages.size();
    // Returning 0 for a page row ends a view's descent there.
    if (!m_grouped || parent.internalId() != 0 || parent.row() >= m_groups.size())
        return 0;
    return m_groups[parent.row()].pages.size();
}

int KtLessonModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant KtLessonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Id 0 occurs only on group rows. The row checks here and below answer an index that outlived
    // its row with an empty value.
    if (index.internalId() == 0) {
        if (index.row() >= m_groups.size())
            return QVariant();
        const Group& group = m_groups[index.row()];
        if (role == IdRole)
            return group.id;
        if (role == Qt::DisplayRole)
            return group.name;
        return QVariant();
    }
    // Ungrouped pages carry id 1 and so land in group 0, which needs no case of its own.
    const int g = int(index.internalId() - 1);
    if (g >= m_groups.size() || index.row() >= m_groups[g].pages.size())
        return QVariant();
    const Page& page = m_groups[g].pages[index.row()];
    if (role == IdRole || role == Qt::DisplayRole)
        return page.id;
    if (role == NoteRole)
        return page.note;
    return QVariant();
}

Qt::ItemFlags KtLessonModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
