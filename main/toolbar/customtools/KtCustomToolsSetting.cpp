/*
 * Carries a custom toolbar from set-up to saving. prepare() loads the title, picture paths and
 * tool list into members and widgets that were built once in the constructor; the picture and
 * colour slots then change those members in place. Nothing reaches ToolConfig.ini before
 * on_ok_slot(), which checks the title against the names in the file, asks for confirmation,
 * writes through short-lived ToolConfigFile objects over the borrowed m_pConfig, and only then
 * emits the signal. The cut picture is the exception: its SVG file is written as soon as the
 * picture dialog delivers it.
 */
#include "toolbar/customtools/KtCustomToolsSetting.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "toolbar/customtools/KtColorWidget.h"
#include "toolbar/customtools/KtMainWidget.h"
#include "toolbar/customtools/KtUploadHead.h"
#include "toolbar/IToolbarHost.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/ToolConfigFile.h"
#include "toolbar/ToolbarLog.h"
#include "tools/KtToolsManagement.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "platform/Folders.h"

#include "KetloCommon/GuiUtils.h"
#include "KtGuiWidget/KtColorDialog.h"
#include "KtGuiWidget/KtGridLayout.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtVBoxLayout.h"
#include "KtGuiWidget/KtDialogFolder.h"
#include "platform/WholeFile.h"
#include "widget/KtQuestion.h"

#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace {

const QString kBlackTitle = QStringLiteral("QLineEdit{border: none; color: rgb(0, 0, 0);}");
const QString kRedTitle = QStringLiteral("QLineEdit{border: none; color: rgb(255, 0, 0);}");
const QString kKeyboardSvg = QStringLiteral(":/svg/images/svg/keyboard.svg");
const QString kSwatchPng = QStringLiteral(":/tools/images/tools/color.png");
const QString kBackgroundPng = QStringLiteral(":/tools/images/tools/pen/custom.png");
// The picture files the editor cuts from, by extension.
const QStringList kPictureSuffixes{QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("bmp"),
                                   QStringLiteral("tif"), QStringLiteral("svg")};
// A new toolbar starts with the select, pen and eraser tools, which the chooser does not offer.
const QList<QUIControls> kFirstTools{QUIControls::Select, QUIControls::Pens, QUIControls::Eraser};
constexpr int kRoundSide = 100;

// The picture stretched to a square and cut round.
QPixmap roundPicture(const QPixmap& picture)
{
    // A null picture is handed back as null, which the caller tests to keep the old picture.
    if (picture.isNull())
        return picture;
    // The aspect ratio is given up on purpose of the square: a 200 x 100 picture is squeezed to
    // half its width, not cropped.
    const QPixmap square = picture.scaled(kRoundSide, kRoundSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap round(kRoundSide, kRoundSide);
    // A new pixmap has undefined contents, so it is cleared first; the corners outside the circle
    // stay transparent.
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush, the square is a texture that starts at the origin. It has the circle's side
    // length, so the ellipse shows it exactly once, without tiling, and with a smooth edge.
    painter.setBrush(QBrush(square));
    painter.drawEllipse(0, 0, kRoundSide, kRoundSide);
    return round;
}

} // namespace

const QString KtCustomToolsSetting::kRenamed = QStringLiteral("ModityTitleName");  // "Modity" kept: peers compare it
const QString KtCustomToolsSetting::kDefaultPicture = QStringLiteral(":/svg/images/svg/toolmode/custom.svg");

KtCustomToolsSetting::KtCustomToolsSetting(IApplication* app, const QString& title, QWidget* parent)
    : KtDialog(title, parent)
    , m_pApp(app)
    , m_picturePath(kDefaultPicture)
    , m_customPicturePath(kDefaultPicture)
{
    resize4K(900, 720);
    setTitleHeight(32);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Without an application the catalogue and key map stay empty and m_pConfig stays null.
    if (m_pApp) {
        m_catalogue = m_pApp->getButtonInfos();
        m_keyIds = m_pApp->getButtonIds();
        m_pConfig = m_pApp->getSettings().value(Core::kToolConfigSettings);
    }
    buildView();
    // The picture dialog is created once and reused for each cut. Its result comes back through
    // this signal, not as a return value of exec().
    m_pUploadHead = std::make_unique<KtUploadHead>();
    connect(m_pUploadHead.get(), &KtUploadHead::on_finishCaptureHead_signal, this,
            &KtCustomToolsSetting::on_getcapturehead_slot);
}

