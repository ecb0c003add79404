/*
 * Lets the user pick a pen, its colour, width or texture, and passes the result to the board. Each
 * choice is written through DrawingStateMgr into the record of the popup's mode; applyPenState()
 * then reads that record, calls the mode service and brings slider, swatches, texture frames and
 * title in line. The record is the single source, so a setter has to run before applyPenState().
 * That refresh moves the slider itself, and m_bApplying stops the slider's signal from writing
 * back. While another tool is current, choices are stored but not applied.
 */
#include "ktdrawingforms/KtPensFormWidget.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/DrawingFormsCommon.h"
#include "ktdrawingforms/DrawingFormsLog.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "core/IToolManager.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtColorSwatch.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"
#include "canvas/Board.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kPenButtons = 5;              // kinds 0 to 4; the writing brush has none here
constexpr int kCommandOffset = 8;           // command id = pen kind + 8
constexpr int kPictureFileButton = 8;
constexpr char kPictureFileTexture[] = ":/svg/images/svg/texture/sel.svg";
constexpr char kDefaultTexture[] = ":/svg/images/svg/texture/1.svg";
// Upper limit for width times height: a picture of 10000 x 10000 pixels is still accepted.
constexpr qint64 kMaxTexturePixels = 100000000;
const QColor kTextureInk(255, 0, 0);

const char* const kFrameChosen = "KtToolButton{border:solid; border-width: 2px; border-color: #FFFFFF;}";
const char* const kFrameOther = "KtToolButton{border:solid; border-width: 1px; border-color: #4c4c4c;}";

// The order is the layout: createColorPage() puts entry i in row i / 3, column i % 3, so entry 4
// sits in the middle of the grid.
QList<QColor> presetColours()
{
    return {QColor(255, 0, 0), QColor(0, 255, 0), QColor(64, 255, 255), QColor(255, 255, 0), QColor(128, 0, 128),
            QColor(85, 85, 255), QColor(0, 0, 0), QColor(123, 255, 123), QColor(255, 255, 255)};
}

} // namespace

// The catalogue comes before createLayout(), which reads the button pictures from it.
// loadPenDefaults() resets the pens of both modes, not just those of this popup's mode.
KtPensFormWidget::KtPensFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    showNailButton();
    if (m_pApp)
        m_catalogue = m_pApp->getButtonInfos();
    createLayout();
    loadPenDefaults();
}

// Read access to the mode's record; changes go through the DrawingStateMgr setters, picked by the
// same test. Mode 1 is the board, any other value the desktop.
const DrawingState& KtPensFormWidget::state() const
{
    return m_nMode == 1 ? normalState : desktopState;
}

// The text is kept in m_title besides being handed to the base class.
void KtPensFormWidget::setTitleText(const QString& title)
{
    m_title = title;
    setTitle(title);
}

void KtPensFormWidget::createLayout()
{
    const float fh = getScreenHeightFactor();
    auto* penRow = new QHBoxLayout;
    penRow->addStretch(1);
    for (int kind = 0; kind < kPenButtons; ++kind) {
        const int id = kind + kCommandOffset;
        KtSvgToolButton* button = createSvgToolButton(m_catalogue.value(id).iconPath, 45, 120);
        connect(button, SIGNAL(clicked()), this, SLOT(on_pens_slot()));
        // Keyed by pen kind, with the command id beside the button: the slots need the kind for
        // the record, the id for the catalogue.
        m_penButtons.insert(kind, qMakePair(id, button));
        penRow->addWidget(button);
    }
    penRow->addStretch(1);

    m_pSlider = new KtSlider(Qt::Horizontal);
    m_pSlider->setFixedHeight(int(30 * fh));
    m_pSlider->setRange(1, 50);
    m_pSlider->setCustomStyle(rightToLeftFlag);
    // The slot stores what it receives, so it is connected after the range is set, which may
    // itself move the value.
    connect(m_pSlider, SIGNAL(valueChanged(int)), this, SLOT(on_penwidthvaluechanged_slot(int)));

    auto* left = new QVBoxLayout;
    left->addWidget(m_pSlider);
    left->addLayout(penRow);
    left->addSpacing(10);

    m_pPages = new QStackedWidget;
    m_pPages->setContentsMargins(0, 0, 0, 0);
    // applyPenState() selects these pages by index, 0 for colours and 1 for textures, so the order
    // of the two calls matters.
    m_pPages->addWidget(createColorPage());
    m_pPages->addWidget(createTexturePage());

    auto* mainRow = new QHBoxLayout;
    mainRow->setContentsMargins(0, 0, 0, 0);
    mainRow->addSpacing(15);
    mainRow->addLayout(left);
    mainRow->addWidget(m_pPages);

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, int(6 * fh), 0, 0);
    outer->addLayout(getTitleLayout());
    outer->addLayout(mainRow);
    getMainWidget()->setLayout(outer);
}

