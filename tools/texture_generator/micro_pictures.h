#pragma once

// The micro-structure textures: fine, seamlessly repeating surface grain
// around mid-grey, computed from the texture's number alone. Grey 8-bit
// RGB, rows from the top.

#include <cstdint>
#include <vector>

std::vector<uint8_t> MicroStructurePicture(int number, int width, int height);
