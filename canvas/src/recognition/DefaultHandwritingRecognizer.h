#pragma once
// The board's recogniser of mode 44 unless the board program sets another: the platform's text
// recogniser (tesseract on Linux) over the picture of the strokes. A language without installed
// data reads nothing, and the engine log says why.

#include "canvas/IHandwritingRecognizer.h"

#include "platform/handwriting/TextRecognizer.h"

#include <memory>

class DefaultHandwritingRecognizer : public IHandwritingRecognizer
{
public:
    // Null: the Linux recogniser.
    explicit DefaultHandwritingRecognizer(std::unique_ptr<Platform::ITextRecognizer> reader = nullptr);
    ~DefaultHandwritingRecognizer() override;

    QString recognize(const QImage& strokes, const QString& languageId) override;

private:
    std::unique_ptr<Platform::ITextRecognizer> m_reader;
};