// Defined here, where KtUploadHead is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
KtCustomToolsSetting::~KtCustomToolsSetting() = default;

// Looked up on each call instead of being stored. The result can be null, which prepare() allows
// for.
IToolbarHost* KtCustomToolsSetting::mainWindow() const
{
    return IToolbarHost::of(m_pApp);
}

// Builds the widgets once; prepare() only refills them. It must therefore run in the constructor,
// before anything uses m_pTitle, m_pPictureButton or m_pPanel.
void KtCustomToolsSetting::buildView()
{
    m_pPictureButton = createSvgToolButton(kDefaultPicture, 90, 90);
    connect(m_pPictureButton, &QToolButton::clicked, this, &KtCustomToolsSetting::on_uploadhead_slot);

    auto* caption = new KtLabel(tr("Title"));
    caption->setFont(KtFont(QStringLiteral("Arial"), 12, 75));
    m_pTitle = new KtLineEdit;
    m_pTitle->setPlaceholderText(tr("Please input name"));
    m_pTitle->setFont(KtFont(QStringLiteral("Arial"), 12, 75));

    auto* keyboard = new KtToolButton;
    keyboard->setIcon(QIcon(kKeyboardSvg));
    keyboard->setIconSize(QSize(scaledWidth(32), scaledHeight(24)));
    keyboard->setFixedSize(scaledWidth(32), scaledHeight(24));
    keyboard->setStyleSheet(QStringLiteral("QToolButton{border: none; color: rgb(0, 160, 230);}"));
    connect(keyboard, &QToolButton::clicked, this, &KtCustomToolsSetting::on_keyboard_slot);

    auto* hint = new KtLabel(tr("You can configure toolbar"));
    hint->setFont(KtFont(QStringLiteral("Arial"), 9, 75));

    // The background colour's controls: made, but the dialog has no place for them.
    auto* backgroundCaption = new KtLabel(tr("Background:"), this);
    backgroundCaption->setFont(KtFont(QStringLiteral("Arial"), 9, 75));
    // A child widget appears together with its dialog unless it is hidden explicitly. No layout
    // adopts these controls, so they take the dialog as parent directly.
    backgroundCaption->hide();
    m_pBackgroundSwatch = new KtLabel(this);
    m_pBackgroundSwatch->setFixedSize(64, 64);
    m_pBackgroundSwatch->setScaledContents(true);
    m_pBackgroundSwatch->setPixmap(QPixmap(kSwatchPng));
    m_pBackgroundSwatch->hide();
    m_pBackgroundButton = new KtToolButton(this);
    m_pBackgroundButton->setIcon(QIcon(kBackgroundPng));
    m_pBackgroundButton->setIconSize(QSize(64, 64));
    m_pBackgroundButton->setStyleSheet(QStringLiteral("QToolButton{border: none;  border-radius:15px; color: rgb(0, 160, 230);}"));
    connect(m_pBackgroundButton, &QToolButton::clicked, this, &KtCustomToolsSetting::on_selectcolor_slot);
    m_pBackgroundButton->hide();

    auto* top = new KtGridLayout;
    if (rightToLeftFlag)
        top->set4KContentsMargins(6, 6, 26, 6);
    else
        top->set4KContentsMargins(26, 6, 6, 6);
    top->addWidget(m_pPictureButton, 0, 0, 4, 1);
    top->addWidget(caption, 1, 2);
    top->addWidget(m_pTitle, 1, 3, 1, 4);
    top->addWidget(keyboard, 1, 7);
    top->addWidget(hint, 6, 0, 1, 2);
    top->setAlignment(Qt::AlignLeft);

    QWidget* preview = buildPreview();
    m_pChooser = buildChooser();

    // Point sizes grow with the logical DPI, so the size is divided by it to keep the text equally
    // large in pixels: at scale 1, 96 DPI gives 12 points and 144 DPI gives 8. The lower limit of
    // 1 below matters because setPointSize() needs a positive value.
    const int points = static_cast<int>(12 * 96.0 / KtScreenProbe::logicalDpiX() * getScreenScaleFactor());
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setBold(true);
    buttonFont.setPointSize(qMax(1, points));
    auto* ok = new KtSToolButton;
    ok->setTextName(tr("OK"));
    auto* cancel = new KtSToolButton;
    cancel->setTextName(tr("Cancel"));
    for (KtSToolButton* b : {ok, cancel}) {
        b->set4KFixedSize(91, 34);
        b->setBlackBackGround(true);
        b->setFont(buttonFont);
    }
    connect(ok, &QToolButton::clicked, this, &KtCustomToolsSetting::on_ok_slot);
    connect(cancel, &QToolButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* body = new KtVBoxLayout;
    if (rightToLeftFlag)
        body->set4KContentsMargins(25, 0, 0, 0);
    else
        body->set4KContentsMargins(13, 0, 13, 0);
    body->addLayout(top);
    body->addStretch();
    body->addWidget(preview);
    body->addStretch();
    body->addWidget(m_pChooser);
    body->addStretch();
    body->addLayout(buttons);
    body->addStretch();

    // This layout is installed on the dialog. Adding the nested layouts to it makes the dialog the
    // parent of the widgets they hold, which were created without one, and so their owner.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, rightToLeftFlag ? scaledWidth(25) : 0, 0);
    outer->addLayout(getTitleLayout());
    outer->addLayout(body);
}

// Refreshes m_sets and m_nCustomCount from the file and returns the names already taken, including
// the standard set. They come from map keys, so they are sorted and a duplicate appears once; use
// them for lookups, not as the toolbar order. The ToolbarSet values are empty placeholders.
QStringList KtCustomToolsSetting::readSetNames()
{
    // The names as the centre toolbar reads them; the tool lists are read by it, not here.
    ToolConfigFile file(m_pConfig);
    m_sets.clear();
    m_sets.insert(KtToolWidgetCenter::kStandardSet, ToolbarSet());
    for (const QString& name : file.customSetNames())
        m_sets.insert(name, ToolbarSet());
    m_nCustomCount = file.customSetCount();
    return m_sets.keys();
}

// Any mode other than CustomToolNew is handled as a change of the set called name.
void KtCustomToolsSetting::prepare(int mode, const QString& name)
{
    m_mode = mode;
    m_previousName = name;
    m_nCustomCount = ToolConfigFile(m_pConfig).customSetCount();
    m_renameMarker.clear();
    if (mode == CustomToolNew) {
        m_picturePath = kDefaultPicture;
        m_customPicturePath = kDefaultPicture;
        m_pTitle->clear();
        m_pTitle->setPlaceholderText(tr("Please input name"));
        m_pTitle->setStyleSheet(kBlackTitle);
        m_pPictureButton->setSvgPath(kDefaultPicture);
        m_tools = kFirstTools;
        m_pPanel->setColor(QColor(255, 255, 255, 255));
    } else {
        KtToolWidgetCenter* centre = mainWindow() ? mainWindow()->getToolWidgetCenter() : nullptr;
        // A changed set comes from the centre toolbar's memory, not from the file. With no centre
        // toolbar or an unknown name this is an empty set: no tools and no picture paths.
        const ToolbarSet set = centre ? centre->toolSets().value(name) : ToolbarSet();
        m_picturePath = set.picturePath;
        m_customPicturePath = set.customPicturePath;
        // Only the button falls back to the default picture here; an empty path stays empty in the
        // member until on_ok_slot() fills it.
        m_pPictureButton->setSvgPath(m_customPicturePath.isEmpty() ? kDefaultPicture : m_customPicturePath);
        m_pTitle->setText(name);
        m_tools.clear();
        for (int i = 0; i < set.toolCount; ++i)
            m_tools.append(static_cast<QUIControls>(set.tools[i].id));
    }
    setChooserBadges();
    refreshPreview();
}

void KtCustomToolsSetting::setTitleColour(bool red)
{
    m_pTitle->setStyleSheet(red ? kRedTitle : kBlackTitle);
}

// Each early return before the question leaves the dialog open with its entries, so the teacher
// can correct them and confirm again.
void KtCustomToolsSetting::on_ok_slot()
{
    if (m_picturePath.isEmpty())
        m_picturePath = kDefaultPicture;
    if (m_customPicturePath.isEmpty())
        m_customPicturePath = kDefaultPicture;
    setTitleColour(false);
    // Read anew at each confirmation, so the title is compared with what the file holds now.
    const QStringList names = readSetNames();
    const QString title = m_pTitle->text();
    if (title.isEmpty()) {
        KtQuestion::ask(tr("Please input name!"), KtMsgBox::OkOnly);
        return;
    }
    // A changed toolbar that keeps its title must skip the name check: its own name is in the list
    // and would be refused as a duplicate. Editing "Maths" without renaming passes; renaming it to
    // "Physics" is checked like a new name.
    bool check = m_mode == CustomToolNew;
    if (m_mode == CustomToolChanged && title != m_previousName) {
        m_renameMarker = kRenamed;
        check = true;
    }
    // Besides the sets there are, the groups that the file and the toolbar keep for themselves
    // cannot be a toolbar's name: one called "Custom" would be written into the list of sets.
    if (check && (names.contains(title) || !ToolConfigFile::isUsableSetName(title))) {
        // The title is red while the message is open. For a new toolbar it also stays red if the
        // box returns anything but Ok, until the next confirmation resets it.
        setTitleColour(true);
        const int answer = KtQuestion::ask(tr("Please Rename!"), KtMsgBox::OkOnly);
        if (m_mode == CustomToolChanged || answer == QMessageBox::Ok)
            setTitleColour(false);
        return;
    }
    // Must be set before writeToolbar(), which stores it. The initial colour gives
    // "255|255|255|50", with alpha last.
    m_backgroundText = QStringLiteral("%1|%2|%3|%4")
                           .arg(m_backgroundColor.red())
                           .arg(m_backgroundColor.green())
                           .arg(m_backgroundColor.blue())
                           .arg(m_backgroundColor.alpha());
    const QString question = m_mode == CustomToolNew ? tr("Do you want to save Custom Tool?")
                                                     : tr("Do you want to Modity Custom Tool?");
    const int answer = KtQuestion::ask(question, KtMsgBox::YesNoCancel);
    // No discards the changes and closes; any other answer but Yes returns to the open editor.
    if (answer == QMessageBox::No) {
        close();
        return;
    }
    if (answer != QMessageBox::Yes)
        return;
    if (m_mode == CustomToolNew)
        ++m_nCustomCount;
    // Written before the signal goes out, so a receiver that reads ToolConfig.ini finds the new
    // state. The receivers read the info list by position, so its order must not change.
    writeToolbar();
    const QStringList info{m_picturePath, title, m_backgroundText, m_previousName, m_renameMarker, m_customPicturePath};
    emit on_addcustom_signal(static_cast<CustomToolType>(m_mode), title, info, m_tools);
    close();
}

// The list of sets is updated first, the set's own group last. renameCustomSet() removes the group
// of the previous name even when the title is unchanged, so the opposite order would delete the
// group just written.
void KtCustomToolsSetting::writeToolbar()
{
    ToolConfigFile file(m_pConfig);
    const QString title = m_pTitle->text();
    if (m_mode == CustomToolNew)
        file.appendCustomSet(title);
    else
        file.renameCustomSet(m_previousName, title);
    QStringList keys;
    // The file stores command keys, not numeric ids, so each id is translated through the
    // catalogue. One key is appended for each tool, in toolbar order; an id the catalogue lacks
    // yields the name of a default ButtonInfo.
    for (QUIControls id : qAsConst(m_tools))
        keys.append(m_catalogue.value(static_cast<int>(id)).name);
    file.writeCustomSet(title, m_picturePath, m_customPicturePath, m_backgroundText, keys);
}

QString KtCustomToolsSetting::choosePictureFile()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open Image"), KtDialogFolder::start(),
                                                        QStringLiteral("*.bmp *.png *.jpg *.tif *.svg"));
    KtDialogFolder::remember(chosen);
    return chosen;
}

