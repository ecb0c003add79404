/*
 * Keeps one group's points and shows them as head pictures in a grid of two columns. m_score is
 * the leading value; the first 20 points each have a label in m_grid, in the order they were
 * added, so layout item i belongs to point i + 1. Adding and removing a point step the score,
 * change the grid to match, refresh the number and emit a signal on which the window hides its
 * head chooser. Passing between 10 and 11 points switches all pictures between the large and the
 * small size.
 */
#include "KtScoreGroup.h"

#include "ScoreScale.h"

#include "ClassroomServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLargeSide = 35;
constexpr int kSmallSide = 25;
// Rows in one grid column, and also the highest score still drawn with large pictures.
constexpr int kPerColumn = 10;
// rgb where three parts are given: Qt refuses an rgba() without its alpha.
constexpr char kSeparatorStyle[] =
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgb(22,22,22), "
    "stop:0.5 rgb(80,80,80), stop:1 rgb(22,22,22));border-radius:20px;";

// The row has no parent; the layout it is added to takes it over.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

KtScoreGroup::KtScoreGroup(int number, const QString& picturePath, QWidget* parent)
    : QWidget(parent)
    , m_groupNumber(number)
    , m_picturePath(picturePath)
{
    setFixedSize(ScoreScale::width(65), ScoreScale::height(500));
    buildLayout();
}

QToolButton* KtScoreGroup::createSvgButton(const QString& svgPath, const QSize& iconSize)
{
    auto* button = new QToolButton;
    const QSize size(ScoreScale::single(iconSize.width()), ScoreScale::single(iconSize.height()));
    button->setIconSize(size);
    // An empty path gives a text button instead. Its "0" matches the score a new column starts
    // with.
    if (svgPath.isEmpty())
        button->setText(QStringLiteral("0"));
    else
        button->setIcon(Vorin::Common::classroomSvg(svgPath, size));
    button->setStyleSheet(QStringLiteral("color:white;border:none;border-radius:6px;border-style:solid;"));
    return button;
}

void KtScoreGroup::buildLayout()
{
    auto* numberButton = new QToolButton;
    numberButton->setFixedSize(ScoreScale::single(54), ScoreScale::single(54));
    numberButton->setText(QString::number(m_groupNumber));
    numberButton->setFont(ScoreScale::rule().font(QStringLiteral("Arial"), 24, 75));
    numberButton->setStyleSheet(QStringLiteral("color:white;border:none;border-image: url( :/images/grouphead.svg);"));
    QToolButton* removeButton = createSvgButton(QStringLiteral(":/images/del.svg"), QSize(16, 16));
    m_scoreButton = createSvgButton(QString(), QSize(24, 24));
    m_scoreButton->setFont(ScoreScale::rule().font(QStringLiteral("Arial"), 20, 75));
    auto separator = [] {
        auto* line = new QLabel;
        line->setFixedHeight(ScoreScale::height(2));
        line->setStyleSheet(QLatin1String(kSeparatorStyle));
        return line;
    };
    m_grid = new QGridLayout;
    m_grid->setVerticalSpacing(ScoreScale::height(2));
    m_grid->setHorizontalSpacing(0);
    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch();
    gridRow->addLayout(m_grid);
    gridRow->addStretch();
    auto* headRow = new QHBoxLayout;
    headRow->addStretch();
    headRow->addWidget(numberButton);
    headRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(headRow);
    layout->addLayout(centred(removeButton));
    layout->addWidget(separator());
    layout->addLayout(gridRow);
    // The column's height is fixed, so this stretch takes up the spare room and keeps the pictures
    // at the top and the score at the bottom.
    layout->addStretch();
    layout->addWidget(separator());
    layout->addSpacing(ScoreScale::height(-5));
    layout->addLayout(centred(m_scoreButton));

    // Both the number at the top and the score at the bottom add a point; the small button between
    // them takes one away.
    connect(numberButton, &QToolButton::clicked, this, &KtScoreGroup::addHeadPicture);
    connect(removeButton, &QToolButton::clicked, this, &KtScoreGroup::delHeadPicture);
    connect(m_scoreButton, &QToolButton::clicked, this, &KtScoreGroup::addHeadPicture);
}

