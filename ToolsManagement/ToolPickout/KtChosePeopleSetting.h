#pragma once
// The settings panel of pick-a-student: a bar with the start/stop, close, fold and floating-button
// buttons over a foldable settings area (repeat picking, automatic or manual stop and its time, how
// many students, the number range or the class roster, the sound). A valid start hands one
// S_ChoseSetting to the window; the panel plays the sound of the draw itself and owns the roster
// import. Nothing is kept between runs. Created once by its window; GUI thread only.

#include "ChoseSetting.h"

#include <QWidget>

#include <functional>
#include <memory>

class PickingSound;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTimer;
class QToolButton;

namespace Platform {
class IRosterWorkbook;
}

class KtChosePeopleSetting : public QWidget
{
    Q_OBJECT

public:
    // Shows a message to the user ("Tips" box); tests record it instead.
    using Teller = std::function<void(const QString& text)>;
    // The open-file dialog: caption, start folder, filter; empty when cancelled.
    using FileChooser = std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
    // What the program holds while a roster is chosen and read: made at the start of the import
    // and released on every way out of it.
    using ImportScope = std::function<std::shared_ptr<void>()>;

    explicit KtChosePeopleSetting(PickVariant variant = PickVariant::Tool, QWidget* parent = nullptr);
    ~KtChosePeopleSetting() override;

    // The window forwards the result view's stop notice: true ends the draw, false (the pool was
    // refilled) keeps the panel running until its timer fires.
    void stopSelect(bool finished);
    // The request a start would send now.
    S_ChoseSetting currentSetting() const;
    void setSettingsEnabled(bool enabled);

    void setTeller(Teller teller) { m_tell = std::move(teller); }
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    void setImportScope(ImportScope scope) { m_importScope = std::move(scope); }
    // Borrowed; null restores the reader of ".xls" and ".xlsx" files.
    void setRosterReader(Platform::IRosterWorkbook* reader);

    QString presetMusicPath() const { return m_presetMusicPath; }
    QString customMusicPath() const { return m_customMusicPath; }

    QToolButton* startButton;
    QToolButton* closeButton;
    QToolButton* settingButton;
    QCheckBox* repeatCheck;
    QRadioButton* autoRadio;
    QRadioButton* manualRadio;
    QRadioButton* excelRadio;
    QRadioButton* rangeRadio;
    QRadioButton* presetMusicRadio;
    QRadioButton* customMusicRadio;
    QLineEdit* rangeStartEdit;
    QLineEdit* rangeEndEdit;
    QComboBox* autoTimeBox;
    QComboBox* numberBox;
    QWidget* settingArea;
    QTimer* resetTimer;
    PickingSound* sound;

signals:
    void on_sendSettingParameter_signal(SettingParameter kind, int value);
    void on_start_signal(const S_ChoseSetting& setting);

public slots:
    void on_close_slot();
    void on_setNumber_slot(int index);
    void on_start_slot();
    void on_setting_slot();
    void on_excleRadio_slot();
    void on_excleBtn_slot();
    void on_musicRadio_slot();
    void on_preMusicRadio_slot();
    void on_musicBtn_slot();
    void on_reset_slot();
    void on_stopSound_slot();
    void on_buoyBtn_slot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The panel's style sheet: white texts, and check marks that show on the dark panel.
    QString panelStyle() const;
    void initUi();
    QWidget* buildTopBar();
    QWidget* buildSettingArea();
    QToolButton* createIconButton(const QString& name, int width, int height);
    QIcon icon(const QString& name, const QSize& size) const;
    QSize iconSize(int width, int height) const;
    QToolButton* createFileButton();
    bool validate();
    int autoTimeMs() const;

    PickVariant m_variant;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_sourceGroup;
    QButtonGroup* m_musicGroup;
    QString m_presetMusicPath;
    QString m_customMusicPath;
    Teller m_tell;
    FileChooser m_choose;
    ImportScope m_importScope;
    std::unique_ptr<Platform::IRosterWorkbook> m_ownReader;
    Platform::IRosterWorkbook* m_reader;
};
