#pragma once

// Engine-wide state of the super-resolution engine: its settings block, the
// single values the entry sets, the images of a zoom step, the job record that
// every launcher hands to its tasks, and the per-call timing totals. The GUI
// thread writes all of it between stages; tasks only read what their launcher
// set. Nothing is locked (one engine call at a time).
//
// Patch memory, the patch cache, the lookup tables and the memory estimate
// live beside this file (sr_patch_memory.h, sr_patch_cache.h, sr_tables.h,
// sr_memory_estimate.h).

#include "engine/superresolution/sr_patch_cache.h"

#include "engine/task_runner.h"

#include <cstdint>

// The settings block; the static defaults hold until the first run.
struct MP_SR_Settings {
    int32_t SRpr;
    int32_t patchTypeCount;
    int32_t gammaalias;
    int32_t gammaaliasps;
    int32_t SRmse;
    int32_t SRmset;
    int32_t SReq;
    int32_t SRbc;
    int32_t SRpclen;
    int32_t SRpcmp;
    int32_t SRpcbit;
    float SRpdnv;
    int32_t SRavg;
    int32_t SRpfcd;
    float SRpfcf;
    int32_t SRrskp;
    int32_t qualityalias;
    int32_t SRpm;
    int32_t SRpmt;
    float SRmet1;
    float SRmet2;
    int32_t SRpstm;
    float SRpstp;
    int32_t SRbpgs;
    int32_t SRibpgs;
    int32_t SRbpvh;
    int32_t SRbpbw;
    int32_t SRbpbm;
    int32_t SRbpty;
    int32_t allocatedGammaaliasps;  // gammaaliasps of the patch-cache allocation, -1 = none
};
extern MP_SR_Settings MP_SR_settings;

// Single values written by the entry.
struct MP_SR_Values {
    int32_t mode;
    int32_t patchtype;
    int32_t SRpds;
    int32_t gammaadaptive;
    int32_t SRpmthd;
    int32_t SRpmal;
    int32_t denoisealias;
    float SRpdn;
    int32_t SRpmthm;
    const uint16_t* bucketMap;  // map SRpmthm of MP_SR_bucketMaps
    int32_t SRrefl;
    int32_t SRpgpd;
    uint32_t materialMask;
    int32_t SRpapr;
    int32_t SRbps;
    int32_t SRbpvl;
    int32_t SRbppw;
    uint32_t SRprPair;  // SRpr x 0x10001
};
extern MP_SR_Values MP_SR_values;

// Puts both blocks back to their defaults (engine start, tests).
void MP_SR_ResetSettings();

// An owned 16-bit RGB image (6 bytes a pixel, rows without padding).
struct MP_SR_Image {
    uint16_t* data;
    uint64_t capacity;  // bytes
    int32_t width;
    int32_t height;
};

// The result of the current zoom step and, after the entry, the final image.
extern MP_SR_Image MP_SR_SRimage;
// The input of the current zoom step (width and height unused).
extern MP_SR_Image MP_SR_workImage;

// The caller's source image (not owned) and the sizes the entry keeps.
struct MP_SR_BaseImage {
    const uint16_t* SRbaseImage;
    int32_t SRbaseWidth;
    int32_t SRbaseHeight;
    int32_t sourceWidth;  // second copy, for the late colour stage
    int32_t sourceHeight;
    int32_t finalWidth;
    int32_t finalHeight;
};
extern MP_SR_BaseImage MP_SR_base;

// Three unsigned 32-bit sums a pixel of SRimage; lives inside one entry call.
extern uint32_t* MP_SR_SRstack;

#define MP_SR_TRAIN_SLOTS 10
#define MP_SR_SCALED_LEVELS 3

// Training images: nothing in the program fills them; the patch lists use a
// slot only while its pointer is set.
struct MP_SR_TrainSlot {
    uint16_t* image;
    int32_t width;
    int32_t height;
};
extern MP_SR_TrainSlot MP_SR_trainImages[MP_SR_TRAIN_SLOTS];
extern uint16_t* MP_SR_scaledTrain[MP_SR_SCALED_LEVELS][MP_SR_TRAIN_SLOTS];

// Half, quarter and eighth size of an image; grow-only.
struct MP_SR_ScaledSet {
    uint16_t* level[MP_SR_SCALED_LEVELS];
    uint64_t capacity;  // bytes of level 1
};
extern MP_SR_ScaledSet MP_SR_scaledImage;     // the work image of the zoom step
extern MP_SR_ScaledSet MP_SR_scaledBase;      // the base image
extern MP_SR_ScaledSet MP_SR_scaledMaterial;  // the material of the current pass