// Reads the file anew at each call and stretches it to a square. An unreadable file gives a null
// pixmap, and the callers' labels stay blank.
QPixmap KtScoreGroup::picture(bool large) const
{
    const int side = ScoreScale::single(large ? kLargeSide : kSmallSide);
    const QPixmap source(m_picturePath);
    if (source.isNull())
        return QPixmap();
    return source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString KtScoreGroup::scoreText() const
{
    return m_scoreButton->text();
}

// Has to follow each change of m_score, since the button does not track it by itself.
void KtScoreGroup::showScore()
{
    m_scoreButton->setText(QString::number(m_score));
}

QLabel* KtScoreGroup::pictureAt(int index) const
{
    QLayoutItem* item = m_grid->itemAt(index);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// Adds a point. The eleventh (s = 10) first shrinks the ten pictures present, then goes to row 0
// of the second column; the twentieth (s = 19) lands in its row 9. From s = 20 on just the number
// grows.
void KtScoreGroup::addHeadPicture()
{
    const int s = m_score;
    if (s < kShownPictures) {
        const bool large = s < kPerColumn;
        if (s == kPerColumn)
            resizePictures(false);
        auto* label = new QLabel;
        label->setPixmap(picture(large));
        // A blank picture still takes its place, so that the column reads the same.
        const int side = ScoreScale::single(large ? kLargeSide : kSmallSide);
        label->setFixedSize(side, side);
        if (large)
            m_grid->addWidget(label, s, 0);
        else
            m_grid->addWidget(label, s - kPerColumn, 1);
    }
    m_score = s + 1;
    showScore();
    emit on_hideScoreHead_signal();
}

// Takes a point away; at zero it does nothing and emits nothing. From 21 to 20 all labels stay,
// because the 21st point never had one. From 11 to 10 the last small picture goes and the other
// ten grow back.
void KtScoreGroup::delHeadPicture()
{
    const int s = m_score;
    if (s == 0)
        return;
    if (s <= kShownPictures) {
        // Taking the item out of the layout leaves the label a child of this widget, still
        // visible, so label and item are both deleted.
        if (QLayoutItem* item = m_grid->takeAt(s - 1)) {
            delete item->widget();
            delete item;
        }
        if (s == kPerColumn + 1)
            resizePictures(true);
    }
    m_score = s - 1;
    showScore();
    emit on_hideScoreHead_signal();
}

// Touches the first ten labels, as those beyond exist in the small size alone. The wider gap makes
// up for the smaller pictures: before scaling, ten large ones need 10 * 35 + 9 * 2 = 368 rows and
// ten small ones 10 * 25 + 9 * 14 = 376, both within the 377 of bodyRect.
void KtScoreGroup::resizePictures(bool large)
{
    const QPixmap pixmap = picture(large);
    const int side = ScoreScale::single(large ? kLargeSide : kSmallSide);
    for (int i = 0; i < kPerColumn; ++i) {
        if (QLabel* label = pictureAt(i)) {
            label->setPixmap(pixmap);
            label->setFixedSize(side, side);
        }
    }
    m_grid->setVerticalSpacing(ScoreScale::height(large ? 2 : 14));
}

void KtScoreGroup::clearPictures()
{
    // A score of 23 has just 20 labels to remove.
    const int shown = qMin(m_score, kShownPictures);
    for (int i = 0; i < shown; ++i) {
        // Index 0 each time, because the remaining items move up after every removal.
        if (QLayoutItem* item = m_grid->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    m_score = 0;
    showScore();
    // The next picture will be a large one, so the gap returns to the one that goes with that
    // size.
    m_grid->setVerticalSpacing(ScoreScale::height(2));
}

void KtScoreGroup::setHeadPicture(const QString& path)
{
    // Stored even at zero points, so that the next point uses the new picture.
    m_picturePath = path;
    if (m_score < 1)
        return;
    const bool large = m_score <= kPerColumn;
    const QPixmap pixmap = picture(large);
    // Stops at 20 labels for higher scores. Label sizes stay untouched, as they depend on the
    // score and not on the picture.
    for (int i = 0; i < m_score && i != kShownPictures; ++i) {
        if (QLabel* label = pictureAt(i))
            label->setPixmap(pixmap);
    }
    m_grid->setVerticalSpacing(ScoreScale::height(large ? 2 : 14));
}

QRect KtScoreGroup::bodyRect() const
{
    // Before scaling this leaves 5 on either side of the 65 wide column, and 500 - 86 - 377 = 37
    // rows below for the lower separator and the score.
    return QRect(ScoreScale::width(5), ScoreScale::height(86), ScoreScale::width(55), ScoreScale::height(377));
}

void KtScoreGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Child widgets are painted after their parent, so the head pictures appear on top of this
    // grey.
    painter.fillRect(bodyRect(), QColor(Qt::gray));
}
