// The picture insertions at 96 pixels per inch, the calls compared with the member texts and
// arguments the applications were given: an Excel sheet, a PowerPoint slide in the normal view
// and in a slide show, the Word page the ink covers most.

#include "pen/DrawingStateMgr.h"
#include "OfficeWorld.h"

#include "KtTestRegistry.h"

#include <QtTest>

using Fixtures::FakeOfficeDesktop;

namespace {

// Appears unchanged as the first argument of each recorded AddPicture, which is how the expected
// calls below are put together.
const QString kInk = QStringLiteral("/tmp/ink.png");

// The last recorded call whose name is name.
QString lastCall(const FakeOfficeDesktop::Node& node, const QString& name)
{
    // Goes from the newest call back. The name must stand alone or be followed by a space, so a
    // longer name that merely begins with it does not match. An empty string means there was no
    // such call, and some checks below rely on that.
    const QStringList calls = node->calls();
    for (int i = calls.size() - 1; i >= 0; --i) {
        if (calls[i] == name || calls[i].startsWith(name + QLatin1Char(' ')))
            return calls[i];
    }
    return QString();
}

} // namespace

// QtTest runs a slot once for each row of the _data slot of the same name. Each test builds its
// own fake desktop and its own annotation, so recorded calls and counts start anew for every row.
class TestOfficeInsertion : public QObject
{
    Q_OBJECT

private slots:
    void excel_data();
    void excel();
    void excelWithoutAWindow();
    void normalView_data();
    void normalView();
    void presentationWithoutSlides();
    void viewWithoutACurrentSlide();
    void powerPointAttachedAgain();
    void slideShow_data();
    void slideShow();
    void slideShowWithoutAShapeBack();
    void word_data();
    void word();
    void wordTemporaryRectangleNeverStays_data();
    void wordTemporaryRectangleNeverStays();
};

void TestOfficeInsertion::excel_data()
{
    // The picture column is left, top, width and height in points, 0.75 to a pixel. At zoom 100
    // the ink is 200 and 60 pixels from the sheet's origin, giving 150 and 45, and its 200 x 80
    // pixels give 150 x 60. At zoom 200 the offsets halve to 75 and 22.5; the size is passed
    // unchanged and halved by the scale.
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("scale");
    QTest::newRow("zoom 100") << 100 << "150 45 150 60" << "1";
    QTest::newRow("zoom 200") << 200 << "75 22.5 150 60" << "0.5";
}

