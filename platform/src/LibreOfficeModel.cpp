/*
 * Finds documents, slide shows and windows in a running office, and sends it commands, by calling
 * its UNO methods by name through IOfficeObject. A caller starts at the root object, gets the
 * desktop from it and passes that to the search functions. Each step can come back null, so a null
 * is checked before the next call and ends in an empty result, not an error.
 */
#include "platform/LibreOfficeModel.h"

#include <QVariantList>

namespace Platform::LibreOffice {

Object desktop(IOfficeObject& root)
{
    return root.querySubObject("createInstance(string)", {QStringLiteral("com.sun.star.frame.Desktop")});
}

std::vector<Object> documents(IOfficeObject& desktop)
{
    std::vector<Object> found;
    const Object components = desktop.querySubObject("getComponents()");
    const Object each = components ? components->querySubObject("createEnumeration()") : nullptr;
    // A document closing meanwhile ends the list early; the office's own count bounds it.
    while (each && each->dynamicCall("hasMoreElements()").toBool()) {
        // A null element ends the loop, because hasMoreElements() could go on answering true.
        Object document = each->querySubObject("nextElement()");
        if (!document)
            break;
        found.push_back(std::move(document));
    }
    return found;
}

bool supports(IOfficeObject& object, const char* service)
{
    return object.dynamicCall("supportsService(string)", {QString::fromLatin1(service)}).toBool();
}

// Null both when no document is current and when the current one is of another kind.
Object currentDocument(IOfficeObject& desktop, const char* service)
{
    Object document = desktop.querySubObject("getCurrentComponent()");
    return document && supports(*document, service) ? std::move(document) : nullptr;
}

Object runningSlideShow(IOfficeObject& desktop)
{
    for (const Object& document : documents(desktop)) {
        // Only presentation documents are asked for a presentation; text documents and the like
        // are passed over.
        if (!supports(*document, kPresentationDocument))
            continue;
        const Object presentation = document->querySubObject("getPresentation()");
        // A controller may be there without a show in progress, so it is asked as well. The first
        // running show is returned.
        Object controller = presentation ? presentation->querySubObject("getController()") : nullptr;
        if (controller && controller->dynamicCall("isRunning()").toBool())
            return controller;
    }
    return nullptr;
}

Object frameTitled(IOfficeObject& desktop, const QString& title)
{
    const Object frames = desktop.querySubObject("getFrames()");
    const int count = frames ? frames->dynamicCall("getCount()").toInt() : 0;
    // A frame may close during the loop, so an index can yield null; the search then goes on. The
    // title must match exactly, and the first match wins.
    for (int i = 0; i < count; ++i) {
        Object frame = frames->querySubObject("getByIndex(long)", {i});
        if (frame && frame->property("Title").toString() == title)
            return frame;
    }
    return nullptr;
}

bool dispatch(IOfficeObject& root, IOfficeObject& frame, const QString& command)
{
    const Object helper = root.querySubObject("createInstance(string)", {QStringLiteral("com.sun.star.frame.DispatchHelper")});
    if (!helper)
        return false;
    // The empty string and the 0 are the target frame name and search flags, and the empty list
    // means the command has no arguments.
    helper->dynamicCall("executeDispatch(XDispatchProvider, string, string, long, sequence<PropertyValue>)",
                        {objectArgument(&frame), command, QString(), 0, QVariantList()});
    // Says that the helper was there and the call was made; the command's own result is not
    // examined.
    return true;
}

} // namespace Platform::LibreOffice
