// Writes the program's texture pictures, every entry of the slot plan, into
// the folder given as the only argument. Everything is computed from the
// texture's name or number, so a build always writes the same bytes.
//
// Raw ".dat" pictures (16-bit little-endian RGB without a header) for the
// grain, the bokeh shapes and the training pictures, which are small or read
// texel for texel; every other family as a ".jpg" at its listed size, which
// the texture reader prefers to the ".dat" and which keeps the folder small.
//
// "gr_grain01.dat" .. "gr_grain18.dat": one film grain each, a soft blob
// with a ragged rim, bright in the middle; from the first to the last they
// grow rounder, softer and less speckled. Grey, so every channel carries it.
//
// "2d_micro01.jpg" .. "2d_micro62.jpg": the micro-structure textures,
// fine grey grain around mid-grey that repeats without a seam.
//
// "an_Bokeh01.dat" .. "an_Bokeh32.dat" and "li_bokeh01.dat" ..
// "li_bokeh18.dat": the bokeh shapes, read from the high byte of green:
// discs, polygons of 5 to 9 blades, rings and stars, in several sizes, some
// with the brighter rim of a real lens. Grey and edge-smoothed.

#include "family_pictures.h"
#include "micro_pictures.h"
#include "gui/mainwindow/textures/texture_plan.h"

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSide = 64;
constexpr int kGrainTextures = 18;
constexpr int kBlurBokehTextures = 32;
constexpr int kLightBokehTextures = 18;

// A reproducible value in [0, 1) for (a, b, c).
double hash01(uint32_t a, uint32_t b, uint32_t c)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (double)h / 4294967296.0;
}

std::vector<uint16_t> grainTexture(int number)
{
    const double t = (double)(number - 1) / (kGrainTextures - 1);  // 0 .. 1 over the set
    const double edge = 1.5 + 4.0 * t;                                // rim softness
    const double speckle = 0.35 * (1.0 - t);                          // fine noise
    double phase[4], amount[4];
    for (int k = 0; k < 4; ++k) {
        phase[k] = 2.0 * M_PI * hash01(number, k, 1);
        amount[k] = (0.25 - 0.2 * t) * hash01(number, k, 2) / (k + 1);
    }
    std::vector<uint16_t> rgb((size_t)kSide * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double dx = (x + 0.5) / (kSide / 2.0) - 1.0;
            const double dy = (y + 0.5) / (kSide / 2.0) - 1.0;
            const double angle = std::atan2(dy, dx);
            double rim = 0.8;
            for (int k = 0; k < 4; ++k)
                rim *= 1.0 + amount[k] * std::sin((k + 2) * angle + phase[k]);
            const double r = std::sqrt(dx * dx + dy * dy) / rim;
            double v = r < 1.0 ? std::pow(1.0 - std::pow(r, edge), 1.5) : 0.0;
            v *= 1.0 - speckle + speckle * hash01(number, x, y + 100);
            const uint16_t value = (uint16_t)std::lround(std::clamp(v, 0.0, 1.0) * 65535.0);
            for (int c = 0; c < 3; ++c)
                rgb[((size_t)y * kSide + x) * 3 + c] = value;
        }
    return rgb;
}

enum class BokehKind { Disc, Ring, Polygon, Star };

struct BokehShape {
    BokehKind kind;
    int blades;      // polygons and stars
    double radius;   // outer radius in texels
    double rim;      // extra brightness towards the edge, 0 .. 1
    double turn;     // rotation in radians
};

// Whether the point at radius r and angle a lies inside the shape.
bool insideBokeh(const BokehShape& shape, double r, double a)
{
    const double R = shape.radius;
    switch (shape.kind) {
    case BokehKind::Disc:
        return r <= R;
    case BokehKind::Ring:
        return r <= R && r >= 0.62 * R;
    case BokehKind::Polygon: {
        const double sector = 2.0 * M_PI / shape.blades;
        const double t = std::fmod(a - shape.turn + 8.0 * M_PI, sector) - sector / 2.0;
        return r <= R * std::cos(sector / 2.0) / std::cos(t);
    }
    case BokehKind::Star: {
        const double sector = 2.0 * M_PI / shape.blades;
        const double t = std::fabs(std::fmod(a - shape.turn + 8.0 * M_PI, sector) - sector / 2.0) / (sector / 2.0);
        return r <= R * (0.45 + 0.55 * t);
    }
    }
    return false;
}

// The shape of one bokeh texture: the kind cycles through disc, ring, the
// polygons of 5 .. 9 blades and a star, the size and rim follow the round.
BokehShape bokehShape(int index, uint32_t family)
{
    static const BokehShape kinds[8] = {
        {BokehKind::Disc, 0, 0, 0, 0},    {BokehKind::Ring, 0, 0, 0, 0},    {BokehKind::Polygon, 5, 0, 0, 0},
        {BokehKind::Polygon, 6, 0, 0, 0}, {BokehKind::Polygon, 7, 0, 0, 0}, {BokehKind::Polygon, 8, 0, 0, 0},
        {BokehKind::Polygon, 9, 0, 0, 0}, {BokehKind::Star, 5, 0, 0, 0},
    };
    static const double radii[4] = {28.0, 22.0, 30.0, 17.0};
    static const double rims[4] = {0.0, 0.35, 0.15, 0.6};
    BokehShape shape = kinds[index % 8];
    const int round = (index / 8) % 4;
    shape.radius = radii[round];
    shape.rim = rims[round];
    if (shape.kind == BokehKind::Star)
        shape.blades = 5 + round;
    shape.turn = 2.0 * M_PI * hash01(family, (uint32_t)index, 3);
    return shape;
}

