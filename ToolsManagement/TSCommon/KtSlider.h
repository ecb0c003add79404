#pragma once
// The horizontal slider of the tool programs: a QSlider whose whole look is one style sheet built
// from scaled sizes by setCustomStyle; until then it has the platform look.

#include <QSlider>

class KtSlider : public QSlider
{
    Q_OBJECT

public:
    explicit KtSlider(QWidget* parent = nullptr);
    KtSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Sets the style sheet: blue before the handle and grey after it, or the other way round when
    // `blueAfterHandle`. Sizes follow the primary screen of the moment.
    void setCustomStyle(bool blueAfterHandle);
    static QString customStyleSheet(bool blueAfterHandle);
};
