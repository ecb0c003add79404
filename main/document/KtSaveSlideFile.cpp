/*
 * Applies slide requests to XML trees held in memory as KtSlidePage objects. A request gets its
 * page from openPage, mostly by way of editPage, edits the tree and reports to pageChanged, which
 * writes at once or queues one writeChangedPages call for the burst. m_pages owns the pages in
 * order of last use: openPage moves a page to the front, keep adds one there and drops old ones
 * beyond the budget. Page pointers are therefore borrowed and hold only until the next openPage or
 * keep. Unwritten changes are not dropped to save memory, only when the file was changed on disk
 * or is created anew.
 */
#include "document/KtSaveSlideFile.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
#include "document/KtDomEdit.h"
#include "document/KtSlidePage.h"
#include "document/KtXmlUtils.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace KtDocument;

namespace {

// The stored kinds of element and their tags; every other type is not stored.
QString tagOfType(int type)
{
    using namespace Q_CANVAS_ENUM;
    // Figures are not in this table: their tag depends on a second value of the record, which
    // jsonToElement passes to getFigureTagName.
    switch (type) {
    case ElementType_Ink: return QStringLiteral("Ink");
    case ElementType_Video: return QStringLiteral("Video");
    case ElementType_Audio: return QStringLiteral("Audio");
    case ElementType_Image: return QStringLiteral("Image");
    case ElementType_Gif: return QStringLiteral("Gif");
    case ElementType_Svg: return QStringLiteral("Svg");
    case ElementType_Text: return QStringLiteral("Text");
    case ElementType_RichText: return QStringLiteral("RichText");
    case ElementType_Widget: return QStringLiteral("Widget");
    case ElementType_Group: return QStringLiteral("Group");
    case ElementType_Path: return QStringLiteral("Path");
    case ElementType_WritingBrush: return QStringLiteral("WritingBrush");
    default: return QString();
    }
}

// An integral JSON number, or fallback.
int integralValue(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 7.0 gives 7, while 7.5 and 3000000000 give the fallback.
    if (d != std::floor(d) || d < INT_MIN || d > INT_MAX)
        return fallback;
    return static_cast<int>(d);
}

QString attributeText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    // Fifteen significant digits hide the rounding noise of binary fractions: 0.30000000000000004
    // is stored as 0.3, and 2.0 as 2.
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, arrays and objects have no text form here; their key still becomes an attribute, with
    // an empty value.
    default: return QString();
    }
}

// The pages kept in memory: the few a lesson is being written on, and besides the page in use no
// more than about this much file text.
constexpr size_t kKeptPages = 4;
// 67,108,864 bytes. The product is computed as int before it is widened, so a first factor of 2048
// or more would overflow.
constexpr qint64 kKeptBytes = 64 * 1024 * 1024;

