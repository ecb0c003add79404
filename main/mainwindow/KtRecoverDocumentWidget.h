#pragma once
// The recovery prompt: a full-screen translucent window, shown at start when working folders of
// documents that were not closed correctly are left in the cache. It lists one button per
// recoverable document (a thumbnail of its first page over the folder's date) and the buttons
// "Clear All" and "Next Ask me". A document button asks for that document to be rebuilt; "Clear
// All" deletes every listed folder and empties the temporary folder; "Next Ask me" deletes nothing,
// so the same folders are offered at the next start. The main window shows it once and hides it
// when the user has chosen. GUI thread only.

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class IApplication;
class KtToolButton;
class QScrollArea;

class KtRecoverDocumentWidget : public QWidget
{
    Q_OBJECT

public:
    // folders: absolute paths of the left-over working folders. A folder whose Board.xml cannot be
    // read or lists no page gets no button (but "Clear All" still deletes it).
    KtRecoverDocumentWidget(IApplication* app, const QStringList& folders, QWidget* parent = nullptr);
    ~KtRecoverDocumentWidget() override;

    // The ids of the pages a folder's Board.xml lists, in order; empty when it cannot be read.
    static QStringList pageIds(const QString& folder);

    int documentCount() const { return m_nDocumentCount; }
    int rowCount() const { return m_nRowCount; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }
    QWidget* contentWidget() const { return m_pContentWidget; }

signals:
    void signal_recoverDocument(QString folder);
    void signal_OmitRecoverDocument();

public slots:
    void onCleatAll();   // "Cleat" kept: the slot is known by this name
    void onBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildDocumentList();
    KtToolButton* documentButton(const QPixmap& picture, const QString& date, const QString& folder);

    IApplication* m_pApp;
    QStringList m_folders;
    QScrollArea* m_pScrollArea;
    QWidget* m_pContentWidget;
    int m_nScreenWidth;
    int m_nScreenHeight;
    int m_nDocumentCount = 1;
    int m_nRowCount = 1;
};
