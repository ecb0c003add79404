#pragma once
// The real board program as the server's end-to-end tests see it from outside: the pages its
// working Board.xml lists, its main window on the X server, and the input focus handed to it as a
// window manager would on a click.

#include "hotkey/ServerConstants.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QString>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

// The pages that the board's working Board.xml lists; -1 before there is one.
inline int workingPageCount()
{
    QDirIterator boards(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Sprel Pro V2/Cache"),
                        {QStringLiteral("Board.xml")}, QDir::Files, QDirIterator::Subdirectories);
    if (!boards.hasNext())
        return -1;
    QFile board(boards.next());
    if (!board.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("<SlideCount>(\\d+)</SlideCount>"))
                                              .match(QString::fromUtf8(board.readAll()));
    return count.hasMatch() ? count.captured(1).toInt() : -1;
}

// The board's main window: of the shown top-level windows with the board's title (its popups and
// panels can carry it too), the largest. 0 while none is shown.
inline xcb_window_t shownBoardWindow()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto guard = qScopeGuard([connection] { xcb_disconnect(connection); });
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto internAtom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    };
    const xcb_atom_t netName = internAtom("_NET_WM_NAME");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (!tree)
        return 0;
    const auto freeTree = qScopeGuard([tree] { free(tree); });
    xcb_window_t best = 0;
    int bestArea = 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const xcb_window_t child = children[i];
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, child), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        if (!viewable)
            continue;
        xcb_get_property_reply_t* name = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, child, netName, XCB_ATOM_ANY, 0, 256), nullptr);
        const QString title = name ? QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                                       xcb_get_property_value_length(name))
                                   : QString();
        free(name);
        if (title != QLatin1String(Server::kBoardProgram))
            continue;
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, child), nullptr);
        const int area = geometry ? geometry->width * geometry->height : 0;
        free(geometry);
        if (area > bestArea) {
            best = child;
            bestArea = area;
        }
    }
    return best;
}

// What a window manager does on a click: the window gets the input focus and so activates.
inline void giveInputFocus(xcb_window_t window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // A checked request waits for the server's answer: a request only flushed before the
    // connection closes may never be carried out on a loaded machine.
    free(xcb_request_check(
        connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME)));
    xcb_disconnect(connection);
}

