#pragma once

// Earlier versions kept their private temporaries (probe results, frames of a
// load) in the temp folder, in "quorvel-<user id>"; this one keeps them in
// the user's private folder, so that folder would stay for good.

// Removes that folder, once (a mark in the user folder remembers it), when it
// is provably the one they made: a real folder, not a link, of this user's
// and private (no access for others). It goes through its descriptor, and its
// entry only while the name still holds that folder; anything else at the
// name is left alone. Called by the first instance as it starts.
void RemovePreviousTemporaries();
