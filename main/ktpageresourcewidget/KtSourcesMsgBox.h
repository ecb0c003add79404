#pragma once
// The small frameless dialog of the Personal tab in which the teacher names a new folder or gives
// a folder a new name: a title row with a close button, the name field, OK and Cancel. OK with an
// empty name says so; otherwise it hands the name on through signalCreateFile and empties the
// field. The dialog does not close itself on OK: the receiver hides it when it took the name, so a
// refused name leaves it open for another try. Cancel empties the field and closes it. Built hidden by the tab and kept for its life.

#include <QDialog>
#include <QString>

class KtLineEdit;
class QLabel;
class QToolButton;

class KtSourcesMsgBox : public QDialog
{
    Q_OBJECT

public:
    explicit KtSourcesMsgBox(const QString& title, QWidget* parent = nullptr);

    // Runs the dialog modally, with the program's modal-dialog flag set meanwhile.
    void execBox();

    KtLineEdit* nameEdit() const { return m_nameEdit; }
    QToolButton* okButton() const { return m_okButton; }
    // Cancel (its key is "Reset").
    QToolButton* resetButton() const { return m_resetButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    QLabel* titleLabel() const { return m_titleLabel; }

signals:
    void signalCreateFile(QString filename);

private slots:
    void on_btnOk_slot();

private:
    void initUi();

    KtLineEdit* m_nameEdit = nullptr;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_okButton = nullptr;
    QToolButton* m_resetButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QString m_title;
};
