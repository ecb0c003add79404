#pragma once
// The guide over the zone calibration screen: the board picture of the chosen layout, a red arrow
// at the strip corner to hold, the instruction and a Close button. It only draws: the screen sets
// its text, arrow step, strip and layout and listens to closeButtonClicked(). A child of the
// screen, living as long as it.

#include <QPixmap>
#include <QWidget>

class QPushButton;
class QTextEdit;

class MyHotkeyGuideWidget : public QWidget
{
    Q_OBJECT

public:
    MyHotkeyGuideWidget(int arrowStep, int zoneIndex, int sideZoneCount, int bottomZoneCount, QWidget* parent);

    void setGuideText(const QString& text);
    QString guideText() const;
    // Picks the layout's picture (another value keeps the current one) and fits the guide again.
    void setBoardVersion(int version);
    int boardVersion() const { return m_boardVersion; }
    void retranslateUI();

    // 0 no arrow, 1 top right corner, 2 bottom right, 3 top left, 4 top right; set by the screen,
    // which repaints the guide afterwards.
    int arrowStep = 0;
    // The bottom strip's corners are asked for, not the side strip's.
    bool bottomStrip = false;

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    const QPixmap& picture() const { return m_picture; }
    // -1: the corners of whole strips are asked for.
    int zoneIndex() const { return m_zoneIndex; }

signals:
    void closeButtonClicked();

public slots:
    void onClose();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToScreen();

    QPushButton* m_closeButton = nullptr;
    QTextEdit* m_textBox = nullptr;
    int m_zoneIndex;
    int m_sideZoneCount;
    int m_bottomZoneCount;
    int m_boardVersion = 0;
    QPixmap m_picture;
    double m_scaleX = 1;
    double m_scaleY = 1;
};