void KtCustomToolsSetting::on_uploadhead_slot()
{
    const QString path = choosePictureFile();
    qCDebug(lcToolbar) << "-----------------------------------";
    if (!path.isEmpty())
        openPicture(path);
}

void KtCustomToolsSetting::openPicture(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Only the last extension counts, in any case: "photo.old.PNG" passes, while "photo.jpeg" is
    // refused because the list has only "jpg".
    if (!kPictureSuffixes.contains(QFileInfo(path).suffix().toLower())) {
        KtQuestion::ask(tr("'%1' is not a picture of a kind the toolbar can show (bmp, png, jpg, tif, svg). "
                               "The picture was not changed.").arg(name),
                            KtMsgBox::OkOnly);
        return;
    }
    const QPixmap picture(path);
    // The extension proves nothing about the contents; this catches a file that has a fitting name
    // but cannot be decoded.
    if (picture.isNull()) {
        qCWarning(lcToolbar) << "The picture" << path << "could not be read.";
        KtQuestion::ask(tr("Could not read the picture '%1'. The picture was not changed.").arg(name),
                            KtMsgBox::OkOnly);
        return;
    }
    m_pUploadHead->setPixmap(picture);
    // The scope object lives until the function returns and so spans the whole exec(). The cut
    // picture arrives in on_getcapturehead_slot().
    ModalDialogScope modal;
    m_pUploadHead->exec();
}