// In the order x, y, width, height, with six decimals each: 1280 by 720 at the origin gives
// 0.000000,0.000000,1280.000000,720.000000.
QString rectText(const QRectF& rect)
{
    return QString::asprintf("%6.6f,%6.6f,%6.6f,%6.6f", rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace

KtSaveSlideFile::KtSaveSlideFile(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

KtSaveSlideFile::~KtSaveSlideFile()
{
    // Called directly, because a call still queued for this object is discarded with it, and the
    // changes waiting for that call would be lost.
    writeChangedPages();
}

KtSlidePage* KtSaveSlideFile::openPage(const QString& slideId)
{
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, slideId);
    if (!path) {
        qCWarning(lcDocument).noquote() << "Page change refused:" << path.error();
        return nullptr;
    }
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if ((*it)->path() != path.value())
            continue;
        if ((*it)->matchesDisk()) {
            // Moves this page to the front and shifts those before it back by one: A, B, C with C
            // in use becomes C, A, B. Only the owning pointers move, not the pages.
            std::rotate(m_pages.begin(), it, it + 1);
            return m_pages.front().get();
        }
        // The file on disk wins: writing the held tree back would undo whatever replaced the file.
        if ((*it)->hasChanges()) {
            qCWarning(lcDocument).noquote() << "Changes of page" << slideId
                                            << "that were not written yet are dropped: its file was replaced"
                                               " or removed meanwhile.";
        }
        m_pages.erase(it);
        // The erase has made the iterator invalid, so the loop must end here. No second match is
        // missed, as keep holds a path only once.
        break;
    }
    Result<std::unique_ptr<KtSlidePage>> loaded = KtSlidePage::load(slideId, path.value());
    if (!loaded) {
        qCWarning(lcDocument).noquote() << "Page change dropped:" << loaded.error();
        return nullptr;
    }
    return keep(std::move(loaded).value());
}

KtSlidePage* KtSaveSlideFile::keep(std::unique_ptr<KtSlidePage> page)
{
    // An earlier page for the same file goes first, unwritten changes included, so that two trees
    // never stand for one file.
    m_pages.erase(std::remove_if(m_pages.begin(), m_pages.end(),
                                 [&page](const auto& kept) { return kept->path() == page->path(); }),
                  m_pages.end());
    m_pages.insert(m_pages.begin(), std::move(page));
    // Beyond the budget the pages used longest ago go; one whose changes are not written yet stays.
    qint64 bytes = 0;
    // The index advances only when a page stays, since erasing moves the next page into the same
    // place.
    for (size_t i = 0; i < m_pages.size();) {
        // A negative size counts as 0, so that it cannot make room for other pages.
        const qint64 size = std::max<qint64>(0, m_pages[i]->fileSize());
        // Index 0, the page just added, stays whatever its size. With pages of 30, 20, 25 and 10
        // MB the first two make 50, the third would make 75 and goes, and the fourth makes 60 and
        // stays.
        const bool over = i > 0 && (i >= kKeptPages || bytes + size > kKeptBytes);
        if (over && !m_pages[i]->hasChanges()) {
            m_pages.erase(m_pages.begin() + std::ptrdiff_t(i));
            continue;
        }
        bytes += size;
        ++i;
    }
    return m_pages.front().get();
}

void KtSaveSlideFile::editPage(const QString& slideId, const Edit& edit)
{
    KtSlidePage* page = openPage(slideId);
    if (!page)
        return;
    QDomElement root = page->root();
    const bool changed = edit(page->document(), root);
    // The edit had the bare tree in its hands and may have added or removed elements, so the ids
    // the page remembers may no longer fit. They are dropped even when the edit reports no change.
    page->forgetIds();
    if (changed)
        pageChanged(*page);
}

void KtSaveSlideFile::pageChanged(KtSlidePage& page)
{
    // Marked before anything else: writeChangedPages looks for this mark, and keep spares a page
    // that has it.
    page.setChanged();
    if (m_writeMode == WriteMode::EachRequest) {
        write(page);
        return;
    }
    // Queued behind the requests that wait now: they are applied before the pages are written.
    if (!m_writeQueued) {
        // One queued call serves the whole burst: of three changes in a row only the first queues
        // it.
        m_writeQueued = true;
        QMetaObject::invokeMethod(this, &KtSaveSlideFile::writeChangedPages, Qt::QueuedConnection);
    }
}

void KtSaveSlideFile::writeChangedPages()
{
    // Cleared before the writing, so that a change made while the pages are written queues a call
    // of its own. A queued call that comes after a direct one finds no changed pages and does
    // nothing.
    m_writeQueued = false;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i]->hasChanges())
            write(*m_pages[i]);
    }
}

void KtSaveSlideFile::write(KtSlidePage& page)
{
    // A copy, so that the signals below do not depend on the page still being there.
    const QString slideId = page.slideId();
    const Status saved = page.save();
    if (saved) {
        emit pageWritten(slideId);
        return;
    }
    qCWarning(lcDocument).noquote() << "Page change not written:" << saved.error()
                                    << "The page keeps it and tries again with its next write.";
    emit pageNotWritten(slideId, saved.error());
}

QDomElement KtSaveSlideFile::createTextElement(QDomDocument& doc, const QString& name, const QString& text)
{
    return KtDomEdit::textElement(doc, name, text);
}

QString KtSaveSlideFile::getFigureTagName(int figureType)
{
    // These types share one tag; which of them it was can still be read from the record's figure
    // type, which jsonToElement stores as an attribute. The default below gives every other number
    // a tag too, so no figure is left out for its type.
    if (figureType >= 1 && figureType <= 10)
        return QStringLiteral("Line");
    switch (figureType) {
    case 13: return QStringLiteral("Circle");
    case 14: return QStringLiteral("Ellipse");
    case 15: return QStringLiteral("Rect");
    case 32: return QStringLiteral("WaveLine");
    case 33: return QStringLiteral("CurveLine");
    default: return QStringLiteral("Figure");
    }
}

// Text that is not a JSON object, a missing id and an id that is not a string all give an empty
// string.
QString KtSaveSlideFile::getElementID(const QString& record)
{
    const QJsonDocument json = QJsonDocument::fromJson(record.toUtf8());
    const QJsonValue id = json.object().value(QLatin1String(kRecordId));
    return id.isString() ? id.toString() : QString();
}

