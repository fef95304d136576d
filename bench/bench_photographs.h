#pragma once

// Photographs for the enlargement benchmarks: the pictures of
// QUORVEL_BENCH_PHOTOS when it names a folder, else the four colour sample
// photographs of the python3-skimage package when it is installed, else
// natural-looking pictures made here (QUORVEL_BENCH_PHOTOS=made asks for
// those); frames of any size as a mosaic of them, and the synthetic frame
// (the first picture mirrored to fill), which leaves the search little to do.
// photographSource() says which pictures a run took.

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace benchphoto {

using Image = std::vector<uint16_t>;

struct Picture {
    Image pixels;
    int width = 0, height = 0;
    std::string name;
};

inline Picture loadPicture(const std::string& path)
{
    Picture picture;
    picture.name = std::filesystem::path(path).filename().string();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    FIBITMAP* loaded = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, path.c_str(), 0);
    // 8-bit pictures are spread over the 16-bit range (times 257).
    const bool eightBit = loaded && FreeImage_GetImageType(loaded) == FIT_BITMAP;
    FIBITMAP* rgb = !loaded ? nullptr : (eightBit ? FreeImage_ConvertTo24Bits(loaded) : FreeImage_ConvertToRGB16(loaded));
    if (rgb && eightBit) {
        picture.width = (int)FreeImage_GetWidth(rgb);
        picture.height = (int)FreeImage_GetHeight(rgb);
        picture.pixels.resize((size_t)picture.width * picture.height * 3);
        for (int y = 0; y < picture.height; ++y) {
            const BYTE* row = FreeImage_GetScanLine(rgb, picture.height - 1 - y);
            for (int x = 0; x < picture.width; ++x) {
                uint16_t* p = &picture.pixels[((size_t)y * picture.width + x) * 3];
                p[0] = (uint16_t)(row[x * 3 + FI_RGBA_RED] * 257);
                p[1] = (uint16_t)(row[x * 3 + FI_RGBA_GREEN] * 257);
                p[2] = (uint16_t)(row[x * 3 + FI_RGBA_BLUE] * 257);
            }
        }
        FreeImage_Unload(rgb);
    } else if (rgb) {
        picture.width = (int)FreeImage_GetWidth(rgb);
        picture.height = (int)FreeImage_GetHeight(rgb);
        picture.pixels.resize((size_t)picture.width * picture.height * 3);
        for (int y = 0; y < picture.height; ++y) {
            const FIRGB16* row = (const FIRGB16*)FreeImage_GetScanLine(rgb, picture.height - 1 - y);
            for (int x = 0; x < picture.width; ++x) {
                uint16_t* p = &picture.pixels[((size_t)y * picture.width + x) * 3];
                p[0] = row[x].red;
                p[1] = row[x].green;
                p[2] = row[x].blue;
            }
        }
        FreeImage_Unload(rgb);
    }
    if (loaded)
        FreeImage_Unload(loaded);
    return picture;
}

// Smooth value noise: a lattice of random values every `cell` pixels,
// interpolated with a smoothstep.
struct ValueNoise {
    int cell, columns;
    std::vector<float> lattice;
    ValueNoise(int width, int height, int cell_, std::mt19937& random) : cell(cell_)
    {
        columns = width / cell + 2;
        lattice.resize((size_t)columns * (height / cell + 2));
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (float& v : lattice)
            v = unit(random);
    }
    float at(int x, int y) const
    {
        const int cx = x / cell, cy = y / cell;
        auto smooth = [](float t) { return t * t * (3.0f - 2.0f * t); };
        const float fx = smooth((float)(x % cell) / (float)cell), fy = smooth((float)(y % cell) / (float)cell);
        const float* r0 = &lattice[(size_t)cy * columns + cx];
        const float* r1 = r0 + columns;
        return (r0[0] * (1 - fx) + r0[1] * fx) * (1 - fy) + (r1[0] * (1 - fx) + r1[1] * fx) * fy;
    }
};

