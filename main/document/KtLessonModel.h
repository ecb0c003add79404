#pragma once
// The open lesson's pages in memory: their order, the groups they stand in, the groups' names and
// the pages' notes, owned here once. The page panel shows it, the page and group edits and their
// undo steps change it, and Board.xml is written from its order. As an item model: a grouped
// lesson has one top-level row per group with its pages as children, an ungrouped one a flat list
// of pages. Every change is announced by the item model's own signals and then by lessonChanged.
// GUI thread only.

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <QVector>

class KtLessonModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The roles the page panel's rows have always kept these values in.
    enum Role { IdRole = Qt::WhatsThisRole, NoteRole = Qt::StatusTipRole };

    explicit KtLessonModel(QObject* parent = nullptr);
    ~KtLessonModel() override;

    // An empty ungrouped lesson.
    void clear();
    bool isGrouped() const { return m_grouped; }
    // An empty lesson takes the shape at once; one with pages keeps its shape (groupAll and
    // ungroup change it with the pages). A grouped lesson left without groups becomes ungrouped.
    void setGrouped(bool grouped);

    // Page edits. groupId is ignored in an ungrouped lesson; a position past the end appends.
    // False, and nothing changed, for an unknown group, an empty id or an id already present.
    bool insertPage(const QString& groupId, int position, const QString& slideId, const QString& note = QString());
    bool removePage(const QString& slideId);
    // To the group (ignored ungrouped) at that position among its pages once the page is out.
    bool movePage(const QString& slideId, const QString& groupId, int position);
    bool setNote(const QString& slideId, const QString& note);

    // Group edits, in a grouped lesson (an ungrouped empty one becomes grouped by the first insert).
    bool insertGroup(int position, const QString& groupId, const QString& name);
    // The group with its pages.
    bool removeGroup(const QString& groupId);
    bool moveGroup(const QString& groupId, int position);
    bool renameGroup(const QString& groupId, const QString& name);
    // An ungrouped lesson's pages go into a first group, an empty second one follows.
    bool groupAll(const QString& firstId, const QString& firstName, const QString& secondId,
                  const QString& secondName);
    // Every page of every group, in order, into one ungrouped list.
    void ungroup();

    // The slide ids in lesson order, group by group.
    QStringList pageIds() const;
    // The same, each followed by ';' (the form the writer threads take).
    QString joinedPageIds() const;
    int pageCount() const;
    // "" out of range.
    QString pageId(int index) const;
    bool contains(const QString& slideId) const;
    // The page's group id ("" ungrouped or unknown), its position within its group (within the
    // list when ungrouped; -1 when unknown) and its note.
    QString groupOf(const QString& slideId) const;
    int positionInGroup(const QString& slideId) const;
    QString note(const QString& slideId) const;
    QStringList groupIds() const;
    QString groupName(const QString& groupId) const;
    // -1 when there is no such group.
    int groupPosition(const QString& groupId) const;
    QStringList pagesOf(const QString& groupId) const;
    // One line for a person and a test: "name[id]: page page | ..." grouped, "page page" flat.
    QString describe() const;

    // QAbstractItemModel.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After every change of order, groups, names or notes.
    void lessonChanged();

private:
    struct Page
    {
        QString id;
        QString note;
    };
    struct Group
    {
        QString id;
        QString name;
        QVector<Page> pages;
    };

    // Group and page position of a slide id; false when it is not there.
    bool find(const QString& slideId, int* group, int* page) const;
    int findGroup(const QString& groupId) const;
    // The parent index of a group's page rows: the group row grouped, the root flat.
    QModelIndex pageParent(int group) const;

    bool m_grouped = false;
    // Ungrouped: exactly one group without id or name. Grouped: the groups in order.
    QVector<Group> m_groups;
};
