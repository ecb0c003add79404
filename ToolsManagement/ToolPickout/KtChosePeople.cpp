/*
 * Ties together the pick-a-student window: the cards that show a draw, the settings panel beside
 * them and, except in the demo, a floating button that stands in for the hidden window. The two
 * parts do not know each other here: the panel's start and other requests pass through this window
 * to the cards, and the end of a draw passes back to the panel. A finished picture goes to the
 * link if there is one, else to a callback. The variant given at construction decides which of
 * these exist, so the button and the link are tested before use.
 */
#include "KtChosePeople.h"

#include "KtChosePeopleSetting.h"
#include "KtPhotoManage.h"

#include "ClassroomServices.h"
#include "ToolScreen.h"
#include "buoyButton.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcChosePeople, "kt.tool.pickout.window", QtInfoMsg)

namespace {

// The window's design size at 1920 x 1080, which places it whatever its real size.
constexpr int kDesignWidth = 476;
constexpr int kDesignHeight = 400;

// Held inside a function so that it exists at its first use, whatever the order in which the
// program's statics start. It is empty until set, and then no link is made.
KtChosePeople::LinkMaker& linkMaker()
{
    static KtChosePeople::LinkMaker maker;
    return maker;
}

} // namespace

// Has to be called before a window is built, since the constructor is the one place that asks the
// maker for a link.
void KtChosePeople::setLinkMaker(LinkMaker maker)
{
    linkMaker() = std::move(maker);
}

// The cards and the panel are created without a parent and become this window's children when the
// layouts take them in.
KtChosePeople::KtChosePeople(PickVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
    , m_photos(new KtPhotoManage(variant))
    , m_setting(new KtChosePeopleSetting(variant))
{
    qRegisterMetaType<S_ChoseSetting>();
    qRegisterMetaType<SettingParameter>();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(m_photos);
    column->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addLayout(column);
    layout->addWidget(m_setting);
    connect(m_setting, &KtChosePeopleSetting::on_sendSettingParameter_signal, this,
            &KtChosePeople::on_sendSettingParameter_slot);
    connect(m_setting, &KtChosePeopleSetting::on_start_signal, this, &KtChosePeople::on_startselect_slot);
    connect(m_photos, &KtPhotoManage::on_stopselect_signal, this, &KtChosePeople::on_stopselect_slot);
    // The demo stops here, without the picture signal, the floating button or a link.
    if (variant == PickVariant::Demo)
        return;
    connect(m_photos, &KtPhotoManage::on_screenshot_signal, this, &KtChosePeople::on_screenshot_slot);
    // Its parent is this window's parent, not this window, because hiding a parent would hide the
    // button that has to stand in for it.
    m_floatButton = new buoyButton(QStringLiteral(":/images/pickout.svg"), QColor(56, 80, 116, 255), parentWidget());
    m_floatButton->hide();
    connect(m_floatButton, &buoyButton::on_buoyshow_signal, this, &KtChosePeople::on_buoyshow_slot);
    // Made last, as the maker is handed this window and should find its parts and connections in
    // place.
    if (variant == PickVariant::Tool && linkMaker())
        m_link = linkMaker()(*this);
}

KtChosePeople::~KtChosePeople()
{
    // The link was made with a reference to this window, so it goes first, while the window is
    // still whole.
    m_link.reset();
    // A top-level window of its own, not a child.
    delete m_floatButton;
}

void KtChosePeople::placeOnCursorScreen()
{
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    const Vorin::Common::ScreenRule& rule = Vorin::Common::classroomServices().rule;
    // With a scale of 1 on a 1920 x 1080 screen this gives left (1920 - 476) / 2 = 722 and top
    // (1080 - 400) / 2 = 340, each added to the screen's own corner.
    move(int(screen.left() + (screen.width() - rule.widthF(kDesignWidth)) * 0.5),
         int(screen.top() + (screen.height() - rule.heightF(kDesignHeight)) * 0.5));
}

void KtChosePeople::moveToScreenCenter()
{
    Vorin::Common::centreOnPrimaryScreen(*this, m_firstPlacement, QSize(kDesignWidth, kDesignHeight));
}

void KtChosePeople::on_startselect_slot(const S_ChoseSetting& setting)
{
    m_photos->startSelect(setting);
}

void KtChosePeople::on_sendSettingParameter_slot(SettingParameter kind, int value)
{
    switch (kind) {
    case CloseTool:
        if (m_variant == PickVariant::Demo) {
            close();
            Vorin::Common::classroomQuit();
            return;
        }
        // Closing merely hides the window, so running cards are stopped first. The demo above ends
        // the whole program instead.
        m_photos->stopAll();
        close();
        return;
    case StopSelect:
        m_photos->stopAll();
        return;
    case ChangeNumber:
        // The value is an index from 0, so 0 asks for one card and 5 for six.
        m_photos->setCardCount(value + 1);
        return;
    case HideToBuoy:
        if (m_variant != PickVariant::Demo)
            on_buoyhide_slot();
        return;
    case SetToolVisible:
        if (m_variant != PickVariant::Demo)
            setVisible(value != 0);
        return;
    }
}

void KtChosePeople::on_stopselect_slot(bool finished)
{
    m_setting->stopSelect(finished);
}

void KtChosePeople::on_screenshot_slot(const QPixmap& picture)
{
    // The link comes before the callback, so a picture is sent one way only. With neither it is
    // dropped, with a debug line that this category's info level keeps quiet by default.
    if (m_link)
        m_link->sendPicture(picture.toImage());
    else if (m_takePicture)
        m_takePicture(picture.toImage());
    else
        qCDebug(lcChosePeople) << "no board to put the picture on";
}

void KtChosePeople::on_buoyhide_slot()
{
    if (!m_floatButton)
        return;
    m_floatButton->standIn(*this);
}

void KtChosePeople::on_buoyshow_slot()
{
    if (!m_floatButton)
        return;
    m_floatButton->bringBack(*this);
}

// Without a link the packet is dropped.
void KtChosePeople::onReceivePacket_Slot(const QByteArray& payload)
{
    if (m_link)
        m_link->handlePacket(payload);
}

bool KtChosePeople::floatingButtonVisible() const
{
    return m_floatButton && m_floatButton->isVisible();
}

void KtChosePeople::showFloatingButton()
{
    if (m_floatButton)
        m_floatButton->show();
}

void KtChosePeople::hideFloatingButton()
{
    if (m_floatButton)
        m_floatButton->hide();
}

void KtChosePeople::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_press = event->localPos().toPoint();
}

void KtChosePeople::mouseMoveEvent(QMouseEvent* event)
{
    // The press point stays fixed because the window moves under the pointer: pressed at (30, 20)
    // with the pointer now at (35, 18), the window shifts by (5, -2) and the pointer is at (30,
    // 20) again.
    if (m_dragging)
        move(pos() + event->localPos().toPoint() - m_press);
}

void KtChosePeople::mouseReleaseEvent(QMouseEvent*)
{
    // The release of any button ends the drag, not just the left one's.
    m_dragging = false;
}
