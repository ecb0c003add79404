/*
 * Builds a main window and its services around a fake application, adds one page, and turns what
 * is asked of the file service into text that tests can compare. Requests arrive as signals of the
 * file service and are appended to log with their raw ids; takeLog passes them through tidy, which
 * puts names in place of ids. Slide files are read back separately, after a flush, through the
 * reader class.
 */
#include "testsupport/SlideServiceFixtures.h"

#include "document/KtReadSlideFile.h"

#include "canvas/Board.h"
#include "canvas/ElementRecord.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

QString asStored(const QString& record)
{
    QJsonObject object = QJsonDocument::fromJson(record.toUtf8()).object();
    object.remove(ElementRecord::kRotation);
    // Fifteen significant digits hide rounding noise: 0.30000000000000004 becomes "0.3", and 400.0
    // becomes "400". Values that are not numbers stay as they are.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isDouble())
            it.value() = QString::number(it.value().toDouble(), 'g', 15);
    // QJsonObject keeps its keys sorted, so two records with the same values give the same text
    // whatever order they were written in.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString writePicture(const QString& path, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    // The empty path tells the caller that the picture could not be saved.
    return image.save(path) ? path : QString();
}

SlideWorld::SlideWorld(bool initialised)
    // The window starts the process's tool link: on a port of its own, so that the tool programs
    // of tests running beside this one never reach it.
    : window((useFreeToolLinkPort(), std::make_unique<MainWindow>(&app)))
    , files(std::make_unique<FileService>())
    , modes(std::make_unique<ModeService>())
    , slides(std::make_unique<SlideService>())
{
    // The application gets plain pointers, while the unique_ptr members here keep ownership. It is
    // declared before the window in the struct, so it already exists when the window is built with
    // its address.
    app.mainWindow = window.get();
    app.fileService = files.get();
    app.modeService = modes.get();
    app.slideService = slides.get();
    window->resize(1280, 800);
    board()->resize(1280, 720);
    files->setApplication(&app);
    modes->setApplication(&app);
    slides->setApplication(&app);
    if (initialised) {
        // The presenter that does nothing is in place before initialize runs.
        files->setErrorPresenter([](const QString&, const QString&) {});
        files->initialize();
        files->setInitializing(false);
    }
    modes->initialize();
    slides->initialize();
    // As the application object wires them.
    QObject::connect(files.get(), &FileService::signal_readFinished, slides.get(), &SlideService::onReadSlideFinished);
    // Recording starts before the first page is made, so the requests for that page are logged
    // too; the log is cleared at the end so that a test starts with an empty one.
    recordRequests();
    const QString id = slides->addSlide(0);
    page = board()->getSlideById(id);
    board()->setSlide(page);
    name(id, QStringLiteral("P"));
    log.clear();
}

// Left to themselves, the members would go in reverse order of declaration, services first and
// window last, hence the explicit resets.
SlideWorld::~SlideWorld()
{
    // The board's undo steps call back into the application's services: the board goes first.
    window.reset();
    modes.reset();
    slides.reset();
    files.reset();
}

Board* SlideWorld::board() const
{
    return window->getBoard();
}

void SlideWorld::name(const QString& id, const QString& alias)
{
    // Naming an id again replaces its earlier alias.
    m_names.insert(id, alias);
}

void SlideWorld::name(IElement* element, const QString& alias)
{
    name(element->id(), alias);
}