void TestOfficeInsertion::excel()
{
    QFETCH(int, zoom);
    QFETCH(QString, picture);
    QFETCH(QString, scale);
    FakeOfficeDesktop desktop;
    desktop.excelSheet = QRect(0, 0, 1920, 1080);
    desktop.stack("E");
    desktop.excelWindow->set("Zoom", zoom);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    // The sheet's point 0 at screen pixel (100, 200), the ink at (300, 260), 200 x 80.
    QVERIFY(note.insertPictureAt(300, 260, 200, 80, kInk));
    // The 0 and -1 are Office's false and true: not linked to the file, but saved with the
    // document, so the picture stays when the file is gone.
    QVERIFY(sameCall(lastCall(desktop.excelShapes, "AddPicture"), "AddPicture " + kInk + " 0 -1 " + picture));
    // The member text is compared letter for letter, types included, because the call is made by
    // this prototype and not by the bare name.
    QCOMPARE(desktop.excelShapes->members().last(),
             QByteArray("AddPicture(const QString&, Office::MsoTriState, Office::MsoTriState, double, double, double, double)"));
    QVERIFY(desktop.sheet->members().contains("Shapes()"));
    // The factor is 100 / zoom, so 0.5 at zoom 200. The -1 makes it relative to the picture's
    // original size. The whole list is compared, so nothing else may be done to the picture.
    QCOMPARE(desktop.excelPicture->calls(), (QStringList{"ScaleWidth " + scale + " -1", "ScaleHeight " + scale + " -1"}));
    QCOMPARE(desktop.excelPicture->members().first(), QByteArray("ScaleWidth(double, Office::MsoTriState)"));
    // Checked at the end of the insertions here, failed ones included: an annotation left busy
    // would not be ready for the next one.
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::excelWithoutAWindow()
{
    FakeOfficeDesktop desktop;
    desktop.excelSheet = QRect(0, 0, 1920, 1080);
    desktop.stack("E");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    // The finder sees the window; the insertion asks again and gets none.
    int asked = 0;
    // Ask 1 gets the window, ask 2 gets none, and later asks get it again, so the failure falls
    // exactly between finding Excel and inserting into it.
    desktop.excel->onSubObject("ActiveWindow", [&](const QVariantList&) {
        return ++asked == 2 ? FakeOfficeDesktop::Node() : desktop.excelWindow;
    });
    QVERIFY(!note.insertPictureAt(300, 260, 200, 80, kInk));
    // Exactly two asks: for Excel the insertion gives up at once, where for PowerPoint it attaches
    // and asks a third time.
    QCOMPARE(asked, 2);
    QVERIFY(desktop.excelShapes->calls().isEmpty());
    QVERIFY(!note.isBusy());
    // The next check runs as usual.
    DrawingStateMgr::instance()->normal().penType = PenType::LaserPen;
    // One tick asks for the window once more, which shows that the failed insertion has not
    // stopped the checks.
    tick(note);
    QCOMPARE(asked, 3);
    QCOMPARE(note.toolbarState(), false);
}

void TestOfficeInsertion::normalView_data()
{
    // In points again: 100 and 80 pixels from the pane's origin give 75 and 60 at zoom 100, and
    // the ink of 100 x 40 pixels gives 75 x 30. At zoom 50 the offsets double to 150 and 120,
    // while the size stays and is doubled by the scale of 2.
    QTest::addColumn<int>("panes");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("scale");
    QTest::newRow("three panes, the slide pane activated") << 3 << 100 << "75 60 75 30" << "1";
    QTest::newRow("one pane, zoom 50") << 1 << 50 << "150 120 75 30" << "2";
}

void TestOfficeInsertion::normalView()
{
    QFETCH(int, panes);
    QFETCH(int, zoom);
    QFETCH(QString, picture);
    QFETCH(QString, scale);
    FakeOfficeDesktop desktop;
    desktop.stack("P");
    desktop.panes->set("Count", panes);
    desktop.view->set("Zoom", zoom);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    // The slide pane's point 0 at (1350, 100); the ink 100 and 80 pixels from it, 100 x 40.
    QVERIFY(note.insertPictureAt(1450, 180, 100, 40, kInk));
    // With several panes the second one is fetched and activated first; with a single pane neither
    // must happen.
    QCOMPARE(desktop.panes->calls().contains("Item 2"), panes > 1);
    QCOMPARE(desktop.paneList[1]->calls(), panes > 1 ? QStringList{"Activate"} : QStringList());
    // The view's current slide is the second, and it is fetched from the presentation by its
    // number.
    QVERIFY(desktop.slides->calls().contains("Item 2"));
    // The picture on slide 2, by the prototype that ends with a semicolon.
    const FakeOfficeDesktop::Node shapes = desktop.slideList[1]->child("Shapes");
    QVERIFY2(sameCall(lastCall(shapes, "AddPicture"), "AddPicture " + kInk + " 0 -1 " + picture),
             qPrintable(lastCall(shapes, "AddPicture")));
    QCOMPARE(shapes->members().last(), QByteArray("AddPicture(const QString&, Office::MsoTriState, "
                                                  "Office::MsoTriState, double, double, double, double);"));
    QCOMPARE(desktop.slidePicture->calls(), (QStringList{"ScaleWidth " + scale + " -1", "ScaleHeight " + scale + " -1"}));
    // The other slide must stay untouched.
    QVERIFY(desktop.slideList[0]->child("Shapes")->calls().isEmpty());
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::presentationWithoutSlides()
{
    FakeOfficeDesktop desktop;
    desktop.stack("P");
    // No slides, and so no current one in the view: the one case in which the insertion adds a
    // slide itself.
    desktop.setSlideCount(0);
    desktop.view->setChild("Slide", nullptr);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QVERIFY(note.insertPictureAt(1450, 180, 100, 40, kInk));
    const FakeOfficeDesktop::Node layouts = desktop.presentation->child("SlideMaster")->child("CustomLayouts");
    // The new slide takes its layout from the presentation's own master, by number.
    QCOMPARE(layouts->calls(), QStringList{"Item 7"});
    QCOMPARE(layouts->members(), QList<QByteArray>{"Item(const QVariant&"});
    // Added at place 1 and then fetched again by its number; the whole list is compared, so just
    // one slide is added.
    QCOMPARE(desktop.slides->calls(), (QStringList{"AddSlide 1 layout7", "Item 1"}));
    QCOMPARE(desktop.slides->members().first(), QByteArray("AddSlide(int, CustomLayout)"));
    QCOMPARE(desktop.slideList.size(), 1);
    // The new slide is selected before its shapes are used, so the view shows the slide the
    // picture goes to.
    QCOMPARE(desktop.slideList[0]->calls(), (QStringList{"Select", "Shapes"}));
    QVERIFY(lastCall(desktop.slideList[0]->child("Shapes"), "AddPicture").startsWith("AddPicture " + kInk));
    // The two calls are the rescaling of width and height, as on a slide that was there before.
    QCOMPARE(desktop.slidePicture->calls().size(), 2);
}

void TestOfficeInsertion::viewWithoutACurrentSlide()
{
    // Slides there, none current: which one the teacher meant is unknown, nothing is added.
    FakeOfficeDesktop desktop;
    desktop.stack("P");
    // Only the view's slide is taken away; the presentation keeps its slides, which is what sets
    // this apart from the empty presentation above.
    desktop.view->setChild("Slide", nullptr);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QVERIFY(!note.insertPictureAt(1450, 180, 100, 40, kInk));
    QVERIFY(desktop.slidePicture->calls().isEmpty());
    // The pattern has to match a whole recorded call, hence the .* for its arguments.
    QVERIFY(desktop.slides->calls().indexOf(QRegularExpression("AddSlide .*")) < 0);
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::powerPointAttachedAgain()
{
    // PowerPoint gives no window when the insertion asks: all three are attached again, the
    // watch goes on, and the picture lands once the window is there.
    FakeOfficeDesktop desktop;
    desktop.stack("P");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    int asked = 0;
    desktop.powerPoint->onSubObject("ActiveWindow", [&](const QVariantList&) {
        // Ask 1 gets the window and ask 2 none. The applications are then attached again and ask 3
        // succeeds, which makes the count of 3 below.
        return ++asked == 2 ? FakeOfficeDesktop::Node() : desktop.powerPointWindow;
    });
    // Taken after the annotation was made, so its own look-ups at the start are not counted.
    const int wordLookUps = lookUps(desktop.office, "Word.Application");
    QVERIFY(note.insertPictureAt(1450, 180, 100, 40, kInk));
    QCOMPARE(asked, 3);
    // Word is looked up again although only PowerPoint failed, which shows that all are attached
    // anew together.
    QCOMPARE(lookUps(desktop.office, "Word.Application"), wordLookUps + 1);
    // One reference each: what was held before has been let go, so attaching again does not pile
    // up references that would keep the applications alive.
    QCOMPARE(desktop.office.references("Word.Application"), 1);
    QCOMPARE(desktop.office.references("Excel.Application"), 1);
    QCOMPARE(desktop.office.references("PowerPoint.Application"), 1);
    QVERIFY(note.isWatching());
    QCOMPARE(desktop.slidePicture->calls().size(), 2);

    // Still none after attaching again: false.
    desktop.powerPoint->onSubObject("ActiveWindow", [&](const QVariantList&) {
        // The counter goes on from 3, so only ask 5 gets a window; ask 4 and those after 5 get
        // none, and the insertion has to give up.
        return ++asked == 5 ? desktop.powerPointWindow : FakeOfficeDesktop::Node();
    });
    QVERIFY(!note.insertPictureAt(1450, 180, 100, 40, kInk));
    // Giving up on the picture must not end the watch.
    QVERIFY(note.isWatching());
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::slideShow_data()
{
    // The slide is fitted into 1920 x 1080 pixels. At 960 points wide there are 2 pixels to a
    // point, so (960, 540) becomes 480, 270 and 40 x 20 becomes 20 x 10. At 720 points the slide
    // is 1440 pixels wide with a band of 240 on each side, so x = 240 is the slide's left edge, 0.
    QTest::addColumn<double>("slideWidth");
    QTest::addColumn<QRect>("ink");
    QTest::addColumn<QString>("picture");
    QTest::newRow("960 x 540 fills the desktop") << 960.0 << QRect(960, 540, 40, 20) << "480 270 20 10";
    QTest::newRow("720 x 540 between bands") << 720.0 << QRect(240, 540, 30, 30) << "0 270 15 15";
}

void TestOfficeInsertion::slideShow()
{
    QFETCH(double, slideWidth);
    QFETCH(QRect, ink);
    QFETCH(QString, picture);
    FakeOfficeDesktop desktop;
    desktop.slidePane = QRect(0, 0, 1920, 1080);
    desktop.stack("P");
    desktop.presentation->child("PageSetup")->set("SlideWidth", slideWidth);
    // Giving the presentation a slide show window is what makes the show count as running; it is
    // set before the annotation is made, and the next check reads it.
    desktop.presentation->setChild("SlideShowWindow", desktop.slideShow);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    QCOMPARE(note.slideShowRunning(), 1);
    QVERIFY(note.insertPictureAt(ink.x(), ink.y(), ink.width(), ink.height(), kInk));
    QVERIFY(desktop.slides->calls().contains("Item 2"));
    const FakeOfficeDesktop::Node shapes = desktop.slideList[1]->child("Shapes");
    QVERIFY2(sameCall(lastCall(shapes, "AddPicture"), "AddPicture " + kInk + " 0 -1 " + picture),
             qPrintable(lastCall(shapes, "AddPicture")));
    // The same prototype as in the normal view but without the semicolon at its end; the two are
    // compared separately.
    QCOMPARE(shapes->members().last(), QByteArray("AddPicture(const QString&, Office::MsoTriState, "
                                                  "Office::MsoTriState, double, double, double, double)"));
    // The slide is asked for its shapes and nothing else; in particular it is not selected while
    // the show runs.
    QCOMPARE(desktop.slideList[1]->members(), QList<QByteArray>{"Shapes"});
    // Not rescaled in a slide show.
    QVERIFY(desktop.slidePicture->calls().isEmpty());
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::slideShowWithoutAShapeBack()
{
    FakeOfficeDesktop desktop;
    desktop.slidePane = QRect(0, 0, 1920, 1080);
    desktop.stack("P");
    desktop.presentation->setChild("SlideShowWindow", desktop.slideShow);
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    // The call is recorded but gives no shape back, so the insertion has to go by the result and
    // not by having made the call.
    desktop.slideList[1]->child("Shapes")->fail("AddPicture");
    QVERIFY(!note.insertPictureAt(960, 540, 40, 20, kInk));
    QVERIFY(desktop.slideList[1]->child("Shapes")->calls().indexOf(QRegularExpression("AddPicture .*")) >= 0);
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::word_data()
{
    // The two overlap rows differ only in the height of the ink. With 76 pixels both pages are
    // covered equally and the earlier one is taken; the 20 further pixels reach down onto the
    // second page and let it win.
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<QRect>("ink");
    QTest::addColumn<int>("page");  // 0: nothing inserted
    QTest::newRow("zoom 50: 60, 30 and scale 2") << 50.0 << 1 << QRect(112, 192, 30, 30) << 1;
    QTest::newRow("zoom 100: scale 1") << 100.0 << 1 << QRect(112, 192, 30, 30) << 1;
    QTest::newRow("two pages, equal scores take the earlier") << 50.0 << 2 << QRect(100, 600, 50, 76) << 1;
    QTest::newRow("two pages, the larger overlap wins") << 50.0 << 2 << QRect(100, 600, 50, 96) << 2;
    QTest::newRow("beside the pages: false, nothing inserted") << 50.0 << 2 << QRect(500, 300, 50, 50) << 0;
    QTest::newRow("the range gives no pages: false") << 50.0 << 0 << QRect(112, 192, 30, 30) << 0;
}

void TestOfficeInsertion::word()
{
    QFETCH(double, zoom);
    QFETCH(int, lastPage);
    QFETCH(QRect, ink);
    QFETCH(int, page);
    FakeOfficeDesktop desktop;
    desktop.wordArea = QRect(0, 100, 600, 980);
    desktop.stack("W");
    desktop.setWordZoom(zoom);
    // The number of pages the fake document reports; with 0 there is no page to measure or to
    // choose.
    desktop.lastPage = lastPage;
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    const bool inserted = note.insertPictureAt(ink.x(), ink.y(), ink.width(), ink.height(), kInk);
    QCOMPARE(inserted, page > 0);

    const QStringList shapes = desktop.wordShapes->calls();
    if (page == 0) {
        // A refused insertion must not have tried AddPicture at all, not merely reported false.
        QVERIFY(lastCall(desktop.wordShapes, "AddPicture").isEmpty());
    } else {
        // The place is counted from where the page's text starts on the screen, in points and
        // enlarged by f. Ink 40 pixels to the right and 20 below it at zoom 50 gives 0.75 * 40 * 2
        // = 60 and 0.75 * 20 * 2 = 30.
        const QPoint anchor = desktop.pageStartOnScreen(page);
        const double f = 100 / zoom;
        const double dx = 0.75 * (ink.x() - anchor.x()) * f;
        const double dy = 0.75 * (ink.y() - anchor.y()) * f;
        // Unlike in Excel and PowerPoint, width and height are passed as the ink's pixels, not
        // turned into points. The last word is the range the picture is anchored to.
        const QString expected = QStringLiteral("AddPicture %1 false true %2 %3 %4 %5 anchor")
                                     .arg(kInk).arg(dx).arg(dy).arg(ink.width()).arg(ink.height());
        QVERIFY2(sameCall(lastCall(desktop.wordShapes, "AddPicture"), expected),
                 qPrintable(lastCall(desktop.wordShapes, "AddPicture") + " / " + expected));
        QVERIFY(desktop.wordDocument->calls().contains(QStringLiteral("GoTo 1 1 %1").arg(page)));
        // An empty range at the start of the chosen page; the fake puts the start of page n at n *
        // 1000.
        QVERIFY(desktop.wordDocument->calls().contains(QStringLiteral("Range %1 %1").arg(page * 1000)));
        // The order counts here too: the picture is scaled first, then its wrapping and its
        // outline are set.
        QCOMPARE(desktop.wordPicture->calls(), (QStringList{QStringLiteral("ScaleWidth %1 -1").arg(f),
                                                            QStringLiteral("ScaleHeight %1 -1").arg(f), "WrapFormat",
                                                            "Line"}));
        QCOMPARE(desktop.wordPicture->child("WrapFormat")->calls(), QStringList{"set Type 3"});
        // A transparency of 1 makes the outline invisible, so the ink gets no border.
        QCOMPARE(desktop.wordPicture->child("Line")->calls(), QStringList{"set Transparency 1"});
        // This row is also compared with numbers written out, so it does not depend on the formula
        // above.
        if (zoom == 50 && lastPage == 1)
            QVERIFY(sameCall(lastCall(desktop.wordShapes, "AddPicture"), "AddPicture " + kInk + " false true 60 30 30 30 anchor"));
    }
    // Checked in the rows that insert nothing as well: measuring happens before a page is chosen,
    // and one measurement serves both pages.
    if (lastPage >= 1) {
        // The first page measured once with a page-sized rectangle, which is gone again.
        QCOMPARE(shapes.count("AddShape 1 0 0 612 792 page1"), 1);
        QCOMPARE(desktop.wordBox->calls(), (QStringList{"WrapFormat", "Delete"}));
    }
    // Word draws again, whatever the outcome.
    QVERIFY(desktop.word->calls().contains(QStringLiteral("set ScreenUpdating false")));
    // The last thing Word is told must be to draw again; otherwise its window would stay frozen
    // for the teacher.
    QCOMPARE(desktop.word->calls().last(), QStringLiteral("set ScreenUpdating true"));
    QCOMPARE(desktop.word->value("ScreenUpdating").toBool(), true);
    QVERIFY(!note.isBusy());
}

void TestOfficeInsertion::wordTemporaryRectangleNeverStays_data()
{
    // Each row breaks one step after the temporary rectangle has been added, so each tries another
    // way out of the insertion.
    QTest::addColumn<QString>("failing");
    QTest::newRow("its wrapping cannot be set") << "WrapFormat";
    QTest::newRow("its place cannot be read") << "GetPoint";
    QTest::newRow("the zoom cannot be read") << "Zoom";
}

void TestOfficeInsertion::wordTemporaryRectangleNeverStays()
{
    QFETCH(QString, failing);
    FakeOfficeDesktop desktop;
    desktop.stack("W");
    VrSOfficeScreenAnnotation note(&desktop.app, nullptr);
    if (failing == "WrapFormat") {
        desktop.wordBox->fail("WrapFormat");
    } else if (failing == "GetPoint") {
        // The fifth argument is the object whose place is asked for. Only for the rectangle are
        // the arguments emptied, so its place never comes back; the call itself does not fail.
        desktop.wordWindow->onCall("GetPoint", [&](QVariantList& arguments) {
            if (Platform::FakeOfficeObject::nodeOf(arguments.value(4)) == desktop.wordBox)
                arguments = {};
            return QVariant();
        });
    } else {
        desktop.wordWindow->child("View")->fail("Zoom");
    }
    QVERIFY(!note.insertPictureAt(112, 192, 30, 30, kInk));
    // Deleting is the last thing done to the rectangle on every one of these paths, so nothing is
    // left behind in the teacher's document.
    QCOMPARE(desktop.wordBox->calls().last(), QStringLiteral("Delete"));
    QCOMPARE(desktop.wordBox->members().last(), QByteArray("Delete()"));
    QVERIFY(lastCall(desktop.wordShapes, "AddPicture").isEmpty());
    // Drawing is switched on again after a failure in the middle too.
    QCOMPARE(desktop.word->calls().last(), QStringLiteral("set ScreenUpdating true"));
    QVERIFY(!note.isBusy());
}

KT_TEST(TestOfficeInsertion)
#include "TestOfficeInsertion.moc"