// Fills m_colours and m_swatches side by side: the same index means the same swatch, and both
// lists must grow together. Indexes 0 to 8 are the presets; 9 and 10 are two empty swatches that
// on_straw_slot() fills.
QWidget* KtPensFormWidget::createColorPage()
{
    m_colours = presetColours();
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignCenter);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < m_colours.size(); ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(m_colours.at(i));
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_color_slot()));
        m_swatches.append(swatch);
        grid->addWidget(swatch, i / 3, i % 3);
    }
    auto* line = new QLabel;
    line->setObjectName(QStringLiteral("KtShapesFormWidget_Line"));
    line->setFixedSize(int(1 * getScreenWidthFactor()), int(150 * getScreenHeightFactor()));

    m_pStraw = KtColorSwatch::createEyedropper();
    connect(m_pStraw, SIGNAL(clicked()), this, SLOT(on_straw_slot()));
    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->setAlignment(Qt::AlignCenter);
    side->addWidget(m_pStraw);
    for (int i = 0; i < 2; ++i) {
        KtSvgToolButton* swatch = KtColorSwatch::create(KtColorSwatch::kEmptySwatch);
        connect(swatch, SIGNAL(clicked()), this, SLOT(on_color_slot()));
        m_colours.append(KtColorSwatch::kEmptySwatch);
        m_swatches.append(swatch);
        side->addWidget(swatch);
    }

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    row->addWidget(line);
    row->addLayout(side);
    auto* page = new QWidget;
    page->setLayout(row);
    return page;
}

// Builds a 3 x 3 grid: indexes 0 to 7 show 1.svg to 8.svg, index 8 opens the file dialog.
QWidget* KtPensFormWidget::createTexturePage()
{
    const int w = int(46 * getScreenWidthFactor());
    const int h = int(46 * getScreenHeightFactor());
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignCenter);
    for (int i = 0; i <= kPictureFileButton; ++i) {
        const QString path = i < kPictureFileButton ? QStringLiteral(":/svg/images/svg/texture/%1.svg").arg(i + 1)
                                                    : QString::fromLatin1(kPictureFileTexture);
        auto* button = new KtToolButton;
        button->setIcon(QIcon(path));
        button->setIconSize(QSize(w, h));
        button->setFixedSize(w, h);
        // The path doubles as the button's identity: on_texturepixmap_slot() reads the chosen
        // texture from it and frameTextures() compares it with the current one.
        button->setWhatsThis(path);
        connect(button, SIGNAL(clicked()), this, SLOT(on_texturepixmap_slot()));
        m_textureButtons.append(button);
        grid->addWidget(button, i / 3, i % 3);
    }
    auto* page = new QWidget;
    page->setLayout(grid);
    return page;
}

