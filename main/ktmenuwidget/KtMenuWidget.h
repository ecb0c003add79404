#pragma once
// The main menu side panel: a column of eight top entries (File, Import, Export, Print, Settings,
// Help, Mode, Exit) and beside it the child entries of the chosen one. The main window creates one
// (parent: its central widget), hides it, opens it with the left toolbar's Menu button and turns
// the document and window signals below into its own operations; the menu itself runs the
// settings dialog, the manual, the About box, desktop mode and Exit. GUI thread only.

#include "core/ButtonInfo.h"
#include "widget/KtListBaseWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <memory>

class IApplication;
class KtContactDialog;
class KtSvgTextButtonWidget;
class KtOptionsWidget;
class QDialog;
class QStackedWidget;

namespace Platform {
class HelpViewer;
}

class KtMenuWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtMenuWidget(IApplication* app, QWidget* parent = nullptr);
    ~KtMenuWidget() override;

    // Hides the menu and puts every top entry back to normal.
    void hideMenu();
    // Highlights File and shows its entries; the other top entries stay as they are.
    void showDefaultMenu();

    // The manual's file for a language id: "<program folder>/Sprel Pro V2.0(<id>).chm", the 1033
    // file when that one is missing or the id is not a number (a log line then).
    static QString helpFilePath(const QString& languageId);

    // What a person sees, for tests and screenshots.
    KtSvgTextButtonWidget* topEntry(int id) const { return m_topEntries.value(id); }
    KtSvgTextButtonWidget* childEntry(int id) const { return m_childEntries.value(id); }
    bool isHighlighted(int topId) const;
    int currentPage() const;
    KtContactDialog* aboutDialog() const { return m_pAboutDialog.get(); }

signals:
    void signal_oPenFile();
    void signal_saveFile();
    void signal_saveAsFile();
    void signal_exportPDF();
    void signal_exportPicture();
    void signal_importPDF();
    void signal_importIWB();
    void signal_importPPT();
    void signal_print();
    void signal_printView();
    void signal_printSelectArea();
    // After the menu switched the window to maximized ("PreLesson") or full screen ("Teaching").
    void signal_PreLesson();
    void signal_Teaching();

public:
    // The settings dialog of the main window.
    void setOptionsWidget(KtOptionsWidget* options);

public slots:
    // Asks whether to replace the open lesson and, unless cancelled, opens it as Open does.
    void onStartOpen();
    void on_menus_slot();
    void on_menuchilds_slot();

private:
    void createLayout();
    void dispatchCommand(int id);
    void setHighlighted(int topId, bool highlighted);
    // The main window; null while the application has none (the menu then does nothing).
    QWidget* mainWindow() const;
    void closePopups();
    // Runs a dialog modally with the tool windows and the board's flash players hidden.
    void runModal(QDialog* dialog);
    void openManual();

    IApplication* m_pApp;
    QStackedWidget* m_pChildStack = nullptr;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<int, QList<int>> m_menuTree;                      // top id -> child ids, in order
    QMap<int, KtSvgTextButtonWidget*> m_topEntries;
    QMap<int, KtSvgTextButtonWidget*> m_childEntries;
    QSet<int> m_highlighted;                               // top ids shown highlighted
    std::unique_ptr<KtContactDialog> m_pAboutDialog;
    std::unique_ptr<Platform::HelpViewer> m_pHelpViewer;
    // The settings dialog that "Advance" runs and whose language the manual follows.
    QPointer<KtOptionsWidget> m_pOptions;
};
