#pragma once

// The raw texture file ".dat": width x height x bytes per pixel bytes of
// pixels, rows from the top, no header (16-bit values little-endian). The
// size comes from the caller, never from the file.

#include <QString>

#include <cstdint>

// Reads the first `bytes` bytes of the file into data. A shorter file fills
// what it holds and the rest becomes 0 (black); bytes past `bytes` are
// ignored. Returns the bytes read, or -1 when the file cannot be opened
// (data is then untouched).
int64_t ReadTextureDatFile(const QString& path, void* data, int64_t bytes);
