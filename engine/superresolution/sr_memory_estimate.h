#pragma once

// What a super-resolution run will need, in MiB, shown by the zoom panel
// before the run: patch memory, the images of every zoom step, the deblur
// and overdrive buffers, the stack and the final scaling, plus 200 MiB.

double MP_SR_estimateMemory(float zoom, int width, int height, int SRpr, int subpixel, float sharpen,
                            int overdrive, int mode, int SRpmal, int denoisealias, int qualityalias,
                            int gammaalias, int symalias, int multiexp);
