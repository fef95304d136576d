/*
 * Expands a compact table of runs into one entry per texture file, giving its name, slot, size and
 * form. The texture library walks these entries family by family and passes each to LoadTexture,
 * after requesting the slots listed by TextureFamilyRequestedSlots. Both entry lists are built on
 * first use and then shared unchanged by all callers. No file is opened here, so a wrong name or
 * size shows up only when the texture is loaded.
 */
#include "gui/mainwindow/textures/texture_plan.h"

#include <cstdio>

namespace {

// One run of the plan: one file, or `count` consecutive slots whose files
// are the prefix followed by a number counting from 1 with `digits` digits.
struct STextureRun {
    int family;
    const char* prefix;  // the whole name without ".dat" when count is 1
    // With 0 the name carries no number, which suits only a run of one file.
    int digits;
    int firstSlot;
    int count;
    // A width of 0 sends buildEntries to kPuzzleSizes for both sides.
    int width;
    int height;
    int kind;
    bool convertTo8Bit;
};

// Runs of different families may share slots: 2d_paper and an_paper both fill 18 to 24, an_lierr
// and li_lierr both 680 to 689. Within one family the slots must not overlap, or one file would
// replace another.
constexpr STextureRun kRuns[] = {
    {eTEXTURES_2D, "2d_structure", 0, 2, 1, 993, 993, 0, false},
    {eTEXTURES_2D, "2d_cubes", 0, 3, 1, 512, 512, 0, false},
    {eTEXTURES_2D, "2d_Fabric", 2, 4, 7, 512, 512, 0, true},
    {eTEXTURES_2D, "2d_crack", 2, 11, 7, 512, 512, 0, true},
    {eTEXTURES_2D, "2d_paper", 2, 18, 7, 512, 512, 0, true},
    {eTEXTURES_2D, "2d_metal", 2, 25, 7, 512, 512, 0, true},
    {eTEXTURES_2D, "2d_puzzle", 1, 33, 7, 0, 0, 0, true},  // sizes in kPuzzleSizes
    {eTEXTURES_2D, "2d_bubble", 1, 40, 6, 128, 128, 0, false},
    {eTEXTURES_2D, "2d_linen", 2, 46, 7, 512, 512, 0, true},
    {eTEXTURES_2D, "2d_wave", 2, 400, 4, 1024, 1024, 0, true},
    {eTEXTURES_2D, "2d_pbrush", 2, 440, 32, 64, 64, 0, false},
    {eTEXTURES_2D, "2d_chalk", 2, 510, 4, 512, 512, 1, true},
    {eTEXTURES_2D, "2d_theme", 2, 540, 4, 384, 384, 1, false},
    {eTEXTURES_2D, "2d_Aquarell", 2, 770, 16, 128, 128, 0, false},
    {eTEXTURES_2D, "2d_harmonic", 2, 950, 30, 50, 50, 1, false},
    {eTEXTURES_CD0, "cd0_flag", 2, 360, 32, 1024, 768, 1, true},
    {eTEXTURES_CD0, "cd0_motiv_", 2, 420, 10, 1024, 768, 1, true},
    {eTEXTURES_CD2, "cd2_hwmotiv", 2, 480, 18, 1024, 1024, 1, true},
    {eTEXTURES_AN, "an_paper", 2, 18, 7, 512, 512, 0, true},
    {eTEXTURES_AN, "an_lierr", 2, 680, 10, 1024, 1024, 1, true},
    {eTEXTURES_AN, "an_stone", 2, 200, 28, 512, 512, 0, true},
    {eTEXTURES_AN, "an_Staub", 2, 61, 7, 512, 512, 0, false},
    {eTEXTURES_AN, "an_Bokeh", 2, 68, 32, 64, 64, 0, false},
    {eTEXTURES_AN, "an_light", 2, 110, 30, 512, 512, 1, false},
    {eTEXTURES_AN, "an_tone", 2, 140, 32, 128, 128, 1, false},
    {eTEXTURES_AN, "an_vignette", 2, 240, 21, 320, 320, 1, true},
    {eTEXTURES_AN, "an_double", 2, 280, 12, 768, 768, 2, true},
    {eTEXTURES_AN, "an_frame", 2, 300, 30, 1024, 1024, 1, true},
    {eTEXTURES_AN, "an_obscura", 2, 340, 6, 1024, 1024, 3, true},
    {eTEXTURES_NAT, "nat_snow", 0, 32, 1, 576, 640, 1, false},
    {eTEXTURES_NAT, "nat_moon", 0, 1, 1, 1000, 1000, 0, true},
    {eTEXTURES_NAT, "nat_fog", 2, 520, 8, 512, 512, 1, true},
    {eTEXTURES_LI, "li_glow", 2, 600, 24, 1000, 1000, 1, true},
    {eTEXTURES_LI, "li_border", 2, 630, 24, 1000, 1000, 1, true},
    {eTEXTURES_LI, "li_bokeh", 2, 660, 18, 64, 64, 0, false},
    {eTEXTURES_LI, "li_lierr", 2, 680, 10, 1024, 1024, 1, true},
    {eTEXTURES_LI, "li_firework", 2, 720, 18, 512, 512, 1, true},
    {eTEXTURES_LI, "li_spot", 2, 740, 24, 600, 600, 1, true},
    {eTEXTURES_LI, "li_window", 2, 790, 10, 1000, 1000, 1, true},
    {eTEXTURES_LI, "li_laser", 2, 930, 12, 1000, 1000, 1, true},
    {eTEXTURES_GRAIN, "gr_grain", 2, 900, 18, 64, 64, 0, false},
    {eTEXTURES_TRAINING, nullptr, 0, 990, 8, 1280, 256, 0, false},  // names in kTrainingNames
};

// Row i belongs to file number i + 1, so 2d_puzzle2 is 768 x 1024. The number of rows must match
// the run's count.
constexpr int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                    {1024, 768}, {768, 1024}, {512, 512}};