// The members and the button change only after the file is complete. Each failure returns before
// that, so the paths never name a picture that was not saved.
void KtCustomToolsSetting::on_getcapturehead_slot(QPixmap picture)
{
    const QPixmap round = roundPicture(picture);
    if (round.isNull()) {
        qCWarning(lcToolbar) << "The picture dialog gave no picture; the toolbar keeps its picture.";
        return;
    }
    // The name holds the time in whole seconds, so two cuts within one second share a file and the
    // later one replaces the earlier.
    const QString path =
        Platform::dataLocation() + QStringLiteral("/Custom") + QString::number(QDateTime::currentSecsSinceEpoch()) + QStringLiteral(".svg");
    // Written beside the old file of the same second, which it replaces only when complete.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            painter.drawPixmap(QRect(0, 0, kRoundSide, kRoundSide), round);
            // QSvgGenerator finishes the document when painting ends, so end() must come before
            // the commit; a failure here counts as a failed write.
            written = painter.end();
        }
    }
    // If painting failed, the commit is skipped, and QSaveFile drops its temporary file when it is
    // destroyed, leaving a file already at that path untouched.
    if (!written || !Platform::commitWhole(file)) {
        qCWarning(lcToolbar) << "The toolbar picture" << path << "could not be written:" << file.errorString();
        KtQuestion::ask(tr("Could not save the picture as '%1'. The toolbar keeps its picture.")
                                .arg(QDir::toNativeSeparators(path)),
                            KtMsgBox::OkOnly);
        return;
    }
    m_lastPicture = round;
    m_picturePath = path;
    m_customPicturePath = path;
    m_pPictureButton->setSvgPath(path);
}

