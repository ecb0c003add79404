#pragma once
// The floating dialog in which the teacher gives a board element a link (to a file, a web address
// or a page of the document) or takes it away. A child of the board, built hidden by a frame's
// first link command and reused: the frame gives it the element and shows it beside its bar. The
// link goes straight onto the element; sgClose() then tells the frame to have it written.

#include "frames/KtFloatingDialogPanel.h"

#include <QString>

#include <optional>

class IElement;
class KtPushButton;
class KtToolButton;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class KtElementLinkPropertyWidget : public KtFloatingDialogPanel
{
    Q_OBJECT

public:
    enum Page { HomePage = 0, WebPage = 1, PageNumberPage = 2 };

    explicit KtElementLinkPropertyWidget(QWidget* parent);
    ~KtElementLinkPropertyWidget() override;

    // May be null; "Delete Link" is enabled only for an element that has a link.
    void setElement(IElement* element);

    IElement* element() const { return m_pElement; }
    QStackedWidget* stackedWidget() const { return m_pStackedWidget; }
    QLineEdit* urlField() const { return m_pUrlEdit; }
    QLineEdit* pageField() const { return m_pPageEdit; }
    KtToolButton* deleteButton() const { return m_pDeleteButton; }
    KtPushButton* closeButton() const { return m_pCloseButton; }
    // The home page's four buttons: file, web, page, delete.
    QList<KtToolButton*> homeButtons() const { return m_homeButtons; }
    QPushButton* webOkButton() const { return m_pWebOk; }
    QPushButton* pageOkButton() const { return m_pPageOk; }

signals:
    // The dialog changed the element's link and closed itself. The close button does not emit it.
    void sgClose();

protected:
    void showEvent(QShowEvent* event) override;
    // The file the teacher picks; nullopt when the chooser was cancelled, "" when it gave none.
    virtual std::optional<QString> chooseLinkedFile();

private slots:
    void onSwitchLinkWeb();
    void onSwitchLinkPage();
    void onSwitchLinkFile();
    void onSwitchHome();
    void onSwitchDeleteAction();
    void onAddLinkToFile();
    void onAddLinkToWeb();
    void onAddLinkToPage();
    void onDeleteLinkAction();
    void onClose();

private:
    QWidget* buildHomePage();
    QWidget* buildWebPage();
    QWidget* buildPageNumberPage();
    QLayout* backRow();
    KtToolButton* addHomeButton(QLayout* layout, const QString& text, const QString& picture,
                                void (KtElementLinkPropertyWidget::*slot)());
    void switchPage(int target);
    void finishLink();

    KtPushButton* m_pCloseButton = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QLineEdit* m_pUrlEdit = nullptr;
    QLineEdit* m_pPageEdit = nullptr;
    QWidget* m_pHomePage = nullptr;
    QWidget* m_pWebPage = nullptr;
    QWidget* m_pPageNumberPage = nullptr;
    KtToolButton* m_pDeleteButton = nullptr;
    IElement* m_pElement = nullptr;
    QList<KtToolButton*> m_homeButtons;
    QPushButton* m_pWebOk = nullptr;
    QPushButton* m_pPageOk = nullptr;
};
