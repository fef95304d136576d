#pragma once

// The pictures of the add-on texture families and the training pictures,
// computed from the file name alone, so a build always makes the same ones.
// Each is 8-bit RGB, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> FamilyPicture(const std::string& baseName, int width, int height);
