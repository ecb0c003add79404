#pragma once
// The "Play Setting" popup of page play: loop, interval and page range of the automatic page
// advance. The main window creates one (parent: its central widget), places it and refills its
// page range each time it opens. OK checks the page numbers (one or two digits) and the interval
// (1 to 9), clamps the range to the document and sends the four values; Cancel and closing bring
// back the values accepted last. GUI thread only.

#include "widget/KtFadesWidget.h"

#include <QRegExp>
#include <QString>

class IApplication;
class KtCheckBox;
class KtComboBox;
class KtLineEdit;

class KtPagePlaySettingsFormsWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtPagePlaySettingsFormsWidget(IApplication* app, QWidget* parent);

    // Fills the page range: the page count until the first OK, then the range accepted last.
    void refreshPageRange();
    bool isPageNumber(const QString& text);

    KtCheckBox* loopBox() const { return m_pLoopBox; }
    KtComboBox* intervalBox() const { return m_pIntervalBox; }
    KtLineEdit* fromPageEdit() const { return m_pFromEdit; }
    KtLineEdit* toPageEdit() const { return m_pToEdit; }

signals:
    // Loop, interval, from page and to page.
    void on_changeparams_signal(bool loop, int interval, int from, int to);

public slots:
    void on_ok_slot();
    void on_cancel_slot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void restoreAccepted();

    IApplication* m_pApp;
    KtCheckBox* m_pLoopBox = nullptr;
    KtComboBox* m_pIntervalBox = nullptr;
    KtLineEdit* m_pFromEdit = nullptr;
    KtLineEdit* m_pToEdit = nullptr;
    int m_nFromPage = 1;
    int m_nToPage = 0;
    QRegExp m_pageNumber;
    bool m_bAcceptedLoop = false;
    QString m_strAcceptedInterval = QStringLiteral("3");
    QString m_strAcceptedToPage = QStringLiteral("1");
};
