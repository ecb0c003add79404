#pragma once
// Carries an annotation drawn over the desktop into the Office document that lies under it, as a
// picture. Not built yet: insertPictureAt says so and inserts nothing, so the annotation stays on
// the desktop board. Created by the first desktop mode's centre panel on the first click of its
// Office window. GUI thread only.

#include <QObject>
#include <QString>

class IApplication;

class VrSOfficeScreenAnnotation : public QObject
{
    Q_OBJECT

public:
    VrSOfficeScreenAnnotation(IApplication* app, QObject* parent);

    // Inserts pictureFile at the global screen rectangle (x, y, width, height) into the document
    // window under it; true when it was inserted.
    virtual bool insertPictureAt(int x, int y, int width, int height, const QString& pictureFile);

private:
    IApplication* m_pApp;
};
