/*
 * Passes the edit and its viewport on, with a null edit giving a null viewport.
 */
#include "KtTextEditFilter.h"

#include "KtTextEdit.h"

KtTextEditFilter::KtTextEditFilter(KtTextEdit* edit)
    : KtEditFilter(edit, edit ? edit->viewport() : nullptr)
{
}
