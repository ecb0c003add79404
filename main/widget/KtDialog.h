#pragma once
// The base of the board program's modal dialogs (settings, About box, multi-screen choice, capture
// saving ...): a frameless, translucent, stay-on-top dialog that paints a light rounded panel under
// a black title band with a white bold title and a close button, and is dragged by its band.
// Created by its caller, run modally and destroyed by it. GUI thread only.
//
// Each subclass puts getTitleLayout() first into its own main layout. Escape works as the close
// button: both emit onCloseSignal and then reject, so that an owner listening to the signal
// learns of every close without a choice.

#include <QDialog>
#include <QHBoxLayout>
#include <QPoint>
#include <QPointer>
#include <QString>

class KtLabel;
class KtSvgToolButton;

class KtDialog : public QDialog
{
    Q_OBJECT

public:
    KtDialog(const QString& title, QWidget* parent = nullptr);
    ~KtDialog() override;

    // Changes the shown title only; the title given to the constructor stays.
    void setTitle(const QString& title);
    void setCloseButtonVisible(bool visible);
    // Design sizes: w by the width factor, h by the height factor.
    void set4KFixedSize(int w, int h);
    void resize4K(int w, int h);
    // Design height of the title band, which is also the area a drag starts in.
    void setTitleHeight(int h);
    void setMovable(bool movable);

    int titleHeight() const { return m_titleHeight; }
    bool isMovable() const { return m_movable; }
    KtSvgToolButton* getCloseButton() const { return m_closeButton; }

signals:
    void onCloseSignal();

public slots:
    // Emits onCloseSignal, then rejects.
    void onCloseSlot();

protected:
    // The title row (stretch, title, stretch, close button); the layout it is put in owns it.
    QHBoxLayout* getTitleLayout() const { return m_titleLayout; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KtLabel* m_titleLabel;
    QString m_title;
    bool m_dragging = false;
    QPoint m_pressPoint;
    int m_titleHeight;
    KtSvgToolButton* m_closeButton;
    // Deleted here only if no subclass ever laid it out.
    QPointer<QHBoxLayout> m_titleLayout;
    bool m_movable = true;
};