std::vector<uint16_t> bokehTexture(const BokehShape& shape)
{
    constexpr int kSub = 4;  // samples a side for the smooth edge
    std::vector<uint16_t> rgb((size_t)kSide * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            double sum = 0.0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const double dx = x + (sx + 0.5) / kSub - kSide / 2.0;
                    const double dy = y + (sy + 0.5) / kSub - kSide / 2.0;
                    const double r = std::sqrt(dx * dx + dy * dy);
                    if (insideBokeh(shape, r, std::atan2(dy, dx)))
                        sum += (1.0 - shape.rim) + shape.rim * std::min(1.0, r / shape.radius);
                }
            const uint16_t value = (uint16_t)std::lround(std::clamp(sum / (kSub * kSub), 0.0, 1.0) * 65535.0);
            for (int c = 0; c < 3; ++c)
                rgb[((size_t)y * kSide + x) * 3 + c] = value;
        }
    return rgb;
}

bool writeRaw(const std::string& path, const std::vector<uint16_t>& values)
{
    std::vector<unsigned char> bytes(values.size() * 2);
    for (size_t i = 0; i < values.size(); ++i) {
        bytes[2 * i] = (unsigned char)(values[i] & 0xFF);
        bytes[2 * i + 1] = (unsigned char)(values[i] >> 8);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

bool writeJpeg(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first and blue first.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const uint8_t* source = &rgb[(size_t)y * width * 3];
        for (int x = 0; x < width; ++x) {
            line[3 * x + FI_RGBA_RED] = source[3 * x];
            line[3 * x + FI_RGBA_GREEN] = source[3 * x + 1];
            line[3 * x + FI_RGBA_BLUE] = source[3 * x + 2];
        }
    }
    const bool written = FreeImage_Save(FIF_JPEG, bitmap, path.c_str(), JPEG_QUALITYGOOD) != 0;
    FreeImage_Unload(bitmap);
    return written;
}

std::vector<uint16_t> widened(const std::vector<uint8_t>& rgb)
{
    std::vector<uint16_t> values(rgb.size());
    for (size_t i = 0; i < rgb.size(); ++i)
        values[i] = (uint16_t)(rgb[i] * 257);
    return values;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texture_generator <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    auto write = [&](const char* name, const std::vector<uint16_t>& values) {
        if (writeRaw(folder + name, values))
            return true;
        std::fprintf(stderr, "texture_generator: cannot write %s%s\n", folder.c_str(), name);
        return false;
    };
    char name[32];
    for (int n = 1; n <= kGrainTextures; ++n) {
        std::snprintf(name, sizeof name, "/gr_grain%02d.dat", n);
        if (!write(name, grainTexture(n)))
            return 1;
    }
    for (int n = 1; n <= kBlurBokehTextures; ++n) {
        std::snprintf(name, sizeof name, "/an_Bokeh%02d.dat", n);
        if (!write(name, bokehTexture(bokehShape(n - 1, 1))))
            return 1;
    }
    for (int n = 1; n <= kLightBokehTextures; ++n) {
        std::snprintf(name, sizeof name, "/li_bokeh%02d.dat", n);
        if (!write(name, bokehTexture(bokehShape(n - 1, 2))))
            return 1;
    }
    // The pictures are independent: a few threads share them out, each
    // file written by one, so the bytes do not depend on the threads.
    std::vector<const STexturePlanEntry*> pictures;
    for (const STexturePlanEntry& entry : MicroStructureTextureEntries())
        pictures.push_back(&entry);
    for (const STexturePlanEntry& entry : TexturePlanEntries()) {
        const std::string base(entry.fileName);
        if (entry.family == eTEXTURES_GRAIN || base.rfind("an_Bokeh", 0) == 0 || base.rfind("li_bokeh", 0) == 0)
            continue;  // written above
        pictures.push_back(&entry);
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (size_t i = next++; i < pictures.size() && !failed; i = next++) {
            const STexturePlanEntry& entry = *pictures[i];
            std::string base = entry.fileName;
            base.resize(base.size() - 4);  // without ".dat"
            const bool micro = entry.slot >= 1000;
            const std::vector<uint8_t> rgb = micro ? MicroStructurePicture(entry.slot - 999, entry.width, entry.height)
                                                   : FamilyPicture(base, entry.width, entry.height);
            const bool written = entry.family == eTEXTURES_TRAINING
                                     ? writeRaw(folder + "/" + entry.fileName, widened(rgb))
                                     : writeJpeg(folder + "/" + base + ".jpg", rgb, entry.width, entry.height);
            if (!written) {
                std::fprintf(stderr, "texture_generator: cannot write %s/%s\n", folder.c_str(), base.c_str());
                failed = true;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    if (failed)
        return 1;
    return 0;
}
