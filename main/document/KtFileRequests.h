#pragma once
// The file service's write requests, each declared once. One list per writer; each entry reads
//   REQUEST(counts, request, signal, slot, (parameters), (arguments))
// counts:  when the request marks the document changed (FileService::Counts)
// request: the file service's method; signal: the file service's signal that carries it to the
// writer's slot on the writer's thread. The file service declares its methods and signals from
// these lists, the writers their slots, and the file service connects each signal to its slot, so
// a request added here reaches every place it must. The slots' parameters are the signal's.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Board.xml: page list, page groups, page notes (KtSaveBoardFile).
#define KT_BOARD_FILE_REQUESTS(REQUEST)                                                                       \
    REQUEST(Never, createFile, signal_createFile, onCreateFile,                                              \
            (QString strID, QString strGroupID, QString strGroupName), (strID, strGroupID, strGroupName))    \
    REQUEST(Never, addPage, signal_addPage, onAddPage,                                                       \
            (QString strSlideIDs, QString strGroupID, int nIndex, QString strSlideID),                       \
            (strSlideIDs, strGroupID, nIndex, strSlideID))                                                   \
    REQUEST(First, firstAddGroup, signal_firstAddGroup, onFirstAddGroup,                                     \
            (QString strGroupID, QString strGroupName, QString strGroupID2, QString strGroupName2),          \
            (strGroupID, strGroupName, strGroupID2, strGroupName2))                                          \
    REQUEST(Never, cancelGrouped, signal_cancelGrouped, onCancelGrouped, (QString strGroupID), (strGroupID)) \
    REQUEST(First, addGroup, signal_addGroup, onAddGroup, (QString strGroupID, QString strGroupName, int nIndex), \
            (strGroupID, strGroupName, nIndex))                                                              \
    REQUEST(First, addGroupWithPage, signal_addGroup, onAddGroup,                                            \
            (QString strSlideIDs, int nIndex, QString strGroupID, QString strGroupName, QString strSlideID), \
            (strSlideIDs, nIndex, strGroupID, strGroupName, strSlideID))                                     \
    REQUEST(First, deletePage, signal_deletePage, onDeletePage,                                              \
            (QString strSlideIDs, QString strGroupID, QString strSlideID), (strSlideIDs, strGroupID, strSlideID)) \
    REQUEST(First, deleteMultiplePages, signal_deleteMultiplePages, onDeleteMultiplePages,                   \
            (QString strSlideIDs, QString strGroupID, QString strDelSlideIDs),                               \
            (strSlideIDs, strGroupID, strDelSlideIDs))                                                       \
    REQUEST(First, deleteGroup, signal_deleteGroup, onDeleteGroup,                                           \
            (QString strSlideIDs, QString strDeleteGroupID), (strSlideIDs, strDeleteGroupID))                \
    REQUEST(First, deleteGroup, signal_deleteGroup, onDeleteGroup,                                           \
            (QString strSlideIDs, QString strDeleteGroupID, QString strDestGroupID, bool bInsertTop),        \
            (strSlideIDs, strDeleteGroupID, strDestGroupID, bInsertTop))                                     \
    REQUEST(First, deleteMultipleGroups, signal_deleteMultipleGroups, onDeleteMultipleGroups,                \
            (QString strSlideIDs, QString strDeleteGroupIDs), (strSlideIDs, strDeleteGroupIDs))              \
    REQUEST(First, changePageSequence, signal_changePageSequence, onChangePageSequence,                      \
            (QString strSlideIDs, QString strSourceGroupID, QString strSlideID, int nIndex,                  \
             QString strDestGroupID),                                                                        \
            (strSlideIDs, strSourceGroupID, strSlideID, nIndex, strDestGroupID))                             \
    REQUEST(First, changeGroupSequence, signal_changeGroupSequence, onChangeGroupSequence,                   \
            (QString strSlideIDs, QString strGroupID, int nIndex), (strSlideIDs, strGroupID, nIndex))        \
    REQUEST(First, changeGroupName, signal_changeGroupName, onChangeGroupName,                               \
            (QString strGroupID, QString strGroupName), (strGroupID, strGroupName))                          \
    REQUEST(First, changePageNote, signal_changePageNote, onChangePageNote,                                  \
            (QString strGroupID, QString strSlideID, QString strNote), (strGroupID, strSlideID, strNote))

