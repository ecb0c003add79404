#pragma once
// The bridge from a web-page tool's page to its program: the view puts it into the page's script
// world as "TSWebKitObject", and the page calls insetGrapBySvgForamt with a finished graph's name
// and SVG text. Names kept as the pages call them ("inset", "Grap", "Foramt").

#include <QObject>
#include <QString>

class TSWebKitObject : public QObject
{
    Q_OBJECT

public:
    explicit TSWebKitObject(QObject* parent = nullptr);

signals:
    void onInsetGrapSignal(const QString& name, const QString& svg);

public slots:
    // Emits onInsetGrapSignal with the two texts unchanged.
    void insetGrapBySvgForamt(const QString& name, const QString& svg);
};
