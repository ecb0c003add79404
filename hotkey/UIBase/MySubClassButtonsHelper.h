#pragma once
// The process-wide owner of the push-button filters: every page and dialog of the server hands
// itself to `subclassButtons` at the end of its constructor, and each push button below it gets
// one MyPushButtonFilter. A button that has one already gets no second, so a page may call it
// again whenever it adds buttons. The filters live until exit (those whose button has gone are
// dropped at the next call). GUI thread only.

#include <QList>

class MyPushButtonFilter;
class QWidget;

class MySubClassButtonsHelper
{
public:
    static MySubClassButtonsHelper* instance();

    // Every QPushButton below `root`, at any depth: its current font set on it explicitly (so
    // that it no longer follows its parent's), and a filter unless it has one.
    void subclassButtons(QWidget* root);
    const QList<MyPushButtonFilter*>& filters() const { return m_filters; }

    ~MySubClassButtonsHelper();
    MySubClassButtonsHelper(const MySubClassButtonsHelper&) = delete;
    MySubClassButtonsHelper& operator=(const MySubClassButtonsHelper&) = delete;

private:
    MySubClassButtonsHelper() = default;
    void dropOrphans();

    QList<MyPushButtonFilter*> m_filters;
};
