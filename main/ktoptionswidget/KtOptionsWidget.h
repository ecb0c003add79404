#pragma once
// The settings dialog ("Advance"): interface language, toolbar captions, handwriting recognition
// (language, result size, delay), the size of dragged pictures and the default drawing and page
// colours, kept in Advance.ini; the languages come from Language.ini. OK writes the settings, gives
// the drawing colour to the pens, tells the device server and emits the signals the main window
// wired; a new interface language restarts the program after a question. The main window creates
// one without parent, hidden, for the whole run; the main menu runs it modally. GUI thread only.

#include "ktoptionswidget/LanguageTable.h"
#include "widget/KtDialog.h"

#include <QColor>
#include <QMap>
#include <QString>

class IApplication;
class KtCheckBox;
class KtComboBox;
class KtListWidget;
class KtSelectColorWidget;
class KtSToolButton;
class KtSvgToolButton;
class IBoardWindow;
class QSettings;

class KtOptionsWidget : public KtDialog
{
    Q_OBJECT

public:
    // The keys of the settings map. 6 and 7 hold the colours' names (#rrggbb).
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
    ~KtOptionsWidget() override;

    // Reads Advance.ini (writing the defaults on the first run) and Language.ini into the settings
    // map, the colours and the language lists; the controls keep what they show.
    void readAdvanceConfig();
    QMap<int, QString> getConfigs() const { return m_configs; }
    // The dialog's drawing colour now, a palette choice not yet confirmed with OK included.
    virtual QColor getDrawingColor() const { return m_drawingColor; }
    QColor fillColor() const { return m_fillColor; }

    // The controls, for tests and screenshots.
    KtComboBox* languageCombo() const { return m_pLanguageCombo; }
    KtComboBox* handwritingCombo() const { return m_pHWLanguageCombo; }
    KtComboBox* fontSizeCombo() const { return m_pFontSizeCombo; }
    KtComboBox* timeCombo() const { return m_pTimeCombo; }
    KtComboBox* dragSizeCombo() const { return m_pDragSizeCombo; }
    KtCheckBox* tipsCheckBox() const { return m_pTipsCheckBox; }
    KtSvgToolButton* drawingColorButton() const { return m_pDrawingColorButton; }
    KtSvgToolButton* fillColorButton() const { return m_pFillColorButton; }
    KtSelectColorWidget* drawingPalette() const { return m_pDrawingPalette; }
    KtSelectColorWidget* fillPalette() const { return m_pFillPalette; }
    KtSToolButton* okButton() const { return m_pOkButton; }
    KtSToolButton* cancelButton() const { return m_pCancelButton; }

signals:
    void on_changetooltip_signal(bool on);
    void on_changeConfigs_signal();
    void on_changePensColor_signal(QColor color);
    void on_changeFillColor_signal(QColor color);
    // Declared for callers that know it; never emitted.
    void changebackground_signal(QColor color);
    // The drawing colour went to the pens: the centre toolbar applies its current tool again.
    void drawingColorApplied();
    // OK stored this fill colour: the page property panel marks it.
    void fillColorSaved(const QColor& color);

public slots:
    void on_ok_clicked();
    // The toolbar's captions switched there: the box follows and the choice is stored at once.
    void on_changetoolbartext_slot(bool on);
    // The handwriting language follows the interface language chosen, by name.
    void on_changeHWLange_slot(const QString& name);
    void on_drawingcolor_slot();
    void on_fillcolor_slot();
    // Any left press in the program: an open palette closes unless the press is on its button or
    // inside it.
    void on_mousepress_slot(QEvent* event);
    void on_SelectDrawingColor_slot(QColor colour);
    void on_SelectFillColor_slot(QColor colour);
    void on_Modify_Shortcuts() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Ends the program for the restart: the main window's quit, else the application's.
    virtual void quitProgram(IBoardWindow* window);

private:
    void buildControls();
    QWidget* buildLanguageGroup();
    QWidget* buildToolBarGroup();
    QWidget* buildHandwritingGroup();
    QWidget* buildImportGroup();
    QWidget* buildColorsGroup();
    KtSToolButton* createDialogButton(const QString& text);
    // The stored values the combos and the colours cannot show are replaced by their defaults.
    void replaceUnknownLanguage();
    void selectItems();

    // The main window; null while the application has none.
    QWidget* mainWindow() const;
    void saveServerLanguage();
    void applyColors();
    void saveAdvanceConfig();
    bool askRestart();
    void restartApplication();
    // Where the palette of `button` opens and where a press keeps it: the button's position in
    // its parent, taken as a position in the dialog.
    QPoint paletteAnchor(const KtSvgToolButton* button) const;
    void showPalette(KtSelectColorWidget* palette, const KtSvgToolButton* button);
    void hidePaletteOnPress(KtSelectColorWidget* palette, const KtSvgToolButton* button, const QPoint& press);

    IApplication* m_pApp;
    QSettings* m_pAdvance = nullptr;
    QMap<int, QString> m_configs;
    LanguageTable m_languages;
    QColor m_drawingColor{0, 0, 0};
    QColor m_fillColor{255, 255, 255};

    KtListWidget* m_pContent = nullptr;
    KtComboBox* m_pLanguageCombo = nullptr;
    KtCheckBox* m_pTipsCheckBox = nullptr;
    KtComboBox* m_pHWLanguageCombo = nullptr;
    KtComboBox* m_pFontSizeCombo = nullptr;
    KtComboBox* m_pTimeCombo = nullptr;
    KtComboBox* m_pDragSizeCombo = nullptr;
    KtSvgToolButton* m_pDrawingColorButton = nullptr;
    KtSvgToolButton* m_pFillColorButton = nullptr;
    KtSelectColorWidget* m_pDrawingPalette = nullptr;
    KtSelectColorWidget* m_pFillPalette = nullptr;
    KtSToolButton* m_pOkButton = nullptr;
    KtSToolButton* m_pCancelButton = nullptr;

    bool m_dragging = false;
    QPoint m_dragOffset;
};
