#pragma once
// Placeholder of the classroom-response system: a picture that asks for a picture or a video file
// and reports the chosen file. Not stored and not copied.

#include "canvas/CanvasGlobal.h"
#include "canvas/PictureElemnt.h"

#include <QObject>

#include <memory>

class CANVAS_EXPORT KrivoIntermediateElement : public QObject, public PictureElemnt
{
    Q_OBJECT

public:
    // Both: property(key) of the element, property(name) of the QObject.
    using PictureElemnt::property;
    using QObject::property;

    // fileType is Q_CANVAS_ENUM::KrivoFileType; placeholderPicture is what the element shows.
    KrivoIntermediateElement(int fileType, const QString& placeholderPicture, QGraphicsItem* parent = nullptr);
    ~KrivoIntermediateElement() override;

    int type() const override;
    IElement* clone() const override;

    int getSelectedFileType() const;  // 1 picture, 2 video

signals:
    void fileSelected(QString fileName);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
