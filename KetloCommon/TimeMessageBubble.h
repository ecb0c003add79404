#pragma once
// A message bubble: a short text on a dark translucent rounded panel that stays two seconds and
// then fades out over one second, with no input. A new text, also one shown while the bubble
// fades, stays its full two seconds. The board program and the tool programs each derive their
// one process-wide KtTimeMsgBox from it, with their own screen rule and centring area. GUI thread
// only.

#include "KetloCommonExport.h"
#include "ScreenRule.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPropertyAnimation;
class QTimer;

namespace Vorin::Common {

class KETLOCOMMON_EXPORT TimeMessageBubble : public QWidget
{
    Q_OBJECT

public:
    ~TimeMessageBubble() override;

    // Shows text with the box's top-left at (x, y), or centred on centringArea() when both are
    // -1000, for the full two seconds; a call while the box fades stops the fade.
    void showMessage(const QString& text, int x, int y);
    // The text's colour, family, weight and size (the point size is used as a pixel size).
    void setTextStyle(const QFont& font, const QColor& colour);
    // The panel's colour (alpha included) and corner radius in pixels.
    void setBackgroundStyle(const QColor& colour, int radius);

public slots:
    void on_timeout_slot();

protected:
    // The panel is 50 design pixels high and 40 x 20 larger than its text, by `rule`'s single factor.
    explicit TimeMessageBubble(const ScreenRule& rule);
    // Where a box asked for at (-1000, -1000) is centred, in global coordinates.
    virtual QRect centringArea() const = 0;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
