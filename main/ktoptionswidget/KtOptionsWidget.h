#pragma once
// The settings dialog ("Advance"): language, toolbar captions, handwriting recognition, drag
// size and the drawing and page colours, kept in Advance.ini and Language.ini. The main window
// creates one without parent, hidden, and reads its settings map. GUI thread only.
//
// Only the settings map and the dialog's signals are here yet; its pages come with the settings
// dialog.

#include "widget/KtDialog.h"

#include <QColor>
#include <QMap>
#include <QString>

class IApplication;

class KtOptionsWidget : public KtDialog
{
    Q_OBJECT

public:
    // The keys of the settings map.
    enum ConfigKey {
        SelectLanguage = 0,   // "Language/SelectLanguage"
        ToolBarTips = 1,      // "ToolBar/ToolBar"
        HWLanguage = 2,       // "HWRRecognize/HWLanguage"
        HWFontSize = 3,       // "HWRRecognize/HWFontSize"
        HWTime = 4,           // "HWRRecognize/HWTime"
        DragPixSize = 5,      // "ExPort/DragPixSize"
        DrawingColor = 6,     // "Colors/DrawingColor"
        FillColor = 7,        // "Colors/FillColor"
    };

    KtOptionsWidget(IApplication* app, const QString& title, QWidget* parent = nullptr);

    // Loads the settings map from Advance.ini (the language from Language.ini when Advance.ini
    // has none); a key that neither file has stays out of the map.
    void readAdvanceConfig();
    QMap<int, QString> getConfigs() const { return m_configs; }
    // The drawing colour of the settings, "Colors/DrawingColor" of Advance.ini read now: a stored
    // colour as it is, a text converted (an invalid colour when it names none), black when missing.
    virtual QColor getDrawingColor() const;

signals:
    void on_changetooltip_signal(bool on);
    void on_changeConfigs_signal();
    void on_changePensColor_signal(QColor color);
    void on_changeFillColor_signal(QColor color);

public slots:
    void on_changetoolbartext_slot(bool on);

private:
    IApplication* m_pApp;
    QMap<int, QString> m_configs;
};
