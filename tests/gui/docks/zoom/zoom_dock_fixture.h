#pragma once

// A post-processing dock built offscreen on an engine started for a
// 1920-pixel screen, for the zoom panel's tests.

#include "engine/engine_init.h"
#include "gui/docks/postprocessing/post_processing_dock.h"

#include <gtest/gtest.h>

class ZoomDockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        testing::internal::CaptureStdout();
        dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
        testing::internal::GetCapturedStdout();
    }

    void TearDown() override { delete dock; }

    HDRPostProcessingDockWidget* dock = nullptr;
};
