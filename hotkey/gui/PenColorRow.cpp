/*
 * Keeps a pen's colours as a row of swatches and turns that row into the saved text and back; the
 * layout itself is the list, with no second copy of the colours. Adding colours first takes the
 * tail (add swatch and spacer) off, appends, then puts the tail back, because the layout adds at
 * its end. Presses on swatches arrive as signals, and a change they lead to ends in edited, while
 * setColorList stays silent.
 */
#include "hotkey/gui/PenColorRow.h"

#include "hotkey/UIBase/QWidgetwithDelete.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSpacerItem>

PenColorRow::PenColorRow(QWidget* parent)
    : QGroupBox(parent)
    , m_row(new QHBoxLayout(this))
    , m_add(new QWidgetwithDelete)
    , m_spacer(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    m_row->setSpacing(1);
    m_row->setContentsMargins(5, 1, 0, 6);
    m_add->isAddButton = true;
    m_add->hide();
    connect(m_add, &QWidgetwithDelete::addSignal, this, [this] { addColor(); });
}

// In the row, the spacer belongs to the layout and the add swatch to this group box; the layout is
// still alive here, as Qt deletes children later.
PenColorRow::~PenColorRow()
{
    // Out of the row the two are ours alone.
    if (m_row->indexOf(m_add) < 0)
        delete m_add;
    if (m_row->indexOf(m_spacer) < 0)
        delete m_spacer;
}

QWidgetwithDelete* PenColorRow::makeSwatch(const QColor& color)
{
    auto* swatch = new QWidgetwithDelete;
    swatch->color = color;
    connect(swatch, &QWidgetwithDelete::clickSignal, this, [this, swatch] { editColor(swatch); });
    connect(swatch, &QWidgetwithDelete::deleteSignal, this, [this, swatch] { deleteColor(swatch); });
    return swatch;
}

QList<QWidgetwithDelete*> PenColorRow::swatches() const
{
    QList<QWidgetwithDelete*> list;
    for (int i = 0; i < m_row->count(); ++i) {
        auto* swatch = qobject_cast<QWidgetwithDelete*>(m_row->itemAt(i)->widget());
        if (swatch && swatch != m_add)
            list.append(swatch);
    }
    return list;
}

bool PenColorRow::addSwatchInRow() const
{
    return m_row->indexOf(m_add) >= 0;
}

// On the first call neither is in the row yet: the check skips the add swatch and removeItem finds
// nothing to remove.
void PenColorRow::takeTail()
{
    if (addSwatchInRow()) {
        m_row->removeWidget(m_add);
        m_add->setParent(nullptr);
        m_add->hide();
    }
    m_row->removeItem(m_spacer);
}

// The add swatch while the row holds at most six colours, then the spacer.
void PenColorRow::putTail()
{
    // With the tail off, the count is the number of colours: six still get the add swatch, seven
    // do not.
    if (m_row->count() < kMostColorsOffered) {
        m_row->addWidget(m_add);
        m_add->show();
    }
    m_row->addItem(m_spacer);
}

void PenColorRow::setDeletable(bool deletable)
{
    for (QWidgetwithDelete* swatch : swatches()) {
        swatch->showDelete = deletable;
        swatch->update();
    }
}

void PenColorRow::setColorList(const QString& list)
{
    takeTail();
    for (QWidgetwithDelete* swatch : swatches()) {
        m_row->removeWidget(swatch);
        delete swatch;
    }
    // "#FF0000++#00FF00" gives three swatches, the middle one invalid.
    const QStringList parts = list.split(QLatin1Char('+'), Qt::KeepEmptyParts);
    for (const QString& part : parts)
        m_row->addWidget(makeSwatch(QColor(part)));
    putTail();
    if (parts.size() == 1)
        setDeletable(false);
}

QString PenColorRow::colorList() const
{
    QStringList names;
    for (const QWidgetwithDelete* swatch : swatches()) {
        // An invalid colour names itself "#000000".
        names.append(swatch->color.name().toUpper());
    }
    return names.join(QLatin1Char('+'));
}

void PenColorRow::editColor(QWidgetwithDelete* swatch)
{
    if (!m_chooser)
        return;
    // The answer may come after the swatch is gone, for instance when setColorList rebuilt the
    // row; it is then dropped without edited.
    QPointer<QWidgetwithDelete> target(swatch);
    m_chooser(swatch, swatch->color, [this, target](const QColor& color) {
        if (!target)
            return;
        target->color = color;
        target->update();
        emit edited();
    });
}

void PenColorRow::addColor()
{
    if (!m_chooser)
        return;
    m_chooser(m_add, QColor(Qt::white), [this](const QColor& color) { appendColor(color); });
}

void PenColorRow::appendColor(const QColor& color)
{
    // Counted before the new swatch joins: the single colour was locked against deletion and is
    // about to get company.
    if (swatches().size() == 1)
        setDeletable(true);
    takeTail();
    m_row->addWidget(makeSwatch(color));
    putTail();
    emit edited();
}

void PenColorRow::deleteColor(QWidgetwithDelete* swatch)
{
    const QList<QWidgetwithDelete*> all = swatches();
    if (!all.contains(swatch) || all.size() < 2 || !swatch->showDelete)
        return;
    // Out of the row at once, so colorList already leaves it out when edited is emitted, though
    // the object lives on a little.
    m_row->removeWidget(swatch);
    swatch->setParent(nullptr);
    swatch->hide();
    // The press that asked for this is still being handled by the swatch.
    swatch->deleteLater();
    // `all` was taken before the removal, so two then means one left now.
    if (all.size() == 2)
        setDeletable(false);
    if (!addSwatchInRow()) {
        // Back at the end of the row, whatever the row's length.
        m_row->removeItem(m_spacer);
        m_row->addWidget(m_add);
        m_add->show();
        m_row->addItem(m_spacer);
    }
    emit edited();
}
