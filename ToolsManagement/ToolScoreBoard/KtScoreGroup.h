#pragma once
// One group's column on the score board: its number, a remove-point button, the head pictures (one
// per point, at most 20 shown, ten to a column; from the eleventh on all shrink) and the point
// count, which never goes below 0 and has no upper bound. The grey body behind the head pictures is
// painted by the column. Knows nothing of the tool link, so the board's own score board shares it.

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QToolButton;

class KtScoreGroup : public QWidget
{
    Q_OBJECT

public:
    inline static constexpr int kShownPictures = 20;

    KtScoreGroup(int number, const QString& picturePath, QWidget* parent = nullptr);

    void clearPictures();
    void setHeadPicture(const QString& path);

    int score() const { return m_score; }
    int groupNumber() const { return m_groupNumber; }
    QString picturePath() const { return m_picturePath; }
    QString scoreText() const;
    QGridLayout* grid() const { return m_grid; }
    // The picture label of layout item `index`, null past the shown ones.
    QLabel* pictureAt(int index) const;

    // The grey body behind the head pictures, by the width and height factors.
    QRect bodyRect() const;

signals:
    void on_hideScoreHead_signal();

public slots:
    void addHeadPicture();
    void delHeadPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void resizePictures(bool large);
    void buildLayout();
    QToolButton* createSvgButton(const QString& svgPath, const QSize& iconSize);
    QPixmap picture(bool large) const;
    void showScore();

    QGridLayout* m_grid = nullptr;
    int m_groupNumber;
    int m_score = 0;
    QString m_picturePath;
    QToolButton* m_scoreButton = nullptr;
};
