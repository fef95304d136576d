#pragma once

// Super-resolution engine memory: the training-image slots and the patch
// cache. Nothing fills them yet, so they hold nothing; engine start empties
// them and engine release frees them.

// Empties the ten training-image slots, their scaled copies and the
// per-thread lists (null pointers, sizes 0). Called last by engine start.
void MP_SR_initImageSlots();

// Frees the training-image slots and sets their sizes to 0.
void MP_SR_freeTrainImages();

// Frees the patch cache (stamps and entries); entry count 0, current entry -1.
void MP_SR_freePatchCache();
