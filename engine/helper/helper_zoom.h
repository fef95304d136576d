#pragma once

// Zoom limits of the image views, scaled with the screen the engine was
// started on.

namespace Helper {

// The smallest zoom factor of the views: 1.0.
float GetMinZoomFactor();

// 20 from a screen width of 3,840, 15 from 2,560, else 10.
float GetMaxZoomFactor();

}  // namespace Helper
