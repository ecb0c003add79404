#pragma once
// What the tests of the settings window add to the server's test world: a screen of a given
// size, the English translation in the program folder, the tree's nodes by id, message boxes
// answered (and their texts kept) as they open, and the language of the application put back.

#include "ServerTestWorld.h"

#include "hotkey/ServerConstants.h"
#include "hotkey/UIBase/MyTreeWidget.h"
#include "hotkey/gui/SettingsTree.h"

#include "ToolScreen.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidgetItemIterator>

#include <memory>

// Answers every message box that opens with OK and keeps its text.
class MessageBoxCatcher
{
public:
    MessageBoxCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    texts.append(box->text());
                    box->done(QMessageBox::Ok);
                }
            }
        });
        m_timer.start(20);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

struct ServerWindowWorld : ServerTestWorld
{
    explicit ServerWindowWorld(const QSize& screen = QSize(1920, 1080))
        : screenOverride(std::make_unique<ToolScreen::Override>(QRect(QPoint(0, 0), screen)))
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setProperty(Server::kCurrentLangIdProperty, QStringLiteral("1033"));
        qApp->setProperty(Server::kDirectionProperty, 0);
    }
    ~ServerWindowWorld()
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setProperty(Server::kCurrentLangIdProperty, QStringLiteral("1033"));
        qApp->setProperty(Server::kDirectionProperty, 0);
    }

    // The built English translation where the server looks for it.
    void installEnglish() const
    {
        QDir().mkpath(Platform::programFolder() + QStringLiteral("/Lang"));
        QFile::copy(QStringLiteral(KT_SERVER_ENGLISH_QM),
                    Platform::programFolder() + QStringLiteral("/Lang/SprelServer1033.qm"));
    }

    std::unique_ptr<ToolScreen::Override> screenOverride;
    MessageBoxCatcher boxes;
};

// The server's English translation installed while the object lives, as at a start in English.
class EnglishTranslation
{
public:
    EnglishTranslation()
    {
        QVERIFY(m_translator.load(QStringLiteral(KT_SERVER_ENGLISH_QM)));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTranslation(const EnglishTranslation&) = delete;
    EnglishTranslation& operator=(const EnglishTranslation&) = delete;

private:
    QTranslator m_translator;
};

// The node of id `id`; null when the tree has none.
inline QTreeWidgetItem* treeNode(QTreeWidget* tree, int id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (SettingsTree::nodeId(*it) == id)
            return *it;
    return nullptr;
}

// The nodes that show, as "<depth> <text> <id>", in tree order.
inline QStringList visibleNodes(QTreeWidget* tree)
{
    QStringList nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        bool shown = true;
        for (QTreeWidgetItem* item = *it; item; item = item->parent(), ++depth)
            shown = shown && !item->isHidden();
        if (shown)
            nodes << QStringLiteral("%1 %2 %3").arg(depth - 1).arg((*it)->text(0)).arg(SettingsTree::nodeId(*it));
    }
    return nodes;
}
