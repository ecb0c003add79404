#pragma once
// One process-wide message bubble: a short text on a dark translucent rounded panel that stays two
// seconds and then fades out over one second. Services and panels use it for short notices such
// as a failed shape recognition. Created on first use without a parent and never deleted. GUI
// thread only.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QTimer;

class KtTimeMsgBox : public QWidget
{
    Q_OBJECT

public:
    static KtTimeMsgBox* instance();
    ~KtTimeMsgBox() override;

    // Shows text with the box's top-left at (x, y), or centred on the screen under the mouse cursor
    // when both are -1000, for the full two seconds; a call while the box fades stops the fade.
    void showMessage(const QString& text, int x, int y);
    // The text's colour, family, weight and size (the point size is used as a pixel size).
    void setTextStyle(const QFont& font, const QColor& colour);
    // The panel's colour (alpha included) and corner radius in pixels.
    void setBackgroundStyle(const QColor& colour, int radius);

private slots:
    void on_timeout_slot();

private:
    KtTimeMsgBox();

    QLabel* m_pLabel;
    QWidget* m_pPanel;
    QTimer* m_pTimer;
    QPointer<QPropertyAnimation> m_fade;
};
