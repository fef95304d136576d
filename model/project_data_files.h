#pragma once

// Raw data sets of a project's data folder: one buffer cut into chunk files
// ("name", "name1", "name2", ...) of at most 0x6fffffff bytes, each chunk
// compressed with qCompress while project compression is on. Sizes and
// offsets are 64-bit, so no count wraps.

#include <QString>

#include <cstdint>

inline constexpr int64_t kMaxDataChunkBytes = 0x6fffffff;

// The path of chunk k: the path itself for 0, else the path and k.
QString DataChunkPath(const QString& path, int chunk);

// 0 when the chunk's bytes all reached the file (a compressed chunk only when
// compression gave a result), 1 otherwise.
int WriteDataChunk(const uint8_t* data, int64_t offset, int64_t length, const QString& path);

// 0 when every chunk was written whole, 1 when any was not. parallel: as many
// chunks as engine threads, written by worker threads.
int WriteDataFile(const uint8_t* data, int64_t size, const QString& path, bool parallel);

// Fills at most size bytes from the chunk files in order; never writes past
// the buffer. Only regular files are read, none larger than what the data set
// has left can take, and no chunk decompresses past that either. True only
// when exactly size bytes were read and every chunk decompressed; the rest of
// the buffer is zeroed otherwise.
bool ReadDataFile(uint8_t* buffer, int64_t size, const QString& path);
