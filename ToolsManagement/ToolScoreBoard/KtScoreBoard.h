#pragma once
// The score board window: a dark translucent panel with a title, a row of buttons (float, remove
// group, add group, picture to board, head picture, clear) and 1 to 10 group columns (five at the
// start). It shrinks to the floating button and sends a picture of the group columns to the
// board's page: the tool program's window over the link its program's maker gives it, the board
// program's own window (no link) through the taker the board sets. Nothing is kept between runs.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class buoyButton;
class KtScoreGroup;
class KtScoreHead;
class QHBoxLayout;
class QToolButton;

namespace Vorin::Common {
class ToolWindowLink;
}

// The tool program beside the board, or the board program's own window.
enum class ScoreVariant { Tool, Board };

class KtScoreBoard : public QWidget
{
    Q_OBJECT

public:
    inline static constexpr int kMaxGroups = 10;

    using LinkMaker = std::function<std::unique_ptr<Vorin::Common::ToolWindowLink>(KtScoreBoard& window)>;
    using PictureTaker = std::function<void(const QImage& picture)>;

    // Makes the link of a new window of the tool variant; none without a maker.
    static void setLinkMaker(LinkMaker maker);

    explicit KtScoreBoard(QWidget* parent = nullptr) : KtScoreBoard(ScoreVariant::Tool, parent) {}
    explicit KtScoreBoard(ScoreVariant variant, QWidget* parent = nullptr);
    ~KtScoreBoard() override;

    void placeOnCursorScreen();
    // The board's placement: centred in the primary screen's available size, the first time by
    // the design size 350 x 581, later by the real size.
    void moveToScreenCenter();
    void setPictureTaker(PictureTaker taker) { m_takePicture = std::move(taker); }

    // The group columns as they go to the board: the window without its title strip and buttons
    // (70 rows by the height factor in the tool program, 75 in the board's), nothing below.
    QImage boardPicture();
    int headerRows() const;

    const QList<KtScoreGroup*>& groups() const { return m_groups; }
    KtScoreHead* headChooser() const { return m_headChooser; }
    buoyButton* floatButton() const { return m_floatButton; }
    QString headPicture() const { return m_headPicture; }

    // The tool link's commands.
    void showTool() { show(); }
    void hideTool();
    bool hasFloatingButton() const { return true; }
    bool floatingButtonVisible() const;
    void showFloatingButton();
    void hideFloatingButton();

public slots:
    void on_close_slot();
    void on_iconBtn_slot();
    void on_delGroup_slot();
    void on_addGroup_slot();
    void on_clearGroup_slot();
    void on_screenshot_slot();
    void on_buoyhide_slot();
    void on_buoyshow_slot();
    void on_setHeadPicture_slot(const QString& path);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildLayout();
    QToolButton* createButton(const QString& iconPath, const QSize& iconSize);
    void appendGroup();

    bool m_pressed = false;
    QPoint m_press;
    QString m_headPicture;
    buoyButton* m_floatButton = nullptr;
    KtScoreHead* m_headChooser = nullptr;
    QHBoxLayout* m_groupRow = nullptr;
    QList<KtScoreGroup*> m_groups;
    bool m_firstPlacement = true;
    ScoreVariant m_variant;
    PictureTaker m_takePicture;
    std::unique_ptr<Vorin::Common::ToolWindowLink> m_link;
};
