#pragma once
// A translucent overlay over a widget while something slow runs. Least form: a plain overlay that
// follows the covered widget.
// TODO(#73): the animated progress picture.

#include <QPointer>
#include <QWidget>

class WaitingWidget : public QWidget
{
    Q_OBJECT

public:
    WaitingWidget(QWidget* covered, QWidget* parent = nullptr);

    // As an event filter of its parent: follows the covered widget whenever the parent is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_covered;
};
