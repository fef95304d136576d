/*
 * Keeps the single state object, which is constructed on first call.
 */
#include "model/document_state.h"

CDocumentState& CDocumentState::Instance()
{
    static CDocumentState state;
    return state;
}
