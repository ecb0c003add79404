#pragma once
// Records the pictures and languages it is given and answers what the test set.

#include "platform/handwriting/TextRecognizer.h"

#include <QImage>
#include <QStringList>

namespace Platform {

class FakeTextRecognizer : public ITextRecognizer
{
public:
    Result<QString> recognize(const QImage& picture, const QString& languageId) override
    {
        pictures.append(picture);
        languages.append(languageId);
        if (!failure.isEmpty())
            return Result<QString>::fail(failure);
        return Result<QString>::ok(answer);
    }

    QString answer;
    // When not empty, every call fails with it.
    QString failure;
    QList<QImage> pictures;
    QStringList languages;
};

} // namespace Platform
