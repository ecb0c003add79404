#pragma once
// The full-screen page overview ("Page Preview"): a translucent veil over the screen with a
// centred panel showing every page as a numbered thumbnail button, four to a row, in a scroll
// area. A click on a thumbnail shows that page on the board and hides the overview; the close
// button only hides it. The page navigator makes a new one for each preview, parentless, owns it
// and shows it full screen. GUI thread only.

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class IApplication;
class KtToolButton;
class QGridLayout;
class QScrollArea;

class KtPageViewWidget : public QWidget
{
    Q_OBJECT

public:
    // thumbnails: one picture per page, in page order.
    KtPageViewWidget(IApplication* app, QList<QPixmap> thumbnails, const QString& title, QWidget* parent = nullptr);

    QGridLayout* grid() const { return m_pGrid; }
    // The thumbnail button of the 1-based page number; null when there is none.
    KtToolButton* pageButton(int number) const;
    QWidget* closeButton() const { return m_pCloseButton; }
    int horizontalMargin() const { return m_nHorizontalMargin; }
    int verticalMargin() const { return m_nVerticalMargin; }

public slots:
    // The page of the clicked thumbnail becomes the navigator's current page.
    void onBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildGrid(const QList<QPixmap>& thumbnails);
    KtToolButton* thumbnailButton(const QPixmap& picture, const QString& number);

    IApplication* m_pApp;
    QScrollArea* m_pScrollArea;
    QWidget* m_pGridHolder;
    QGridLayout* m_pGrid = nullptr;
    QWidget* m_pCloseButton = nullptr;
    int m_nScreenWidth;
    int m_nScreenHeight;
    int m_nPanelWidth;
    int m_nPanelHeight;
    int m_nTitleHeight;
    int m_nHorizontalMargin;
    int m_nVerticalMargin;
    QString m_strTitle;
};