// Writes the start values straight into the records without applying them to a board. The writing
// brush gets its defaults for the board only. The 1.0 is the same argument for which the width
// slot passes the board's scale.
void KtPensFormWidget::loadPenDefaults()
{
    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    mgr->setPenTypeNormal(PenType::Pencil);
    mgr->setPenColorNormal(QColor(0, 0, 0));
    mgr->setPenWidthNormal(5, 1.0);
    mgr->setWritingBrushColorNormal(QColor(0, 0, 0));
    mgr->setWritingBrushWidthNormal(16, 1.0);
    mgr->setHighlighterColorNormal(QColor(255, 255, 0));
    mgr->setHighlighterWidthNormal(30);
    mgr->setTextureImageNormal(QLatin1String(kDefaultTexture));
    mgr->setTextureWidthNormal(20);
    mgr->setLaserPenColorNormal(QColor(255, 0, 0));
    mgr->setLaserPenWidthNormal(10);
    mgr->setRecognitionPenColorNormal(QColor(0, 0, 0));
    mgr->setRecognitionPenWidthNormal(5);

    mgr->setPenTypeDesktop(PenType::Pencil);
    mgr->setPenColorDesktop(QColor(0, 0, 0));
    mgr->setPenWidthDesktop(5);
    mgr->setHighlighterColorDesktop(QColor(255, 255, 0));
    mgr->setHighlighterWidthDesktop(30);
    mgr->setTextureImageDesktop(QLatin1String(kDefaultTexture));
    mgr->setTextureWidthDesktop(20);
    mgr->setLaserPenColorDesktop(QColor(255, 0, 0));
    mgr->setLaserPenWidthDesktop(10);
    mgr->setRecognitionPenColorDesktop(QColor(0, 0, 0));
    mgr->setRecognitionPenWidthDesktop(5);

    // Must come after the fixed values: it replaces the black of pencil and recognition pen in
    // both modes, while the other pens keep their own start colours.
    const QColor drawing = storedDrawingColour(m_pApp);
    mgr->setPenColorNormal(drawing);
    mgr->setRecognitionPenColorNormal(drawing);
    mgr->setPenColorDesktop(drawing);
    mgr->setRecognitionPenColorDesktop(drawing);
}

// A pinned popup stays open. hide() does not go through closeEvent(), so the pin state is left
// alone.
void KtPensFormWidget::hideIfNotNailed()
{
    if (!isNailed())
        hide();
}

// Both arguments are ignored; everything comes from the record. Returns without touching the popup
// when the pens are not the current tool or there is no mode service.
void KtPensFormWidget::applyPenState(int, int)
{
    const DrawingState& record = state();
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    if (record.currentTool != DrawingTool::Pens || !modes)
        return;
    const int kind = record.penType;
    // The writing brush is accepted on the board alone; on the desktop the recognition pen is the
    // last kind. A kind outside the range leaves board and popup as they are.
    const int lastKind = m_nMode == 1 ? PenType::WritingBrush : PenType::RecognitionPen;
    if (kind < PenType::Pencil || kind > lastKind) {
        qCInfo(lcDrawingForms) << "The pen popup has no pen of kind" << kind << "; nothing is applied.";
        return;
    }
    // Range and value changes below make the slider emit. Coming from a pen of width 50 to the
    // brush range 4 to 36, it would report 36, and without the flag the slot would store that as
    // the brush's width and call this method again.
    m_bApplying = true;
    const auto board = m_nMode == 1 ? Q_CANVAS_ENUM::SceneDisplay_Main : Q_CANVAS_ENUM::SceneDisplay_Desktop;
    QColor colour;
    int width = 0;
    auto take = [&](const QPen& pen) {
        colour = pen.color();
        width = pen.width();
    };
    switch (kind) {
    case PenType::Pencil:
        take(record.pen);
        modes->onPencil(colour, width, board);
        // The pencil's width and colour also go to the teaching tools and the ruler items; the
        // other pens skip this step.
        if (IToolManager* tools = IToolManager::instance()) {
            tools->broadcastPen(width, colour);
            tools->setRulerItemsPen(width, colour);
        }
        break;
    case PenType::Highlighter:
        take(record.highlighterPen);
        modes->onHighlighter(colour, width, board);
        break;
    case PenType::TexturePen:
        // A texture pen has no colour of its own here: colour stays invalid, which clears all
        // swatch marks below and is also what the signal carries. The path is remembered for
        // framing and as fallback when a file pick fails.
        width = record.textureWidth;
        m_texturePath = record.textureImage;
        modes->onTexturePen(kTextureInk, width, m_texturePath, board);
        break;
    case PenType::LaserPen:
        take(record.laserPen);
        modes->onLaserPen(colour, width, board);
        break;
    case PenType::RecognitionPen:
        take(record.recognitionPen);
        modes->onHandWritingePen(colour, width, board, nullptr);
        break;
    default:
        take(record.writingBrushPen);
        modes->onWritingBrush(colour, width, board);
        break;
    }
    m_pPages->setCurrentIndex(kind == PenType::TexturePen ? 1 : 0);
    // QColor comparison includes alpha. A record colour of (255, 255, 0) with alpha 128 would not
    // match the opaque yellow swatch, so the marks are looked up with full alpha; the board and
    // the signal get the colour unchanged.
    QColor opaque = colour;
    if (opaque.isValid())
        opaque.setAlpha(255);
    markColours(opaque);
    if (kind == PenType::TexturePen)
        frameTextures(m_texturePath);
    // The range has to change before the value. Going from the brush to a pen of width 50, setting
    // the value first would cut it to 36, and the wider range would not bring it back.
    if (kind == PenType::WritingBrush)
        m_pSlider->setRange(4, 36);
    else
        m_pSlider->setRange(1, 50);
    m_pSlider->setValue(width);
    showKind(kind);
    emit on_changepenstate_signal(static_cast<QUIControls>(kind + kCommandOffset), colour);
    m_bApplying = false;
    update();
}

