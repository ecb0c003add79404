#include "widget/KtScreenCapture.h"

#include "core/ProgramFlags.h"
#include "widget/KtTimeMsgBox.h"
#include "widget/KtUiKitLog.h"
#include "widget/UiKitConstants.h"
#include "utils/KtFont.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/ScreenGrab.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

using KtScaleRule::scaled;
using KtScaleRule::scaledF;

// States: 0 no selection yet, 1 first selection being dragged, 2 first selection made, 3 selection
// being moved, 4 move ended, 5 selection being resized by a handle, 6 resize ended. 2, 4 and 6 are
// the resting states with a selection.

namespace {

enum State { NoSelection = 0, Selecting = 1, Selected = 2, Moving = 3, Moved = 4, Resizing = 5, Resized = 6 };

bool resting(int state)
{
    return state == Selected || state == Moved || state == Resized;
}

float single()
{
    return getScreenScaleFactor();
}

float widthFactor()
{
    return getScreenWidthFactor();
}

float heightFactor()
{
    return getScreenHeightFactor();
}

QPixmap scaledPicture(const QString& path, int side)
{
    return QPixmap(path).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Qt::CursorShape handleShape(int handle)
{
    switch (handle) {
    case 1:
    case 5:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeVerCursor;
    case 3:
    case 7:
        return Qt::SizeBDiagCursor;
    case 4:
    case 8:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

KtScreenCapture::KtScreenCapture(QWidget* parent)
    : KtScreenCapture(0, parent)
{
}

KtScreenCapture::KtScreenCapture(int menuKind, QWidget* parent)
    : QWidget(parent)
    , m_menuKind(menuKind)
{
    // Not full screen: onloadBackgroundPixmap sizes the window to one screen.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_moved = false;
    initUi();
    resetCapture();
}

KtScreenCapture::~KtScreenCapture()
{
    delete m_pMenu;
}

void KtScreenCapture::initUi()
{
    m_pMenu = new KtCaptureMenu(m_menuKind, this);
    m_pMenu->hide();
    connect(m_pMenu, &KtCaptureMenu::signal_CaptureMenuClicked, this, &KtScreenCapture::onCaptureMenuClicked);

    m_pExitButton = new QToolButton(this);
    m_pExitButton->setToolTip(tr("exit"));
    m_pExitButton->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pExitButton->setStyleSheet(QStringLiteral("QToolButton {background-color: transparent; border: none;}"));
    m_pExitButton->setCursor(Qt::ArrowCursor);
    const QPixmap exitPicture{QLatin1String(UiKit::kCaptureExitPng)};
    m_pExitButton->setIcon(exitPicture);
    m_pExitButton->setIconSize(exitPicture.size());
    const int minimum = scaled(16, single());
    m_pExitButton->setMinimumSize(minimum, minimum);
    connect(m_pExitButton, &QToolButton::clicked, this, &KtScreenCapture::onExitCapture);

    auto* row = new QHBoxLayout;
    row->setSpacing(scaled(20, widthFactor()));
    row->addStretch();
    row->addWidget(m_pExitButton);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setSpacing(scaled(20, heightFactor()));
    column->addStretch();
    column->addLayout(row);
    column->addStretch();

    const int cornerSide = scaled(28, single());
    for (int i = 0; i < 4; ++i)
        m_corners[i] = scaledPicture(QString::fromLatin1(UiKit::kCaptureCornerPng).arg(i + 1), cornerSide);
    m_edge = scaledPicture(QLatin1String(UiKit::kCaptureEdgePng), scaled(20, single()));
    m_edgeCopy = m_edge;
}

void KtScreenCapture::resetCapture()
{
    m_state = NoSelection;
    m_grabbedHandle = 0;
    m_displayed = QRect();
    m_start = m_end = m_pressPoint = m_pointer = QPoint(0, 0);
    for (QRect& handle : m_handles)
        handle = QRect();
    m_pExitButton->show();
    setCursor(Qt::CrossCursor);
}

void KtScreenCapture::onloadBackgroundPixmap(QPixmap bgPixmap, int x, int y, int w, int h)
{
    m_background = bgPixmap;
    m_loaded = QRect(x, y, w, h);
    resize(w, h);
    move(x, y);
    m_loaded.moveTopLeft(QPoint(0, 0));
    resetCapture();
}

void KtScreenCapture::onloadBackgroundPixmap(QPixmap bgPixmap)
{
    const QRect screen = KtScreenProbe::screenUnderCursor();
    onloadBackgroundPixmap(bgPixmap, screen.x(), screen.y(), screen.width(), screen.height());
    modalDialogOpen = true;
}

QPixmap KtScreenCapture::grabScreen()
{
    resetCapture();
    return Platform::screenGrab().grab(PrimaryScreen::virtualGeometry());
}

QPixmap KtScreenCapture::grabScreen(QWidget* window)
{
    resetCapture();
    return window ? window->grab() : QPixmap();
}

void KtScreenCapture::dimBackground()
{
    const QRect desktop = PrimaryScreen::virtualGeometry();
    QPainter painter(&m_background);
    painter.fillRect(QRect(0, 0, desktop.right() - desktop.left(), desktop.bottom() - desktop.top()),
                     QColor(0, 0, 0, 85));
    painter.end();
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(m_background));
    setPalette(palette);
}

void KtScreenCapture::setSelectionRect(const QRect& rect)
{
    m_start = rect.topLeft();
    m_end = rect.bottomRight();
}

QRect KtScreenCapture::rectFromPoints(const QPoint& a, const QPoint& b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect KtScreenCapture::committedSelection() const
{
    return rectFromPoints(m_start, m_end);
}

QRect KtScreenCapture::currentSelection()
{
    if (m_state == Moving)
        return movedSelection();
    if (m_state == Resizing)
        return resizedSelection();
    return committedSelection();
}

QRect KtScreenCapture::movedSelection()
{
    // The offset is applied once per pointer move: a paint without a new move keeps what it showed.
    if (!m_moved)
        return m_displayed;
    m_moved = false;
    const QPoint offset = clampMove(m_pointer - m_pressPoint);
    m_pointer = m_pressPoint + offset;
    return committedSelection().translated(offset);
}

QPoint KtScreenCapture::clampMove(QPoint offset) const
{
    const QRect selection = committedSelection();
    const int lastX = m_loaded.width() - 1;
    const int lastY = m_loaded.height() - 1;
    if (selection.left() + offset.x() < 0)
        offset.setX(-selection.left());
    if (selection.top() + offset.y() < 0)
        offset.setY(-selection.top());
    if (selection.right() + offset.x() > lastX)
        offset.setX(lastX - selection.right());
    if (selection.bottom() + offset.y() > lastY)
        offset.setY(lastY - selection.bottom());
    return offset;
}

QRect KtScreenCapture::resizedSelection() const
{
    const QRect s = committedSelection();
    const QPoint p = m_pointer;
    int left = s.left();
    int top = s.top();
    int right = s.right();
    int bottom = s.bottom();
    switch (m_grabbedHandle) {
    case 1: left = p.x(); top = p.y(); break;
    case 2: top = p.y(); break;
    case 3: right = p.x(); top = p.y(); break;
    case 4: right = p.x(); break;
    case 5: right = p.x(); bottom = p.y(); break;
    case 6: bottom = p.y(); break;
    case 7: left = p.x(); bottom = p.y(); break;
    case 8: left = p.x(); break;
    default: break;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPoint KtScreenCapture::limitedByMinimumSize(const QPoint& pointer) const
{
    const QRect s = committedSelection();
    const qreal m = scaledF(60, single());
    qreal x = pointer.x();
    qreal y = pointer.y();
    const int h = m_grabbedHandle;
    if (h == 1 || h == 7 || h == 8)
        x = std::min(x, s.right() + 1 - m);
    if (h == 3 || h == 4 || h == 5)
        x = std::max(x, s.left() - 1 + m);
    if (h == 1 || h == 2 || h == 3)
        y = std::min(y, s.bottom() + 1 - m);
    if (h == 5 || h == 6 || h == 7)
        y = std::max(y, s.top() - 1 + m);
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

int KtScreenCapture::handleAt(const QPoint& point) const
{
    if (m_state < Selected)
        return 0;
    for (int handle = 1; handle <= 8; ++handle)
        if (m_handles[handle].contains(point))
            return handle;
    return 0;
}

bool KtScreenCapture::pressInSelection(const QPoint& point)
{
    return currentSelection().contains(point);
}

void KtScreenCapture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->localPos().toPoint();
    if (m_state == NoSelection) {
        m_state = Selecting;
        m_start = at;
        m_pExitButton->hide();
        return;
    }
    if (m_state < Selected)
        return;
    if (const int handle = handleAt(at)) {
        m_state = Resizing;
        m_grabbedHandle = handle;
        m_pressPoint = at;
    } else if (pressInSelection(at)) {
        m_state = Moving;
        m_pressPoint = at;
    }
    // Elsewhere nothing: a selection once made is only moved or resized.
}

void KtScreenCapture::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    updateMagnifier(at);
    update();
    if (m_state == Selecting) {
        m_end = at;
        update();
    } else if (m_state == Moving) {
        m_moved = true;
        m_pointer = at;
    } else if (m_state == Resizing) {
        m_moved = true;
        m_pointer = limitedByMinimumSize(at);
        update();
    }
    updateCursor(at);
    setMouseTracking(true);
}

void KtScreenCapture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->localPos().toPoint();
    if (m_state == Selecting) {
        m_end = at;
        m_state = Selected;
        update();
    } else if (m_state == Moving) {
        m_pointer = at;
        m_state = Moved;
        update();
    } else if (m_state == Resizing) {
        m_state = Resized;
        if (at == m_pressPoint)
            m_pointer = m_pressPoint;
        else
            update();
    }
}

void KtScreenCapture::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!resting(m_state))
        return;
    QApplication::clipboard()->setPixmap(m_selectedPixmap);
    emit signal_finishPixmap(m_selectedPixmap, CaptureOk);
    finish();
}

void KtScreenCapture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return;
    finish();
}

void KtScreenCapture::onExitCapture()
{
    m_pMenu->hide();
    hide();
}

QString KtScreenCapture::chooseSaveFile()
{
    return QFileDialog::getSaveFileName(this, tr("Save picture"), QDir::currentPath(),
                                        tr("Images (*.png *.jpg *.bmp)"));
}

void KtScreenCapture::onCaptureMenuClicked(MenuClickedType type)
{
    const QPixmap picture = m_selectedPixmap;
    QApplication::clipboard()->setPixmap(picture);
    switch (type) {
    case CaptureOk:
    case CaptureSaveToBoard:
    case CaptureCancel:
        emit signal_finishPixmap(picture, type);
        break;
    case CaptureSaveToFile: {
        const QString path = chooseSaveFile();
        if (path.isEmpty())
            return;
        // A picture that did not reach its file is not reported as saved: the capture stays open
        // with its selection, so the user can choose again.
        if (!picture.save(path)) {
            const QString message = tr("Could not save the picture to '%1'. Nothing was saved.").arg(path);
            qCWarning(lcUiKit).noquote() << message;
            KtTimeMsgBox::instance()->showMessage(message, -1000, -1000);
            return;
        }
        emit signal_finishPixmap(picture, type);
        break;
    }
    default:
        return;
    }
    finish();
}

void KtScreenCapture::finish()
{
    resetCapture();
    m_pMenu->hide();
    hide();
}

void KtScreenCapture::hideEvent(QHideEvent* event)
{
    // Every way out ends the overlay's modal time, a choice or not.
    modalDialogOpen = false;
    QWidget::hideEvent(event);
}

void KtScreenCapture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(m_loaded.topLeft(), m_background);
    painter.fillRect(m_loaded, QColor(0, 0, 0, 100));
    if (m_state == Selecting || m_state == Selected)
        m_displayed = committedSelection();
    else if (m_state == Moving || m_state == Moved)
        m_displayed = movedSelection();
    else if (m_state == Resizing || m_state == Resized)
        m_displayed = resizedSelection();
    if (m_state != NoSelection)
        drawSelection(painter);
    drawSizeLabel(painter);
    painter.end();
    if (m_state == Moved || m_state == Resized)
        setSelectionRect(m_displayed);
}