QDomElement KtSaveSlideFile::jsonToElement(QDomDocument& doc, const QString& record)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(record.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return QDomElement();
    const QJsonObject object = json.object();
    // A missing, fractional or non-numeric type counts as 0.
    const int type = integralValue(object.value(QLatin1String(kRecordType)), 0);
    QString tag = tagOfType(type);
    if (type == Q_CANVAS_ENUM::ElementType_Figure)
        tag = getFigureTagName(integralValue(object.value(QLatin1String(kRecordFigureType)), 0));
    if (tag.isEmpty())
        return QDomElement();
    QDomElement element = doc.createElement(tag);
    // Every key is copied, the type and id included; findElementByID relies on the id attribute. A
    // record with x 1.5 and locked true gets x="1.5" and locked="true".
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        element.setAttribute(it.key(), attributeText(it.value()));
    return element;
}

QDomElement KtSaveSlideFile::findElementByID(const QString& id, const QDomElement& root)
{
    // Members inside a group are never found: a group changes as a whole.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The attribute must exist, not just compare equal: a missing one reads as an empty
        // string, and an empty id would otherwise match the first element without an id. The
        // background data is passed over in any case.
        if (e.tagName() != QLatin1String(kSlideData) && e.hasAttribute(QLatin1String(kRecordId))
            && e.attribute(QLatin1String(kRecordId)) == id)
            return e;
    }
    return QDomElement();
}

// Removes the first match only; an unknown id changes nothing. The match is a direct child of
// root, as removeChild requires.
void KtSaveSlideFile::deleteElementByID(const QString& id, QDomElement& root)
{
    const QDomElement e = findElementByID(id, root);
    if (!e.isNull())
        root.removeChild(e);
}

void KtSaveSlideFile::onCreateFile(QString strFileName, QSizeF pageSz)
{
    const Result<QString> path = KtDocumentPaths::slideFile(m_folder, strFileName);
    if (!path) {
        qCWarning(lcDocument).noquote() << "Page file not created:" << path.error();
        return;
    }
    QDomDocument doc;
    // XML allows its declaration only at the very start of a document, so this is appended before
    // the root.
    doc.appendChild(doc.createProcessingInstruction(QLatin1String(kXmlTarget), QLatin1String(kXmlDeclaration)));
    QDomElement root = doc.createElement(QLatin1String(kSlideRoot));
    doc.appendChild(root);
    QDomElement data = doc.createElement(QLatin1String(kSlideData));
    data.appendChild(createTextElement(doc, QLatin1String(kSlideId), strFileName));
    data.appendChild(createTextElement(doc, QLatin1String(kFillType), QLatin1String(kDefaultFillType)));
    data.appendChild(createTextElement(doc, QLatin1String(kFillValue), QLatin1String(kDefaultFillValue)));
    data.appendChild(createTextElement(doc, QLatin1String(kBackgroundRect), rectText(QRectF(QPointF(0, 0), pageSz))));
    // Six significant digits here, but six decimals in the rectangle: a width of 1365.333333 is
    // stored as 1365.33 here and in full there.
    data.appendChild(createTextElement(doc, QLatin1String(kWidth), QString::number(pageSz.width(), 'g', 6)));
    data.appendChild(createTextElement(doc, QLatin1String(kHeight), QString::number(pageSz.height(), 'g', 6)));
    root.appendChild(data);
    // Replaces the file, and with it any page held for it.
    pageChanged(*keep(std::make_unique<KtSlidePage>(strFileName, path.value(), doc)));
}

void KtSaveSlideFile::onChangeBackgroundType(QString strSlideID, QString strType, QString strValue)
{
    // Type and value change in one edit, so no write falls between them. Elements missing from the
    // data are not added.
    editPage(strSlideID, [&](QDomDocument&, QDomElement& root) {
        const QDomElement data = root.firstChildElement(QLatin1String(kSlideData));
        for (QDomElement child = data.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String(kFillType))
                KtDomEdit::setText(child, strType);
            else if (child.tagName() == QLatin1String(kFillValue))
                KtDomEdit::setText(child, strValue);
        }
        return true;
    });
}

void KtSaveSlideFile::onChangeBackgroundRect(QString strSlideID, QRectF backgroundRect)
{
    editPage(strSlideID, [&](QDomDocument& doc, QDomElement& root) {
        QDomElement data = root.firstChildElement(QLatin1String(kSlideData));
        const QDomElement rect = data.firstChildElement(QLatin1String(kBackgroundRect));
        // Unlike the fill elements, a missing rectangle is added, at the end of the data.
        if (rect.isNull())
            data.appendChild(createTextElement(doc, QLatin1String(kBackgroundRect), rectText(backgroundRect)));
        else
            rect.firstChild().setNodeValue(rectText(backgroundRect));
        return true;
    });
}

// place is called with the root and a finished element that is never null. The element is built
// first, so a record that cannot be stored leaves the tree untouched. The template can be defined
// here because only this file's slots use it.
template <typename Place>
void KtSaveSlideFile::storeRecord(const QString& slideId, const QString& record, Place place)
{
    editPage(slideId, [&](QDomDocument& doc, QDomElement& root) {
        const QDomElement element = jsonToElement(doc, record);
        if (element.isNull()) {
            qCWarning(lcDocument) << "Record not stored on page" << slideId << ": no stored kind";
            return false;
        }
        place(root, element);
        return true;
    });
}