// An invalid colour clears every mark. Equal colours are marked together, for instance a picked
// black and the preset black.
void KtPensFormWidget::markColours(const QColor& colour)
{
    for (int i = 0; i < m_swatches.size(); ++i) {
        const bool marked = colour.isValid() && m_colours.at(i) == colour;
        if (m_swatches.at(i)->isSelectedState() != marked)
            m_swatches.at(i)->setSelectedState(marked);
    }
}

// Frames the button whose path is in use. A path that belongs to no button is a picture from a
// file, so the file button gets the frame instead.
void KtPensFormWidget::frameTextures(const QString& path)
{
    bool matched = false;
    for (KtToolButton* button : qAsConst(m_textureButtons)) {
        const bool chosen = button->whatsThis() == path;
        matched = matched || chosen;
        button->setStyleSheet(QLatin1String(chosen ? kFrameChosen : kFrameOther));
    }
    if (!matched)
        m_textureButtons.at(kPictureFileButton)->setStyleSheet(QLatin1String(kFrameChosen));
}

// Title and pen-button pictures of a kind. The writing brush has no button here: its title is
// its catalogue entry's and no pen button shows it current.
void KtPensFormWidget::showKind(int kind)
{
    setTitleText(m_catalogue.value(kind + kCommandOffset).caption);
    for (auto it = m_penButtons.cbegin(); it != m_penButtons.cend(); ++it) {
        const ButtonInfo& info = m_catalogue.value(it.value().first);
        it.value().second->setSvgPath(it.key() == kind ? info.stateIconPath : info.iconPath);
    }
}

// Shows the record's pen without applying it: the board, slider, swatches and pages stay
// untouched, and the writing brush is accepted in both modes. The signal carries a fixed white,
// not the pen's colour.
void KtPensFormWidget::updatePenButtons()
{
    const int kind = state().penType;
    if (kind < PenType::Pencil || kind > PenType::WritingBrush) {
        qCInfo(lcDrawingForms) << "The pen popup has no pen of kind" << kind << "to show.";
        return;
    }
    showKind(kind);
    update();
    emit on_changepenstate_signal(static_cast<QUIControls>(kind + kCommandOffset), QColor(255, 255, 255));
}

// Stores the colour, made opaque, for the current pen kind of this mode. The texture pen falls to
// the default branch, so no record changes, but the state is still applied and the swatch marks
// are refreshed.
void KtPensFormWidget::setPenColor(QColor colour)
{
    colour.setAlpha(255);
    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    const bool board = m_nMode == 1;
    switch (state().penType) {
    case PenType::Pencil: board ? mgr->setPenColorNormal(colour) : mgr->setPenColorDesktop(colour); break;
    case PenType::Highlighter:
        board ? mgr->setHighlighterColorNormal(colour) : mgr->setHighlighterColorDesktop(colour);
        break;
    case PenType::LaserPen: board ? mgr->setLaserPenColorNormal(colour) : mgr->setLaserPenColorDesktop(colour); break;
    case PenType::RecognitionPen:
        board ? mgr->setRecognitionPenColorNormal(colour) : mgr->setRecognitionPenColorDesktop(colour);
        break;
    case PenType::WritingBrush:
        board ? mgr->setWritingBrushColorNormal(colour) : mgr->setWritingBrushColorDesktop(colour);
        break;
    default: break;
    }
    applyPenState();
}

