#pragma once
// The office programs the presentation imports drive, as much of their automation objects as the
// imports use: the presentation program ("PowerPoint.Application") with its presentations. On
// Linux LibreOffice stands in for it: run headless, with a user profile of its own for each
// import, it converts a presentation to PDF when the presentation is opened; the slides are the
// PDF's pages (pdfinfo), and pdftoppm renders them into pictures. Every program is run through
// ProgramRunner with an argument list and a time limit, stopped by the import's stop flag. Tests
// put FakeOfficeAutomation in its place. The program and its presentations are made, used and
// destroyed on one import's worker thread.
//
// The objects import reads a presentation through the program's object model instead
// (createObject, OfficeObject.h). The Office annotation and the slide-show control attach to the
// Office program that the user has started (activeObject), and never start one: on Linux no Word,
// Excel or PowerPoint runs, but the LibreOffice the teacher opened answers as
// "com.sun.star.ServiceManager" (LibreOfficeLink.h). The classes of that model are registered by
// ProgID, as the system registers automation servers: the board program registers its
// presentation reader under "PowerPoint.Application".

#include "platform/OfficeObject.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Platform {

// A failed automation call as the automation reports it (the "exception" signal).
struct OfficeException
{
    int code = 0;
    QString source;
    QString description;
    QString help;
};
using OfficeExceptionHandler = std::function<void(const OfficeException&)>;

// One open presentation ("Presentation"). Its files go with the program that opened it.
class IOfficePresentation
{
public:
    virtual ~IOfficePresentation() = default;

    // Slides.Count.
    virtual int slideCount() = 0;
    // SaveCopyAs(path, ppSaveAsDefault): a copy of the presentation's file at path, which the
    // program can open again. False when it could not be written.
    virtual bool saveCopyAs(const QString& path) = 0;
    // SaveAs(pngPath, ppSaveAsPNG): the folder named pngPath without its ".png" gets one PNG
    // picture of each of the first `slides` slides, named with the slide's number. False when
    // the pictures could not be made (some may be there).
    virtual bool saveAsPictures(const QString& pngPath, int slides) = 0;
    // The picture of one slide (from 1), as large as the program's picture box, written as the
    // PNG file pngFile. False when it could not be made.
    virtual bool saveSlideAsPicture(int slide, const QString& pngFile) = 0;
    // Close().
    virtual void close() = 0;
};

struct PresentationProgramOptions
{
    // Read while a conversion runs: once raised, the conversion is stopped and its call fails.
    const std::atomic_bool* cancel = nullptr;
    // The largest a slide's picture becomes, its proportions kept.
    QSize pictureBox{1920, 1080};
};

// The presentation program of one import, "PowerPoint.Application" with its Presentations.
// Destroying it ends the program and deletes its working files (profile, converted files).
class IPresentationProgram
{
public:
    virtual ~IPresentationProgram() = default;

    // Presentations.Open(path, msoFalse, msoFalse, msoFalse): writable, titled, without a
    // window. Null when the file cannot be opened (the exception handler has been told why).
    virtual std::unique_ptr<IOfficePresentation> open(const QString& path) = 0;
    // The Presentations object's exception signal: called on this thread for each failed call.
    virtual void setExceptionHandler(OfficeExceptionHandler handler) = 0;
    // The file at path converted into the format of the extension format ("pptx") and written
    // as target. False (the handler told why) when it could not be converted.
    virtual bool convert(const QString& path, const QString& format, const QString& target) = 0;
};

// The exception code of a call that needs the presentation converter when none is installed
// (a class that is not registered).
inline constexpr int kOfficeNoConverter = int(0x80040154);

// What an object of the model is created with.
struct OfficeObjectOptions
{
    // Read while a conversion runs: once raised, the conversion is stopped and its call fails.
    const std::atomic_bool* cancel = nullptr;
    // Where Copy() of a shape puts its picture; not owned, outlives the objects.
    OfficePictureSlot* pictureSlot = nullptr;
    // The largest a slide's picture is rendered.
    QSize pictureBox{1920, 1080};
    // Failed calls, told on the creating thread (the automation's exception signal).
    OfficeExceptionHandler exceptions;
};
using OfficeObjectFactory = std::function<std::unique_ptr<IOfficeObject>(const OfficeObjectOptions&)>;

class IOfficeAutomation
{
public:
    virtual ~IOfficeAutomation() = default;

    // A presentation program that the imports can open presentations with is installed (on
    // Linux: soffice on the PATH).
    virtual bool hasPresentationProgram() const = 0;
    // Creates "PowerPoint.Application" for one import, on the calling worker thread; null when
    // no presentation program is installed.
    virtual std::unique_ptr<IPresentationProgram> startPresentationProgram(const PresentationProgramOptions& options) = 0;
    // The root object of progId's model ("PowerPoint.Application"), on the calling worker
    // thread; null when no class is registered under it.
    virtual std::unique_ptr<IOfficeObject> createObject(const QString& progId, const OfficeObjectOptions& options) = 0;
    // The running application registered as progId ("Word.Application"), as the running object
    // table gives it; null when none runs. Nothing is started. Each object given holds one
    // reference on the application, released when it is destroyed; two objects for one running
    // application have one identity. The calling thread (the GUI thread) uses it.
    virtual std::unique_ptr<IOfficeObject> activeObject(const QString& progId) = 0;
};

// Registers the class the Linux automation creates for progId (a later registration replaces an
// earlier one). Any thread.
void registerOfficeObjectClass(const QString& progId, OfficeObjectFactory factory);

// The automation of this process: the Linux one unless a test has set another.
IOfficeAutomation& officeAutomation();
// Replaces the automation (not owned); null restores the Linux one.
void setOfficeAutomation(IOfficeAutomation* automation);

} // namespace Platform
