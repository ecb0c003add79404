#pragma once
// Style sheets compiled into the library. Internal to the library.

#include <QString>

namespace KtStyleSheetResource {

// The whole content of the resource, decoded as UTF-8 up to the first zero byte; empty when the
// resource is missing or cannot be read.
QString read(const QString& path);

} // namespace KtStyleSheetResource