void KtCustomToolsSetting::on_selectcolor_slot()
{
    // The tools are hidden while the colour dialog is open. The last line shows them again
    // whatever the result, so any early return added in between would have to do the same.
    KtToolsManagement::instance()->setToolsVisible(false);
    KtColorDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    int result = 0;
    {
        ModalDialogScope modal;
        result = dialog.exec();
    }
    // The dialog object outlives its exec(), so the colour can still be read here. It is used only
    // when the result is 1, the value of QDialog::Accepted.
    const QColor colour = dialog.getColorDialog()->currentColor();
    if (result == 1 && colour.isValid()) {
        const QImage swatch = Vorin::Common::GuiUtils::adjustHue(QImage(kSwatchPng), Qt::white, colour, 20);
        m_pBackgroundSwatch->setPixmap(QPixmap::fromImage(swatch));
        // Takes effect in the file only through on_ok_slot(), which turns this colour into text.
        m_backgroundColor = colour;
        m_pPanel->setColor(colour);
    }
    KtToolsManagement::instance()->setToolsVisible(true);
}

void KtCustomToolsSetting::on_keyboard_slot()
{
    KtToolsManagement::instance()->selectTooltoShow(Platform::ToolsType::Keyboard);
}

// The window is frameless, so the dialog moves itself. The press stores the distance from the
// window's corner: pressed at (500, 300) with the corner at (400, 250) gives (100, 50), and a move
// to (520, 310) then puts the corner at (420, 260).
void KtCustomToolsSetting::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        KtDialog::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    const QPoint offset = event->globalPos() - frameGeometry().topLeft();
    m_dragX = offset.x();
    m_dragY = offset.y();
    event->accept();
}

void KtCustomToolsSetting::mouseMoveEvent(QMouseEvent* event)
{
    // Subtracting the stored offset keeps the grabbed point under the pointer. A move outside a
    // drag only raises the dialog.
    if ((event->buttons() & Qt::LeftButton) && m_dragging)
        move(event->globalPos() - QPoint(m_dragX, m_dragY));
    else
        raise();
    event->accept();
}

void KtCustomToolsSetting::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that ends no drag goes to the base class, as presses of other buttons do.
    if (!m_dragging) {
        KtDialog::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    event->accept();
}
