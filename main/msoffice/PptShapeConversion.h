#pragma once
// How one visible shape of a slide becomes board elements in the objects import: a figure, a
// line, a stroke, text, an animated picture or a sound, or a picture of the shape where the board
// has no editable counterpart; some shapes give nothing. Made for one shape on the import's
// thread; the elements come from the importer's requests.

#include "msoffice/SlideToBoardMapper.h"

#include "OfficeBridge.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class FigureElement;
class IImportBoard;
class QGraphicsItem;
class VrImpExpPptHelper;

namespace Platform {
class IOfficeObject;
}

class PptShapeConversion
{
public:
    // What every shape of an import is converted with.
    struct Context
    {
        VrImpExpPptHelper* helper = nullptr;
        IImportBoard* window = nullptr;
        SlideToBoardMapper mapper;  // uniform
        int slide = 0;              // from 1
        GetShapeNodePointsFunction nodePoints = nullptr;
        // The board pen: the outline of a shape without a line of its own.
        double penWidth = 1.0;
        QColor penColour;
        // The one file the text of every shape goes through.
        QString htmlPath;
        double pixelsPerPoint = 96.0 / 72.0;
    };

    // What the walk does with the shape afterwards.
    struct Result
    {
        QGraphicsItem* element = nullptr;  // on the current page, or null
        // Cleared when the element is a picture of the shape already turned.
        bool rotateAfterwards = true;
        double rotation = 0.0;             // degrees; text turned upward or downward adds to it
    };

    explicit PptShapeConversion(const Context& context);

    Result convert(Platform::IOfficeObject& shape);

private:
    void readValues(Platform::IOfficeObject& shape);
    void byPlaceholder(Platform::IOfficeObject& shape);
    void pictureOfShape(Platform::IOfficeObject& shape, bool gifVariant);
    void autoShape(Platform::IOfficeObject& shape);
    void freeform(Platform::IOfficeObject& shape);
    void line();
    void media();
    void text(Platform::IOfficeObject& shape);
    // HasTextFrame() and the frame's HasText() both Office's true.
    static bool carriesText(Platform::IOfficeObject& shape);

    // A slide point in the board's scene, through the view's whole pixels.
    QPointF scenePoint(const QPointF& slidePoint) const;
    QPointF localPoint(const FigureElement& figure, const QPointF& slidePoint) const;

    Context m_context;
    Result m_result;
    int m_id = 0;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    int m_type = 0;
    // HorizontalFlip and VerticalFlip were Office's true.
    bool m_flipHorizontal = false;
    bool m_flipVertical = false;
    double m_lineWidth = 1.0;
    QColor m_lineColour;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    std::unique_ptr<Platform::IOfficeObject> m_adjustments;
};
