// Least form: no pick mode can be started yet, so there is nothing to release.
#include "app/global_state.h"

void CGlobalState::Release() {}
