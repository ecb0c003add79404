#pragma once
// The Linux recogniser: Debian's tesseract with the data of its tesseract-ocr-<language> packages,
// found in $TESSDATA_PREFIX or the packages' folder. Keeps the engine of the language last used.

#include "platform/handwriting/TextRecognizer.h"

#include <QStringList>

#include <memory>

namespace Platform {

class TesseractTextRecognizer : public ITextRecognizer
{
public:
    // dataFolders: where the "<language>.traineddata" files are looked for, in order; empty for
    // $TESSDATA_PREFIX and the Debian packages' folders.
    explicit TesseractTextRecognizer(QStringList dataFolders = {});
    ~TesseractTextRecognizer() override;

    Result<QString> recognize(const QImage& picture, const QString& languageId) override;

    // The tesseract name of the language of a Windows language id ("1033" -> "eng"); "" for one
    // it has no data for.
    static QString tesseractLanguage(const QString& languageId);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Platform
