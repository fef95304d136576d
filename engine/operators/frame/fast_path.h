#pragma once

// The choice between the fast forms of the operator workers and their
// reference forms. A fast form (an AVX2 span of eight pixels, running sums
// in place of a window loop) computes the same operations in the same order,
// or integer sums that are exact either way, so both forms give the same
// bits; the AVX2 spans run only where the processor has AVX2. Workers read
// the choice once per band, never per pixel; tests switch the fast forms off
// to compare them with the reference.

// True when the fast forms run.
bool MP_OperatorFastPath();

// Switches the fast forms on (the AVX2 spans where the processor has AVX2)
// or off.
void MP_SetOperatorFastPath(bool enabled);

// True when the AVX2 spans run: the fast forms are on and the processor has AVX2.
bool MP_OperatorVectorPath();

// True when the sixteen-lane (AVX-512) forms run: the AVX2 spans run, the
// processor has the AVX-512 foundation, vector-length, word and quadword
// sets, and they are not switched off. Their bits are those of the AVX2 forms.
bool MP_OperatorWideLanes();

// True when the processor has those AVX-512 sets, whatever the switches say.
bool MP_ProcessorHasWideLanes();

// Switches the sixteen-lane forms on (where MP_OperatorWideLanes() allows
// them) or off, so that tests can compare the AVX2 forms on a processor
// that has AVX-512.
void MP_SetOperatorWideLanes(bool enabled);