// The one job record every launcher fills before its tasks run.
struct MP_SR_Job {
    int32_t width;
    int32_t height;
    float gammaExponent;
    float grainStrength;
    float knotX[6];
    float knotY[6];
    int32_t divisor;  // also the symmetry count of the patch-record workers
    int32_t tableIndex;  // also the first gamma index
    int32_t lastGammaIndex;
    int32_t sourceWidth;
    int32_t sourceHeight;
    int32_t lowWidth;
    int32_t totalShift;
    int32_t blendSteps;
    int32_t metricVariants;
    int32_t steppingLength;
    const uint16_t* source;
    uint16_t* destination;
    void* tempStack;
    uint32_t* stack;
    const int32_t* steppingTable;
    uint16_t* tableOut;  // the curve a table builder fills
    // Slot arrays of the patch list the patch-record workers write.
    uint16_t* slotKeys;
    uint16_t* slotQuota;
    uint16_t* slotDetails;
    int32_t* slotCount;
    int32_t* slotTag;
};
extern MP_SR_Job MP_SR_job;

// A task record whose job is MP_SR_job; launchers copy it and set their rows.
TaskFuncParams MP_SR_TaskTemplate();

// Per-call timing totals in milliseconds, in the order of the run summary.
enum MP_SR_Timing : int {
    MP_SR_T_DENOISE,
    MP_SR_T_MICRODETAIL,
    MP_SR_T_BRIGHTNESS,
    MP_SR_T_DEBLUR_SHARPEN,
    MP_SR_T_COLOR,
    MP_SR_T_GRAIN,
    MP_SR_T_ALLOC_PATCH_MEMORY,
    MP_SR_T_CLEAR_PATCH_MEMORY,
    MP_SR_T_CLEAR_THREADED_PATCH_MEMORY,
    MP_SR_T_CREATE_SCALED_BASE,
    MP_SR_T_CREATE_SCALED_MATERIALS,
    MP_SR_T_CREATE_SCALED_TRAINIMAGES,
    MP_SR_T_GAMMA_TABLE,
    MP_SR_T_GAMMA_IMAGES,
    MP_SR_T_FLIP_IMAGES,
    MP_SR_T_MIRROR_IMAGES,
    MP_SR_T_ROTATELEFT_IMAGES,
    MP_SR_T_ROTATERIGHT_IMAGES,
    MP_SR_T_STACKING,
    MP_SR_T_CREATE_MAIN_PATCHLIST,
    MP_SR_T_PREPARE_PATCHLIST,
    MP_SR_T_BASE_AS_TRAIN_TO_PATCHLIST,
    MP_SR_T_MATERIALS_TO_PATCHLIST,
    MP_SR_T_TRAINIMAGES_TO_PATCHLIST,
    MP_SR_T_SOLID_PATCHES,
    MP_SR_T_CREATE_PATCH_CLASSES,
    MP_SR_T_SOLID_PATCH_CLASSES,
    MP_SR_T_LINEARIZE_PATCHCLASS_LIST,
    MP_SR_T_MERGE_THREADED_PATCHLISTS,
    MP_SR_T_CALC_SR_PIXEL,
    MP_SR_T_COLOR_NORMALIZATION,
    MP_SR_TIMING_COUNT
};
extern double MP_SR_timing[MP_SR_TIMING_COUNT];
// The overdrive's share of "Deblur-sharpen" in the last call, for benchmarks.
extern double MP_SR_overdriveTiming;
// The summary name of a total ("DeNoise", ..., "Color Normalization").
const char* MP_SR_TimingName(int total);

// Allocation of every super-resolution buffer: null for 0 bytes, when the
// engine's allocation hook refuses, or when malloc fails.
void* MP_SR_Alloc(uint64_t bytes);

// Writes the SRimage width and height where the pointers are not null and
// returns the SRimage pointer (null when there is none).
uint16_t* MP_SR_getFinalImage(int* width, int* height);

// Turns SRimage into the float pixels a float file stores (top-down RGB,
// 12 bytes a pixel) in its own block, grown in place where the allocator can,
// so a float save needs no second full-size image. Null, SRimage unchanged,
// when the block cannot grow; afterwards SRimage holds no 16-bit pixels and is
// only to be freed.
float* MP_SR_widenFinalImageToFileFloat();

// SRimage becomes 2w x 2h. It is reallocated only when its capacity is too
// small; a smaller request keeps pointer and contents. With `clear` the whole
// image is zeroed. Returns 0 (SRimage freed, capacity 0) when memory runs out.
int MP_SR_AllocImageMemory(int w, int h, int clear);

// The work image grows to w x h pixels (grow-only). Returns 1 when it exists.
int MP_SR_AllocWorkImage(int w, int h);

// Frees the scaled-image sets, the scaled training images, SRimage and the
// work image, then the engine scratch buffer. The SRimage width and height
// stay; the patch cache, the lookup tables and the patch memory of up to 2^20
// slots stay (the patch-cache flush and the engine's release free it).
void MP_SR_freeImageMemory();

// Frees what a finished run keeps beside SRimage: the scaled-image sets, the
// scaled training images, the work image and the engine scratch buffer.
// SRimage stays; a save calls it before writing the result.
void MP_SR_freeStepMemory();

// Empties the ten training-image slots and their scaled copies (engine start).
void MP_SR_initImageSlots();

// Frees the training images and sets their sizes to 0 (engine release).
void MP_SR_freeTrainImages();
