#pragma once
// The custom toolbar editor: a modal dialog in which the teacher gives a custom toolbar its title,
// a round picture cut from an own image and up to nine tools, with a preview strip that looks like
// the toolbar. On confirmation it writes the toolbar into ToolConfig.ini and reports it with
// on_addcustom_signal (to the tool panel and the centre toolbar). The main window creates one
// without parent, hidden; the tool panel calls prepare() before each exec(). GUI thread only.
//
// The class lives in two files: this one's .cpp (the dialog, saving, pictures) and
// KtCustomToolsSettingChooser.cpp (the tool chooser and the preview strip).

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "toolbar/customtools/CustomToolType.h"
#include "toolbar/ToolbarSet.h"
#include "widget/KtDialog.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class IApplication;
class KtColorWidget;
class KtHBoxLayout;
class KtLabel;
class KtLineEdit;
class KtMainWidget;
class KtSvgTextButtonWidget;
class KtSvgToolButton;
class KtToolButton;
class KtUploadHead;
class IToolbarHost;
class QSettings;

class KtCustomToolsSetting : public KtDialog
{
    Q_OBJECT

public:
    // The rename marker of the report's info list.
    static const QString kRenamed;
    // The picture of a custom toolbar until the teacher cuts one.
    static const QString kDefaultPicture;

    KtCustomToolsSetting(IApplication* app, const QString& title, QWidget* parent = nullptr);
    ~KtCustomToolsSetting() override;

    // Sets the dialog up for a new toolbar (mode 0) or for the toolbar called name (mode 1).
    void prepare(int mode, const QString& name);
    // Checks the chosen picture file and, when it is a picture, lets the teacher cut the square
    // out of it; a file that is no picture is refused with a message and changes nothing.
    void openPicture(const QString& path);

    KtLineEdit* titleField() const { return m_pTitle; }
    QList<QUIControls> toolList() const { return m_tools; }
    QList<QUIControls> chooserIds() const { return m_chooserIds; }
    QList<KtSvgTextButtonWidget*> chooserButtons() const { return m_chooserButtons; }
    KtColorWidget* previewBand() const { return m_pBand; }
    KtMainWidget* previewPanel() const { return m_pPanel; }
    KtUploadHead* pictureDialog() const { return m_pUploadHead.get(); }
    QString picturePath() const { return m_picturePath; }
    QString customPicturePath() const { return m_customPicturePath; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QPixmap lastPicture() const { return m_lastPicture; }

signals:
    // A confirmed save: info holds 0 picture path, 1 title, 2 background, 3 previous name,
    // 4 rename marker, 5 custom picture path; tools in order.
    void on_addcustom_signal(CustomToolType mode, QString title, QStringList info, QList<QUIControls> tools);

public slots:
    void on_ok_slot();
    void on_uploadhead_slot();
    // The square the picture dialog cut: made round and written as the toolbar's picture.
    void on_getcapturehead_slot(QPixmap picture);
    void on_selectcolor_slot();
    void on_keyboard_slot();
    // A chooser button adds or removes its tool.
    void on_tools_slot();

protected:
    // The picture file to cut from, "" when none was chosen; the file dialog here.
    virtual QString choosePictureFile();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    IToolbarHost* mainWindow() const;
    void buildView();
    void setTitleColour(bool red);
    void writeToolbar();
    QStringList readSetNames();
    // Chooser and preview (KtCustomToolsSettingChooser.cpp).
    KtSvgTextButtonWidget* createToolButton(QUIControls id);
    QWidget* buildPreview();
    QWidget* buildChooser();
    void refreshPreview();
    void setChooserBadges();

    IApplication* m_pApp;
    KtLineEdit* m_pTitle = nullptr;
    // Built but placed nowhere in the dialog: the background stays as it was made.
    KtLabel* m_pBackgroundSwatch = nullptr;
    KtToolButton* m_pBackgroundButton = nullptr;
    KtSvgToolButton* m_pPictureButton = nullptr;
    KtColorWidget* m_pBand = nullptr;
    KtMainWidget* m_pPanel = nullptr;
    QWidget* m_pChooser = nullptr;
    KtHBoxLayout* m_pPreviewRow = nullptr;
    QMap<int, KtSvgTextButtonWidget*> m_previewButtons;
    QList<QUIControls> m_tools;
    QList<KtSvgTextButtonWidget*> m_chooserButtons;
    QList<QUIControls> m_chooserIds;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<QString, int> m_keyIds;
    int m_nCustomCount = 0;
    QSettings* m_pConfig = nullptr;
    QPixmap m_lastPicture;
    QString m_picturePath;
    std::unique_ptr<KtUploadHead> m_pUploadHead;  // no parent: a window of its own
    QColor m_backgroundColor = QColor(255, 255, 255, 50);
    bool m_dragging = false;
    int m_dragX = 0;
    int m_dragY = 0;
    QString m_backgroundText;
    int m_mode = CustomToolNew;
    QString m_previousName;
    QString m_renameMarker;
    QString m_customPicturePath;
    QMap<QString, ToolbarSet> m_sets;
};
