#pragma once
// A mode service that only writes down the insertions asked of it, one line each, so that a test
// sees what a drop or a double click would have put on the page and where:
// "image small.png 400,350", "image photo.jpg 200,0 600x450" (shown at that size), "gif ANIM.GIF 0,0", "audio bell.mp3 0,0", "flash clock.swf",
// "html <b>x</b> 500,400 board 1", "web Mapping/start.html 0,0 board 1" ("web default ..." for
// the engine's own widget).

#include "service/ModeService.h"

#include <QGraphicsRectItem>
#include <QStringList>

class RecordingModes : public ModeService
{
public:
    // A picture in tempFolder (a copy made for the page) is named by what it holds:
    // "copy 2000x1500 jpg"; any other file by its file name.
    explicit RecordingModes(QString tempFolder = QString());

    QGraphicsItem* insertImage(QString path, QPointF pos, bool select) override;
    QGraphicsItem* insertImageIn(QString path, QRectF place, bool select) override;
    void insertDynamicImage(QString path, QPointF pos) override;
    void insertAudio(QString path, QPointF pos) override;
    void insertFlash(QString path) override;
    void insertHtmlText(QString html, QPointF pos, Q_CANVAS_ENUM::SceneDisplayMode mode) override;
    void insertWebWidget(const WebWidgetInfo& info, QPointF pos, Q_CANVAS_ENUM::SceneDisplayMode mode) override;

    QStringList calls;

private:
    static QString at(const QPointF& pos);
    QString name(const QString& path) const;

    QString m_temp;
    QGraphicsRectItem m_item;
};
