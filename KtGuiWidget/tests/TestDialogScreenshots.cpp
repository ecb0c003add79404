// Renders the message box, the framed dialogs and the painted panels on a real X server and saves
// them to the screenshot folder for a person to look at. It asserts only that each one rendered.
#include "KtTestRegistry.h"
#include "KtTestScreen.h"

#include "KtGuiWidget/KtColorDialog.h"
#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtFontDialog.h"
#include "KtGuiWidget/KtListBaseWidget.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "KtGuiWidget/KtThumbnailList.h"
#include "KtGuiWidget/KtToolsTableWidget.h"
#include "platform/FakeProgramStarter.h"
#include "platform/FakeTouchKeyboard.h"
#include "platform/ScreenshotFolder.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Shows the widget, saves what it shows, and checks that something was drawn.
void shoot(QWidget* widget, const QString& name)
{
    // QVERIFY returns only from shoot, so after a failure here the calling test goes on to its
    // next widget, while the test itself still counts as failed.
    widget->show();
    QVERIFY(KtTests::windowsSettled());
    const QImage image = widget->grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 50 && image.height() > 50);
    // The reference pixel sits on the middle column, two rows down, and the loop compares every
    // third row of that same column with it: rows 0, 3, 6 and so on, ending at the first
    // difference. A widget that changes only from left to right would therefore count as a single
    // colour.
    const QColor corner = image.pixelColor(image.width() / 2, 2);
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 3)
        varied = image.pixelColor(image.width() / 2, y) != corner;
    QVERIFY2(varied, qPrintable(name + " is a single colour"));
    // Reached only when the checks above have passed, so a blank or tiny picture is not saved.
    Platform::saveScreenshot(image, name);
}

} // namespace

// Each test builds its widgets on the stack and passes them to shoot. QtTest calls init before and
// cleanup after each test, so no two tests share a fake keyboard.
class TestDialogScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_keyboard = std::make_unique<Platform::FakeTouchKeyboard>(); }
    void cleanup() { m_keyboard.reset(); }
    void messageBoxes();
    void fileDialog();
    void colourFontAndPreviewDialogs();
    void panels();

private:
    std::unique_ptr<Platform::FakeTouchKeyboard> m_keyboard;
};

void TestDialogScreenshots::messageBoxes()
{
    // The boxes are shown by shoot and not run with exec(), so nobody has to press a button for
    // the test to go on.
    KtMsgBox question(QStringLiteral("The lesson 'Fractions.KTF' has changes that are not saved. Save them before "
                                     "closing the board?"),
                      KtMsgBox::YesNoCancel, QStringLiteral("Tips"));
    shoot(&question, QStringLiteral("ktguiwidget_msgbox_yes_no_cancel.png"));
    KtMsgBox notice(QStringLiteral("The page was exported."), KtMsgBox::OkOnly, QStringLiteral("Export"));
    shoot(&notice, QStringLiteral("ktguiwidget_msgbox_ok.png"));
    KtMsgBox save(QStringLiteral("Keep this page as a template?"), KtMsgBox::YesNoSave, QStringLiteral("Template"));
    shoot(&save, QStringLiteral("ktguiwidget_msgbox_yes_no_save.png"));
}

void TestDialogScreenshots::fileDialog()
{
    // Declared before the dialog, so it is destroyed after it: whatever the dialog starts or ends,
    // even in its destructor, goes to the fake and not to a real program.
    Platform::FakeProgramStarter starter;
    QTemporaryDir lessons;
    // Empty files are enough, since the picture shows only their names. Each QFile closes at the
    // end of its pass, and the folder is removed after the dialog is gone.
    for (const char* name : {"Fractions.KTF", "Geometry.KTF", "Weather.KTF"}) {
        QFile file(lessons.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    KtFileDialog dialog(nullptr, QStringLiteral("Open a lesson"), lessons.path(),
                        QStringLiteral("Board documents (*.KTF);;All files (*)"));
    dialog.resize(760, 480);
    shoot(&dialog, QStringLiteral("ktguiwidget_file_dialog.png"));
}

void TestDialogScreenshots::colourFontAndPreviewDialogs()
{
    KtColorDialog colour(QColor(47, 127, 216));
    shoot(&colour, QStringLiteral("ktguiwidget_colour_dialog.png"));
    KtFontDialog font(QFont(QStringLiteral("Arial"), 16));
    shoot(&font, QStringLiteral("ktguiwidget_font_dialog.png"));
    KtPrintPreviewDialog preview;
    shoot(&preview, QStringLiteral("ktguiwidget_print_preview.png"));
}

void TestDialogScreenshots::panels()
{
    KtThumbnailList list;
    list.resize(290, 560);
    for (const QColor& colour : {QColor(255, 255, 255), QColor(220, 235, 250), QColor(250, 240, 210)}) {
        QPixmap page(230, 150);
        page.fill(colour);
        list.addThumnailItem(list.count(), page);
    }
    // Row 1 is the middle of the three pages, so the picture shows the selected look with an
    // unselected page on each side.
    list.setCurrentRow(1);
    shoot(&list, QStringLiteral("ktguiwidget_thumbnail_list.png"));

    KtListBaseWidget panel;
    panel.setTitle(QStringLiteral("Resources"), KtListBaseWidget::TitleCenter);
    // Giving the panel to the layout installs it there. The title row added below then belongs to
    // this layout and its buttons to the panel, so nothing has to be deleted by hand.
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 2, 0, 0);
    column->addLayout(panel.getTitleLayout(KtListBaseWidget::NailAndCloseButtons));
    // The stretch takes up the remaining height and keeps the title row at the top edge.
    column->addStretch();
    shoot(&panel, QStringLiteral("ktguiwidget_side_panel.png"));

    KtToolsTableWidget picker(6, 10);
    // The slot is called directly, without a mouse event, so the picture shows the table as a
    // click leaves it.
    picker.onItemClicked(picker.item(2, 3));
    shoot(&picker, QStringLiteral("ktguiwidget_table_picker.png"));
}

KT_TEST(TestDialogScreenshots)
#include "TestDialogScreenshots.moc"
