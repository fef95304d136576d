/*
 * Holds the tuning values of the alignment search as plain globals and sets them together from one
 * of five quality presets. A call first corrects the quality, then writes both the values that
 * vary with it and those that are the same for every preset, and finally prints a listing if debug
 * output is on. The globals have no locking, so a change during a running search could leave it
 * with a mix of old and new values.
 */
#include "engine/alignment/align_settings.h"

#include "engine/settings.h"

#include <climits>
#include <cstdio>

// These starting values equal what MP_SetAlignQuality(1) writes, so a search that runs before any
// call behaves as quality 1. Keep them in step with row 1 of kPresets and with the fixed values in
// that function.
int MP_align_skip_on_no_change = 1;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.1f;
int MP_align_scroll_abtastrate = 37;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 20;
int MP_align_zoom_centersteps = 3;
int MP_align_zoom_abtastrate = 100;
float MP_align_zoom_centerspan = 1.0f;
float MP_align_rotate_maxangle = 5.0f;
int MP_align_rotate_anglesteps = 10;
int MP_align_rotate_centersteps = 2;
int MP_align_rotate_abtastrate = 100;
float MP_align_rotate_centerspan = 1.0f;
int MP_align_rotate_singleskip = 1;
int MP_align_max_passes = 5;
float MP_align_pass_min_improvement = 0.002f;
int MP_align_scroll_patience = 30;
int MP_align_scroll_x_patience = INT_MAX;
int MP_align_detail_patience = 30;
int MP_align_rotate_center_abtastrate = 100;
int MP_align_zoom_center_abtastrate = 100;

namespace {

// Only the settings that differ between qualities. The table below fills it by position, so a
// field that is added or moved needs the same change in all five rows.
struct AlignPreset {
    float scrollRadius;
    float zoomPercent;
    int zoomSteps;
    int zoomCentersteps;
    int abtastrate;  // zoom, rotation and both centre matches
    float rotateMaxangle;
    int rotateAnglesteps;
    int rotateCentersteps;
    int maxPasses;
    int scrollPatience;
    int detailPatience;
};

// The row index is the quality. Effort does not grow evenly: from row 3 to row 4 the zoom steps go
// from 40 to 360 and the angle steps from 14 to 325, while the pass limit stays at 7.
const AlignPreset kPresets[5] = {
    {0.06f, 0.08f, 10, 2, 80, 4.0f, 8, 1, 4, 20, 20},
    {0.1f, 0.1f, 20, 3, 100, 5.0f, 10, 2, 5, 30, 30},
    {0.16f, 0.12f, 30, 4, 100, 6.0f, 12, 3, 6, 40, 60},
    {0.24f, 0.15f, 40, 5, 100, 7.0f, 14, 4, 7, 50, 90},
    {0.3f, 0.2f, 360, 7, 200, 8.0f, 325, 7, 7, 70, 120},
};

const char* const kAlignRule = "----------------------------------------- \r\n";

// Names are padded to 31 characters, the length of MP_align_zoom_predict_direction, so the colons
// line up. A longer name would push its own colon to the right.
void logInt(const char* name, int value) { printf("%-31s: %d\r\n", name, value); }
void logFloat(const char* name, float value) { printf("%-31s: %f\r\n", name, value); }

}  // namespace

void MP_SetAlignQuality(int quality)
{
    // Has to come before the table lookup, which would otherwise read outside the five rows. The
    // corrected number is also the one printed, so a call with 7 is listed as quality 1.
    if (quality < 0 || quality > 4)
        quality = 1;
    const AlignPreset& preset = kPresets[quality];
    // Values that do not depend on the quality are written as well, so anything set by hand since
    // the last call is lost.
    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_scroll_radius = preset.scrollRadius;
    // The scroll search keeps its own sampling rate; the preset's abtastrate does not reach it.
    MP_align_scroll_abtastrate = 37;
    MP_align_zoom_percent = preset.zoomPercent;
    MP_align_zoom_steps = preset.zoomSteps;
    MP_align_zoom_centersteps = preset.zoomCentersteps;
    // The first of four settings fed from the one abtastrate field. Quality 4, for example, puts
    // 200 into the zoom and rotation rates and into both centre rates.
    MP_align_zoom_abtastrate = preset.abtastrate;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_maxangle = preset.rotateMaxangle;
    MP_align_rotate_anglesteps = preset.rotateAnglesteps;
    MP_align_rotate_centersteps = preset.rotateCentersteps;
    MP_align_rotate_abtastrate = preset.abtastrate;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    MP_align_max_passes = preset.maxPasses;
    MP_align_pass_min_improvement = 0.002f;
    MP_align_scroll_patience = preset.scrollPatience;
    MP_align_scroll_x_patience = INT_MAX;
    MP_align_detail_patience = preset.detailPatience;
    MP_align_rotate_center_abtastrate = preset.abtastrate;
    MP_align_zoom_center_abtastrate = preset.abtastrate;

    // The settings are already in force here; the debug switch decides only about the listing.
    if (!MP_UI_GetDebugOutput())
        return;
    printf("%s", kAlignRule);
    printf("Align Quality: %d\r\n", quality);
    printf("%s", kAlignRule);
    // Read through its getter, since this value is not part of the presets and is left as it was.
    logInt("MP_align_mtb_size", MP_UI_GetAlignMTBSize());
    logInt("MP_align_skip_on_no_change", MP_align_skip_on_no_change);
    logInt("MP_align_use_self_congruence", MP_align_use_self_congruence);
    logInt("MP_align_pass_reduce", MP_align_pass_reduce);
    printf("\r\n");
    logFloat("MP_def_pic_min_equality", MP_def_pic_min_equality);
    logFloat("MP_align_minimum_improvement", MP_align_minimum_improvement);
    logFloat("MP_def_pic_percentil_for_equal", MP_def_pic_percentil_for_equal);
    printf("\r\n");
    logInt("MP_align_zoom_predict_direction", MP_align_zoom_predict_direction);
    printf("\r\n");
    logFloat("MP_align_scroll_radius", MP_align_scroll_radius);
    logInt("MP_align_scroll_abtastrate", MP_align_scroll_abtastrate);
    printf("\r\n");
    logFloat("MP_align_zoom_percent", MP_align_zoom_percent);
    logInt("MP_align_zoom_steps", MP_align_zoom_steps);
    logInt("MP_align_zoom_centersteps", MP_align_zoom_centersteps);
    logInt("MP_align_zoom_abtastrate", MP_align_zoom_abtastrate);
    logFloat("MP_align_zoom_centerspan", MP_align_zoom_centerspan);
    printf("\r\n");
    logFloat("MP_align_rotate_maxangle", MP_align_rotate_maxangle);
    logInt("MP_align_rotate_anglesteps", MP_align_rotate_anglesteps);
    logInt("MP_align_rotate_centersteps", MP_align_rotate_centersteps);
    logInt("MP_align_rotate_abtastrate", MP_align_rotate_abtastrate);
    logFloat("MP_align_rotate_centerspan", MP_align_rotate_centerspan);
    logInt("MP_align_rotate_singleskip", MP_align_rotate_singleskip);
    printf("%s", kAlignRule);
}
