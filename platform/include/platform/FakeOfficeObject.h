#pragma once
// An object model that a test builds as a tree: each node answers the properties it was given,
// its sub-objects by name, its items ("Item(...)" with a number from 1, "Count" counted for it),
// and calls through the answers the test set; "Copy()" puts the node's picture into the picture
// slot of the options the root was created with. A node stays one thing of the model: every
// object given for it has the same identity. A test can make a member fail (as a failed
// automation call: no value, no object, a write refused) and run code of its own in the middle of
// a member (what an automation call waiting on another process lets happen). Built on the test's
// thread before the import runs, then only read there; the calls are recorded under a lock.

#include "platform/OfficeObject.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

namespace Platform {

class FakeOfficeObject : public std::enable_shared_from_this<FakeOfficeObject>
{
public:
    using Node = std::shared_ptr<FakeOfficeObject>;
    // A call may write its arguments back (out-arguments).
    using Call = std::function<QVariant(QVariantList& arguments)>;
    using SubObject = std::function<Node(const QVariantList& arguments)>;

    static Node make() { return Node(new FakeOfficeObject); }

    // A property ("Left"); read also as the call "Left()" when no call of that name is set.
    FakeOfficeObject& set(const QByteArray& name, const QVariant& value)
    {
        m_properties.insert(name, value);
        return *this;
    }
    QVariant value(const QByteArray& name) const { return m_properties.value(name); }
    // The sub-object of that name, made when missing.
    Node child(const QByteArray& name)
    {
        Node& node = m_children[name];
        if (!node)
            node = make();
        return node;
    }
    FakeOfficeObject& setChild(const QByteArray& name, const Node& node)
    {
        m_children.insert(name, node);
        return *this;
    }
    // A new item after the others; "Count" counts them unless set.
    Node addItem()
    {
        m_items.append(make());
        return m_items.last();
    }
    FakeOfficeObject& addItem(const Node& node)
    {
        m_items.append(node);
        return *this;
    }
    // The answer of a call ("Open(...)", read by the name before "(").
    FakeOfficeObject& onCall(const QByteArray& name, Call call)
    {
        m_calls.insert(name, std::move(call));
        return *this;
    }
    // A sub-object given for the arguments ("Open", "Item" ...), before the items and children.
    FakeOfficeObject& onSubObject(const QByteArray& name, SubObject subObject)
    {
        m_subObjects.insert(name, std::move(subObject));
        return *this;
    }
    // Calls, sub-objects and property writes of that name fail from now on (still recorded).
    FakeOfficeObject& fail(const QByteArray& name)
    {
        m_failing.insert(name);
        return *this;
    }
    // Runs during each call, sub-object or property write of that name, before it answers.
    FakeOfficeObject& whileCalling(const QByteArray& name, std::function<void()> during)
    {
        m_during.insert(name, std::move(during));
        return *this;
    }
    // How the node is recorded when it is handed to a member as an argument ("object" unnamed).
    FakeOfficeObject& setName(const QString& name)
    {
        m_name = name;
        return *this;
    }
    // The node of an object argument (objectArgument) made by this fake; null for anything else.
    static Node nodeOf(const QVariant& argument)
    {
        if (!argument.canConvert<OfficeObjectArgument>())
            return nullptr;
        const auto* handle = dynamic_cast<const Handle*>(argument.value<OfficeObjectArgument>().object);
        return handle ? handle->m_node : nullptr;
    }
    // What "Copy()" puts into the picture slot.
    FakeOfficeObject& setCopyPicture(const QImage& picture)
    {
        m_copyPicture = picture;
        return *this;
    }

    // The members called, the sub-objects asked for and the properties written, by name with their
    // arguments, in order: "Copy", "Item 3", "AddSlide 1 <name of the object argument>",
    // "set ScreenUpdating false" ... Property reads are not recorded.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_record;
    }
    // The exact member texts of the calls and sub-objects asked for, in order, as the caller
    // spelt them ("AddPicture(const QString&, ...);").
    QList<QByteArray> members() const
    {
        QMutexLocker lock(&m_mutex);
        return m_members;
    }

