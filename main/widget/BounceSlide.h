#pragma once
// The page change of the tool panel and the launcher: the page shown comes in from `offset`
// beside its place with a bounce, over 800 ms. The animation belongs to the page and ends itself.

#include <QPoint>

class QWidget;

void bounceSlideIn(QWidget* page, const QPoint& offset);
