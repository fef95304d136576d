#pragma once

// A selective painter over pictures of the test's own instead of the main
// window's, with its masks made at the post-processing picture's size.

#include "engine/engine_init.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_mask_model.h"
#include "gui/selective/sp_paint_controls.h"
#include "gui/selective/sp_painter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class CTestSelectivePainter : public CSelectivePainter
{
public:
    explicit CTestSelectivePainter(HDRMainWindow* pMainWindow = nullptr)
        : CSelectivePainter(nullptr, pMainWindow)
    {
    }

    uint16_t* GetHDRImage(int* width, int* height) const override
    {
        *width = m_hdrWidth;
        *height = m_hdrHeight;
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
        m_hdr.assign(size_t(hdrWidth) * hdrHeight * 3, 20000);
        m_pp.assign(size_t(ppWidth) * ppHeight * 3, 30000);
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
        m_window.reset();
        CSePa_MaskDescription::sSetConfiguration(CSePa_MaskDescription::sDefaultConfiguration());
    }

    CSePa_MaskContainer& Masks() { return *m_window->GetMaskContainer(); }
    CSePa_Painter& Painter() { return *m_window->GetPainter(); }
    CSePa_PaintControls& Controls() { return *m_window->GetPaintControls(); }

    void Select(int type, int id) { Masks().OnSelectMask(CSePa_MaskDescription::sMake(type, id)); }

    std::unique_ptr<CTestSelectivePainter> m_window;
};
