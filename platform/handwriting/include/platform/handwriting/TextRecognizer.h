#pragma once
// Reads the text in a picture of handwritten strokes (dark ink on a light ground). The language is
// a Windows language id ("1033" English, "2052" simplified Chinese ...). GUI thread; a call may
// take a noticeable moment.

#include "platform/Result.h"

#include <QString>

class QImage;

namespace Platform {

class ITextRecognizer
{
public:
    virtual ~ITextRecognizer() = default;
    // The text read, "" when the picture holds none; fails, reading nothing, for a language
    // without installed data or a recogniser that cannot start.
    virtual Result<QString> recognize(const QImage& picture, const QString& languageId) = 0;
};

} // namespace Platform
