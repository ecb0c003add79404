/*
 * Runs a draw and spreads its numbers over the cards. startSelect turns the setting into picked
 * numbers, through randomIndices and, without repetition, the pool, then cardFor chooses the card
 * that each number starts. The pool lives on between draws and is tied to the range it was filled
 * for, so successive draws exhaust it. setCardCount only shows and hides cards; call it with the
 * same number as the setting's, or numbers run on hidden cards.
 */
#include "KtPhotoManage.h"

#include "ClassroomServices.h"
#include "PickScale.h"
#include "StudentRoster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardCount = 6;
// The snapshot row under the cards, left out of the picture for the board.
constexpr int kSnapshotRow = 42;

} // namespace

KtPhotoManage::KtPhotoManage(PickVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
    , m_photos(new RosterPhotos(KtPhopo::largePhotoBox(variant), RosterPhotos::kKeptKilobytes, this))
    , m_generator(QRandomGenerator::global()->generate())
{
    // The lambda uses this view's generator, so it must not outlive the view. The bound has to be
    // above 0; randomIndices keeps to that by drawing nothing from an empty range.
    m_random = [this](int bound) { return int(m_generator.bounded(quint32(bound))); };
    if (variant != PickVariant::Demo) {
        m_startOver = [] { return Vorin::Common::classroomAsk(tr("已全部挑选完毕，是否重新挑选？")); };
    } else {
        m_startOver = [this] {
            return QMessageBox::warning(this, QStringLiteral("Tip"), tr("已全部挑选完毕，是否重新挑选？"),
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton)
                == QMessageBox::Ok;
        };
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // Index i sits at row i / 3, column i % 3, so index 4 is the middle of the second row;
    // setCardCount and cardFor rely on this order. The cards are made without a parent and get the
    // view as theirs when the grid joins its layout.
    for (int i = 0; i < kCardCount; ++i) {
        auto* card = new KtPhopo(variant);
        m_cards.append(card);
        grid->addWidget(card, i / 3, i % 3);
    }
    auto* snapshotButton = new QToolButton;
    snapshotButton->setObjectName(QStringLiteral("screenshotButton"));
    const PickScale scale(variant);
    if (variant != PickVariant::Demo) {
        const QSize size(scale.single(32), scale.single(32));
        snapshotButton->setIcon(QIcon(Vorin::Common::classroomSvg(QStringLiteral(":/images/Screenshot.svg"), size)));
        snapshotButton->setIconSize(size);
    } else {
        snapshotButton->setIcon(QIcon(QStringLiteral(":/chosePeople/Screenshot .png")));
        snapshotButton->setIconSize(QSize(32, 32));
    }
    // Without the stray closing brace that would make Qt drop the whole sheet.
    snapshotButton->setStyleSheet(QStringLiteral("border:none;border-radius:6px;border-style:solid;"));
    connect(snapshotButton, &QToolButton::clicked, this, &KtPhotoManage::on_screenshotBtn_slot);
    auto* cardRow = new QHBoxLayout;
    cardRow->addStretch();
    cardRow->addLayout(grid);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(snapshotButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(cardRow);
    layout->addLayout(buttonRow);
    layout->addStretch();
    setCardCount(1);
}

void KtPhotoManage::setCardCount(int count)
{
    for (int i = 0; i < m_cards.size(); ++i) {
        // Four cards hide the right column, indices 2 and 5, which leaves 0, 1, 3 and 4 as the
        // block cardFor fills.
        const bool shown = count == 4 ? (i != 2 && i != 5) : i < count;
        m_cards.at(i)->setVisible(shown);
    }
    m_cards.first()->setLarge(count == 1);
}

void KtPhotoManage::stopAll()
{
    for (KtPhopo* card : qAsConst(m_cards))
        card->on_stopSelect_slot();
}

void KtPhotoManage::randomIndices(int count, int range, QList<int>& out)
{
    range = qMax(range, 0);
    const int k = qMin(count, range);
    // Values the caller already had in out are left alone and not compared with the new ones.
    const int first = out.size();
    for (int i = 0; i < k; ++i) {
        int value = m_random(range);
        // A value drawn before in this draw is drawn again.
        for (int j = first; j < out.size(); ++j) {
            if (out.at(j) == value) {
                value = m_random(range);
                // The loop's ++j makes this first, so the new value is checked against the whole
                // draw again. It ends because at most range values are asked for: one not yet
                // drawn is always left.
                j = first - 1;
            }
        }
        out.append(value);
    }
    for (int i = k; i < count; ++i)
        out.append(-1);
}

KtPhopo* KtPhotoManage::cardFor(int position, int count) const
{
    // Four cards stand as a 2 x 2 block: the third number goes to the middle card of the second row.
    if (count == 4 && position == 2)
        return m_cards.at(4);
    return m_cards.at(position);
}

void KtPhotoManage::fillPool(int first, int last)
{
    m_pool.clear();
    for (int n = first; n <= last; ++n)
        m_pool.append(n);
    m_poolFirst = first;
    m_poolLast = last;
}

void KtPhotoManage::startSelect(const S_ChoseSetting& setting)
{
    const int n = qBound(1, setting.number, kCardCount);
    QList<int> picked;
    // Emptying the pool and its range makes the next draw without repetition, say over 1 to 10,
    // refill without asking.
    if (setting.isRepeat) {
        m_pool.clear();
        m_poolFirst = 0;
        m_poolLast = 0;
        // Indices count from 0 and are shifted by the range's start: over 11 to 20, indices 3 and
        // 0 become 14 and 11. The -1 of a blank card is kept.
        randomIndices(n, setting.rangeEnd - setting.rangeStart + 1, picked);
        for (int& value : picked)
            value = value == -1 ? -1 : value + setting.rangeStart;
    } else {
        if (setting.rangeStart != m_poolFirst || setting.rangeEnd != m_poolLast)
            fillPool(setting.rangeStart, setting.rangeEnd);
        if (m_pool.isEmpty()) {
            if (!m_startOver()) {
                // Declined: no card is started, the pool stays empty, and true tells the listener
                // that the draw is over.
                emit on_stopselect_signal(true);
                return;
            }
            fillPool(setting.rangeStart, setting.rangeEnd);
            emit on_stopselect_signal(false);
        }
        // A pool with fewer numbers than cards is not topped up: with one number left and two
        // asked for, the second card gets -1.
        randomIndices(n, m_pool.size(), picked);
        for (int& value : picked) {
            if (value == -1)
                continue;
            const int index = value;
            value = m_pool.at(index);
            // Marked, not removed, because removal would shift the numbers behind it and the
            // remaining picked indices would miss. From 1, 2, 3, 4, indices 0 and 2 take 1 and 3;
            // removeAll then leaves 2 and 4.
            m_pool[index] = -1;
        }
        m_pool.removeAll(-1);
    }
    for (int i = 0; i < picked.size(); ++i)
        cardFor(i, n)->startSelect(picked.at(i), setting, setting.isExcel ? m_photos : nullptr);
}

QPixmap KtPhotoManage::snapshot()
{
    const PickScale scale(m_variant);
    // The row's height follows the screen: at a height factor of 1.5 the lowest 63 pixels are left
    // out, at 1 or below 42.
    return grab(QRect(0, 0, width() - 1, int(height() - kSnapshotRow * scale.heightFactor())));
}

void KtPhotoManage::on_screenshotBtn_slot()
{
    // The demo has no board to send to.
    if (m_variant == PickVariant::Demo)
        return;
    emit on_screenshot_signal(snapshot());
}
