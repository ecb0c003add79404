#pragma once
// One object of an office program's object model, answering its members by the names the
// program's automation gives them: properties ("Left", "Count") read and written, calls with
// arguments ("Item(const QVariant&)", "Copy()"), some of which write their arguments back
// ("GetPoint(int&, int&, int&, int&, IDispatch*)"), and sub-objects reached through either. A
// member text is handed to the automation byte for byte, as the program's type library spells it.
// The presentation imports read a presentation through these objects as they would through the
// program's own automation; the Office annotation drives a running Word, Excel or PowerPoint
// through them. An object and the sub-objects it gives belong to the caller (unique_ptr) and to
// the thread that created the root object; each holds one counted reference on the program's
// object, released once, when it is destroyed; each sub-object keeps what it needs of its parents
// alive, so any of them may be destroyed first.

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace Platform {

class IOfficeObject
{
public:
    virtual ~IOfficeObject() = default;

    // A property's value; an invalid QVariant when the object has no such property (as a failed
    // automation call reads).
    virtual QVariant property(const char* name) = 0;
    // A member called with arguments, by its signature ("SaveCopyAs(const QString&, ...)"); its
    // result, an invalid QVariant when the object has no such member.
    virtual QVariant dynamicCall(const char* member, const QVariantList& arguments = {}) = 0;
    // The same for a member with out-arguments: arguments holds what the member wrote back.
    virtual QVariant callWithOutArguments(const char* member, QVariantList& arguments) = 0;
    // Writes a property; false when the object has no such property or refused the value (as a
    // failed automation call reads).
    virtual bool setProperty(const char* name, const QVariant& value) = 0;
    // The object a property or a call gives; null when there is none.
    virtual std::unique_ptr<IOfficeObject> querySubObject(const char* member, const QVariantList& arguments = {}) = 0;
    // The same number for every object that stands for one thing of the model (a shape reached
    // through its slide's Shapes and through a hyperlink's parents): the automation's interface
    // pointer. Never 0.
    virtual quintptr identity() const = 0;
};

// An object of the model handed to a member as an argument (an IDispatch* of the automation):
// borrowed for the call, the caller keeps it.
struct OfficeObjectArgument
{
    IOfficeObject* object = nullptr;
};

// What Copy() of a shape gives, in place of the system clipboard: the picture of the last shape
// copied. The import that creates the objects owns it; Copy() fills it on the import's thread and
// the GUI thread reads it, hence the lock.
class OfficePictureSlot
{
public:
    void put(const QImage& picture)
    {
        QMutexLocker lock(&m_mutex);
        m_picture = picture;
    }
    QImage picture() const
    {
        QMutexLocker lock(&m_mutex);
        return m_picture;
    }
    void clear() { put(QImage()); }

private:
    mutable QMutex m_mutex;
    QImage m_picture;
};

// The member of a text range that gives its text as Qt rich-text HTML (paragraphs, runs, their
// formatting), where Office would copy the range for a word processor's export.
inline constexpr char kTextRangeHtml[] = "Html";

// Office's true and false as its automation reports them (MsoTriState).
inline constexpr int kMsoTrue = -1;
inline constexpr int kMsoFalse = 0;

} // namespace Platform

Q_DECLARE_METATYPE(Platform::OfficeObjectArgument)

namespace Platform {

inline QVariant objectArgument(IOfficeObject* object)
{
    return QVariant::fromValue(OfficeObjectArgument{object});
}

} // namespace Platform