void KtPensFormWidget::on_pens_slot()
{
    for (auto it = m_penButtons.cbegin(); it != m_penButtons.cend(); ++it) {
        const ButtonInfo& info = m_catalogue.value(it.value().first);
        if (it.value().second == sender()) {
            if (m_nMode == 1)
                DrawingStateMgr::instance()->setPenTypeNormal(it.key());
            else
                DrawingStateMgr::instance()->setPenTypeDesktop(it.key());
            // Runs after the kind is stored, because it reads the kind from the record. The
            // picture is set again below for the case that it returns early under another tool.
            applyPenState();
            it.value().second->setSvgPath(info.stateIconPath);
        } else {
            it.value().second->setSvgPath(info.iconPath);
        }
    }
}

// Finds the colour through the index shared by both lists. The mark set here matters when another
// tool is current; otherwise setPenColor() leads to markColours(), which works the marks out from
// the record.
void KtPensFormWidget::on_color_slot()
{
    for (int i = 0; i < m_swatches.size(); ++i) {
        if (m_swatches.at(i) == sender()) {
            m_swatches.at(i)->setSelectedState(true);
            setPenColor(m_colours.at(i));
        } else {
            m_swatches.at(i)->setSelectedState(false);
        }
    }
}

void KtPensFormWidget::on_straw_slot()
{
    const QColor picked = pickScreenColour(m_pApp);
    // Leaving the eyedropper without a colour keeps swatches, slot order and pen as they were.
    if (!picked.isValid())
        return;
    for (KtSvgToolButton* swatch : qAsConst(m_swatches))
        swatch->setSelectedState(false);
    // The last two swatches take picks in turn: with 11 entries the first goes to index 9, the
    // second to 10, the third to 9 again, replacing the older one. The list is updated before
    // setPenColor(), since markColours() compares against it.
    const int index = m_colours.size() - 2 + m_nextCustom;
    m_nextCustom = 1 - m_nextCustom;
    m_colours[index] = picked;
    KtColorSwatch::setColour(m_swatches.at(index), picked);
    setPenColor(picked);
}

void KtPensFormWidget::on_penwidthvaluechanged_slot(int value)
{
    // The change came from applyPenState(), whose value is already in the record.
    if (m_bApplying)
        return;
    m_pSlider->setToolTip(QString::number(value));
    const QPoint origin = m_pSlider->mapToGlobal(QPoint(0, 0));
    // On a slider 295 pixels wide, value 20 gives 295 / 59 * 20 = 100 pixels from the left edge,
    // or 180 - 100 = 80 when right to left.
    const int along = int(m_pSlider->width() / 59.0 * value);
    const int x = rightToLeftFlag ? origin.x() + 180 - along : origin.x() + along;
    QToolTip::showText(QPoint(x, origin.y() + m_pSlider->height()), QString::number(value), m_pSlider);

    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    const bool board = m_nMode == 1;
    qreal scale = 1.0;
    // m11 is the board's horizontal scale. It accompanies the width of the pencil and the writing
    // brush in board mode; the other setters take the plain slider value. Without a board it stays
    // 1.0.
    if (Board* mainBoard = m_pApp ? m_pApp->getBoard() : nullptr)
        scale = mainBoard->transform().m11();
    switch (state().penType) {
    case PenType::Pencil: board ? mgr->setPenWidthNormal(value, scale) : mgr->setPenWidthDesktop(value); break;
    case PenType::Highlighter:
        board ? mgr->setHighlighterWidthNormal(value) : mgr->setHighlighterWidthDesktop(value);
        break;
    case PenType::TexturePen: board ? mgr->setTextureWidthNormal(value) : mgr->setTextureWidthDesktop(value); break;
    case PenType::LaserPen: board ? mgr->setLaserPenWidthNormal(value) : mgr->setLaserPenWidthDesktop(value); break;
    case PenType::RecognitionPen:
        board ? mgr->setRecognitionPenWidthNormal(value) : mgr->setRecognitionPenWidthDesktop(value);
        break;
    case PenType::WritingBrush:
        board ? mgr->setWritingBrushWidthNormal(value, scale) : mgr->setWritingBrushWidthDesktop(value);
        break;
    default: break;
    }
    applyPenState();
}

