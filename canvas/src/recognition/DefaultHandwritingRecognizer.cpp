/*
 * Passes the picture and language on to a text reader, the given one or a Tesseract one made in
 * its place, and turns a failed read into a log line and an empty text.
 */
#include "recognition/DefaultHandwritingRecognizer.h"

#include "canvas/MyLog.h"

#include "platform/handwriting/TesseractTextRecognizer.h"

#include <QImage>

DefaultHandwritingRecognizer::DefaultHandwritingRecognizer(std::unique_ptr<Platform::ITextRecognizer> reader)
    : m_reader(reader ? std::move(reader) : std::make_unique<Platform::TesseractTextRecognizer>())
{
}

DefaultHandwritingRecognizer::~DefaultHandwritingRecognizer() = default;

QString DefaultHandwritingRecognizer::recognize(const QImage& strokes, const QString& languageId)
{
    const Result<QString> read = m_reader->recognize(strokes, languageId);
    // The caller sees no error, only a null string.
    if (!read) {
        MyLog::instance()->outputMessage(read.error() + QStringLiteral(" Nothing was written."));
        return QString();
    }
    return read.value();
}
