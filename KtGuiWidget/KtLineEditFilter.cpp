#include "KtLineEditFilter.h"

#include "KtLineEdit.h"

// Presses are left to the edit's own handler: toggling here too would undo its toggle.
KtLineEditFilter::KtLineEditFilter(KtLineEdit* edit)
    : KtEditFilter(edit, nullptr)
{
}
