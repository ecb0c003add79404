#pragma once
// Recognises handwriting (mode 44). The strokes come as a picture; languageId is a Windows
// language id ("1033" English). Returns "" when nothing was recognised.

#include "canvas/CanvasGlobal.h"

#include <QString>

class QImage;

class CANVAS_EXPORT IHandwritingRecognizer
{
public:
    virtual ~IHandwritingRecognizer();
    virtual QString recognize(const QImage& strokes, const QString& languageId) = 0;
};
