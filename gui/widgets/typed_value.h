#pragma once

// A value still being typed (a spin box's text before Return, Tab or a click
// away) is the user's work like any other, but reaches its field's value only
// when focus leaves the field.

namespace GUI {

// Takes what is being typed into the focused field, as focus leaving it
// would (its focus-out handling runs), and gives the field its focus back, the
// cursor where it was. Nothing happens without a focused field.
void TakeTypedValue();

}  // namespace GUI
