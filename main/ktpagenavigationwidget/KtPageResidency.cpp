/*
 * Every page shown moves to the front of a list of recent pages, and one that drops off the end
 * gives its strokes back unless it was marked as edited. The marks come from signals connected in
 * pageShown. stepPushed sets m_addedOnly and undoRedoEnableChange reads and clears it, so the code
 * counts on that order.
 */
#include "ktpagenavigationwidget/KtPageResidency.h"

#include "ktpagenavigationwidget/KtPageNavigationLog.h"
#include "utils/AppMemoryCleaner.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QTimer>

KtPageResidency::KtPageResidency(QObject* parent)
    : QObject(parent)
{
}

void KtPageResidency::pageShown(Board* board, Slide* slide)
{
    if (!board || !slide)
        return;
    if (m_board != board) {
        m_board = board;
        // A new element's step holds that element only, none of the strokes built from records.
        connect(board->undoManager(), &UndoManager::stepPushed, this,
                [this](const IAction* step) { m_addedOnly = dynamic_cast<const AddAction*>(step) != nullptr; });
        connect(board->undoManager(), &UndoManager::undoRedoEnableChange, this, [this] {
            Slide* shown = m_board ? m_board->currentSlide() : nullptr;
            // An undo or redo pushes no step, so m_addedOnly is still false and the page counts as
            // edited.
            if (shown && !m_switching && !m_addedOnly)
                pageEdited(shown->getID());
            m_addedOnly = false;
        });
    }
    // Connected once per slide, however often it is shown. The pointer is forgotten when the slide
    // is destroyed, since a new one may get the same address.
    if (!m_watched.contains(slide)) {
        m_watched.insert(slide);
        const auto edited = [this](const QString& id) { pageEdited(id); };
        connect(slide, &Slide::elementsRemovedEvent, this, edited);
        connect(slide, &Slide::elementsEraseredEvent, this, edited);
        connect(slide, &QObject::destroyed, this, [this, slide] { m_watched.remove(slide); });
    }
    const QString id = slide->getID();
    m_recent.removeAll(id);
    m_recent.prepend(id);
    // Three ids stay: after A, B, C and D are shown, A drops off. An edited page leaves the list
    // too, but keeps its strokes.
    while (m_recent.size() > kKeptPages + 1) {
        const QString old = m_recent.takeLast();
        Slide* page = m_edited.contains(old) ? nullptr : board->getSlideById(old);
        if (page && page->releaseStrokes()) {
            qCDebug(lcPageNavigator) << "Page" << old << "is kept as its records until it is shown again";
            returnFreedMemoryLater();
        }
    }
}

void KtPageResidency::returnFreedMemoryLater()
{
    // The heap keeps what a page's items freed; given back once the switch is painted, not in it.
    if (m_trimScheduled)
        return;
    m_trimScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_trimScheduled = false;
        AppMemoryCleaner::ClearCurrentProcessMemory();
    });
}

void KtPageResidency::pageEdited(const QString& id)
{
    if (!id.isEmpty() && !m_edited.contains(id)) {
        qCDebug(lcPageNavigator) << "Page" << id << "was edited: it stays built";
        m_edited.insert(id);
    }
}
