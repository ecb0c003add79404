/*
 * Builds the engine's objects through their public constructors, hands them to a page and a board,
 * paints them once and tears them down; other slots look up signals and types by their text names.
 * everyClassWithABody is one long scenario in which ownership passes from local variables to the
 * page and then to the board, so its steps depend on their order. The name lookups go through Qt's
 * meta-object tables, where a renamed signal or unregistered type shows up only at run time. The
 * test class has no data members, so the slots pass nothing to one another through it.
 */
#include "KtTestRegistry.h"

#include "AllCanvasHeaders.h"
#include "TestFiles.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <tuple>

// The engine's public surface as callers see it: every header compiles, every class that has a
// body can be made and destroyed, and the string signatures the board program connects exist.
class TestSurface : public QObject
{
    Q_OBJECT

private slots:
    void everyClassWithABody();
    void valueTypeDefaults();
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills a table
    // first, then the plain slot runs once for each row. Renaming one of a pair without the other
    // breaks the link.
    void signalSignatures_data();
    void signalSignatures();
    void metaTypesByName_data();
    void metaTypesByName();
    void queuedConnectionCarriesElements();
    void elementsCommon();
};

namespace {

// Internal type numbers are negative ints, so they are compared by bit pattern. -2147418112
// becomes 0x80010000, just above the limit of 0x8000FFFF, and counts as internal. Any number from
// zero up stays at or below 0x7FFFFFFF and does not.
bool isInternalType(int type)
{
    return static_cast<unsigned>(type) > 0x8000FFFFu;
}

} // namespace