// A natural-looking picture: a sky-to-ground gradient, fractal texture of
// several octaves, soft hills and hard-edged objects with their own texture.
inline Picture madePhotograph(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<ValueNoise> octaves;
    for (int cell : {96, 48, 24, 12, 6, 3})
        octaves.emplace_back(width, height, cell, random);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    struct Shape {
        float x, y, rx, ry, r, g, b;
        bool box;
    };
    std::vector<Shape> shapes;
    for (int i = 0; i < 14; ++i)
        shapes.push_back({unit(random) * width, unit(random) * height, 8 + unit(random) * width / 8,
                          8 + unit(random) * height / 8, unit(random), unit(random), unit(random), i % 3 == 0});
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.name = "made_" + std::to_string(seed);
    picture.pixels.resize((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float texture = 0.0f, amplitude = 0.5f;
            for (const ValueNoise& n : octaves) {
                texture += amplitude * n.at(x, y);
                amplitude *= 0.6f;
            }
            const float horizon = 0.45f * height + 0.12f * height * octaves[0].at(x, 0);
            float rgb[3];
            if ((float)y < horizon) {
                const float t = (float)y / horizon;
                rgb[0] = 0.35f + 0.3f * t;
                rgb[1] = 0.5f + 0.25f * t;
                rgb[2] = 0.85f - 0.1f * t;
                for (float& v : rgb)
                    v += 0.05f * texture;
            } else {
                rgb[0] = 0.35f + 0.25f * texture;
                rgb[1] = 0.42f + 0.3f * texture;
                rgb[2] = 0.2f + 0.15f * texture;
            }
            for (const Shape& s : shapes) {
                const float dx = ((float)x - s.x) / s.rx, dy = ((float)y - s.y) / s.ry;
                const bool inside = s.box ? std::fabs(dx) < 1 && std::fabs(dy) < 1 : dx * dx + dy * dy < 1;
                if (!inside)
                    continue;
                const float shade = 0.8f + 0.3f * octaves[4].at(x, y) - (s.box ? 0.0f : 0.25f * (dx + dy));
                rgb[0] = s.r * shade;
                rgb[1] = s.g * shade;
                rgb[2] = s.b * shade;
            }
            for (int c = 0; c < 3; ++c)
                picture.pixels[((size_t)y * width + x) * 3 + c] =
                    (uint16_t)std::lround(std::clamp(rgb[c], 0.0f, 1.0f) * 65535.0f);
        }
    return picture;
}

// Where the sample photographs of python3-skimage lie, and the four colour
// photographs among them.
inline const char* kSkimagePhotos = "/usr/lib/python3/dist-packages/skimage/data";
inline const char* const kSkimageNames[4] = {"astronaut.png", "chelsea.png", "coffee.png", "rocket.png"};

struct PhotographSet {
    std::vector<Picture> pictures;
    std::string source;  // what the run took, for the output
};

inline std::vector<Picture> loadFolder(const std::string& folder, const std::vector<std::string>& only)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() &&
            (only.empty() || std::find(only.begin(), only.end(), entry.path().filename().string()) != only.end()))
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    std::vector<Picture> pictures;
    for (const std::string& path : paths) {
        Picture p = loadPicture(path);
        if (!p.pixels.empty())
            pictures.push_back(std::move(p));
    }
    return pictures;
}

inline PhotographSet loadPhotographs()
{
    PhotographSet set;
    std::string folder;
    std::vector<std::string> only;
    const char* chosen = getenv("QUORVEL_BENCH_PHOTOS");
    if (chosen && *chosen) {
        if (std::filesystem::is_directory(chosen))
            folder = chosen;
    } else if (std::filesystem::is_directory(kSkimagePhotos)) {
        folder = kSkimagePhotos;
        only.assign(std::begin(kSkimageNames), std::end(kSkimageNames));
    }
    if (!folder.empty())
        set.pictures = loadFolder(folder, only);
    if (!set.pictures.empty()) {
        set.source = "real photographs from " + folder + ":";
        for (const Picture& p : set.pictures)
            set.source += " " + p.name;
        return set;
    }
    for (unsigned seed : {1u, 2u, 3u})
        set.pictures.push_back(madePhotograph(768, 512, seed));
    set.source = "made photographs (no real ones at hand: QUORVEL_BENCH_PHOTOS names no folder of pictures and " +
                 std::string(kSkimagePhotos) + " is missing)";
    if (chosen && *chosen && !std::filesystem::is_directory(chosen))
        set.source = "made photographs (QUORVEL_BENCH_PHOTOS=" + std::string(chosen) + " names no folder)";
    return set;
}

// Made or loaded once a run; the first call says on stderr which they are.
inline const PhotographSet& photographSet()
{
    static const PhotographSet set = [] {
        PhotographSet loaded = loadPhotographs();
        fprintf(stderr, "Photographs: %s\n", loaded.source.c_str());
        return loaded;
    }();
    return set;
}

inline const std::vector<Picture>& photographs()
{
    return photographSet().pictures;
}

inline const std::string& photographSource()
{
    return photographSet().source;
}

