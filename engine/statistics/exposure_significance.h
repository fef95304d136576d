#pragma once

// How much local contrast the well-weighted pixels of an exposure carry: the
// mean over sampled pixels of D^(1/8) x weight, where D is a 3 x 3 contrast
// measure, each task normalising by its own largest D^(1/8). `weights` holds
// one 16-bit value per pixel. Null buffers give 0.

#include <cstdint>

double MP_MT_CalcExposureSignificance(const uint16_t* data, const uint16_t* weights, int width, int height);
