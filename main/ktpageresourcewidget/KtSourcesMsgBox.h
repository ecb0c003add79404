#pragma once
// The small dialog of the Personal tab in which the teacher names a new folder or gives a folder a
// new name. OK hands the text on through signalCreateFile, only when it is not empty; its look and
// title row come with the folder management.

#include <QDialog>
#include <QString>

class KtLineEdit;
class QPushButton;

class KtSourcesMsgBox : public QDialog
{
    Q_OBJECT

public:
    explicit KtSourcesMsgBox(const QString& title, QWidget* parent = nullptr);

    KtLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* okButton() const { return m_okButton; }

signals:
    void signalCreateFile(QString filename);

private slots:
    void on_btnOk_slot();

private:
    QString m_title;
    KtLineEdit* m_nameEdit;
    QPushButton* m_okButton;
};
