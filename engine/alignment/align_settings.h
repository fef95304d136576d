#pragma once

// Search settings of the exposure alignment, written only between alignment
// runs (MP_SetAlignQuality) and read by the searches. The bitmap level count
// (MP_align_mtb_size) is MP_UI_GetAlignMTBSize / MP_UI_SetAlignMTBSize.

extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_abtastrate;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_max_passes;
extern float MP_align_pass_min_improvement;
extern int MP_align_scroll_patience;
extern int MP_align_scroll_x_patience;
extern int MP_align_detail_patience;
extern int MP_align_rotate_center_abtastrate;
extern int MP_align_zoom_center_abtastrate;

// Applies the preset of quality 0..4 (any other value counts as 1) and, with
// the debug output on, prints the settings.
void MP_SetAlignQuality(int quality);
