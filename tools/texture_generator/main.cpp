// Writes the program's texture pictures into the folder given as the only
// argument. Each is a raw 64 x 64 picture of 16-bit little-endian RGB
// without a header. Everything is computed from the texture's number, so a
// build always writes the same bytes.
//
// "gr_grain01.dat" .. "gr_grain18.dat": one film grain each, a soft blob
// with a ragged rim, bright in the middle; from the first to the last they
// grow rounder, softer and less speckled. Grey, so every channel carries it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 64;
constexpr int kGrainTextures = 18;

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texture_generator <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int n = 1; n <= kGrainTextures; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/gr_grain%02d.dat", n);
        if (!writeRaw(folder + name, grainTexture(n))) {
            std::fprintf(stderr, "texture_generator: cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
    }
    return 0;
}
