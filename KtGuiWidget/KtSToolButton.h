#pragma once
// The dark rounded text button of the board program's toolbars, settings pages and page counter.
// It paints itself completely (a plate, an optional start-up band and its text) and ignores style
// sheets and its icon; until setBlackBackGround(true) it paints nothing but still takes clicks.

#include "KtGuiWidgetExport.h"

#include <QToolButton>

#include <memory>

class KTGUIWIDGET_EXPORT KtSToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit KtSToolButton(QWidget* parent = nullptr);
    ~KtSToolButton() override;

    void setBlackBackGround(bool black);
    void setStartupBoarder(bool startup);  // "Boarder" kept throughout: callers use these names
    void setFontColor(QColor color);
    void setBoarderColor(QColor color);
    void setTextName(QString text);
    QString textName() const;
    // Also restarts the loop colours.
    void setBackGroundColor(QColor color);
    // Stores the font as given: despite the name it is not scaled.
    void set4KFont(QFont font);
    QFont textFont() const;
    // Design pixels taken from the height (half above, half below the plate) or from the width.
    void setBoarderHeight(int h);
    void setBoarderWidth(int w);

    void set4KFixedSize(int w, int h);
    void set4KIconSize(int w, int h);
    void set4KRectSize(int w, int h);
    void set4KRectIconSize(int w, int h);
    void setNoBorder();
    void setTransparentAndNoBorder();

    // Background colours to cycle through; restarts the cycle.
    void setLoopColor(QList<QColor> colors);
    // Takes the next loop colour (n = -1) or colour n, counted from 1 and wrapping, as the
    // background colour; the one after it comes next.
    void setBackGroundLoopColor(int n);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
