#pragma once
// One file of the Subject tab's list: its picture, size and name, and a progress bar while it
// downloads. startDownload fetches the file into the cache unless it is there already
// (KtNetworkDownload, on a thread of its own) and then opens it: pictures, animated pictures,
// sounds and Flash movies go on the current page (centred on the drop position when there is
// one), films play in the media player, documents open with the desktop's program. Programs,
// scripts and launchers are never opened, and a failed download leaves nothing behind and says
// so. Made and deleted by the tab's list; GUI thread only.

#include "ktpageresourcewidget/IResourcePicture.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class IApplication;
class QLabel;
class QProgressBar;

class KtSubjectSourcesItem : public QWidget, public IResourcePicture
{
    Q_OBJECT

public:
    // The item's picture square and the caption band under it, at 1920 x 1080.
    static constexpr int kSide = 97;
    static constexpr int kCaptionHeight = 20;

    // row: res_id, name, res_format, size, url (the client's rows).
    KtSubjectSourcesItem(IApplication* app, const QPixmap& pixmap, const QStringList& row, QWidget* parent = nullptr);
    ~KtSubjectSourcesItem() override;

    QPixmap pixmap() const override { return m_pixmap; }
    // The thumbnail that has arrived in place of the picture shown so far.
    void setPixmap(const QPixmap& pixmap);
    const QStringList& row() const { return m_row; }
    // (0, 0): no drop position, the board chooses the place. Does nothing while a download of this
    // entry runs.
    void startDownload(int x, int y);
    bool isDownloading() const { return m_downloading; }
    QProgressBar* progressBar() const { return m_progress; }

    // The bar's maximum for a size text ("2.5MB"): the number before its last two characters,
    // in megabytes, in units of 100 bytes; 0 when it is no number.
    static int progressMaximum(const QString& size);
    // The board's file of the row, in the download cache.
    QString cachedPath() const;

public slots:
    void on_downloadFinished_slot();
    void on_updateProgress_slot(qint64 received, qint64 total);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void openDownloadedFile(const QString& path);
    void tell(const QString& text, const QString& title) const;

    IApplication* m_pApp;
    QPixmap m_pixmap;
    QStringList m_row;
    bool m_downloading = false;
    QProgressBar* m_progress = nullptr;
    int m_dropX = 0;
    int m_dropY = 0;
};
