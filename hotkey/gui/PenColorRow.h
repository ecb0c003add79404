#pragma once
// A pen's colour list on the pen function pages: a group box holding one swatch per colour, then
// the add swatch while the list has room (seven colours at most from the user; a longer stored
// list is shown whole), then a spacer. The last colour cannot be deleted. The list is saved as
// "#RRGGBB" names in upper case joined by "+"; an invalid colour is saved as "#000000". How a
// colour is chosen is the page's: the board and camera pages use a colour dialog, the
// presentation page its palette, and tests answer through the same seam.

#include <QGroupBox>

#include <functional>

class QHBoxLayout;
class QSpacerItem;
class QWidgetwithDelete;

class PenColorRow : public QGroupBox
{
    Q_OBJECT

public:
    // Asks for a colour for `anchor` (a swatch, or the add swatch), starting at `current`, and
    // answers through `done` with the colour chosen; not called back when the user cancels.
    using Chooser = std::function<void(QWidgetwithDelete* anchor, const QColor& current,
                                       const std::function<void(const QColor&)>& done)>;

    static constexpr char kDefaultColors[] = "#000000+#FF0000+#00FF00+#0000FF";
    static constexpr int kMostColorsOffered = 7;

    explicit PenColorRow(QWidget* parent = nullptr);
    ~PenColorRow() override;

    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // Rebuilds the swatches from a stored list: split at every "+", empty parts kept (each gives
    // an invalid colour).
    void setColorList(const QString& list);
    // The saved form; empty when there is no colour swatch.
    QString colorList() const;

    QList<QWidgetwithDelete*> swatches() const;
    QWidgetwithDelete* addSwatch() const { return m_add; }
    bool addSwatchInRow() const;

    // What the swatches' presses do, reachable for the pages' slots and for tests.
    void editColor(QWidgetwithDelete* swatch);
    void addColor();
    void deleteColor(QWidgetwithDelete* swatch);
    void appendColor(const QColor& color);

signals:
    // A colour was changed, added or deleted by the user.
    void edited();

private:
    QWidgetwithDelete* makeSwatch(const QColor& color);
    void takeTail();
    void putTail();
    void setDeletable(bool deletable);

    QHBoxLayout* m_row;
    QWidgetwithDelete* m_add;     // kept for the page's life, in and out of the row
    QSpacerItem* m_spacer;        // always the row's last item while in it
    Chooser m_chooser;
};