// The pages' slide files (KtSaveSlideFile). The relation writer also creates its file on
// signal_emptySlideFilesCreate.
#define KT_SLIDE_FILE_REQUESTS(REQUEST)                                                                       \
    REQUEST(After, createEmptySlideFiles, signal_emptySlideFilesCreate, onCreateFile,                        \
            (QString strSlideID, QSizeF pageSz), (strSlideID, pageSz))                                       \
    REQUEST(After, changeBackgroundType, signal_changeBackgroundType, onChangeBackgroundType,                \
            (QString strSlideID, QString strType, QString strValue), (strSlideID, strType, strValue))        \
    /* Appends the record's element; an element with the same id stays beside it. */                        \
    REQUEST(AfterAlways, addElement, signal_addElement, onAddElement,                                        \
            (QString strSlideID, QString strContent), (strSlideID, strContent))                              \
    /* Each record replaces the element of its id, moving it to the end. A record that cannot be         */ \
    /* stored is skipped and the element already stored under its id stays.                              */ \
    REQUEST(AfterAlways, addMultipleElements, signal_addMultipleElements, onAddMultipleElement,              \
            (QString strSlideID, QStringList lsEleContents), (strSlideID, lsEleContents))                    \
    /* Replaces the element of strEleID in place, or appends the record when there is none. */              \
    REQUEST(AfterAlways, changeElement, signal_changeElement, onChangeElement,                               \
            (QString strSlideID, QString strEleID, QString strContent), (strSlideID, strEleID, strContent))  \
    REQUEST(AfterAlways, deleteElement, signal_deleteElement, onDeleteElement,                               \
            (QString strSlideID, QString strEleID), (strSlideID, strEleID))                                  \
    REQUEST(AfterAlways, deleteMultipleElements, signal_deleteMultipleElements, onDeleteMultipleElements,    \
            (QString strSlideID, QStringList lsEleIDs), (strSlideID, lsEleIDs))                              \
    /* lsEleContens is a content list: records, with "<" into the record added last and ">" back. */        \
    REQUEST(First, addGroupElement, signal_addGroupElement, onAddGroupElement,                               \
            (QString strSlideID, QStringList lsDeleteIDs, QStringList lsEleContens),                         \
            (strSlideID, lsDeleteIDs, lsEleContens))                                                         \
    REQUEST(First, addUnGroupElements, signal_addUnGroupElements, onAddUnGroupElements,                      \
            (QString strSlideID, QString strGroupID, QStringList lsEleContents),                             \
            (strSlideID, strGroupID, lsEleContents))                                                         \
    /* "Elemt" kept in the signal: connections are made by this name. */                                    \
    REQUEST(First, changeGroupElements, signal_changeGroupElemt, onChangeGroupElements,                      \
            (QString strSlideID, QString strGroupID, QStringList lsEleContents),                             \
            (strSlideID, strGroupID, lsEleContents))                                                         \
    REQUEST(First, changeBackgroundRect, signal_changeBackgroundRect, onChangeBackgroundRect,                \
            (QString strSlideID, QRectF bkgRect), (strSlideID, bkgRect))

// The pages' relation files (KtSaveSlideRelationFile). The file service notes the files these
// requests add as media the teacher inserted (FileService::isInsertedMedia).
#define KT_RELATION_FILE_REQUESTS(REQUEST)                                                                    \
    /* Adding an id replaces its earlier entry and puts it last. */                                         \
    REQUEST(First, addRelation, signal_addRelation, onAddRelation,                                           \
            (QString strSlideID, QString strPath, QString strID), (strSlideID, strPath, strID))              \
    /* lsPaths[i] goes with lsIDs[i]; lists of different length change nothing. */                          \
    REQUEST(First, addMultipleRelations, signal_addMultipleRelations, onAddMultipleRelation,                 \
            (QString strSlideID, QStringList lsPaths, QStringList lsIDs), (strSlideID, lsPaths, lsIDs))      \
    REQUEST(First, deleteMultipleRelations, signal_deleteMultipleRelations, onDeleteMultipleRelation,        \
            (QString strSlideID, QStringList lsIDs), (strSlideID, lsIDs))

// Declarations made from an entry: the file service's method and signal, the writer's slot.
#define KT_FILE_REQUEST_METHOD(counts, request, signal, slot, parameters, arguments) void request parameters;
#define KT_FILE_REQUEST_SIGNAL(counts, request, signal, slot, parameters, arguments) void signal parameters;
#define KT_FILE_REQUEST_SLOT(counts, request, signal, slot, parameters, arguments) void slot parameters;
