#pragma once
// The content panel of a fading popup (FadingPopup): a rounded panel in the panel colour under a
// black title band that shows the popup's title in white, sized by the program's screen rule. The
// popup's subclass fills it with its controls. The setters take effect at the next repaint. The
// board program and the tool programs derive their KtWidget from it. GUI thread only.

#include "KetloCommonExport.h"
#include "ScreenRule.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT PopupPanel : public QWidget
{
    Q_OBJECT

public:
    ~PopupPanel() override;

    void setTitle(const QString& title);
    void setTitleAlignment(int alignment);
    void setColor(const QColor& color);

    const QString& title() const;
    int titleAlignment() const;
    const QColor& color() const;

protected:
    PopupPanel(const ScreenRule& rule, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Vorin::Common
