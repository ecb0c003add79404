#pragma once
// The save dialog at the end of a camera recording: the video's name and folder, and Save, Save
// and Insert or Cancel. Each button (and the close button) closes the dialog and then reports its
// action code: 0, 1, 2 and 3. It checks neither the name nor the folder; the camera window does
// when it saves.

#include <QDialog>

class KtLineEdit;
class KtToolButton;

class KtSaveRecordingWidget : public QDialog
{
    Q_OBJECT

public:
    explicit KtSaveRecordingWidget(QWidget* parent = nullptr);

    void setNameAndPath(QString name, QString path);
    // The name typed, followed by ".avi".
    QString getFileName() const;
    QString getSavePath() const;

    KtToolButton* closeButton() const { return m_pCloseButton; }

signals:
    void on_saverecording_signal(int action);

public slots:
    void on_save_slot();
    void on_saveandopen_slot();
    void on_cancle_slot();
    void on_close_slot();
    void on_selectSavePath_slot();

private:
    QWidget* m_pFrame = nullptr;
    KtLineEdit* m_pNameEdit = nullptr;
    KtLineEdit* m_pPathEdit = nullptr;
    KtToolButton* m_pCloseButton = nullptr;
};
