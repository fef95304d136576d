/*
 * Computes an RGB picture from nothing but a name and a size. The name is used twice: its
 * beginning selects a look, and its hash becomes the seed for the noise, the colours, the stripe
 * count and the direction. For each pixel the look yields one value t from 0 to 1, which is then
 * turned into grey or into a mix of the seeded colours. No state is kept between calls, so equal
 * arguments give equal pictures, while names of one family share a look but differ in detail.
 */
#include "family_pictures.h"

#include <algorithm>
#include <cmath>

namespace {

// 32-bit FNV-1a. Reading the bytes as unsigned char matters: a signed char above 127 would be
// sign-extended and change the hash between platforms.
uint32_t hashOf(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

// Derives many numbers from one seed, with b as the number of the draw. Changing b at a call
// changes the pictures of all names.
uint32_t mix(uint32_t a, uint32_t b)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Uses the low 24 bits, so the result is below 1 and still fits a float exactly, as the noise
// lattice needs.
double unit(uint32_t h) { return (double)(h & 0xFFFFFF) / 16777216.0; }

// Smooth value noise on a 64 x 64 lattice that repeats, several octaves.
class Noise {
public:
    // Fills the whole lattice, so a finished object is only read and can serve any number of
    // lookups.
    explicit Noise(uint32_t seed)
    {
        for (int i = 0; i < 64 * 64; ++i)
            m_lattice[i] = (float)unit(mix(seed, (uint32_t)i));
    }
    // Sums octaves of doubling detail and halving weight. Dividing by the total weight, 0.9375 for
    // four octaves, keeps the result in 0..1. At least one octave is required, otherwise this
    // divides zero by zero.
    double at(double x, double y, int octaves) const
    {
        double sum = 0.0, weight = 0.5, total = 0.0;
        for (int o = 0; o < octaves; ++o) {
            sum += weight * smooth(x, y);
            total += weight;
            // The factor slightly off 2 and the shifts keep the lattice points of the octaves from
            // lining up, which would show as a grid.
            x = x * 2.03 + 17.0;
            y = y * 2.03 + 31.0;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    double smooth(double x, double y) const
    {
        const double fx = std::floor(x), fy = std::floor(y);
        // The mask wraps the index at 64, also for negative cells: -1 becomes 63.
        const int ix = (int)fx & 63, iy = (int)fy & 63;
        double tx = x - fx, ty = y - fy;
        // Flattens the blend at both ends, so the slope is zero at lattice points and cell borders
        // leave no creases.
        tx = tx * tx * (3.0 - 2.0 * tx);
        ty = ty * ty * (3.0 - 2.0 * ty);
        const float* r0 = m_lattice + iy * 64;
        const float* r1 = m_lattice + ((iy + 1) & 63) * 64;
        const double a = r0[ix] + (r0[(ix + 1) & 63] - r0[ix]) * tx;
        const double b = r1[ix] + (r1[(ix + 1) & 63] - r1[ix]) * tx;
        return a + (b - a) * ty;
    }
    float m_lattice[64 * 64];
};

struct Colour {
    double r, g, b;
};

// HSV to RGB with the hue as a fraction of the full circle. A hue of 0.25 gives h = 1.5, so sector
// 1 and f = 0.5; at full saturation and value that is (0.5, 1, 0).
Colour hueColour(double hue, double saturation, double value)
{
    const double h = std::fmod(hue, 1.0) * 6.0;
    const int i = (int)h;
    const double f = h - i, p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    switch (i) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

// With start position 0, rfind tests only the beginning and does not search the rest of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Which picture a name gets.
enum class Look { Grain, Ridges, Weave, Brushed, Tiles, Sphere, Waves, Blob, Specks, Stripes, Glow, Rays, Frame,
                  Window, Lines, Disc, Palette, Clouds };

// The first matching prefix wins, and case counts. No entry is the beginning of another at
// present; a longer, more specific prefix would have to stand before the shorter one.
Look lookOf(const std::string& name)
{
    static const std::pair<const char*, Look> looks[] = {
        {"2d_crack", Look::Ridges},   {"2d_Fabric", Look::Weave},     {"2d_linen", Look::Weave},
        {"2d_metal", Look::Brushed},  {"2d_puzzle", Look::Tiles},     {"2d_cubes", Look::Tiles},
        {"2d_theme", Look::Tiles},    {"2d_bubble", Look::Sphere},    {"2d_wave", Look::Waves},
        {"2d_pbrush", Look::Blob},    {"2d_Aquarell", Look::Blob},    {"2d_harmonic", Look::Palette},
        {"2d_chalk", Look::Grain},    {"cd0_flag", Look::Stripes},    {"cd0_motiv", Look::Clouds},
        {"cd2_hwmotiv", Look::Clouds}, {"an_lierr", Look::Glow},      {"an_stone", Look::Ridges},
        {"an_Staub", Look::Specks},   {"an_light", Look::Glow},       {"an_tone", Look::Palette},
        {"an_vignette", Look::Frame}, {"an_double", Look::Clouds},    {"an_frame", Look::Frame},
        {"an_obscura", Look::Window}, {"nat_snow", Look::Specks},     {"nat_moon", Look::Disc},
        {"nat_fog", Look::Clouds},    {"li_glow", Look::Glow},        {"li_border", Look::Frame},
        {"li_lierr", Look::Glow},     {"li_firework", Look::Rays},    {"li_spot", Look::Glow},
        {"li_window", Look::Window},  {"li_laser", Look::Lines},
    };
    for (const auto& [prefix, look] : looks)
        if (startsWith(name, prefix))
            return look;
    return Look::Grain;  // paper, structure, training pictures
}

// Grey families carry their picture in every channel.
bool isGrey(const std::string& name)
{
    return startsWith(name, "2d_") && !startsWith(name, "2d_chalk") && !startsWith(name, "2d_theme") &&
           !startsWith(name, "2d_harmonic");
}

}  // namespace

// Returns rows from top to bottom, three bytes per pixel in the order R, G, B, without padding.
// The sizes must not be negative.
std::vector<uint8_t> FamilyPicture(const std::string& baseName, int width, int height)
{
    const uint32_t seed = hashOf(baseName);
    const Look look = lookOf(baseName);
    const bool grey = isGrey(baseName) || startsWith(baseName, "an_Staub") || startsWith(baseName, "an_stone") ||
                      startsWith(baseName, "an_paper") || startsWith(baseName, "nat_moon");
    const Noise noise(seed);
    const double scale = 4.0 + 8.0 * unit(mix(seed, 1));
    // The fixed values set the roles: a is the brightest colour, c the middle one and b the
    // darkest.
    const Colour a = hueColour(unit(mix(seed, 2)), 0.3 + 0.6 * unit(mix(seed, 3)), 0.9);
    const Colour b = hueColour(unit(mix(seed, 4)), 0.3 + 0.6 * unit(mix(seed, 5)), 0.5);
    const Colour c = hueColour(unit(mix(seed, 6)), 0.5 + 0.5 * unit(mix(seed, 7)), 0.7);
    // Gives 2 to 5, as unit stays below 1. It must remain a whole number for the rays to close
    // around the circle.
    const int stripes = 2 + (int)(unit(mix(seed, 8)) * 4);
    const double turn = 6.2831853 * unit(mix(seed, 9));

    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<uint8_t> rgb((size_t)width * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres, so u and v never reach 0 or 1.
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            const double dx = u - 0.5, dy = v - 0.5;
            // 0 in the centre, about 1 at the middle of each edge and 1.41 in the corners.
            const double r = std::sqrt(dx * dx + dy * dy) * 2.0;
            const double n = noise.at(u * scale, v * scale, 4);
            double t = n;  // 0..1 mix between the colours
            switch (look) {
            case Look::Grain: t = 0.35 + 0.5 * n + 0.15 * unit(mix(seed, (uint32_t)(y * width + x))); break;
            // Peaks where the noise crosses 0.5, which draws thin lines. The small exponent makes
            // the fall steep: n = 0.55 already gives only about 0.6.
            case Look::Ridges: t = 1.0 - std::pow(std::fabs(2.0 * n - 1.0), 0.4); break;
            case Look::Weave: t = 0.5 + 0.25 * std::sin(u * 6.283 * scale * 8) * std::sin(v * 6.283 * scale * 8) + 0.25 * n; break;
            // Stretching v 48 times more than u turns the noise into horizontal streaks.
            case Look::Brushed: t = noise.at(u * scale * 0.5, v * scale * 24.0, 3); break;
            case Look::Tiles: {
                const double tx = std::fmod(u * stripes * 2, 1.0), ty = std::fmod(v * stripes * 2, 1.0);
                // The distance to the nearest tile edge runs from 0 to 0.5, so the shade rises
                // from 0.3 at the joints to 0.9 in the middle, plus a little noise.
                t = 0.3 + 0.6 * std::min({tx, ty, 1 - tx, 1 - ty}) * 2.0 + 0.1 * n;
                break;
            }
            case Look::Sphere: t = r < 0.95 ? 0.2 + 0.8 * std::pow(r / 0.95, 3.0) : 0.0; break;
            case Look::Waves: t = 0.5 + 0.4 * std::sin((u * std::cos(turn) + v * std::sin(turn)) * 6.283 * stripes * 3 + 3 * n); break;
            case Look::Blob: t = std::clamp(1.2 - r * (1.0 + 0.6 * n), 0.0, 1.0); break;
            case Look::Specks: t = unit(mix(seed, (uint32_t)(y * width + x))) > 0.985 ? 1.0 : 0.08 * n; break;
            case Look::Stripes: t = std::fmod(v * stripes, 1.0) < 0.5 ? 0.0 : (std::fmod(u * stripes, 1.0) < 0.5 ? 0.5 : 1.0); break;
            case Look::Glow: t = std::clamp(1.0 - r * (0.8 + 0.4 * n), 0.0, 1.0); t *= t; break;
            case Look::Rays: {
                const double angle = std::atan2(dy, dx) + turn;
                // A whole number of periods per turn, 10 to 25, hides the jump of atan2 from pi to
                // -pi.
                t = std::clamp((0.5 + 0.5 * std::cos(angle * stripes * 5)) * (1.0 - r) * 1.5, 0.0, 1.0);
                break;
            }
            case Look::Frame: {
                const double edge = std::min({u, v, 1 - u, 1 - v});
                // With n = 0.5 the factor is 8, so the border fades in over one eighth of the
                // picture; other noise values make its edge uneven.
                t = std::clamp(edge * 8.0 * (0.7 + 0.6 * n), 0.0, 1.0);
                break;
            }
            case Look::Window: {
                const double gx = std::fmod(u * stripes, 1.0), gy = std::fmod(v * stripes, 1.0);
                t = (gx > 0.1 && gy > 0.1) ? std::clamp(1.0 - r, 0.0, 1.0) : 0.0;
                break;
            }
            // The high power leaves only the crests of the wave, as narrow bright lines.
            case Look::Lines: t = std::pow(0.5 + 0.5 * std::cos((u * std::cos(turn) + v * std::sin(turn)) * 6.283 * stripes * 4), 16.0); break;
            // The comparison counts as 0 or 1, so areas with noise above 0.6 become darker
            // patches.
            case Look::Disc: t = r < 0.9 ? 0.6 + 0.4 * n - 0.3 * (n > 0.6) : 0.0; break;
            case Look::Palette: t = u; break;
            case Look::Clouds: t = noise.at(u * scale * 0.5, v * scale * 0.5, 5); break;
            }
            t = std::clamp(t, 0.0, 1.0);
            Colour out;
            if (grey) {
                out = {t, t, t};
            } else if (look == Look::Palette) {
                // Harmonics and tones: three colours across, lighter towards the top.
                const Colour& from = u < 0.5 ? a : c;
                // Runs from a at the left through c in the middle to b at the right; k restarts at
                // 0 in the second half.
                const Colour& to = u < 0.5 ? c : b;
                const double k = u < 0.5 ? u * 2 : u * 2 - 1;
                const double light = 0.6 + 0.4 * (1.0 - v);
                out = {light * (from.r + (to.r - from.r) * k), light * (from.g + (to.g - from.g) * k),
                       light * (from.b + (to.b - from.b) * k)};
            } else {
                const Colour& lo = b;
                // Low values mix b with c, high ones b with a.
                const Colour& hi = t > 0.5 ? a : c;
                out = {lo.r * (1 - t) + hi.r * t, lo.g * (1 - t) + hi.g * t, lo.b * (1 - t) + hi.b * t};
                // These looks fade from colour a to black instead, replacing the mix above.
                if (look == Look::Glow || look == Look::Rays || look == Look::Window || look == Look::Lines ||
                    look == Look::Frame)
                    out = {a.r * t, a.g * t, a.b * t};
            }
            uint8_t* p = &rgb[((size_t)y * width + x) * 3];
            // Clamped before the conversion, as a value beyond 255 would wrap around in a byte.
            // Rounding takes 0.5 to 128.
            p[0] = (uint8_t)std::lround(std::clamp(out.r, 0.0, 1.0) * 255.0);
            p[1] = (uint8_t)std::lround(std::clamp(out.g, 0.0, 1.0) * 255.0);
            p[2] = (uint8_t)std::lround(std::clamp(out.b, 0.0, 1.0) * 255.0);
        }
    }
    return rgb;
}
