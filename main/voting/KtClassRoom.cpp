#include "voting/KtClassRoom.h"

KtClassRoom::KtClassRoom()
{
    // Under its written name, so that the property travels through QVariant as a sequence.
    qRegisterMetaType<QList<KtStudent*>>("QList<KtStudent*>");
}

void deleteClassRoom(KtClassRoom* room)
{
    if (!room)
        return;
    qDeleteAll(room->LstStudents());
    delete room;
}
