#pragma once
// Asks for the rows and columns into which the first table tool splits its current cell. Its grid
// makes one, keeps it for its own life and runs it modally; OK with two numbers from 1 to 60 reports
// them (signal_Splitter_Col_Row, columns first) and closes, any other entry is refused with a
// warning and the dialog stays open. The texts are kept from one run to the next.

#include <QDialog>
#include <QString>

#include <functional>

class KtToolButton;
class QLineEdit;

class KtSplitterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KtSplitterDialog(QWidget* parent = nullptr);
    ~KtSplitterDialog() override;

    QLineEdit* columnField() const { return columnEdit; }
    QLineEdit* rowField() const { return rowEdit; }
    KtToolButton* okField() const { return okButton; }

    // Shows the refusal (parent, title, text): QMessageBox::warning with OK, unless a test sets its own.
    std::function<void(QWidget*, const QString&, const QString&)> showWarning;

signals:
    void signal_Splitter_Col_Row(int columns, int rows);
    // Follows every signal_Splitter_Col_Row; nothing listens to it.
    void signal_setvalue();

private slots:
    void on_OKButton_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString columnText = QStringLiteral("2");
    QString rowText = QStringLiteral("1");
    int columns = 0;
    int rows = 0;
    QLineEdit* columnEdit = nullptr;
    QLineEdit* rowEdit = nullptr;
    KtToolButton* okButton = nullptr;
};
