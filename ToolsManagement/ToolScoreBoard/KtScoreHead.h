#pragma once
// The head-picture chooser of the score board: the 32 pictures beside the program as buttons in
// 8 rows of 4; a click emits the picture's path and hides the chooser.

#include <QString>
#include <QWidget>

class QToolButton;

class KtScoreHead : public QWidget
{
    Q_OBJECT

public:
    explicit KtScoreHead(QWidget* parent = nullptr);

    // The path of the picture at (row, column), empty where there is none.
    QString pathAt(int row, int column) const;

signals:
    void on_selectHead_signal(const QString& path);

public slots:
    void on_button_slot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildGrid();
    QToolButton* createHeadButton(const QString& path);
};