void KtScreenCapture::drawSelection(QPainter& painter)
{
    painter.setPen(QPen(QBrush(Qt::black), scaledF(2, single()), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(m_displayed);
    m_selectedPixmap = m_background.copy(m_displayed);
    if (m_displayed.width() >= 1 && m_displayed.height() >= 1)
        painter.drawPixmap(m_displayed.topLeft(), m_selectedPixmap);
    drawHandles(painter);
    if (m_state >= Selected)
        placeMenu();
}

void KtScreenCapture::drawHandles(QPainter& painter)
{
    const QRect s = m_displayed;
    const int midX = (s.left() + s.right()) / 2;
    const int midY = (s.top() + s.bottom()) / 2;
    auto square = [](const QPoint& centre, int side) {
        return QRect(centre.x() - side / 2, centre.y() - side / 2, side, side);
    };
    const int corner = m_corners[0].width();
    const int edge = m_edge.width();
    m_handles[1] = square(s.topLeft(), corner);
    m_handles[2] = square(QPoint(midX, s.top()), edge);
    m_handles[3] = square(s.topRight(), corner);
    m_handles[4] = square(QPoint(s.right(), midY), edge);
    m_handles[5] = square(s.bottomRight(), corner);
    m_handles[6] = square(QPoint(midX, s.bottom()), edge);
    m_handles[7] = square(s.bottomLeft(), corner);
    m_handles[8] = square(QPoint(s.left(), midY), edge);

    painter.drawPixmap(m_handles[1], m_corners[0]);
    painter.drawPixmap(m_handles[5], m_corners[3]);
    painter.drawPixmap(m_handles[3], m_corners[1]);
    painter.drawPixmap(m_handles[7], m_corners[2]);
    painter.drawPixmap(m_handles[2], m_edge);
    painter.drawPixmap(m_handles[6], m_edge);
    painter.drawPixmap(m_handles[8], m_edgeCopy);
    painter.drawPixmap(m_handles[4], m_edgeCopy);
}

void KtScreenCapture::placeMenu()
{
    const int right = m_displayed.right();
    const int bottom = m_displayed.bottom();
    const qreal below = scaledF(35, heightFactor());
    const qreal menuSpace = m_pMenu->width() + scaledF(10, widthFactor());
    const qreal y = bottom + below > m_loaded.height() ? bottom - below : bottom + scaledF(5, heightFactor());
    const qreal x = right > menuSpace ? right - menuSpace : scaledF(5, widthFactor());
    m_pMenu->move(static_cast<int>(x), static_cast<int>(y));
    m_pMenu->show();
}

void KtScreenCapture::updateMagnifier(const QPoint& point)
{
    const int s = scaled(34, single());
    m_grabbedSquare = grab(QRect(point - QPoint(s / 2, s / 2), QSize(s, s)));
    QImage crossed = m_grabbedSquare.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb orange = qRgb(255, 170, 0);
    const int line = s / 2 - 1;
    for (int i = 0; i < crossed.width() && line >= 0 && line < crossed.height(); ++i)
        crossed.setPixel(i, line, orange);
    for (int i = 0; i < crossed.height() && line >= 0 && line < crossed.width(); ++i)
        crossed.setPixel(line, i, orange);
    m_magnifiedWithCross = QPixmap::fromImage(crossed).scaled(2 * s, 2 * s, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_magnified = m_grabbedSquare.scaled(2 * s, 2 * s, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void KtScreenCapture::drawSizeLabel(QPainter& painter)
{
    if (m_displayed.right() == m_displayed.left() - 1)
        return;
    const float fw = widthFactor();
    const float fh = heightFactor();
    const int x1 = m_displayed.left();
    const int y1 = m_displayed.top();
    const int lx = static_cast<int>(x1 + scaledF(12, fw));
    const qreal above = scaledF(73, fh);
    const int ly = static_cast<int>(y1 > above ? y1 - above : y1 + scaledF(5, fh));

    painter.drawPixmap(lx, ly, m_magnified);
    painter.setOpacity(0.5);
    painter.drawPixmap(lx, ly, m_magnifiedWithCross);
    painter.fillRect(QRect(static_cast<int>(lx + scaledF(68, fw)), ly, scaled(130, fw), scaled(68, fh)),
                     QColor(100, 100, 100, 200));
    painter.setPen(Qt::white);
    painter.setFont(KtFont(QStringLiteral("Arial"), 16, 75, false));
    painter.drawText(QPoint(static_cast<int>(lx + scaledF(75, fw)), static_cast<int>(ly + scaledF(40, fh))),
                     sizeLabelText(m_displayed.size()));
}

QString KtScreenCapture::sizeLabelText(const QSize& size)
{
    return QStringLiteral("%1 X %2").arg(size.width(), 4).arg(size.height(), 4);
}

void KtScreenCapture::setHandleCursor(int handle)
{
    setCursor(handleShape(handle));
}

void KtScreenCapture::updateCursor(const QPoint& point)
{
    switch (m_state) {
    case NoSelection:
    case Selecting:
        setCursor(Qt::CrossCursor);
        return;
    case Moving:
        setCursor(Qt::OpenHandCursor);
        return;
    case Resizing:
        setHandleCursor(m_grabbedHandle);
        return;
    case Selected:
    case Moved:
    case Resized: {
        if (!currentSelection().contains(point)) {
            setHandleCursor(handleAt(point));
            return;
        }
        const QRect menuArea(m_pMenu->pos(), QSize(scaled(152, widthFactor()), scaled(32, heightFactor())));
        setCursor(menuArea.contains(point) ? Qt::ArrowCursor : Qt::OpenHandCursor);
        return;
    }
    default:
        setCursor(Qt::ArrowCursor);
    }
}