QString SlideWorld::tidy(QString text)
{
    // A record stands for its element: its name.
    static const QRegularExpression record(QStringLiteral("\\{[^{}]*\\}"));
    for (auto match = record.match(text); match.hasMatch(); match = record.match(text)) {
        const QString id = QJsonDocument::fromJson(match.captured().toUtf8()).object().value("id").toString();
        text.replace(match.capturedStart(), match.capturedLength(), id.isEmpty() ? QStringLiteral("{?}") : id);
    }
    // By now a record with an id has shrunk to that id: with e1 named A, {"id":"e1","x":5} became
    // e1 above and becomes A here. This has to come before the search for unnamed ids, which would
    // otherwise give named ones a u number.
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        text.replace(it.key(), it.value());
    static const QRegularExpression uuid(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    for (auto match = uuid.match(text); match.hasMatch(); match = uuid.match(text)) {
        // The lookup inserts an empty alias for a new id, so the size below already counts it and
        // the first one becomes u1. The table outlives the call, so an id keeps its alias in later
        // lines.
        QString& alias = m_unnamed[match.captured()];
        if (alias.isEmpty())
            alias = QStringLiteral("u%1").arg(m_unnamed.size());
        text.replace(match.capturedStart(), match.capturedLength(), alias);
    }
    return text;
}

QStringList SlideWorld::takeLog()
{
    QStringList taken;
    // The exchange empties the log, so each call gives the requests made since the last one.
    // Tidying happens only now, so a name given after a request was logged still applies to it.
    for (const QString& line : std::exchange(log, {}))
        taken << tidy(line);
    return taken;
}

SlideFile SlideWorld::readSlideFile(const QString& slideId)
{
    files->flush();
    KtReadSlideFile reader(files->getSlidesPath());
    SlideFile file;
    if (!reader.onReadFileCount(slideId, QString()))
        return file;
    reader.getBackground(file.fillType, file.fillValue);
    QStringList records;
    reader.getElements(records, file.tags);
    // An empty record stays empty; asStored would turn it into "{}" and hide the difference.
    for (const QString& record : records)
        file.records << (record.isEmpty() ? record : asStored(record));
    return file;
}

QString SlideWorld::pasteSlide(const QString& sourceId, int index)
{
    QSignalSpy done(slides.get(), &SlideService::endPasteSlide);
    const QString id = slides->pasteSlide(index, sourceId);
    // The wait counts only signals that arrive after it begins, so it relies on the paste
    // finishing later, through the event loop.
    if (!done.wait(10000))
        return QString();
    files->flush();
    return id;
}

void SlideWorld::recordRequests()
{
    FileService* fs = files.get();
    // The lambda holds this, so the connections must not outlive the world; they end when the file
    // service is destroyed.
    auto add = [this](const QString& line) { log.append(line); };
    // An empty list gives an empty string, so a line such as "deleteMultipleElements P " then ends
    // in a space.
    auto list = [](const QStringList& items) { return items.join(QLatin1Char(',')); };
    // Here and below, page is the signal's argument, a page id, and hides the member of that name.
    QObject::connect(fs, &FileService::signal_emptySlideFilesCreate, fs, [=](QString page, QSizeF size) {
        add(QStringLiteral("createEmptySlideFiles %1 %2x%3").arg(page).arg(size.width()).arg(size.height()));
    });
    QObject::connect(fs, &FileService::signal_addMultipleElements, fs, [=](QString page, QStringList records) {
        add(QStringLiteral("addMultipleElements %1 %2").arg(page, list(records)));
    });
    QObject::connect(fs, &FileService::signal_deleteMultipleElements, fs, [=](QString page, QStringList ids) {
        add(QStringLiteral("deleteMultipleElements %1 %2").arg(page, list(ids)));
    });
    QObject::connect(fs, &FileService::signal_addMultipleRelations, fs, [=](QString page, QStringList paths, QStringList ids) {
        add(QStringLiteral("addMultipleRelations %1 %2 %3").arg(page, list(paths), list(ids)));
    });
    QObject::connect(fs, &FileService::signal_deleteMultipleRelations, fs, [=](QString page, QStringList ids) {
        add(QStringLiteral("deleteMultipleRelations %1 %2").arg(page, list(ids)));
    });
    QObject::connect(fs, &FileService::signal_addRelation, fs, [=](QString page, QString path, QString id) {
        add(QStringLiteral("addRelation %1 %2 %3").arg(page, path, id));
    });
    QObject::connect(fs, &FileService::signal_changeBackgroundRect, fs, [=](QString page, QRectF rect) {
        // A rectangle at 0,0 of 1280 by 720 ends the line with "0,0,1280,720".
        add(QStringLiteral("changeBackgroundRect %1 %2,%3,%4,%5").arg(page).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
    });
    QObject::connect(fs, &FileService::signal_changeBackgroundType, fs, [=](QString page, QString type, QString value) {
        add(QStringLiteral("changeBackgroundType %1 %2 %3").arg(page, type, value));
    });
    QObject::connect(fs, &FileService::signal_addGroupElement, fs, [=](QString page, QStringList ids, QStringList contents) {
        add(QStringLiteral("addGroupElement %1 %2 %3").arg(page, list(ids), list(contents)));
    });
    QObject::connect(fs, &FileService::signal_addUnGroupElements, fs, [=](QString page, QString group, QStringList contents) {
        add(QStringLiteral("addUnGroupElements %1 %2 %3").arg(page, group, list(contents)));
    });
    QObject::connect(fs, &FileService::signal_changeGroupElemt, fs, [=](QString page, QString group, QStringList contents) {
        // The logged word is spelled differently from the signal's name, and tests have to match
        // the logged one.
        add(QStringLiteral("changeGroupElements %1 %2 %3").arg(page, group, list(contents)));
    });
    QObject::connect(fs, &FileService::signal_readSlideContent, fs, [=](QString source, QString target) {
        add(QStringLiteral("readSlideContent %1 %2").arg(source, target));
    });
}
