#pragma once
// A text box on the page: rich text by default (type 65547), plain text when read from a plain
// "Text" record (65546). An empty box shows MultiLanguage::strTypeTextHere as a grey prompt that
// is never its content. Default font: "Arial", 36 points times the screen factor.
// Its frame handles are the left and right middle ones and the rotation handle.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QGraphicsTextItem>
#include <QTextCharFormat>
#include <QTransform>

#include <memory>

class CANVAS_EXPORT TextElement : public QGraphicsTextItem, public IElement
{
    Q_OBJECT

public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;
    // Both: property(key) of the element, property(name) of the QObject.
    using IElement::property;
    using QObject::property;

    explicit TextElement(QGraphicsItem* parent = nullptr);
    ~TextElement() override;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    IElement* clone() const override;

    bool hasLeftMidHandle() const override;
    bool hasRightMidHandle() const override;
    bool hasTopMidHandle() const override;
    bool hasBottomMidHandle() const override;
    bool hasRotationHandle() const override;
    bool hasTopLeftHandle() const override;
    bool hasTopRightHandle() const override;
    bool hasBottomRightHandle() const override;
    bool hasBottomLeftHandle() const override;

    // True when the box holds no text (only the prompt shows).
    bool isEmptyText() const;

    // The undo step that added the box: ending the editing of a box left empty withdraws it.
    void setCreationStep(QObject* step);
    QObject* creationStep() const;

    // false keeps the box in editing while the focus is in a toolbar control.
    void setCanFocusOut(bool canFocusOut);
    bool canFocusOut() const;
    // Formatting of the selected text (or of the caret's format without a selection).
    void setSelectedTextFontFamily(const QString& family);
    void setSelectedTextFontSize(double points);
    void setSelectedTextColor(const QColor& color);
    void setSelectedTextBold();
    void unsetSelectedTextBold();
    void setSelectedTextItalic();
    void unsetSelectedTextItalic();
    void setSelectedTextUnderline();
    void unsetSelectedTextUnderline();
    // Box background; rgba(0, 0, 0, 0) = none.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignCenter for the current block(s).
    void alignText(Qt::Alignment alignment);
    // Scale of a text authored on another screen size; applied once, never compounded over
    // saving and reading back.
    void setInitialScale(double sx, double sy);
    // Fits the text into w x h.
    void resizeFit(double w, double h);

signals:
    // The caret moved, the selection changed or its format did, while the box is edited.
    void caretFormatChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Merges format into the selection (or the caret's typing format) and reports the change.
    void mergeSelectedFormat(const QTextCharFormat& format);
    // Emits caretFormatChanged() when the caret or the selection moved since the last report.
    void reportCaret();

    friend class ElementCodec;
    // The initial scale as a transform of the box's own coordinates (identity when none): the
    // record keeps the transform without it, so that reading a page back on another screen
    // applies it once instead of on top of the last one.
    QTransform initialScaleTransform() const;
    void setPlain(bool plain);

    struct Private;
    std::unique_ptr<Private> d;
};
