/*
 * Makes a drop-down choice out of a read-only line edit, a button and a separate list window. A
 * click on the button and a press on the box both end in onfindBtnClicked, which places the list
 * and toggles it. A chosen row passes through onItemClicked into the text and m_currentIndex
 * before the signal goes out. The event filter, set on the box and on its parent, brings in the
 * press and the pointer's leaving.
 */
#include "ktpageresourcewidget/KtSourceCombox.h"

#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>

namespace {

constexpr int kRowHeight = 25;
constexpr char kDropButtonStyle[] = "border-image: url(:/svg/images/svg/resource/combox.png);";

} // namespace

KtSourceCombox::KtSourceCombox(const QStringList& items, QWidget* parent)
    : KtLineEdit(parent)
    , m_dropButton(new KtToolButton(this))
    , m_popupList(new KtListWidget(nullptr))
{
    const KtFont font(QStringLiteral("Arial"), 10, 1, false);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    // Keeps at least one row, since first() must not be called on an empty list.
    const QStringList rows = items.isEmpty() ? QStringList{QStringLiteral("NULL")} : items;
    setText(rows.first());
    setFixedHeight(scaledHeight(kRowHeight));
    setReadOnly(true);

    m_dropButton->setStyleSheet(QLatin1String(kDropButtonStyle));
    auto* row = new QHBoxLayout(this);
    row->addStretch();
    row->addWidget(m_dropButton);
    row->setContentsMargins(0, 0, scaledWidth(2), 0);

    m_popupList->setFont(font);
    m_popupList->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    addItems(rows);
    const float heightFactor = getScreenHeightFactor() > 1 ? getScreenHeightFactor() : 1;
    // 25 for each row and 4 over, by a factor of at least 1: three rows at 1.5 give 112.5 + 6 =
    // 118.5, cut to 118.
    m_popupList->setFixedHeight(int(kRowHeight * rows.size() * heightFactor + 4 * heightFactor));

    connect(m_dropButton, &QToolButton::clicked, this, &KtSourceCombox::onfindBtnClicked);
    connect(m_popupList, &QListWidget::itemClicked, this, &KtSourceCombox::onItemClicked);
    if (parent)
        parent->installEventFilter(this);
    installEventFilter(this);
}

KtSourceCombox::~KtSourceCombox()
{
    // Made without a parent, so Qt does not delete it along with the box.
    delete m_popupList;
}

void KtSourceCombox::addItems(const QStringList& items)
{
    for (const QString& text : items) {
        auto* row = new QListWidgetItem(text, m_popupList);
        row->setTextAlignment(Qt::AlignCenter);
        row->setSizeHint(QSize(width(), scaledHeight(kRowHeight)));
    }
}

bool KtSourceCombox::isCursorInside() const
{
    // One rectangle from the box's top left corner over both: a 25 high row and a 79 high list
    // make it 104 high.
    const QRect area(mapToGlobal(QPoint(0, 0)),
                     QSize(m_popupList->width(), m_popupList->height() + scaledHeight(kRowHeight)));
    return area.contains(QCursor::pos());
}

bool KtSourceCombox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress)
        onfindBtnClicked();
    else if (watched == parent() && event->type() == QEvent::Leave && !isCursorInside())
        m_popupList->hide();
    return KtLineEdit::eventFilter(watched, event);
}

void KtSourceCombox::resizeEvent(QResizeEvent* event)
{
    KtLineEdit::resizeEvent(event);
    m_popupList->setFixedWidth(width());
    const QSize rowSize(width() - m_dropButton->width(), scaledHeight(kRowHeight));
    for (int row = 0; row < m_popupList->count(); ++row)
        m_popupList->item(row)->setSizeHint(rowSize);
}

void KtSourceCombox::onfindBtnClicked()
{
    // The list is a window placed in screen coordinates and does not follow the box, so its place
    // is worked out at each click.
    m_popupList->move(mapToGlobal(QPoint(0, scaledHeight(kRowHeight))));
    m_popupList->setVisible(!m_popupList->isVisible());
}

void KtSourceCombox::onItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // Text and index are set before the signal, so a receiver reads the new row. Choosing the same
    // row again signals too.
    setText(item->text());
    m_currentIndex = m_popupList->currentRow();
    m_popupList->hide();
    emit switchItem_signal();
}
