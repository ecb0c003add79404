#pragma once
// The controller of one presentation import as pictures: it runs the import on its own thread
// and asks the main window for white pages as the slides arrive. The main window's import
// operation creates it and owns it. GUI thread only, apart from the import it runs.
//
// Only its signals are here yet; the import comes with the Office integration.

#include <QObject>

class VrImpExpPptAsPicController : public QObject
{
    Q_OBJECT

public:
    explicit VrImpExpPptAsPicController(QObject* parent = nullptr);

signals:
    void started();
    // The import needs a new white page for the next slide.
    void newWhiteSlideNeeded();
};
