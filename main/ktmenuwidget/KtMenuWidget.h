#pragma once
// The main menu side panel: File (open, save, import, export, print), settings, help, window mode
// and exit. The main window creates one (parent: its central widget) and opens it with the left
// toolbar's Menu button; the menu's commands reach the main window through the signals below.
// GUI thread only.
//
// Only the panel and its signals are here yet; its entries come with the main menu.

#include "widget/KtListBaseWidget.h"

class IApplication;

class KtMenuWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtMenuWidget(IApplication* app, QWidget* parent = nullptr);

    // Hides the menu and closes its open entry.
    void hideMenu();
    // Opens the File entry.
    void showDefaultMenu();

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

private:
    IApplication* m_pApp;
};
