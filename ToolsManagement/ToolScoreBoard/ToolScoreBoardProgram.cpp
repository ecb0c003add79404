/*
 * Hands KtScoreBoard its link maker as a function pointer, after the services.
 */
#include "ToolScoreBoardProgram.h"

#include "KtScoreBoard.h"
#include "ToolWindowLinkClient.h"

void installToolScoreBoard()
{
    installToolClassroomServices();
    KtScoreBoard::setLinkMaker(&makeToolWindowLink<KtScoreBoard>);
}