// Whether the photographs are real ones rather than made here.
inline bool realPhotographs()
{
    return photographSource().rfind("real", 0) == 0;
}

// A frame of the requested size as a mosaic of the photographs, three by
// three: each tile a photograph area-scaled to cover it and cut from its
// middle, so detail is as dense as in the pictures themselves.
inline Image photoMosaic(int width, int height)
{
    const std::vector<Picture>& pictures = photographs();
    Image frame((size_t)width * height * 3);
    constexpr int kTiles = 3;
    for (int ty = 0; ty < kTiles; ++ty)
        for (int tx = 0; tx < kTiles; ++tx) {
            const Picture& p = pictures[(size_t)(ty * kTiles + tx) % pictures.size()];
            const int x0 = tx * width / kTiles, x1 = (tx + 1) * width / kTiles;
            const int y0 = ty * height / kTiles, y1 = (ty + 1) * height / kTiles;
            const double scale = std::max((double)(x1 - x0) / p.width, (double)(y1 - y0) / p.height);
            const double cx = 0.5 * (p.width - (x1 - x0) / scale), cy = 0.5 * (p.height - (y1 - y0) / scale);
            for (int y = y0; y < y1; ++y) {
                const int sy0 = std::clamp((int)(cy + (y - y0) / scale), 0, p.height - 1);
                const int sy1 = std::clamp((int)(cy + (y - y0 + 1) / scale), sy0 + 1, p.height);
                for (int x = x0; x < x1; ++x) {
                    const int sx0 = std::clamp((int)(cx + (x - x0) / scale), 0, p.width - 1);
                    const int sx1 = std::clamp((int)(cx + (x - x0 + 1) / scale), sx0 + 1, p.width);
                    uint64_t sum[3] = {};
                    for (int sy = sy0; sy < sy1; ++sy)
                        for (int sx = sx0; sx < sx1; ++sx)
                            for (int c = 0; c < 3; ++c)
                                sum[c] += p.pixels[((size_t)sy * p.width + sx) * 3 + c];
                    const uint64_t n = (uint64_t)(sy1 - sy0) * (sx1 - sx0);
                    for (int c = 0; c < 3; ++c)
                        frame[((size_t)y * width + x) * 3 + c] = (uint16_t)((sum[c] + n / 2) / n);
                }
            }
        }
    return frame;
}

// The synthetic frame: the first photograph, cut or repeated mirrored.
inline Image syntheticFrame(int width, int height)
{
    const Picture& photo = photographs().front();
    Image frame((size_t)width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = (x / photo.width) % 2 ? photo.width - 1 - x % photo.width : x % photo.width;
            const int sy = (y / photo.height) % 2 ? photo.height - 1 - y % photo.height : y % photo.height;
            std::copy_n(&photo.pixels[((size_t)sy * photo.width + sx) * 3], 3, &frame[((size_t)y * width + x) * 3]);
        }
    return frame;
}

// A width x height cut from the middle of the 1920 x 1080 mosaic, with its
// detail as dense as in the full frame.
inline Image mosaicCrop(int width, int height)
{
    constexpr int kFullWidth = 1920, kFullHeight = 1080;
    width = std::min(width, kFullWidth);
    height = std::min(height, kFullHeight);
    const Image full = photoMosaic(kFullWidth, kFullHeight);
    Image crop((size_t)width * height * 3);
    const int x0 = (kFullWidth - width) / 2, y0 = (kFullHeight - height) / 2;
    for (int y = 0; y < height; ++y)
        std::copy_n(&full[((size_t)(y0 + y) * kFullWidth + x0) * 3], (size_t)width * 3, &crop[(size_t)y * width * 3]);
    return crop;
}

// What a benchmark enlarges: 0 the photographs' mosaic, 1 the synthetic
// frame, 2 a crop of the 1080p mosaic.
enum Content { kPhotographs = 0, kSynthetic = 1, kMosaicCrop = 2 };

inline const char* contentName(int content)
{
    if (content == kSynthetic)
        return "synthetic frame";
    if (content == kMosaicCrop)
        return realPhotographs() ? "real photographs, crop of 1080p" : "made photographs, crop of 1080p";
    return realPhotographs() ? "real photographs" : "made photographs";
}

inline Image frameOf(int content, int width, int height)
{
    if (content == kMosaicCrop)
        return mosaicCrop(width, height);
    return content == kSynthetic ? syntheticFrame(width, height) : photoMosaic(width, height);
}

}  // namespace benchphoto
