#pragma once
// Paints one push button of the server in its own look (a dark rounded gradient with white bold
// text, lifted by a pixel under the pointer, grey when disabled) and keeps the button's hover and
// pressed state in its dynamic properties "bHover" and "bPressed". Touches only repaint: a touch
// turned into a click still reaches the button. Made without a Qt parent; installs itself on the
// button, and may outlive it. GUI thread only.

#include <QObject>
#include <QPointer>

#include <QPushButton>

class MyPushButtonFilter : public QObject
{
    Q_OBJECT

public:
    explicit MyPushButtonFilter(QPushButton* button);

    // Null once the button has gone (or while it is being destroyed).
    QPushButton* button() const { return qobject_cast<QPushButton*>(m_button.data()); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintButton(QPushButton* button) const;

    // Held as a plain object: a button being destroyed is no push button any more.
    QPointer<QObject> m_button;
    double m_factor;
};
