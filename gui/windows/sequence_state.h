#pragma once

// The sequence player's model: the play state (mode, blend, speed and its
// range, direction, position, weight) and the frames a position maps to
// (the two images shown and the share of the second one).

struct SSequenceState {
    int iMode = 0;  // 0 ping-pong, 1 forward, 2 backward
    bool bBlend = true;
    float fSpeed = 0.0f;  // images per second
    float fDirection = 1.0f;
    float fPosition = 0.0f;  // 0..1 over the whole sequence
    float fWeight = 0.75f;
    float fSpeedMin = 0.2f;
    float fSpeedMax = 500.0f;
    float fDefaultSpeed = 0.0f;

    // Back to the values of a new project.
    void Reset();
    // The range and default of the speed for n images: a pass at the default
    // speed takes 2.5 seconds. Fewer than 2 images reset the state.
    void SetSpeedRange(int n);
    // The speed as a fraction of its range; 0 for an empty range.
    float GetRelativeSpeed(float speed) const;
    bool IsDefault() const;
};

struct SSequenceFrames {
    unsigned int uiIndexA = 0;
    unsigned int uiIndexB = 0;
    float fFraction = 0.0f;  // share of image B
    float fStep = 0.0f;      // position change per millisecond at speed 1
    unsigned int uiStepCount = 0;

    void Reset() { *this = SSequenceFrames(); }
    // Each gap between neighbours is cut into 255 steps; the end of the
    // sequence shows the last two images with the whole share on the last.
    // Nothing for fewer than 2 images or without steps.
    void SetPosition(float position, int imageCount);
    // The two indices name neighbouring images of a sequence of that count.
    bool IsValid(int imageCount) const
    {
        return uiIndexA < uiIndexB && uiIndexB < static_cast<unsigned int>(imageCount > 0 ? imageCount : 0);
    }
};
