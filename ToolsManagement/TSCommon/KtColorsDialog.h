#pragma once
// The colour picker of the tool programs: a small frameless dialog titled "Select Color" over a
// colour map. From 300 ms after it is shown it holds the mouse grab and an eyedropper cursor: a
// press anywhere on any screen takes the colour of the screen pixel at the dropper's tip (30 design
// pixels left of the pointer; the nearest pixel of that screen when the tip lies past its left
// edge), shown as a swatch and as text, until "OK" returns it. The grab and the cursor are given
// back however it ends. The caller runs it with exec() and reads selectedColor after Accepted.

#include <QColor>
#include <QCursor>
#include <QDialog>

#include <memory>

class QToolButton;

class KtColorsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KtColorsDialog(QWidget* parent = nullptr);
    ~KtColorsDialog() override;

    // Opaque black until the first pick.
    QColor selectedColor() const;
    QToolButton* createIconButton(const QString& iconPath, int w, int h);

public slots:
    void on_ok_slot();
    void onGrabMouseDelay();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool inOkArea(const QPoint& global) const;
    bool inCloseArea(const QPoint& global) const;
    void pickColourAt(const QPoint& global);

    struct Private;
    std::unique_ptr<Private> d;
};
