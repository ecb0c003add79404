#pragma once
// The importer of presentations as one picture per slide: each slide becomes a new white page
// showing the slide as one picture, fitted into the board. The presentation program renders the
// slides: a copy of the presentation is saved, opened again and exported as one picture a slide;
// each picture, fitted to the board's area, is stored in the lesson's "Resources" and put on its
// page through the controller. A singleton that lives until exit (created on the GUI thread, with
// the application as parent); tests put another in its place. Its import runs on the
// controller's thread and touches the board only through blocking requests to the GUI thread.
// Every file it makes on the way (the copy, the rendered pictures, the program's own) is gone
// when the import ends, however it ends; only the pages' pictures stay, with the lesson.

#include "msoffice/VrImpExpHelperBase.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class PictureElemnt;

namespace Platform {
class IOfficePresentation;
class IPresentationProgram;
}

class VrImpExpPptAsPicHelper : public VrImpExpHelperBase
{
    Q_OBJECT

public:
    // The progress steps before the slides' own: 3 per slide follow.
    static constexpr int kStepBase = 10;

    static VrImpExpPptAsPicHelper* instance();
    // For tests: another importer (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(VrImpExpPptAsPicHelper* helper);

    void importFile(IImportBoard* window, const QString& filePath) override;
    // On the controller's thread. False when no presentation program runs or the file does not
    // open (after errorOccured 1 or 3), true otherwise (after 0, 4 or 5).
    bool import(IImportBoard* window, const QString& filePath);

    // The slide pictures the last import found, slide 1 first.
    QStringList backgroundImages() const { return m_backgroundImages; }

    // The picture fitted into area, as a page shows it: the rectangle of the picture's
    // proportions, as large as it goes, centred (fractions kept).
    static QRectF fittedPicture(const QRect& area, const QSize& picture);

signals:
    // Blocking: a new white page after the current one, which is the current page when it returns.
    void newWhiteSlideNeeded();
    // Blocking: a picture element of the file at scene point pPos on the current page, in *item.
    void sceneAddImage(PictureElemnt** item, QString strSourceUrl, QPointF pPos);
    void refreshPageThumbnail();

public slots:
    // An automation exception: logged.
    void onException(int code, QString source, QString desc, QString help);

protected:
    explicit VrImpExpPptAsPicHelper(QObject* parent = nullptr);

private:
    // Has a copy of the presentation saved, opened again and exported as pictures, which it
    // lists in m_backgroundImages. The copy's path and the pictures' folder, for their removal;
    // opened false when the copy could not be opened again.
    void savePPTSlideAsPictures(Platform::IPresentationProgram& program, Platform::IOfficePresentation& presentation,
                                QString& copyPath, QString& pictureFolder, bool& opened);
    // Puts one slide picture on the current page; the page stays white when it cannot be read.
    void imp_addBackgroundImage(IImportBoard* window, const QString& picturePath);
    // Clears the stop flag and ends the import with code.
    bool finish(int code);

    QStringList m_backgroundImages;
    int m_stepBase = 0;
    int m_currentStep = 0;
    int m_totalSteps = 0;
};