// Name i goes to slot 990 + i; the array length must match the count of the training run.
constexpr const char* kTrainingNames[8] = {
    "srm_01_portrait", "srm_02_landscape", "srm_03_technic", "srm_04_animal",
    "srm_05_architect", "srm_06_flower",   "srm_07_mountain", "srm_08_text",
};

std::vector<STexturePlanEntry> buildEntries()
{
    std::vector<STexturePlanEntry> entries;
    for (const STextureRun& run : kRuns) {
        // For 2d_Fabric, i = 0 gives "2d_Fabric01.dat" in slot 4 and i = 6 gives "2d_Fabric07.dat"
        // in slot 10.
        for (int i = 0; i < run.count; ++i) {
            STexturePlanEntry entry{};
            // The null prefix has to be caught first, since the other branches print it. A name
            // longer than 31 characters would be cut by snprintf.
            if (!run.prefix)
                std::snprintf(entry.fileName, sizeof entry.fileName, "%s.dat", kTrainingNames[i]);
            else if (run.digits == 0)
                std::snprintf(entry.fileName, sizeof entry.fileName, "%s.dat", run.prefix);
            else
                std::snprintf(entry.fileName, sizeof entry.fileName, "%s%0*d.dat", run.prefix, run.digits, i + 1);
            entry.slot = run.firstSlot + i;
            const bool puzzle = run.width == 0;
            entry.width = puzzle ? kPuzzleSizes[i][0] : run.width;
            entry.height = puzzle ? kPuzzleSizes[i][1] : run.height;
            // Three 16-bit channels, also for entries with convertTo8Bit: LoadTexture reads 16-bit
            // data and converts it afterwards.
            entry.bytesPerPixel = 6;
            entry.kind = run.kind;
            entry.convertTo8Bit = run.convertTo8Bit;
            entry.family = run.family;
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace

const std::vector<STexturePlanEntry>& TexturePlanEntries()
{
    // The static is initialised once, even with several threads calling, and the returned
    // reference stays valid until program exit.
    static const std::vector<STexturePlanEntry> entries = buildEntries();
    return entries;
}

const std::vector<STexturePlanEntry>& MicroStructureTextureEntries()
{
    static const std::vector<STexturePlanEntry> entries = [] {
        std::vector<STexturePlanEntry> micro;
        // Sets of seven consecutive slots can start at offsets 0 to 55, and the last one ends at
        // 55 + 6 = 61, hence 62 pictures.
        for (int i = 0; i < 62; ++i) {
            STexturePlanEntry entry{};
            std::snprintf(entry.fileName, sizeof entry.fileName, "2d_micro%02d.dat", i + 1);
            entry.slot = 1000 + i;
            entry.width = 256;
            entry.height = 256;
            entry.bytesPerPixel = 6;
            entry.kind = 0;
            entry.convertTo8Bit = true;
            entry.family = eTEXTURES_2D;
            micro.push_back(entry);
        }
        return micro;
    }();
    return entries;
}

// Entries of a family outside this list, such as 2d_Fabric in slots 4 to 10, load only if
// something else requested their slots.
std::vector<int> TextureFamilyRequestedSlots(int family)
{
    std::vector<int> requested;
    // Both ends are included: range(40, 45) yields the six 2d_bubble slots. A run moved or resized
    // in kRuns needs its range here changed too.
    const auto range = [&requested](int first, int last) {
        for (int slot = first; slot <= last; ++slot)
            requested.push_back(slot);
    };
    switch (family) {
    case eTEXTURES_2D:
        range(2, 3);
        range(40, 45);
        range(1000, 1061);  // read by number from presets
        break;
    case eTEXTURES_NAT:
        // Slots of nat_snow and nat_moon; nat_fog is left to other requests.
        requested = {32, 1};
        break;
    case eTEXTURES_GRAIN:
        range(900, 917);
        break;
    case eTEXTURES_TRAINING:
        range(990, 997);
        break;
    // The remaining families, and unknown numbers, request nothing and get an empty list.
    default:
        break;
    }
    return requested;
}
