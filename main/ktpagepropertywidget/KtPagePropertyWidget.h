#pragma once
// The page property side panel: the background of the current page (colour, grid or picture)
// and the templates with their role pictures. The main window creates one (parent: its central
// widget) and opens it with the right toolbar's Theme button. GUI thread only.
//
// The panel never changes a page by itself: every choice is one call of the slide service, which
// applies it to the current slide, writes it and pushes an undo step. onRefreshInfo reads the
// page back into the controls; while it runs (m_bRefreshing) no handler applies anything.

#include "widget/KtListBaseWidget.h"

#include "canvas/BackgroundGridData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class IApplication;
class KtSvgTextButtonWidget;
class KtSvgToolButton;
class KtToolButton;
class KtListWidget;
class KtPageBackgroundListWidget;
class KtRadioButton;
class KtSlider;
class QListWidgetItem;
class QStackedWidget;
class QToolButton;

class KtPagePropertyWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtPagePropertyWidget(IApplication* app, QWidget* parent = nullptr);

    // The current background picture; the main window sets it before it changes the background.
    QString m_strBackgroundImagePath;

    // For the main window and the tests: the pages and controls the teacher works with.
    QStackedWidget* stack() const { return m_pStackedWidget; }
    KtSvgTextButtonWidget* colorTypeButton() const { return m_pColorTypeBtn; }
    KtSvgTextButtonWidget* gridTypeButton() const { return m_pGridTypeBtn; }
    KtSvgTextButtonWidget* imageTypeButton() const { return m_pImageTypeBtn; }
    KtToolButton* clearButton() const { return m_pClearBtn; }
    const QList<KtSvgToolButton*>& colorButtons() const { return m_colorBtns; }
    const QList<KtSvgToolButton*>& gridColorButtons() const { return m_gridColorBtns; }
    const QList<KtToolButton*>& gridTypeButtons() const { return m_gridTypeBtns; }
    const QList<KtToolButton*>& lineStyleButtons() const { return m_lineStyleBtns; }
    KtSlider* spaceSlider() const { return m_pSpaceSlider; }
    const BackgroundGridData& gridData() const { return m_gridData; }
    const QList<QColor>& presetColors() const { return m_colors; }
    KtListWidget* pictureList() const { return m_pPictureList; }
    KtRadioButton* keepSizeButton() const { return m_pKeepSizeRadioBtn; }
    KtRadioButton* scaleSizeButton() const { return m_pScaleSizeRadioBtn; }
    KtSlider* alphaSlider() const { return m_pAlphaSlider; }
    const QString& imagePath() const { return m_strImagePath; }
    KtPageBackgroundListWidget* roleList() const { return m_pRoleList; }

    // Makes the picture file the page background; a file that is no readable picture changes
    // nothing and says so. What "Browse..." does with the file the teacher chose.
    void applyImageFile(const QString& path);

signals:
    void showBrowseDialog();
    void exitBrowseDialog();
    // The page's colour changed: the toolbars take it.
    void toolbarColorChanged(const QColor& color);

public slots:
    // Re-reads the current page's background into the controls.
    void onRefreshInfo();
    void onColorBtnClicked();
    void onClearBtnlicked();
    void onBtnBackTypeClicked();
    void onGridSpaceValueChanged(int value);
    void onGridLineStyleBtnClicked();
    void onGridTypeBtnClicked();
    void onGridColorBtnClicked();
    void onBrowseBtnClicked();
    void onItemClicked(QListWidgetItem* item);
    void onKeepSizeRadioBtnClicked(bool checked);
    void onScaleSizeRadioBtnClicked(bool checked);
    void onImageAlphaValueChanged(int value);
    // Marks the preset equal to the default page colour; applies nothing.
    void on_refreshcolor_slot(QColor color);
    void onImageAlphaSlidePressed();
    void onImageAlphaSlideMoved(int value);
    void onImageAlphaSlideReleased();

private:
    // Whether the current page shows a picture: the size buttons then say how it is laid.
    bool pageShowsPicture() const;
    void initColorPage();
    void initGridPage();
    QWidget* initGridColorWidget();
    KtToolButton* createGridTypeButton(const QString& icon, const QString& selectedIcon, const QString& value);
    KtToolButton* createLineStyleButton(const QString& icon, const QString& selectedIcon, const QString& value);
    KtToolButton* createChoiceButton(const QString& icon, const QString& selectedIcon, const QString& value,
                                     int w, int h);
    KtSvgToolButton* createSwatch(const QColor& color);
    void initImagePage();
    void initRoleData();
    // Adds the role pictures of the template picture to the (cleared) role list.
    void fillRoleList(const QString& picturePath);
    void showImageInfo(const QString& path, bool scaled, int alpha);
    void applyImageBackground(bool flag);
    void showColorInfo(const QColor& color);
    void showGridInfo(const BackgroundGridData& grid);
    void applyGridBackground();
    // The colour a swatch list's button stands for: its preset, or the colour dialog's pick for
    // the eyedropper (the last button); invalid when cancelled. Unmarks the other presets.
    QColor chooseColor(QList<KtSvgToolButton*>& buttons, const QList<QColor>& colors, QToolButton* sender);
    void markPresets(QList<KtSvgToolButton*>& buttons, const QList<QColor>& colors, const QColor& color);
    // Each button of the list shows its selected icon when its value is `value`, else its normal one.
    static void markChoice(const QList<KtToolButton*>& buttons, int value);
    void updateToolbarColors(const QColor& color);
    void hideRoleList();

    IApplication* m_pApp;
    int m_nWidth;
    bool m_bRefreshing = false;
    KtSvgTextButtonWidget* m_pColorTypeBtn = nullptr;
    KtSvgTextButtonWidget* m_pImageTypeBtn = nullptr;
    KtSvgTextButtonWidget* m_pGridTypeBtn = nullptr;
    KtToolButton* m_pClearBtn = nullptr;
    QWidget* m_pColorPage = nullptr;
    QList<QColor> m_colors;
    QList<KtSvgToolButton*> m_colorBtns;
    QList<KtToolButton*> m_gridTypeBtns;
    QWidget* m_pGridPage = nullptr;
    QList<KtToolButton*> m_lineStyleBtns;
    QList<QColor> m_gridColors;
    QList<KtSvgToolButton*> m_gridColorBtns;
    KtSlider* m_pSpaceSlider = nullptr;
    QWidget* m_pImagePage = nullptr;
    QString m_strImagePath;
    QString m_strHasRoles = QStringLiteral("HasRoles");
    QString m_strFootball = QStringLiteral(":/svg/images/svg/page/background/football.png");
    QString m_strBasketball = QStringLiteral(":/svg/images/svg/page/background/baseketball.png");
    QString m_strChess = QStringLiteral(":/svg/images/svg/page/background/chess.png");
    QStringList m_footballRoles;
    QStringList m_basketballRoles;
    QStringList m_chessRoles;
    KtListWidget* m_pPictureList = nullptr;
    KtPageBackgroundListWidget* m_pRoleList = nullptr;
    KtRadioButton* m_pKeepSizeRadioBtn = nullptr;
    KtRadioButton* m_pScaleSizeRadioBtn = nullptr;
    KtSlider* m_pAlphaSlider = nullptr;
    BackgroundGridData m_gridData;
    QStackedWidget* m_pStackedWidget = nullptr;
    bool m_bAlphaPressed = false;
    bool m_bAlphaFirstMove = false;
};
