/*
 * Works out the speed range for an image count and maps a position to two neighbouring images and
 * the second one's share.
 */
#include "gui/windows/sequence_state.h"

#include <algorithm>
#include <cmath>

void SSequenceState::Reset()
{
    *this = SSequenceState();
}

void SSequenceState::SetSpeedRange(int n)
{
    if (n <= 1) {
        Reset();
        return;
    }
    // Five images give 2 as the default, 0.4 as the minimum and 10 as the maximum.
    const float b = float(n) / 2.5f;
    fSpeedMin = std::clamp(0.2f * b, 0.2f, 1.0f);
    fSpeedMax = std::clamp(5.0f * b, 5.0f, 500.0f);
    fDefaultSpeed = std::clamp(b, fSpeedMin, fSpeedMax);
    // A fresh state has speed 0 and takes the default; a speed already chosen is kept within the
    // range.
    if (fSpeed < 0.2f)
        fSpeed = fDefaultSpeed;
    fSpeed = std::clamp(fSpeed, fSpeedMin, fSpeedMax);
}

float SSequenceState::GetRelativeSpeed(float speed) const
{
    const float range = fSpeedMax - fSpeedMin;
    if (range <= 0.0f)
        return 0.0f;
    const float v = std::clamp(speed, fSpeedMin, fSpeedMax);
    return std::clamp((v - fSpeedMin) / range, 0.0f, 1.0f);
}

bool SSequenceState::IsDefault() const
{
    return iMode == 0 && bBlend && std::fabs(fSpeed - fDefaultSpeed) <= 0.01f * (fSpeedMax - fSpeedMin) &&
           std::fabs(fWeight - 0.75f) <= 0.01f;
}

void SSequenceFrames::SetPosition(float position, int imageCount)
{
    if (imageCount < 2 || uiStepCount == 0)
        return;
    const unsigned int n = static_cast<unsigned int>(imageCount);
    const float scaled = float(uiStepCount) * position;
    // With 3 images and 511 steps, position 0.25 gives step 127: images 0 and 1, share 127 / 256.
    const unsigned int s = std::min(scaled > 0.0f ? static_cast<unsigned int>(scaled) : 0u, uiStepCount);
    const unsigned int k = s / 255;
    uiIndexA = std::min(k, n - 1);
    uiIndexB = std::min(k + 1, n - 1);
    if (uiIndexA < uiIndexB) {
        fFraction = float(s % 255) / 256.0f;
        return;
    }
    // Reached from step 510 on, where both indices would name the last image.
    uiIndexA = n - 2;
    uiIndexB = n - 1;
    fFraction = 1.0f;
}
