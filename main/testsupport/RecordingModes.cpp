/*
 * Turns each insertion request into one line of text appended to calls and inserts nothing. The
 * two picture methods hand back the address of the same member item, so a caller gets a non-null
 * item that this object owns and that must not be deleted.
 */
#include "testsupport/RecordingModes.h"

#include "canvas/WebWidgetInfo.h"

#include <QFileInfo>
#include <QImage>

RecordingModes::RecordingModes(QString tempFolder)
    : m_temp(std::move(tempFolder))
{
}

QGraphicsItem* RecordingModes::insertImage(QString path, QPointF pos, bool select)
{
    calls << QStringLiteral("image %1 %2%3").arg(name(path), at(pos), select ? " selected" : "");
    return &m_item;
}

QGraphicsItem* RecordingModes::insertImageIn(QString path, QRectF place, bool select)
{
    calls << QStringLiteral("image %1 %2 %3x%4%5")
                 .arg(name(path), at(place.topLeft()))
                 .arg(place.width())
                 .arg(place.height())
                 .arg(select ? " selected" : "");
    return &m_item;
}

void RecordingModes::insertDynamicImage(QString path, QPointF pos)
{
    calls << QStringLiteral("gif %1 %2").arg(name(path), at(pos));
}

void RecordingModes::insertAudio(QString path, QPointF pos)
{
    calls << QStringLiteral("audio %1 %2").arg(name(path), at(pos));
}

void RecordingModes::insertFlash(QString path)
{
    calls << QStringLiteral("flash %1").arg(name(path));
}

void RecordingModes::insertHtmlText(QString html, QPointF pos, Q_CANVAS_ENUM::SceneDisplayMode mode)
{
    // The mode is written as its number.
    calls << QStringLiteral("html %1 %2 board %3").arg(html, at(pos)).arg(mode);
}

void RecordingModes::insertWebWidget(const WebWidgetInfo& info, QPointF pos, Q_CANVAS_ENUM::SceneDisplayMode mode)
{
    calls << QStringLiteral("web %1 %2 board %3")
                 .arg(info.relativePath.isEmpty() ? QStringLiteral("default") : info.relativePath, at(pos))
                 .arg(mode);
}

QString RecordingModes::at(const QPointF& pos)
{
    return QStringLiteral("%1,%2").arg(pos.x()).arg(pos.y());
}

QString RecordingModes::name(const QString& path) const
{
    const QFileInfo file(path);
    // The folders are compared as text, so the temp folder has to be given as an absolute path
    // without a trailing slash to match.
    if (m_temp.isEmpty() || file.absolutePath() != m_temp)
        return file.fileName();
    // A copy that cannot be read as a picture gives a null image and is named with size 0x0, as in
    // "copy 0x0 jpg".
    const QImage picture(path);
    return QStringLiteral("copy %1x%2 %3").arg(picture.width()).arg(picture.height()).arg(file.suffix());
}
