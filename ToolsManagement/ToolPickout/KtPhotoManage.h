#pragma once
// The result view of pick-a-student: six cards in two rows of three and a snapshot button under
// them. A draw picks distinct numbers from the whole range (repeat picking) or from the pool of the
// numbers not drawn yet, and starts one card per number; extra cards come to rest blank. When the
// pool runs empty the view asks whether to start over. The random source is seeded once, so draws
// within one second differ. Roster cards take the students' photos from one RosterPhotos of the
// view, so a draw reads only the photos it shows. Lives as long as its window; GUI thread only.

#include "ChoseSetting.h"
#include "KtPhopo.h"
#include "RosterPhotos.h"

#include <QList>
#include <QPixmap>
#include <QRandomGenerator>
#include <QWidget>

#include <functional>

class KtPhotoManage : public QWidget
{
    Q_OBJECT

public:
    // A value in [0, bound) for a bound above 0.
    using RandomSource = std::function<int(int bound)>;
    // True to start over when every number has been drawn.
    using StartOverQuestion = std::function<bool()>;

    explicit KtPhotoManage(PickVariant variant = PickVariant::Tool, QWidget* parent = nullptr);

    void setCardCount(int count);
    void stopAll();
    void startSelect(const S_ChoseSetting& setting);
    // Appends min(count, range) distinct values of [0, range) to out, then -1 for each value asked
    // beyond the range.
    void randomIndices(int count, int range, QList<int>& out);

    const QList<KtPhopo*>& cards() const { return m_cards; }
    RosterPhotos* photos() const { return m_photos; }
    QList<int> pool() const { return m_pool; }
    // The cards as they go to the board: the view without its snapshot row.
    QPixmap snapshot();

    void setRandomSource(RandomSource source) { m_random = std::move(source); }
    void setStartOverQuestion(StartOverQuestion question) { m_startOver = std::move(question); }

signals:
    void on_stopselect_signal(bool finished);
    void on_screenshot_signal(const QPixmap& picture);

public slots:
    void on_screenshotBtn_slot();

private:
    KtPhopo* cardFor(int position, int count) const;
    void fillPool(int first, int last);

    PickVariant m_variant;
    QList<KtPhopo*> m_cards;
    RosterPhotos* m_photos;   // child
    int m_poolFirst = 0;
    int m_poolLast = 0;
    QList<int> m_pool;
    QRandomGenerator m_generator;
    RandomSource m_random;
    StartOverQuestion m_startOver;
};
