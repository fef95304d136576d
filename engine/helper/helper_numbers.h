#pragma once

// Small numeric rules shared by the application layers.

namespace Helper {

// Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
int Round(float x);

}  // namespace Helper