void KtSaveSlideFile::onAddElement(QString strSlideID, QString strContent)
{
    // Appends without looking for an element of the same id; onAddMultipleElement does look and
    // replaces it.
    storeRecord(strSlideID, strContent, [](QDomElement& root, const QDomElement& element) { root.appendChild(element); });
}

void KtSaveSlideFile::onAddMultipleElement(QString strSlideID, QStringList lsEleContents)
{
    // One write for the whole batch: the file on disk holds either all of it or none of it. The
    // page's ids are looked up, not walked: each tool result or pasted shape is such a batch.
    KtSlidePage* page = openPage(strSlideID);
    if (!page)
        return;
    for (const QString& record : qAsConst(lsEleContents)) {
        const QDomElement element = jsonToElement(page->document(), record);
        if (element.isNull()) {
            qCWarning(lcDocument) << "Record skipped on page" << strSlideID << ": no stored kind";
            continue;
        }
        // The old element is removed and the new one appended, so a record stored again moves to
        // the end. Within a batch the last one counts: a, b, a leaves b, a.
        const QDomElement old = page->elementOfId(getElementID(record));
        if (!old.isNull())
            page->removeElement(old);
        page->appendElement(element);
    }
    pageChanged(*page);
}

void KtSaveSlideFile::onChangeElement(QString strSlideID, QString strEleID, QString strContent)
{
    storeRecord(strSlideID, strContent, [&strEleID](QDomElement& root, const QDomElement& element) {
        // Looks for the id given with the request, not the one in the record, so a change may
        // bring a new id. A replaced element keeps its place among its siblings; when the old one
        // is not found, the record is appended rather than lost.
        const QDomElement old = findElementByID(strEleID, root);
        if (old.isNull())
            root.appendChild(element);
        else
            root.replaceChild(element, old);
    });
}

void KtSaveSlideFile::onDeleteElement(QString strSlideID, QString strEleID)
{
    onDeleteMultipleElements(strSlideID, {strEleID});
}

void KtSaveSlideFile::onDeleteMultipleElements(QString strSlideID, QStringList lsEleIDs)
{
    // One edit for all ids, so the page is reported changed once, even if none of them is found.
    editPage(strSlideID, [&](QDomDocument&, QDomElement& root) {
        for (const QString& id : qAsConst(lsEleIDs))
            deleteElementByID(id, root);
        return true;
    });
}

void KtSaveSlideFile::onAddGroupElement(QString strSlideID, QStringList lsDeleteIDs, QStringList lsEleContents)
{
    editPage(strSlideID, [&](QDomDocument& doc, QDomElement& root) {
        // Deleting comes first because the new contents may use the same ids again; a later delete
        // could hit a new element when the old one is missing. Both steps share one edit, so no
        // write falls between them.
        for (const QString& id : qAsConst(lsDeleteIDs))
            deleteElementByID(id, root);
        buildContentList(doc, root, lsEleContents);
        return true;
    });
}

void KtSaveSlideFile::onAddUnGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents)
{
    // The members go with the group element that contains them, so the contents must bring every
    // element that is to remain. Whether these end up loose or nested depends only on the group
    // marks in the list, here as in onChangeGroupElements.
    onAddGroupElement(strSlideID, {strGroupID}, lsEleContents);
}

void KtSaveSlideFile::onChangeGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents)
{
    onAddGroupElement(strSlideID, {strGroupID}, lsEleContents);
}

// Builds a nested tree from a flat list of records and group marks. An open mark makes the record
// before it the parent of those that follow, a close mark goes back one level. R1, open, R2, R3,
// close, R4 puts R1 and R4 into the root and R2 and R3 into R1.
void KtSaveSlideFile::buildContentList(QDomDocument& doc, QDomElement& root, const QStringList& contents) const
{
    QList<QDomElement> stack{root};
    QDomElement parent = root;
    QDomElement last;
    for (const QString& text : contents) {
        if (text == QLatin1String(kGroupOpen)) {
            // Pushed even when it is null, so that the matching close mark takes away this level
            // and not the one around it.
            stack.append(last);
            parent = last;
        } else if (text == QLatin1String(kGroupClose)) {
            // A QList must not be empty for removeLast or last, so a surplus close mark needs both
            // tests.
            if (!stack.isEmpty())
                stack.removeLast();
            if (!stack.isEmpty())
                parent = stack.last();
        } else {
            // A record without a stored kind is left out, and with it the members given for it.
            last = jsonToElement(doc, text);
            if (!last.isNull() && !parent.isNull())
                parent.appendChild(last);
        }
    }
}
