#pragma once

// The system textures' slot plan: which file lands in which slot of the
// engine's texture store, at what size and form. Effects and the
// super-resolution engine find their textures by slot number alone, so this
// table is the contract between the library that loads and every reader.
// Plain C++ without Qt: the build's texture generator makes its pictures
// from the same table.

#include <vector>

// Texture families in load order. The first six load only when an accepted
// add-on sets their flag; grain and training pictures load in every run.
enum ETextureFamily : int {
    eTEXTURES_2D = 0,
    eTEXTURES_CD0,
    eTEXTURES_CD2,
    eTEXTURES_AN,
    eTEXTURES_NAT,
    eTEXTURES_LI,
    eTEXTURES_GRAIN,
    eTEXTURES_TRAINING,
    eTEXTURE_FAMILY_COUNT
};

struct STexturePlanEntry {
    char fileName[32];   // the ".dat" name, without a folder
    int slot;
    int width;
    int height;
    int bytesPerPixel;   // 6 for every entry: 16-bit RGB as loaded
    int kind;            // thumbnail kind 0..3
    bool convertTo8Bit;  // the slot holds 8-bit RGB after loading
    int family;          // ETextureFamily
};

// The 591 entries in load order (families in the order above, runs in the
// plan's order, slots ascending within a run). Built once.
const std::vector<STexturePlanEntry>& TexturePlanEntries();

// The micro-structure textures beside the plan: 62 grey 256 x 256 pictures
// "2d_micro01" .. "2d_micro62" in slots 1000 .. 1061, loaded with the 2d
// family, so that each of the operator's 56 sets of seven consecutive slots
// is complete.
const std::vector<STexturePlanEntry>& MicroStructureTextureEntries();

// The slots the library requests itself before it loads a family (those that
// effects read at a fixed number, and the grain and training slots).
std::vector<int> TextureFamilyRequestedSlots(int family);