// Runs in stages on one page: working elements first, then undo actions aimed at one of them, then
// items of later stages, then a single render. The actions must be gone before the board is
// destroyed, because they were given raw pointers to the page, its picture and the frame.
void TestSurface::everyClassWithABody()
{
    // Declared first so that it is destroyed last: the directory and the files in it stay on disk
    // for as long as the elements that were given their paths.
    QTemporaryDir dir;
    const QString png = writePng(QDir(dir.path()), QStringLiteral("p.png"), QSize(6, 4));
    const QString gif = writeGif(QDir(dir.path()), QStringLiteral("g.gif"));

    MyLog::instance()->outputMessage(QStringLiteral("surface test"));
    // Two calls must give the same pointer, which holds only if one shared log object exists.
    QCOMPARE(MyLog::instance(), MyLog::instance());
    QCOMPARE(MultiLanguage::strTypeTextHere, QStringLiteral("Type Text Here"));

    auto board = std::make_unique<Board>(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board->insert(slide, true);
    BoardState state;
    UndoManager undo;

    // The frame is made for the board and then also has to be set on it. With nothing selected it
    // stays hidden.
    auto* frame = new ElementFrame(board.get());
    board->setElementFrame(frame);
    QCOMPARE(board->elementFrame(), frame);
    QCOMPARE(frame->frameWidget(), frame);
    QVERIFY(frame->isHidden());

    // This frame never joins a page, so nothing else owns it and it is deleted by hand a few lines
    // below.
    auto* sceneFrame = new SceneElementFrame(false);
    QCOMPARE(sceneFrame->type(), Q_CANVAS_ENUM::InternalItem_SceneElementFrame);
    // The number itself is pinned, not just the enum name. Comparing with the enumerator alone
    // would still pass if someone renumbered the enum, while callers holding the old number would
    // break.
    QCOMPARE(sceneFrame->type(), -2147418112);
    QVERIFY(isInternalType(sceneFrame->type()));
    QVERIFY(sceneFrame->frameWidget() == nullptr);
    QVERIFY(!sceneFrame->isVisible());
    delete sceneFrame;

    // The key is the type number that the element must report. Keys have to differ: std::map keeps
    // the first of two equal keys, and the second element would be neither checked nor put on the
    // page.
    const std::map<int, IElement*> elements{
        {Q_CANVAS_ENUM::ElementType_Image, new PictureElemnt(png)},
        {Q_CANVAS_ENUM::ElementType_Gif, new DynamicImageElement(gif)},
        {Q_CANVAS_ENUM::ElementType_Audio, new AudioElement(board.get(), QStringLiteral("/a.wav"), false)},
        {Q_CANVAS_ENUM::ElementType_RichText, new TextElement},
        {Q_CANVAS_ENUM::ElementType_Widget, new WebWidgetElement(WebWidgetInfo())},
        {Q_CANVAS_ENUM::ElementType_KrivoIntermediate, new KrivoIntermediateElement(Q_CANVAS_ENUM::KrivoFile_Video, png)},
    };
    for (const auto& [type, element] : elements) {
        QCOMPARE(element->graphicsItem()->type(), type);
        // Compared as text, so the check holds whether the property carries the type as a number
        // or as a string.
        QCOMPARE(element->property(IElement::Property_Type).toString(), QString::number(type));
        QVERIFY(!element->id().isEmpty());
        // From here the page owns the element. The map keeps plain pointers that the steps below
        // go on using.
        slide->add(element, false);
    }
    QCOMPARE(dynamic_cast<KrivoIntermediateElement*>(elements.at(Q_CANVAS_ENUM::ElementType_KrivoIntermediate))
                 ->getSelectedFileType(),
             int(Q_CANVAS_ENUM::KrivoFile_Video));

    // Later stages: made, run once (they log "not built yet") and destroyed.
    const QList<QGraphicsItem*> items{elements.at(Q_CANVAS_ENUM::ElementType_Image)->graphicsItem()};
    IElement* e = elements.at(Q_CANVAS_ENUM::ElementType_Image);
    // AddAction has to stay the first entry, because the undo and redo checks below reach it
    // through actions.front().
    std::vector<std::unique_ptr<IAction>> actions;
    actions.push_back(std::make_unique<AddAction>(slide, items.first()));
    // With an empty set there is nothing to take off the page, so undo and redo of this action
    // must leave the page as it was.
    actions.push_back(std::make_unique<RemoveAction>(slide, QSet<QGraphicsItem*>()));
    actions.push_back(std::make_unique<ChangeElementLockAction>(items, false, frame));
    actions.push_back(std::make_unique<ChangeElementGroupAction>(nullptr, nullptr, slide, frame));
    actions.push_back(std::make_unique<ChangeElementUngroupAction>(nullptr, items, nullptr, slide, frame));
    actions.push_back(std::make_unique<ChangeItemTransformAction>(frame, nullptr, QSet<QGraphicsItem*>(),
                                                                   QMap<QGraphicsItem*, QTransform>(), QSize(-1, -1)));
    actions.push_back(std::make_unique<ExchangeElementZValueAction>(e, e, 1, 2, frame));
    actions.push_back(std::make_unique<ChangeElementLineStyleAction>(e, QColor(Qt::red), frame));
    actions.push_back(std::make_unique<ChangeElementLineStyleAction>(e, 3, frame));
    actions.push_back(std::make_unique<ChangeLineTransparencyAction>(e, 128, frame));
    actions.push_back(std::make_unique<ChangeElementTransparencyAction>(e, 128, frame));
    actions.push_back(std::make_unique<ChangeElementFillColorAction>(e, 1, QColor(Qt::blue), frame));
    actions.push_back(std::make_unique<ChangeElementFillColorAction>(e, 2, QColor(Qt::blue), QColor(Qt::white),
                                                                      Qt::LinearGradientPattern, frame));
    // The built steps take the picture off the page and put it back; the stubs change nothing.
    QGraphicsItem* image = items.first();
    // Reads the page afresh on each call, so two results can be compared with ==. Items are
    // compared as a set, so a new order in the list goes unnoticed unless the picture's own z
    // value changes. Opacity, transform, position and visibility are watched for the picture only.
    const auto pageState = [&] {
        const QList<QGraphicsItem*> onPage = slide->items();
        return std::make_tuple(QSet<QGraphicsItem*>(onPage.begin(), onPage.end()), image->zValue(),
                               image->opacity(), image->transform(), image->pos(), image->isVisible());
    };
    // Taken while the picture is on the page, where slide->add() put it earlier. AddAction
    // therefore starts out as a step already done, and the first call on it has to be undo(), not
    // redo().
    const auto before = pageState();
    actions.front()->undo();
    QVERIFY(!slide->items().contains(image));
    actions.front()->redo();
    QVERIFY(slide->items().contains(image));
    // AddAction goes through a second round here along with the rest. The state is compared after
    // each undo and redo pair, so a change made by one action cannot be hidden by the next one
    // putting it back.
    for (const auto& action : actions) {
        action->undo();
        action->redo();
        QVERIFY(pageState() == before);
    }
    // Destroying an action whose step is in force must not take the picture along: after redo()
    // the item belongs to the page. The comparison that follows would notice if it had gone.
    actions.clear();
    QVERIFY(pageState() == before);

    // Items of later stages: they answer their type number, cast as the board program casts
    // them, and sit on a rendered page without harm.
    const QList<std::pair<QGraphicsItem*, int>> laterItems{
        {new FigureElement, Q_CANVAS_ENUM::ElementType_Figure},
        {new LineFigureElement, Q_CANVAS_ENUM::ElementType_Figure},
        {new ArcFigureElement(50, 0, 90, 2), Q_CANVAS_ENUM::ElementType_Figure},
        {new AngleFigureElement(QPointF(10, 10), 40, 355, 0, true), Q_CANVAS_ENUM::ElementType_Figure},
        {new RectangleFigureElement, Q_CANVAS_ENUM::ElementType_Figure},
        {new EllipseFigureElement, Q_CANVAS_ENUM::ElementType_Figure},
        {new VerticsPolygonFigureElement(5, QPointF(1, 2)), Q_CANVAS_ENUM::ElementType_Figure},
        {new PathElement, Q_CANVAS_ENUM::ElementType_Path},
        {new InkElement, Q_CANVAS_ENUM::ElementType_Ink},
        {new MaoBiGraphicsElement, Q_CANVAS_ENUM::ElementType_WritingBrush},
        {new GroupElement, Q_CANVAS_ENUM::ElementType_Group},
        {new SvgElement(QByteArray()), Q_CANVAS_ENUM::ElementType_Svg},
        {new FlashElement(QStringLiteral("/lessons/movie.swf")), Q_CANVAS_ENUM::ElementType_Flash},
        {new VideoElement(board.get(), MediaDetail()), Q_CANVAS_ENUM::ElementType_Video},
        {new KrivoPictureElement(png), Q_CANVAS_ENUM::ElementType_Image},
        {new KrivoVideoElement(board.get(), MediaDetail()), Q_CANVAS_ENUM::ElementType_Video},
    };
    // The cast is checked as a round trip: the item gives an element, and that element must give
    // back the very same item. Only then does the page take it through the element interface.
    for (const auto& [item, type] : laterItems) {
        QCOMPARE(item->type(), type);
        IElement* element = toElement(item);
        QVERIFY(element);
        QCOMPARE(element->graphicsItem(), item);
        slide->add(element, false);
    }
    // The indexes depend on the order of the list above: 2 is the arc, 13 the video and 14 the
    // Krivo picture. Inserting a row before them shifts what is checked. The casts show that
    // callers can treat these items as the broader figure, media and picture types.
    QVERIFY(dynamic_cast<FigureElement*>(laterItems.at(2).first));
    QVERIFY(dynamic_cast<IMediaElement*>(laterItems.at(13).first));
    QVERIFY(dynamic_cast<PictureElemnt*>(laterItems.at(14).first));
    const QList<std::pair<QGraphicsItem*, int>> laterParts{
        {new PolygonInkElement(QLineF(0, 0, 10, 10), 4, false, false), Q_CANVAS_ENUM::ElementType_PolygonInk},
        {new FrameInternalItemGroup, Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup},
        {new SceneFrameButton, Q_CANVAS_ENUM::InternalItem_SceneFrameButton},
    };
    for (const auto& [item, type] : laterParts) {
        QCOMPARE(item->type(), type);
        // These items are not elements, so the cast must answer null. That is also why they join
        // the page through addItem() instead of add().
        QVERIFY(!toElement(item));
        slide->addItem(item);
    }
    QVERIFY(isInternalType(Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup));
    // As a bit pattern this is 0x80010003, three above the 0x80010000 of the scene frame. It is
    // pinned as a plain number for the same reason.
    QCOMPARE(Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup, -2147418109);
    QImage page(200, 150, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // No pixel is compared afterwards. The step passes if the paint code of the items on the page
    // runs through and returns.
    slide->render(&painter);
    painter.end();

    WXBezierCurve curve;
    curve.setBrushWidth(8);
    curve.setInputPoints({QPointF(0, 0), QPointF(5, 5)});
    // The curve may add points of its own between the inputs, but it has to finish exactly on the
    // last input point, here (5, 5). An empty result would break last().
    QCOMPARE(curve.takeResultPoints().last().pt, QPointF(5, 5));

    // This object and the roaming mode below are locals, destroyed at the end of the function and
    // so after board.reset(). Their destructors have to cope with a board that is already gone.
    GraphicsRecognitionHandler recognition(board.get(), slide, Qt::black, Qt::white, 2);
    RoamingMode roaming(board.get());
    QCOMPARE(roaming.modeType(), Q_CANVAS_ENUM::Mode_Roaming);

    // The pointers in elements, items, laterItems and laterParts dangle after this line, so checks
    // on them belong above it.
    board.reset();  // the slide, its elements and the frame go with it
}

// The objects are const and get no initialiser, which C++ accepts only if the type has its own
// default constructor or gives its members defaults. The values read here therefore come from the
// types themselves and not from leftover memory.
void TestSurface::valueTypeDefaults()
{
    const BackgroundGridData grid;
    QCOMPARE(grid.nGridType, int(Q_CANVAS_ENUM::Grid_NoLines));
    QCOMPARE(grid.nLineStyle, int(Q_CANVAS_ENUM::GridLine_Solid));
    QCOMPARE(grid.dHorSpacing, 60.0);
    QCOMPARE(grid.dVerSpacing, 60.0);
    QCOMPARE(grid.nReserved, 3);
    QCOMPARE(grid.lineColor, QColor(51, 51, 51, 255));

    const MediaDetail media;
    QCOMPARE(media.displaySize, QSizeF(-1, -1));
    QCOMPARE(media.nDuration, 0);

    const WebWidgetInfo widget;
    QCOMPARE(widget.width, -1.0);
    QCOMPARE(widget.height, -1.0);
    QVERIFY(!widget.resizable);

    // Brace initialisation goes by position: the point comes first, then the width. Swapping the
    // two members would break callers that write it this way.
    const PointNode node{QPointF(1, 2), 3.5};
    QCOMPARE(node.width, 3.5);
}

// Each row holds a class name and a signature as plain text. A class that is new to this table
// also needs an entry in the map of signalSignatures(), which turns the name into a meta-object.
void TestSurface::signalSignatures_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("signature");

    // As the board program writes them in SIGNAL(), typos included.
    const std::initializer_list<std::pair<const char*, const char*>> signatures = {
        {"Board", "beforeModeChanged()"},
        {"Board", "afterModeChanged()"},
        {"Board", "finishGeometryRecognition(std::vector<QPointF>&)"},
        {"Board", "finishPixelFill()"},
        {"Board", "clickOnBoard()"},
        {"Board", "signal_dropEvent(QDropEvent*)"},
        {"Board", "signal_SavePixmapAddInsertScene(QPixmap,QString)"},
        {"Board", "signal_ExitSplitScreen()"},
        {"Board", "signal_NeedChangeBoardBackgroundColor(QColor)"},
        {"Board", "signal_SavePixelFillPixamp(QPixmap,IElement*)"},
        {"Board", "signal_AxFlashNotSetup()"},
        {"Board", "singal_zoomValueChanged(qreal)"},
        {"Board", "signal_WebWidgetElementLoadCompleted(WebWidgetElement*)"},
        {"Board", "needCurrentResolutionValidRect(QRectF&)"},
        {"Board", "needCurrentBackgroundRect(QRectF&)"},
        {"Board", "elementsRoaming(QString,QList<IElement*>)"},
        {"Board", "beforeSlideChanged()"},
        {"Board", "afterSlideChanged()"},
        {"Board", "slideInserting(int,int)"},
        {"Board", "slideInserted(int,int)"},
        {"Slide", "elementsAddedEvent(QString,QList<IElement*>)"},
        {"Slide", "elementsRemovedEvent(QString,QList<IElement*>)"},
        {"Slide", "elementsEraseredEvent(QString,QList<IElement*>)"},
        {"Slide", "rawBackgroundRectChanged(Slide*,const QRectF&)"},
        {"UndoManager", "undoRedoEnableChange()"},
        {"GraphicsRecognitionHandler", "cannotRecognize(QRect)"},
        {"AddAction", "propertyChanged(IElement*)"},
        {"RemoveAction", "propertyChanged(IElement*)"},
        {"ChangeElementLockAction", "propertyChanged(IElement*)"},
        {"ChangeElementLineStyleAction", "propertyChanged(IElement*)"},
        {"ChangeLineTransparencyAction", "propertyChanged(IElement*)"},
        {"ChangeElementTransparencyAction", "propertyChanged(IElement*)"},
        {"ChangeElementFillColorAction", "propertyChanged(IElement*)"},
        {"ExchangeElementZValueAction", "propertyChanged(IElement*,IElement*)"},
        {"ChangeElementGroupAction", "sgGroupItem(QString,GroupElement*)"},
        {"ChangeElementGroupAction", "sgUnGroupItem(QString,QString,QList<QGraphicsItem*>)"},
        {"ChangeElementUngroupAction", "sgGroupItem(QString,GroupElement*)"},
        {"ChangeElementUngroupAction", "sgUnGroupItem(QString,QString,QList<QGraphicsItem*>)"},
        {"ChangeItemTransformAction", "transformAfterChanged()"},
        {"ElementFrame", "transformBeforeChanged()"},
        {"ElementFrame", "transformChanging()"},
        {"ElementFrame", "transformAfterChanged(const QSet<QGraphicsItem*>&)"},
        {"ElementFrame", "transformAfterChanged()"},
        {"SceneElementFrame", "transformBeforeChanged()"},
        {"SceneElementFrame", "transformChanging()"},
        {"SceneElementFrame", "transformAfterChanged(const QSet<QGraphicsItem*>&)"},
        {"SceneElementFrame", "enterTextEditor()"},
        {"SceneElementFrame", "leaveTextEditor()"},
        {"SceneElementFrame", "selectionChanged(bool)"},
        {"SceneElementFrame", "fontChanged(QFont)"},
        {"SceneElementFrame", "backgroundChanged(QColor)"},
        {"SceneElementFrame", "foregoundChanged(QColor)"},
        {"SceneElementFrame", "alignmentChanged(Qt::Alignment)"},
        {"KrivoIntermediateElement", "fileSelected(QString)"},
    };
    // The row is named after both parts, such as "Board::finishPixelFill()", so a failure names
    // the signal at once. Overloads stay apart because their argument lists are part of the name.
    for (const auto& [className, signature] : signatures)
        QTest::newRow(qPrintable(QStringLiteral("%1::%2").arg(className, signature))) << className << signature;
}

void TestSurface::signalSignatures()
{
    QFETCH(QString, className);
    QFETCH(QString, signature);

    // Static, so the map is built once and not again for each row. A class name without an entry
    // makes at() throw std::out_of_range instead of failing a check.
    static const std::map<QString, const QMetaObject*> classes{
        {QStringLiteral("Board"), &Board::staticMetaObject},
        {QStringLiteral("Slide"), &Slide::staticMetaObject},
        {QStringLiteral("UndoManager"), &UndoManager::staticMetaObject},
        {QStringLiteral("GraphicsRecognitionHandler"), &GraphicsRecognitionHandler::staticMetaObject},
        {QStringLiteral("AddAction"), &AddAction::staticMetaObject},
        {QStringLiteral("RemoveAction"), &RemoveAction::staticMetaObject},
        {QStringLiteral("ChangeElementLockAction"), &ChangeElementLockAction::staticMetaObject},
        {QStringLiteral("ChangeElementLineStyleAction"), &ChangeElementLineStyleAction::staticMetaObject},
        {QStringLiteral("ChangeLineTransparencyAction"), &ChangeLineTransparencyAction::staticMetaObject},
        {QStringLiteral("ChangeElementTransparencyAction"), &ChangeElementTransparencyAction::staticMetaObject},
        {QStringLiteral("ChangeElementFillColorAction"), &ChangeElementFillColorAction::staticMetaObject},
        {QStringLiteral("ExchangeElementZValueAction"), &ExchangeElementZValueAction::staticMetaObject},
        {QStringLiteral("ChangeElementGroupAction"), &ChangeElementGroupAction::staticMetaObject},
        {QStringLiteral("ChangeElementUngroupAction"), &ChangeElementUngroupAction::staticMetaObject},
        {QStringLiteral("ChangeItemTransformAction"), &ChangeItemTransformAction::staticMetaObject},
        {QStringLiteral("ElementFrame"), &ElementFrame::staticMetaObject},
        {QStringLiteral("SceneElementFrame"), &SceneElementFrame::staticMetaObject},
        {QStringLiteral("KrivoIntermediateElement"), &KrivoIntermediateElement::staticMetaObject},
    };
    const QMetaObject* meta = classes.at(className);
    // Qt stores signatures in normal form and looks them up by exact text, so the written form is
    // converted first. "rawBackgroundRectChanged(Slide*,const QRectF&)" becomes
    // "rawBackgroundRectChanged(Slide*,QRectF)", while a plain reference such as "QRectF&" keeps
    // its mark.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature.toLatin1().constData());
    // The search covers base classes too, so a signal inherited from a common base passes. The
    // index counts from the topmost base class, which is the numbering that method() expects, and
    // -1 means not found.
    const int index = meta->indexOfSignal(normalized.constData());
    QVERIFY2(index >= 0, normalized.constData());
    QCOMPARE(meta->method(index).methodType(), QMetaMethod::Signal);
}

void TestSurface::metaTypesByName_data()
{
    QTest::addColumn<QString>("name");
    // The spelling matters: types are looked up by these texts, so a type registered only under
    // another name would not be found.
    for (const char* name : {"IElement*", "QList<IElement*>", "QList<QGraphicsItem*>", "QSet<QGraphicsItem*>",
                             "GroupElement*", "Slide*", "WebWidgetElement*", "std::vector<QPointF>",
                             "Q_CANVAS_ENUM::ModeType", "s_PointNode", "QList<s_PointNode>", "MediaDetail",
                             "WebWidgetInfo", "BackgroundGridData"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSurface::metaTypesByName()
{
    QFETCH(QString, name);
    // type() answers UnknownType for a name that nobody has registered. The test registers nothing
    // itself, so the names must already be known when it runs.
    QVERIFY(QMetaType::type(name.toLatin1().constData()) != QMetaType::UnknownType);
}

void TestSurface::queuedConnectionCarriesElements()
{
    // A queued string connection needs the list type registered under its written name.
    Slide slide;
    QObject receiver;
    QSignalSpy spy(&slide, SIGNAL(elementsAddedEvent(QString,QList<IElement*>)));
    QVERIFY(spy.isValid());
    bool delivered = false;
    // A queued call stores copies of its arguments in an event, and Qt needs the registered types
    // to make them. Without them Qt drops the call with a warning, and delivered stays false.
    connect(&slide, &Slide::elementsAddedEvent, &receiver,
            [&](const QString&, const QList<IElement*>& list) { delivered = list.size() == 1; }, Qt::QueuedConnection);
    slide.add(new TextElement, false);
    // The lambda has not run when add() returns, as queued calls wait for the event loop.
    // QTRY_VERIFY keeps the loop turning until the flag is set or its time runs out.
    QTRY_VERIFY(delivered);
}

void TestSurface::elementsCommon()
{
    auto text = std::make_unique<TextElement>();
    QCOMPARE(text->property(IElement::Property_Id).toString(), text->id());
    // A property number that the element does not know gives an invalid QVariant rather than some
    // default value.
    QVERIFY(!text->property(99).isValid());

    text->setSoundFilePath(QStringLiteral("/tmp/work/0f1e.mp3"));
    QCOMPARE(text->property(IElement::Property_SoundPath).toString(), QStringLiteral("/tmp/work/0f1e.mp3"));
    // The sound id is derived from the path as its last part: "/tmp/work/0f1e.mp3" gives
    // "0f1e.mp3".
    QCOMPARE(text->property(IElement::Property_SoundId).toString(), QStringLiteral("0f1e.mp3"));
    text->setSoundFileID(QStringLiteral("stored.mp3"));
    QCOMPARE(text->soundFileID(), QStringLiteral("stored.mp3"));
    // An empty path clears the id as well, even though the id was last set on its own to
    // "stored.mp3".
    text->setSoundFilePath(QString());
    QVERIFY(text->soundFilePath().isEmpty());
    QVERIFY(text->soundFileID().isEmpty());

    text->setActionLink(Q_CANVAS_ENUM::ActionType_LinkToPage, QStringLiteral("3"));
    QCOMPARE(text->linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkToPage));
    // The link target was handed over as the text "3" and must compare equal to the page number 3.
    QCOMPARE(text->linkActionValue(), QVariant(3));
    text->setLocked(true);
    text->setZValue(7);
    QCOMPARE(text->zValue(), 7.0);

    // clone() leaves its result to the caller, hence the unique_ptr. The copy takes over the link
    // and the lock but gets an id of its own, and it counts as having no z value although the
    // source was set to 7.
    std::unique_ptr<IElement> copy(text->clone());
    QVERIFY(copy->id() != text->id());
    QVERIFY(!copy->hasZValue());
    QCOMPARE(copy->linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkToPage));
    QVERIFY(copy->isLocked());

    text->setLinkAction(Q_CANVAS_ENUM::ActionType_None, QVariant());
    QCOMPARE(text->linkActionType(), int(Q_CANVAS_ENUM::ActionType_None));
    // With the link type back at none, the old page number must not linger as a value.
    QVERIFY(!text->linkActionValue().isValid());

    // A text box frames its width and rotation only.
    QVERIFY(text->hasLeftMidHandle() && text->hasRightMidHandle() && text->hasRotationHandle());
    QVERIFY(!text->hasTopMidHandle() && !text->hasTopLeftHandle() && !text->hasBottomRightHandle());

    // A picture that cannot be loaded still shows, as a grey box.
    PictureElemnt missing(QStringLiteral("/nowhere/lost.png"));
    // The box needs a size of its own, since there is no picture to take one from.
    QVERIFY(!missing.boundingRect().isEmpty());
    QCOMPARE(missing.imageSource(), QStringLiteral("/nowhere/lost.png"));
    QImage canvas(300, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Called directly, without a scene, so the style option and the widget are both null and
    // paint() has to manage without them.
    missing.paint(&painter, nullptr, nullptr);
    painter.end();
    // The painter has no transform, so item coordinates are image pixels here. The box must cover
    // the point (100, 30) and leave a colour other than the white fill.
    QVERIFY(canvas.pixelColor(100, 30) != QColor(Qt::white));
}

// The .moc include below is needed because a class with Q_OBJECT is declared in a .cpp file: the
// generated code has to see the class definition.
KT_TEST(TestSurface)
#include "TestSurface.moc"
