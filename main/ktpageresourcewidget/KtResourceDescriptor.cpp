/*
 * Converts between the text stored on a list item and its separate fields; write() sets both
 * roles, and fromItem() lays the path role over the parsed text.
 */
#include "ktpageresourcewidget/KtResourceDescriptor.h"

#include <QListWidgetItem>

namespace {

const QChar kSeparator = QLatin1Char(';');

} // namespace

QString KtResourceDescriptor::text(const QStringList& fields)
{
    return fields.join(kSeparator);
}

KtResourceDescriptor KtResourceDescriptor::parse(const QString& text)
{
    const QStringList fields = text.split(kSeparator, Qt::KeepEmptyParts);
    KtResourceDescriptor descriptor;
    // Splitting an empty text still yields one empty field, so the empty case is counted as 0
    // separately.
    descriptor.fieldCount = text.isEmpty() ? 0 : fields.size();
    if (descriptor.fieldCount == 0)
        return descriptor;
    descriptor.kind = fields.value(0);
    descriptor.name = fields.value(1);
    descriptor.path = fields.value(2);
    // Taken from the end, so extra separators do not move it: "swf;a;b.swf;/d/a;b.swf;KtMySources"
    // gives "b.swf" as path but still the right tag.
    descriptor.tag = fields.last();
    return descriptor;
}

KtResourceDescriptor KtResourceDescriptor::fromItem(const QListWidgetItem* item)
{
    if (!item)
        return {};
    KtResourceDescriptor descriptor = parse(item->data(kDescriptorRole).toString());
    const QVariant path = item->data(kPathRole);
    // Tests whether the role was set, not whether it has text: an empty path in the role also
    // wins.
    if (path.isValid())
        descriptor.path = path.toString();
    return descriptor;
}

QString KtResourceDescriptor::pathOf(const QListWidgetItem* item)
{
    return fromItem(item).path;
}

void KtResourceDescriptor::write(QListWidgetItem* item, const QStringList& fields, const QString& path)
{
    item->setData(kDescriptorRole, text(fields));
    item->setData(kPathRole, path);
}
