#pragma once
// What a drop onto the main board means. The payload's MIME formats are tested in a fixed order
// and the first one the drag carries decides: a background role of the page panel, an item of the
// resource library's lists, a tool of the tool panel, a picture or HTML from a web page, files from
// the file manager. Pictures, sounds, Flash, web activities and text go onto the current page
// through the mode service, a picture larger than the page fitted into it; videos go to the media player; other resource files open with the
// desktop's application. Made by the main window for one drop. GUI thread only.

#include <QCoreApplication>
#include <QPointF>
#include <QString>

class IApplication;
class MainWindow;
class ModeService;
class QImage;
class QSize;
class QMimeData;
class QUrl;

class BoardDrop
{
    Q_DECLARE_TR_FUNCTIONS(BoardDrop)

public:
    BoardDrop(MainWindow& window, IApplication* app);

    // point: the drop point in scene coordinates of the main board's current page.
    void drop(const QMimeData* data, const QPointF& point);

private:
    bool dropResourceItem(const QMimeData* data, const QPointF& point);
    void dropWebApplication(const QString& name, const QPointF& point);
    void dropResourcePicture(const QString& path, const QString& type, const QPointF& point);
    void openOtherFile(const QString& path);
    void dropTool(const QString& key);
    void dropHtml(const QMimeData* data, const QPointF& point);
    void dropUrls(const QMimeData* data, const QPointF& point);
    // One file from the file manager; true when a picture or a sound was put on the page.
    bool dropFile(const QString& file, const QPointF& point);
    bool dropFilePicture(const QString& file, const QPointF& point);
    // A picture of that size centred on the point, fitted into the page when it is larger; false
    // when nothing was inserted.
    bool insertPicture(const QString& path, const QSize& size, const QPointF& point);
    // Writes picture into the temporary folder under a new name with that suffix; "" when it
    // cannot (logged).
    QString writeTemporaryPicture(const QImage& picture, const QString& suffix) const;
    // The player over the drop point (scene coordinates of the main board's page).
    void startMediaPlayer(const QString& path, const QPointF& point) const;
    // A resource-list medium of the Personal folder goes back to the resource panel's list.
    void reportPersonalResource(const QString& path) const;
    void refreshThumbnail() const;
    static void tell(const QString& text);

    MainWindow& m_window;
    IApplication* m_pApp;
    ModeService* m_pModes;
};