QString KtPensFormWidget::chooseTextureFile()
{
    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    ModalDialogScope modal;
    KtFileDialog dialog(nullptr, tr("Open"), QString(), tr("Images (*.bmp *.gif  *.png *.jpg)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling and confirming without a file both give an empty string, which the caller takes
    // as no new texture.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool KtPensFormWidget::textureUsable(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // The size is asked from the reader without loading the picture; a format that cannot tell its
    // size is refused. The cast comes before the multiplication because 50000 x 50000 = 2500000000
    // does not fit an int.
    if (reader.canRead() && size.isValid() && qint64(size.width()) * size.height() <= kMaxTexturePixels)
        return true;
    qCWarning(lcDrawingForms) << "The texture picture cannot be drawn with:" << path << size;
    ModalDialogScope modal;
    KtMsgBox::showMsg(tr("The picture \"%1\" cannot be used as a texture.").arg(path), KtMsgBox::OkOnly,
                      tr("Texture Pen"));
    return false;
}

// Makes the texture pen the current kind before any file is chosen, so a cancelled dialog still
// leaves it selected, with the last texture.
void KtPensFormWidget::on_texturepixmap_slot()
{
    if (m_nMode == 1)
        DrawingStateMgr::instance()->setPenTypeNormal(PenType::TexturePen);
    else
        DrawingStateMgr::instance()->setPenTypeDesktop(PenType::TexturePen);
    const QString clickedFrame = QStringLiteral(
        "KtToolButton{border:solid; border-radius:6px; border-width: %1px; border-color: #00A0E6;}")
                                     .arg(QString::number(3 * getScreenScaleFactor()));
    for (KtToolButton* button : qAsConst(m_textureButtons)) {
        if (button != sender()) {
            button->setStyleSheet(QStringLiteral("KtToolButton{border:none;}"));
            continue;
        }
        // This frame lasts until applyPenState() reaches frameTextures(), which frames by the path
        // in use. After a cancelled file pick the frame thus returns to the button of the last
        // texture.
        button->setStyleSheet(clickedFrame);
        if (button->whatsThis() != QLatin1String(kPictureFileTexture)) {
            m_texturePath = button->whatsThis();
        } else {
            IToolManager::setToolWindowsVisible(false);
            const QString file = chooseTextureFile();
            // Shown again before the picture is checked, so the tools are back on every outcome,
            // including the message about an unusable file.
            IToolManager::setToolWindowsVisible(true);
            // A picture that cannot be drawn with keeps the last texture.
            if (!file.isEmpty() && textureUsable(file))
                m_texturePath = file;
        }
        // Also true after a failed pick, as the previous path is still held. It is empty when this
        // popup has neither applied nor been given a texture yet; then nothing is stored or
        // applied.
        if (!m_texturePath.isEmpty()) {
            if (m_nMode == 1)
                DrawingStateMgr::instance()->setTextureImageNormal(m_texturePath);
            else
                DrawingStateMgr::instance()->setTextureImageDesktop(m_texturePath);
            applyPenState();
        }
    }
}

void KtPensFormWidget::mousePressEvent(QMouseEvent* event)
{
    // Left presses end here: being accepted, they go neither to the base class nor on to the
    // parent widget.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    KtFadesWidget::mousePressEvent(event);
}

void KtPensFormWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Brings the popup above its sibling widgets before the base class handles the move.
    raise();
    KtFadesWidget::mouseMoveEvent(event);
}

void KtPensFormWidget::closeEvent(QCloseEvent* event)
{
    // Closing takes the pin off, so the popup is unpinned when next shown and hideIfNotNailed()
    // can hide it again.
    setNailed(false);
    KtFadesWidget::closeEvent(event);
}