    // An object of the model for this node.
    std::unique_ptr<IOfficeObject> object(OfficePictureSlot* slot = nullptr)
    {
        return std::make_unique<Handle>(shared_from_this(), slot);
    }

private:
    FakeOfficeObject() = default;

    static QByteArray nameOf(const char* member)
    {
        QByteArray name(member);
        const int paren = name.indexOf('(');
        return paren < 0 ? name : name.left(paren);
    }
    void record(const QString& entry)
    {
        QMutexLocker lock(&m_mutex);
        m_record.append(entry);
    }
    void record(const QByteArray& name, const QVariantList& arguments)
    {
        QString entry = QString::fromLatin1(name);
        for (const QVariant& argument : arguments) {
            const Node node = nodeOf(argument);
            entry += QLatin1Char(' ') + (node ? (node->m_name.isEmpty() ? QStringLiteral("object") : node->m_name)
                                              : argument.toString());
        }
        record(entry);
    }
    // Records the member, runs what the test set to run during it; false when it fails.
    bool enter(const char* member, const QByteArray& name, const QVariantList& arguments)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_members.append(QByteArray(member));
        }
        record(name, arguments);
        if (const auto during = m_during.value(name))
            during();
        return !m_failing.contains(name);
    }

    class Handle : public IOfficeObject
    {
    public:
        Handle(std::shared_ptr<FakeOfficeObject> node, OfficePictureSlot* slot)
            : m_node(std::move(node))
            , m_slot(slot)
        {
        }
        QVariant property(const char* member) override
        {
            const QByteArray name = nameOf(member);
            if (m_node->m_properties.contains(name))
                return m_node->m_properties.value(name);
            if (name == "Count" && !m_node->m_items.isEmpty())
                return m_node->m_items.size();
            if (m_node->m_calls.contains(name)) {
                QVariantList none;
                return m_node->m_calls.value(name)(none);
            }
            return QVariant();
        }
        QVariant dynamicCall(const char* member, const QVariantList& arguments) override
        {
            QVariantList copy = arguments;
            return callWithOutArguments(member, copy);
        }
        QVariant callWithOutArguments(const char* member, QVariantList& arguments) override
        {
            const QByteArray name = nameOf(member);
            if (!m_node->enter(member, name, arguments))
                return QVariant();
            if (m_node->m_calls.contains(name))
                return m_node->m_calls.value(name)(arguments);
            if (name == "Copy" && m_slot) {
                m_slot->put(m_node->m_copyPicture);
                return QVariant();
            }
            return property(member);
        }
        bool setProperty(const char* member, const QVariant& value) override
        {
            const QByteArray name = nameOf(member);
            m_node->record(QStringLiteral("set ") + QString::fromLatin1(name) + QLatin1Char(' ') + value.toString());
            if (const auto during = m_node->m_during.value(name))
                during();
            if (m_node->m_failing.contains(name))
                return false;
            m_node->m_properties.insert(name, value);
            return true;
        }
        std::unique_ptr<IOfficeObject> querySubObject(const char* member, const QVariantList& arguments) override
        {
            const QByteArray name = nameOf(member);
            if (!m_node->enter(member, name, arguments))
                return nullptr;
            Node found;
            if (m_node->m_subObjects.contains(name))
                found = m_node->m_subObjects.value(name)(arguments);
            else if (name == "Item" && !arguments.isEmpty())
                found = m_node->m_items.value(arguments.first().toInt() - 1);
            else
                found = m_node->m_children.value(name);
            if (!found)
                return nullptr;
            return std::make_unique<Handle>(found, m_slot);
        }
        quintptr identity() const override { return quintptr(m_node.get()); }

    private:
        friend class FakeOfficeObject;
        std::shared_ptr<FakeOfficeObject> m_node;
        OfficePictureSlot* m_slot;
    };

    QMap<QByteArray, QVariant> m_properties;
    QMap<QByteArray, Node> m_children;
    QList<Node> m_items;
    QMap<QByteArray, Call> m_calls;
    QMap<QByteArray, SubObject> m_subObjects;
    QImage m_copyPicture;
    QSet<QByteArray> m_failing;
    QMap<QByteArray, std::function<void()>> m_during;
    QString m_name;
    mutable QMutex m_mutex;
    QStringList m_record;
    QList<QByteArray> m_members;
};

} // namespace Platform
