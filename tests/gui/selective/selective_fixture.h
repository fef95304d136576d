/*
 * Supplies the selective tests with a painter that reads its two source pictures from vectors
 * filled by the test, and with a fixture that builds and opens one before each test. SetPictures
 * or SetScene fills the vectors, and OpenPicture then takes the pictures in through the two
 * overridden getters, so pictures changed later need another OpenPicture to be taken in as new
 * ones. The engine setup and the sub-type configuration are shared by all windows, which is why
 * the fixture puts the configuration back around each test.
 */
#pragma once

// A selective painter over pictures of the test's own instead of the main
// window's, with its masks made at the post-processing picture's size.

#include "engine/engine_init.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_mask_model.h"
#include "gui/selective/sp_paint_controls.h"
#include "gui/selective/sp_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

class CTestSelectivePainter : public CSelectivePainter
{
public:
    explicit CTestSelectivePainter(IPainterHost* host = nullptr)
        : CSelectivePainter(nullptr, host)
    {
    }

    uint16_t* GetHDRImage(int* width, int* height) const override
    {
        *width = m_hdrWidth;
        *height = m_hdrHeight;
        // Null stands for no picture set yet; width and height are still written, as 0. The
        // pointer goes stale when SetPictures resizes the vector.
        return m_hdr.empty() ? nullptr : const_cast<uint16_t*>(m_hdr.data());
    }
    uint16_t* GetPostProcessingImage(int* width, int* height) const override
    {
        *width = m_ppWidth;
        *height = m_ppHeight;
        return m_pp.empty() ? nullptr : const_cast<uint16_t*>(m_pp.data());
    }

    void SetPictures(int hdrWidth, int hdrHeight, int ppWidth, int ppHeight)
    {
        m_hdrWidth = hdrWidth;
        m_hdrHeight = hdrHeight;
        m_ppWidth = ppWidth;
        m_ppHeight = ppHeight;
        // Three interleaved values a pixel, so 48 x 32 needs 4608. The cast comes first so that
        // the whole product is worked out in size_t. The two fill values differ, which tells the
        // pictures apart.
        m_hdr.assign(size_t(hdrWidth) * hdrHeight * 3, 20000);
        m_pp.assign(size_t(ppWidth) * ppHeight * 3, 30000);
    }

    // A small landscape as both pictures: sky, a sun, hills and a red roof.
    void SetScene(int width, int height)
    {
        SetPictures(width, height, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const float fx = float(x) / width;
                const float fy = float(y) / height;
                // The horizon as a fraction of the height from the top. The two waves add up to at
                // most 0.12, so it stays between 0.43 and 0.67.
                const float hill = 0.55f + 0.08f * std::sin(fx * 7.0f) + 0.04f * std::sin(fx * 23.0f);
                const float sun = (fx - 0.72f) * (fx - 0.72f) + (fy - 0.22f) * (fy - 0.22f) * 0.5f;
                float rgb[3];
                // The roof is tested first because its rectangle reaches into both sky and hills
                // and has to win over either.
                if (fx > 0.2f && fx < 0.38f && fy > 0.45f && fy < 0.52f) {
                    rgb[0] = 0.75f, rgb[1] = 0.15f, rgb[2] = 0.1f;
                } else if (sun < 0.004f) {
                    rgb[0] = 1.0f, rgb[1] = 0.75f, rgb[2] = 0.2f;
                } else if (fy < hill) {
                    rgb[0] = 0.35f + 0.3f * fy, rgb[1] = 0.55f + 0.3f * fy, rgb[2] = 0.95f;
                } else {
                    // The ripple runs on pixel numbers, not fractions, so its grain keeps the same
                    // size in pixels whatever the picture size.
                    const float shade = 0.8f - 0.5f * (fy - hill) + 0.05f * std::sin(x * 0.7f + y * 0.3f);
                    rgb[0] = 0.2f * shade, rgb[1] = 0.6f * shade, rgb[2] = 0.15f * shade;
                }
                for (int c = 0; c < 3; ++c) {
                    // The clamp has to come before the cast, since converting a float outside the
                    // range of uint16_t is undefined. 0.75 becomes 49151.
                    const auto v = uint16_t(std::clamp(rgb[c], 0.0f, 1.0f) * 65535.0f);
                    m_hdr[(size_t(y) * width + x) * 3 + c] = v;
                    m_pp[(size_t(y) * width + x) * 3 + c] = v;
                }
            }
    }

private:
    std::vector<uint16_t> m_hdr;
    std::vector<uint16_t> m_pp;
    int m_hdrWidth = 0;
    int m_hdrHeight = 0;
    int m_ppWidth = 0;
    int m_ppHeight = 0;
};

class SelectivePainterTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    void SetUp() override
    {
        CSePa_MaskDescription::sSetConfiguration(CSePa_MaskDescription::sDefaultConfiguration());
        m_window = std::make_unique<CTestSelectivePainter>();
        m_window->SetPictures(48, 32, 48, 32);
        ASSERT_TRUE(m_window->OpenPicture());
    }
    void TearDown() override
    {
        // The window goes before the configuration is put back, so the static lists do not change
        // under a live one.
        m_window.reset();
        CSePa_MaskDescription::sSetConfiguration(CSePa_MaskDescription::sDefaultConfiguration());
    }

    CSePa_MaskContainer& Masks() { return *m_window->GetMaskContainer(); }
    CSePa_Painter& Painter() { return *m_window->GetPainter(); }
    CSePa_PaintControls& Controls() { return *m_window->GetPaintControls(); }

    // sMake turns a sub-type that is not in the lists into the empty description, so with emptied
    // lists this leaves no valid selection.
    void Select(int type, int id) { Masks().OnSelectMask(CSePa_MaskDescription::sMake(type, id)); }

    std::unique_ptr<CTestSelectivePainter> m_window;
};
