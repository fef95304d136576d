/*
 * Keeps the masks of all types with their parameters, state flags, undo history and the coloured
 * pictures drawn from them. A type and sub-type pair is turned into a slot through shared static
 * lists, and the slot indexes parallel arrays of masks, states and parameters. Init must succeed
 * before real planes are handed out; until then lookups return fallback objects. Operations on the
 * selected mask change its plane, then its flags, then redraw the picture, because drawing reads
 * both. Callers store an undo step before they edit. Composite pictures live in a separate
 * container with the same fallback scheme.
 */
#include "gui/selective/sp_mask_model.h"

#include "engine/helper/helper_geometry.h"
#include "engine/helper/helper_numbers.h"
#include "engine/latent/sp_brush.h"
#include "engine/render/mask_overlay.h"
#include "engine/result_codes.h"
#include "gui/mainwindow/painter_host.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_gradients.h"
#include "gui/selective/sp_mask_display_controls.h"
#include "gui/selective/sp_painter.h"

#include <QRect>

#include <algorithm>
#include <cstring>
#include <iostream>

// ---- Sub-type configuration ----------------------------------------------

namespace {

// Two lists are derived from the configured one: offered holds the ids per type, and enabled joins
// the first sCapacity(t) ids of each type in a single list. Each has its own flag, so it is built
// on first use and again after a new configuration.
struct SSePaSubTypeLists {
    CSePa_MaskDescription::Configuration configured = CSePa_MaskDescription::sDefaultConfiguration();
    std::array<QList<int>, kSePaTypeCount> offered;
    QList<int> enabled;
    bool offeredBuilt = false;
    bool enabledBuilt = false;
};

SSePaSubTypeLists& sePaSubTypeLists()
{
    // A function-local static is created on the first call, so the default configuration is ready
    // whenever the static methods are first used, whatever the start-up order of other globals.
    static SSePaSubTypeLists lists;
    return lists;
}

const std::array<QList<int>, kSePaTypeCount>& sePaOffered()
{
    SSePaSubTypeLists& lists = sePaSubTypeLists();
    if (!lists.offeredBuilt) {
        for (int t = 0; t < kSePaTypeCount; ++t) {
            // The lists are reused after a configuration change, so without the clear the old ids
            // would stay in front of the new ones and shift the slots.
            lists.offered[t].clear();
            lists.offered[t].append(lists.configured[t]);
        }
        lists.offeredBuilt = true;
    }
    return lists.offered;
}

const QList<int>& sePaEnabled()
{
    // The offered lists have to be current first, because the enabled list is cut from them. With
    // a capacity of 8 and ten offered ids, only the first eight get in; a shorter list is taken
    // whole.
    const auto& offered = sePaOffered();
    SSePaSubTypeLists& lists = sePaSubTypeLists();
    if (!lists.enabledBuilt) {
        lists.enabled.clear();
        for (int t = 0; t < kSePaTypeCount; ++t)
            lists.enabled.append(offered[t].mid(0, std::min<int>(int(offered[t].size()),
                                                                  CSePa_MaskDescription::sCapacity(t))));
        lists.enabledBuilt = true;
    }
    return lists.enabled;
}

}  // namespace

// These numbers set how many masks the container creates per type. An unknown type gives 0, so
// loops over its slots simply do not run.
int CSePa_MaskDescription::sCapacity(int iType)
{
    static const int kCapacity[kSePaTypeCount] = {15, 8, 16, 1, 8, 8};
    return (iType >= 0 && iType < kSePaTypeCount) ? kCapacity[iType] : 0;
}

QString CSePa_MaskDescription::sTypeName(int iType)
{
    // The order must match the capacity table, since both are indexed by the type number.
    static const char* const kNames[kSePaTypeCount] = {"StandardMask",    "CompositeMask",   "TextureMask",
                                                       "3DMask",          "ColorfilterMask", "ColorizeMask"};
    return (iType >= 0 && iType < kSePaTypeCount) ? QString(kNames[iType]) : QString();
}

CSePa_MaskDescription::Configuration CSePa_MaskDescription::sDefaultConfiguration()
{
    Configuration configuration;
    // Type 0 uses its slot as id, 0 to 14; the others start at 100 times the type, so type 2, slot
    // 3 becomes 203. With capacities of at most 16, the ids of different types cannot meet.
    for (int t = 0; t < kSePaTypeCount; ++t)
        for (int s = 0; s < sCapacity(t); ++s)
            configuration[t].append(t == 0 ? s : 100 * t + s);
    return configuration;
}

void CSePa_MaskDescription::sSetConfiguration(const Configuration& configuration)
{
    SSePaSubTypeLists& lists = sePaSubTypeLists();
    lists.configured = configuration;
    // Both flags have to fall together: the enabled list is cut from the offered one, so keeping
    // either would mix the old and the new configuration.
    lists.offeredBuilt = false;
    lists.enabledBuilt = false;
}

// Type 0 has a fixed mapping that ignores the configuration. For the other types the slot is the
// position in the offered list, so reordering the configuration moves a sub-type to another mask.
// With the defaults, type 2 and id 203 give slot 3; an id that is not offered gives -1.
int CSePa_MaskDescription::sSlotOfSubType(int iType, int iSubType)
{
    if (iType == 0)
        return (iSubType >= 0 && iSubType <= 14) ? iSubType : -1;
    if (iType < 1 || iType >= kSePaTypeCount)
        return -1;
    return int(sePaOffered()[iType].indexOf(iSubType));
}

// The inverse of sSlotOfSubType, with the same special case for type 0. A slot past the end of the
// offered list gives -1 instead of reading outside it.
int CSePa_MaskDescription::sSubTypeOfSlot(int iType, int iSlot)
{
    if (iType == 0)
        return (iSlot >= 0 && iSlot <= 14) ? iSlot : -1;
    if (iType < 1 || iType >= kSePaTypeCount)
        return -1;
    const QList<int>& list = sePaOffered()[iType];
    return (iSlot >= 0 && iSlot < list.size()) ? list[iSlot] : -1;
}

int CSePa_MaskDescription::sOfferedCount(int iType)
{
    return (iType >= 0 && iType < kSePaTypeCount) ? int(sePaOffered()[iType].size()) : 0;
}

bool CSePa_MaskDescription::sIsEnabled(int iType, int iSubType)
{
    return iType >= 0 && iType < kSePaTypeCount && sePaEnabled().contains(iSubType);
}

// A pair that is not enabled yields the default-constructed description, the same value the
// container uses for no selection and no undo owner.
CSePa_MaskDescription CSePa_MaskDescription::sMake(int iType, int iSubType)
{
    return sIsEnabled(iType, iSubType) ? CSePa_MaskDescription(iType, iSubType) : CSePa_MaskDescription();
}

// ---- States, planes, parameters ------------------------------------------

void CSePa_MaskState::Reset()
{
    // m_bPrimary is left alone on purpose of use: the mask container sets it once in its
    // constructor, and it has to survive each Init.
    m_bHasContent = false;
    m_bActive = false;
    m_fIntensity = 1.0f;
}

bool TSePa_MaskBuffer::HasPlane()
{
    // The size and the pointer are tested as well as the count, so code that has passed this check
    // may divide the plane into rows and write to it.
    return GetCount() > 0 && m_Size.width() > 0 && m_Size.height() > 0 && Data() != nullptr;
}

void TSePa_MaskBuffer::Invert()
{
    if (m_pState)
        m_pState->m_bHasContent = true;
    if (!HasPlane())
        return;
    SPixel* data = Data();
    // The operator ~ widens small integers to int, so the cast brings the result back to the pixel
    // type. Inverting twice restores the plane.
    for (unsigned i = 0; i < GetCount(); ++i)
        data[i] = SPixel(~data[i]);
}

void TSePa_MaskBuffer::Fill(SPixel value)
{
    if (HasPlane())
        std::fill_n(Data(), GetCount(), value);
}

float SSePa_Range::Map(float fRel) const
{
    // The bounds are sorted for the clamp because std::clamp needs low before high, while a range
    // may run downwards. From 2 to 6, a position of 0.25 gives 3, and a position of 2 would give
    // 10 and is held at 6.
    return std::clamp(fMin + (fMax - fMin) * fRel, std::min(fMin, fMax), std::max(fMin, fMax));
}

float SSePa_Range::StoredDefault() const
{
    // An empty or reversed range returns 0, which also keeps the division below away from a zero
    // width. For a range of -1 to 1 with default 0, the stored position is 0.5.
    if (fMax <= fMin)
        return 0.0f;
    return std::clamp((fDefault - fMin) / (fMax - fMin), 0.0f, 1.0f);
}

// The float members hold relative positions, not real values, so each default goes through
// StoredDefault of its own range. The image path, its size, the tiling flags and m_iKind are not
// touched.
void SSePa_MaskParam::SetDefaults()
{
    m_fZoom = kZoom.StoredDefault();
    m_fScrollH = kScroll.StoredDefault();
    m_fScrollV = kScroll.StoredDefault();
    m_fLuminance = kLuminance.StoredDefault();
    m_fContrast = kContrast.StoredDefault();
    m_fSaturation = kSaturation.StoredDefault();
    m_fAspect = kAspect.StoredDefault();
    m_iSampling = 0;
    m_fScale = kScale.StoredDefault();
    m_fScaleH = kSigned.StoredDefault();
    m_fScaleV = kSigned.StoredDefault();
    m_fOffsetH = kSigned.StoredDefault();
    m_fOffsetV = kSigned.StoredDefault();
    m_fSpecularity = kSpecularity.StoredDefault();
    m_fTexLuminance = kTexLuminance.StoredDefault();
    m_fTexContrast = kSigned.StoredDefault();
    m_fGammaR = kGamma.StoredDefault();
    m_fGammaG = kGamma.StoredDefault();
    m_fGammaB = kGamma.StoredDefault();
    m_fImageStructure = kImageStructure.StoredDefault();
    m_fDistortH = kSigned.StoredDefault();
    m_fDistortV = kSigned.StoredDefault();
    m_fColorSource = kColorSource.StoredDefault();
}

bool SSePa_MaskParam::DiffersFrom(const SSePa_MaskParam& o) const
{
    // Both arrays must list the same members in the same order, because they are compared position
    // by position. A new float setting has to be added to both, or a change to it goes unnoticed
    // here.
    const float a[] = {m_fZoom,        m_fScrollH,      m_fScrollV,        m_fLuminance,  m_fContrast,
                       m_fSaturation,  m_fAspect,       m_fScale,          m_fScaleH,     m_fScaleV,
                       m_fOffsetH,     m_fOffsetV,      m_fSpecularity,    m_fTexLuminance, m_fTexContrast,
                       m_fGammaR,      m_fGammaG,       m_fGammaB,         m_fImageStructure, m_fDistortH,
                       m_fDistortV,    m_fColorSource};
    const float b[] = {o.m_fZoom,       o.m_fScrollH,     o.m_fScrollV,       o.m_fLuminance,  o.m_fContrast,
                       o.m_fSaturation, o.m_fAspect,      o.m_fScale,         o.m_fScaleH,     o.m_fScaleV,
                       o.m_fOffsetH,    o.m_fOffsetV,     o.m_fSpecularity,   o.m_fTexLuminance, o.m_fTexContrast,
                       o.m_fGammaR,     o.m_fGammaG,      o.m_fGammaB,        o.m_fImageStructure, o.m_fDistortH,
                       o.m_fDistortV,   o.m_fColorSource};
    // The comparison is bytewise with no tolerance, so the smallest change counts, and 0.0 differs
    // from -0.0. Image path, image size, texture index and flags take no part.
    return m_iSampling != o.m_iSampling || std::memcmp(a, b, sizeof(a)) != 0;
}

// Also drops the chosen picture or texture, with -1 standing for no texture index. m_iKind stays,
// since it belongs to the slot and is set only when the container is built.
void SSePa_MaskParam::ResetAll()
{
    m_strImagePath.clear();
    m_bTiling = false;
    m_bAutoAspect = false;
    m_iImageWidth = 0;
    m_iImageHeight = 0;
    m_iTextureIdx = -1;
    SetDefaults();
}

// ---- Composite pictures --------------------------------------------------

bool TSePa_ImageBuffer::HasPicture()
{
    // The flag alone is not enough: a slot can be marked as filled while its buffer has no pixels,
    // so both are required.
    return m_pState && m_pState->m_bHasContent && GetCount() > 0 && HandleClearPolicy() != nullptr;
}

CSePa_ImageContainer::CSePa_ImageContainer(QObject* parent)
    : QObject(parent)
{
    // The buffers keep plain pointers to states that are members of this same container, so they
    // remain good only as long as the container lives and must not be handed to a longer-lived
    // owner.
    for (int i = 0; i < kSlots; ++i)
        m_Images[i].m_pState = &m_States[i];
    m_FallbackImage.m_pState = &m_FallbackState;
    m_DefaultImage.m_pState = &m_DefaultState;
}

bool CSePa_ImageContainer::Init(const QSize& size)
{
    // Cleared first, so an invalid size or a failed allocation leaves the container not ready, and
    // GetImage then answers with the fallback instead of a half-built set.
    m_bReady = false;
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    try {
        for (int i = 0; i < kSlots; ++i) {
            m_Images[i].Create(size, Helper::eCP_ON_CREATE);
            m_States[i].Reset();
        }
        m_DefaultImage.Create(size, Helper::eCP_ON_CREATE);
        m_DefaultImage.SetCheckerboard();
        m_DefaultState.m_bHasContent = true;
        m_Scratch.Create(size, Helper::eCP_NO_CLEAR);
    } catch (const std::exception&) {
        return false;
    }
    m_Size = size;
    m_bReady = true;
    return true;
}

TSePa_ImageBuffer& CSePa_ImageContainer::GetImage(int iSlot)
{
    if (m_bReady && iSlot >= 0 && iSlot < kSlots)
        return m_Images[iSlot];
    // One fallback object is shared by all bad requests. It is emptied each time, so whatever an
    // earlier caller wrote into it does not reach the next one.
    m_FallbackImage.Destroy();
    m_FallbackState.Reset();
    return m_FallbackImage;
}

// Width and height are written only once the slot has been accepted, so callers start them at 0. A
// null result means there is nothing to work on.
unsigned short* CSePa_ImageContainer::SlotPixels(int iSlot, int* width, int* height)
{
    if (!m_bReady || iSlot < 0 || iSlot >= kSlots)
        return nullptr;
    TSePa_ImageBuffer& image = m_Images[iSlot];
    *width = image.GetSize().width();
    *height = image.GetSize().height();
    unsigned short* data = image.HandleClearPolicy();
    return (*width > 0 && *height > 0) ? data : nullptr;
}

// Mirrored in place: the scratch picture is not needed for a swap.
bool CSePa_ImageContainer::FlipX(int iSlot, Helper::CRGB48Buffer& rScratch)
{
    int w = 0;
    int h = 0;
    unsigned short* data = SlotPixels(iSlot, &w, &h);
    if (!data)
        return false;
    // Pixels are three shorts wide and are swapped as whole triples, which keeps the channel
    // order. Only half the row is walked, as a full pass would swap everything back. With width 5,
    // columns 0 and 4 and columns 1 and 3 trade places, and column 2 stays.
    for (int y = 0; y < h; ++y) {
        unsigned short* row = data + size_t(y) * w * 3;
        for (int x = 0; x < w / 2; ++x)
            std::swap_ranges(row + 3 * x, row + 3 * x + 3, row + 3 * (w - 1 - x));
    }
    (void)rScratch;
    return true;
}

bool CSePa_ImageContainer::FlipY(int iSlot, Helper::CRGB48Buffer& rScratch)
{
    int w = 0;
    int h = 0;
    unsigned short* data = SlotPixels(iSlot, &w, &h);
    if (!data)
        return false;
    // Whole rows trade places from the outside in, and with an odd height the middle row stays.
    // The size_t cast makes the offset calculation run in the wider type.
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(data + size_t(y) * w * 3, data + size_t(y + 1) * w * 3, data + size_t(h - 1 - y) * w * 3);
    (void)rScratch;
    return true;
}

// ---- The mask container --------------------------------------------------

namespace {

// What each type's masks are made with: every mask carries its own settings
// and is drawn with its value as transparency; composite masks use the
// picture parameters (kind 2), texture masks the texture parameters (kind 3).
struct SSePaMaskSetup {
    bool bPrimary = true;
    bool bOverlayAlpha = true;
    int iKind = 0;
};

SSePaMaskSetup sePaMaskSetup(int iType)
{
    SSePaMaskSetup setup;
    // Only types 1 and 2 get a parameter kind; the remaining types keep 0.
    setup.iKind = iType == 1 ? 2 : (iType == 2 ? 3 : 0);
    return setup;
}

}  // namespace

// Creates the complete set of objects without giving the planes a size, which is left to Init.
// Masks, states and parameters are appended in step, so one slot number fits all three arrays. The
// states sit behind unique_ptr so that their addresses, which the masks keep as plain pointers, do
// not change when the vectors grow.
CSePa_MaskContainer::CSePa_MaskContainer(CSelectivePainter* pWindow)
    : QObject(nullptr)
    , m_pWindow(pWindow)
    , m_pCopyBuffer(std::make_unique<TSePa_MaskBuffer>())
    , m_pOverlayMask(std::make_unique<TSePa_MaskBuffer>())
{
    m_pCopyBuffer->m_pState = &m_CopyState;
    m_pOverlayMask->m_pState = &m_OverlayState;
    for (int i = 0; i < kHistoryPool; ++i) {
        m_HistoryPool[i] = std::make_unique<TSePa_MaskBuffer>();
        m_HistoryPool[i]->m_pState = &m_HistoryStates[i];
    }
    for (int t = 0; t < kSePaTypeCount; ++t) {
        const SSePaMaskSetup setup = sePaMaskSetup(t);
        const int capacity = CSePa_MaskDescription::sCapacity(t);
        for (int s = 0; s < capacity; ++s) {
            auto state = std::make_unique<CSePa_MaskState>();
            state->m_bPrimary = setup.bPrimary;
            auto mask = std::make_unique<TSePa_MaskBuffer>();
            mask->m_pState = state.get();
            mask->m_bOverlayAlpha = setup.bOverlayAlpha;
            m_States[t].push_back(std::move(state));
            m_Masks[t].push_back(std::move(mask));
            SSePa_MaskParam param;
            param.m_iKind = setup.iKind;
            m_Params[t].push_back(param);
        }
    }
    m_FallbackMask.m_pState = &m_FallbackState;
}

CSePa_MaskContainer::~CSePa_MaskContainer() = default;

// Prepares everything for a new mask size and forgets history, copy source and selection, so a
// mask has to be selected again afterwards. The parameters in m_Params keep their values. On
// failure the container stays disabled, and GetMask hands out the fallback.
bool CSePa_MaskContainer::Init(const QSize& maskSize)
{
    m_bInit = false;
    m_bEnabled = false;
    if (maskSize.width() <= 0 || maskSize.height() <= 0)
        return false;
    try {
        for (auto& masks : m_Masks)
            for (auto& mask : masks) {
                // A plane of the same size keeps its memory: a new picture
                // starts with empty masks all the same.
                mask->Create(maskSize, Helper::eCP_ON_CREATE);
                mask->Fill(0);
                mask->m_pState->Reset();
            }
        m_pCopyBuffer->Create(maskSize, Helper::eCP_ON_CREATE);
        m_pOverlayMask->Create(maskSize, Helper::eCP_ON_CREATE);
        m_pOverlayMask->Fill(0);
        m_OverlayState.Reset();
        for (auto& buffer : m_HistoryPool)
            buffer->Create(maskSize, Helper::eCP_ON_CREATE);
        m_MaskPicture.Create(maskSize, Helper::eCP_ON_CREATE);
        m_OverlayPicture.Create(maskSize, Helper::eCP_ON_CREATE);
    } catch (const std::exception&) {
        return false;
    }
    m_MaskSize = maskSize;
    // The stacks point into the history pool, whose planes no longer hold states of the new masks,
    // so old steps must not remain reachable.
    m_UndoStack.clear();
    m_RedoStack.clear();
    m_UndoOwner = CSePa_MaskDescription();
    m_CopySource = CSePa_MaskDescription();
    m_SelectedMask = CSePa_MaskDescription();
    m_bMaskPictureValid = false;
    m_bOverlayPictureValid = false;
    m_bInit = true;
    m_bEnabled = true;
    m_bUndoEnabled = true;
    return true;
}

bool CSePa_MaskContainer::IsDescriptionValid(const CSePa_MaskDescription& rDesc) const
{
    if (rDesc.HasNoneMember())
        return false;
    const int slot = CSePa_MaskDescription::sSlotOfSubType(rDesc.m_iType, rDesc.m_iSubType);
    // The casts fold two tests into one: a slot of -1 becomes a huge unsigned number and fails the
    // same comparison as a slot past the end.
    return unsigned(slot) < unsigned(rDesc.GetSlotCount());
}

bool CSePa_MaskContainer::IsSelectionValid() const
{
    return m_bEnabled && IsDescriptionValid(m_SelectedMask);
}

// Returns a reference in every case, so callers need no null check but must test HasPlane before
// touching pixels. A bad description or a container before Init gives the shared fallback, which
// is emptied on each such call; its state pointer stays set.
TSePa_MaskBuffer& CSePa_MaskContainer::GetMask(const CSePa_MaskDescription& rDesc)
{
    if (m_bInit && IsDescriptionValid(rDesc))
        return *m_Masks[rDesc.m_iType][CSePa_MaskDescription::sSlotOfSubType(rDesc.m_iType, rDesc.m_iSubType)];
    m_FallbackMask.Destroy();
    m_FallbackState.Reset();
    return m_FallbackMask;
}

SSePa_MaskParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& rDesc)
{
    if (m_bInit && IsDescriptionValid(rDesc))
        return m_Params[rDesc.m_iType][CSePa_MaskDescription::sSlotOfSubType(rDesc.m_iType, rDesc.m_iSubType)];
    m_FallbackParam.ResetAll();
    return m_FallbackParam;
}

// Finds the state whose settings apply to a mask: its own if it is primary, otherwise that of the
// first primary mask of the same type in slot order. If there is none, a freshly reset fallback
// state is returned, and changes to it do not last.
CSePa_MaskState& CSePa_MaskContainer::GetGoverningState(const CSePa_MaskDescription& rDesc)
{
    CSePa_MaskState* own = GetMask(rDesc).m_pState;
    if (own && own->m_bPrimary)
        return *own;
    for (int i = 0; i < CSePa_MaskDescription::sOfferedCount(rDesc.m_iType); ++i) {
        const int id = CSePa_MaskDescription::sSubTypeOfSlot(rDesc.m_iType, i);
        const CSePa_MaskDescription d = CSePa_MaskDescription::sMake(rDesc.m_iType, id);
        CSePa_MaskState* state = GetMask(d).m_pState;
        if (state && state->m_bPrimary)
            return *state;
    }
    m_FallbackState.Reset();
    return m_FallbackState;
}

bool CSePa_MaskContainer::IsSelectedActive()
{
    return m_bEnabled && IsSelectionValid() && GetMask(m_SelectedMask).m_pState->m_bActive;
}

bool CSePa_MaskContainer::CanPaste() const
{
    return m_bEnabled && IsSelectionValid() && IsDescriptionValid(m_CopySource);
}

// Mode 1 asks about redo, other values about undo. The history belongs to one mask only, so after
// selecting another mask the answer is false even while the stacks still hold entries.
bool CSePa_MaskContainer::CanUndoRedo(int iMode) const
{
    if (!m_bUndoEnabled || !IsSelectionValid() || !IsDescriptionValid(m_UndoOwner) || m_UndoOwner != m_SelectedMask)
        return false;
    const QList<TSePa_MaskBuffer*>& stack = iMode == 1 ? m_RedoStack : m_UndoStack;
    if (stack.isEmpty())
        return false;
    TSePa_MaskBuffer* top = stack.front();
    return top->GetCount() > 0 && top->Width() > 0 && top->Height() > 0 && top->Data() != nullptr;
}

int CSePa_MaskContainer::TranslateCopyMode(int iCopyMode) const
{
    // Modes 1 to 3 pass unchanged and anything else falls back to 0, so the paste routine receives
    // a value from 0 to 3.
    const int result = (iCopyMode >= 1 && iCopyMode <= 3) ? iCopyMode : 0;
    std::cout << "CSePa_MaskContainer::TranslateCopyMode() -> Enum: " << iCopyMode << "   Int: " << result
              << std::endl;
    return result;
}

bool CSePa_MaskContainer::CopyMaskBuffer(TSePa_MaskBuffer& rDst, TSePa_MaskBuffer& rSrc)
{
    // Only the pixel counts are compared, so planes of 4 by 6 and 6 by 4 would pass. The planes
    // used here get the same size in Init.
    if (!rDst.HasPlane() || !rSrc.HasPlane() || rDst.GetCount() != rSrc.GetCount())
        return false;
    std::copy_n(rSrc.Data(), rSrc.GetCount(), rDst.Data());
    return true;
}

bool CSePa_MaskContainer::CopySelectedMask()
{
    if (!m_bEnabled || !IsSelectionValid())
        return false;
    if (!CopyMaskBuffer(*m_pCopyBuffer, GetMask(m_SelectedMask)))
        return false;
    // Recorded only after the copy has worked, because CanPaste takes a valid source as the sign
    // that the buffer holds something.
    m_CopySource = m_SelectedMask;
    return true;
}

// Combines the copied plane with the selected one, in the way the copy mode asks for, and writes
// the result into the selected plane. No undo step is stored here. The flags are set before the
// redraw, since an inactive mask is drawn as an empty picture.
bool CSePa_MaskContainer::PasteToSelectedMask(int iCopyMode)
{
    if (!CanPaste())
        return false;
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    if (!plane.HasPlane() || !m_pCopyBuffer->HasPlane() || m_pCopyBuffer->GetSize() != plane.GetSize())
        return false;
    // A return value other than 0 counts as failure, and then the flags and the picture stay as
    // they were.
    if (MP_MT_CalcSPGrey16PasteBoolean(TranslateCopyMode(iCopyMode), plane.Width(), plane.Height(),
                                       m_pCopyBuffer->Data(), plane.Data()) != 0)
        return false;
    plane.m_pState->m_bHasContent = true;
    plane.m_pState->m_bActive = true;
    RefreshMaskPicture();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    if (!m_bEnabled || !IsSelectionValid())
        return false;
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    if (!plane.HasPlane())
        return false;
    plane.Invert();
    RefreshMaskPicture();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    if (!m_bEnabled || !IsSelectionValid())
        return false;
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    if (!plane.HasPlane())
        return false;
    // Only the content flag falls. m_bActive keeps its value, so an active mask stays active and
    // its picture is drawn from the zeroed plane.
    plane.m_pState->m_bHasContent = false;
    plane.Fill(0);
    RefreshMaskPicture();
    return true;
}

// To be called after a brush has changed the plane. The flags come first because UpdateMaskPicture
// blanks the picture of an inactive mask; the area then limits the redraw to the painted spot.
void CSePa_MaskContainer::SelectedMaskPainted(const SSePa_BrushArea& rArea)
{
    CSePa_MaskState* state = GetMask(m_SelectedMask).m_pState;
    state->m_bHasContent = true;
    state->m_bActive = true;
    UpdateMaskPicture(rArea);
}

bool CSePa_MaskContainer::AddGradientToSelectedMask(int iGradient)
{
    std::cout << "CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: " << iGradient << std::endl;
    // Gradient numbers start at 1, so 0 is refused like a number above the count.
    if (iGradient < 1 || iGradient > kSePaGradientCount)
        return false;
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!plane.HasPlane() || !host)
        return false;
    host->AddGradientToMask(iGradient, plane.Data(), plane.Width(), plane.Height(), 1);
    plane.m_pState->m_bHasContent = true;
    plane.m_pState->m_bActive = true;
    RefreshMaskPicture();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (!host)
        return false;
    const QString path = host->GetOpenImageFileName();
    if (path.isEmpty())
        return false;
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    // The host writes straight into the mask's plane at the plane's own size. On an error the
    // flags and the picture are not updated.
    const int result = host->LoadImageToMask(path, plane.Width(), plane.Height(), plane.Data());
    std::cout << QString("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                     .arg(plane.Width())
                     .arg(plane.Height())
                     .arg(MP_ResultName(result))
                     .toStdString()
              << std::endl;
    if (result != MP_SUCCESS)
        return false;
    plane.m_pState->m_bHasContent = true;
    plane.m_pState->m_bActive = true;
    RefreshMaskPicture();
    return true;
}

void CSePa_MaskContainer::SaveSelectedMask()
{
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    std::cout << QString("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                     .arg(plane.Width())
                     .arg(plane.Height())
                     .toStdString()
              << std::endl;
    IPainterHost* host = m_pWindow ? m_pWindow->GetPainterHost() : nullptr;
    if (host && plane.HasPlane())
        host->SaveMaskImage(plane.Width(), plane.Height(), plane.Data());
}

// ---- History -------------------------------------------------------------

TSePa_MaskBuffer* CSePa_MaskContainer::UndoRedoStoreBuffer(int iMode)
{
    for (int i = 0; i < kHistoryPool; ++i) {
        TSePa_MaskBuffer* buffer = m_HistoryPool[i].get();
        if (m_UndoStack.contains(buffer) || m_RedoStack.contains(buffer))
            continue;
        std::cout << "CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: " << i << std::endl;
        if (!buffer->HasPlane())
            return nullptr;
        QList<TSePa_MaskBuffer*>& stack = iMode == 1 ? m_RedoStack : m_UndoStack;
        stack.prepend(buffer);
        // The front is the newest step, so trimming at the back drops the oldest, whose buffer may
        // then be picked again.
        while (stack.size() > kHistoryDepth)
            stack.removeLast();
        return buffer;
    }
    return nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int iMode)
{
    TSePa_MaskBuffer* buffer = UndoRedoStoreBuffer(iMode);
    if (!buffer || !CopyMaskBuffer(*buffer, GetMask(m_SelectedMask)))
        return false;
    std::cout << "CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: " << iMode << " -> Done." << std::endl;
    return true;
}

// Stores the selected mask as an undo step after clearing what no longer fits, so it has to run
// before the plane is edited. History of another mask is dropped completely. For the same mask,
// bClearRedo drops the redo steps, which a new edit makes meaningless; UndoRedo passes false to
// keep the remaining ones.
void CSePa_MaskContainer::ClearUndoRedo(bool bClearRedo)
{
    if (!m_bUndoEnabled || !IsSelectionValid())
        return;
    if (m_UndoOwner != m_SelectedMask) {
        m_UndoOwner = CSePa_MaskDescription();
        m_UndoStack.clear();
        m_RedoStack.clear();
        std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 2 << " -> Done." << std::endl;
    } else if (bClearRedo) {
        m_RedoStack.clear();
        std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 1 << " -> Done." << std::endl;
    }
    if (CopySelectedMaskToUndoRedo(0))
        m_UndoOwner = m_SelectedMask;
}

void CSePa_MaskContainer::StoreRedo()
{
    // No clearing happens here: a redo step only makes sense for the mask that owns the history,
    // so for another mask nothing is stored.
    if (m_bUndoEnabled && IsSelectionValid() && m_UndoOwner == m_SelectedMask)
        CopySelectedMaskToUndoRedo(1);
}

void CSePa_MaskContainer::ResetUndoRedo()
{
    m_UndoOwner = CSePa_MaskDescription();
    m_UndoStack.clear();
    m_RedoStack.clear();
    std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 2 << " -> Done." << std::endl;
}

// Saves the present plane on the opposite stack, then takes the newest entry from the wanted one.
// With plane C and undo steps B, A, an undo puts C on the redo stack, shows B and leaves A. A redo
// then puts B back in front of A and shows C.
bool CSePa_MaskContainer::UndoRedo(int iMode)
{
    if (!m_bUndoEnabled || !IsSelectionValid() || !CanUndoRedo(iMode) || !GetMask(m_SelectedMask).HasPlane())
        return false;
    if (iMode == 0)
        StoreRedo();
    else
        ClearUndoRedo(false);
    QList<TSePa_MaskBuffer*>& stack = iMode == 1 ? m_RedoStack : m_UndoStack;
    if (stack.isEmpty())
        return false;
    // Taking the entry off the stack releases its buffer to the pool, so its pixels must be copied
    // before anything else is stored.
    TSePa_MaskBuffer* entry = stack.takeFirst();
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    if (!entry->HasPlane() || !CopyMaskBuffer(plane, *entry))
        return false;
    plane.m_pState->m_bHasContent = true;
    RefreshMaskPicture();
    return true;
}

// ---- Pictures ------------------------------------------------------------

QColor CSePa_MaskContainer::MaskColour() const
{
    CSePa_MaskDisplayControls* controls = m_pWindow ? m_pWindow->GetMaskDisplayControls() : nullptr;
    return controls ? controls->GetMaskColor() : QColor(255, 255, 255);
}

void CSePa_MaskContainer::WrapMaskPicture()
{
    const QSize size = m_MaskPicture.GetSize();
    unsigned int* pixels = m_MaskPicture.HandleClearPolicy();
    // This QImage constructor uses the given memory without copying it. Pixels changed later
    // therefore show up without a new wrap, but the image has to be wrapped again once the
    // buffer's memory is replaced.
    if (pixels && m_MaskPicture.GetCount() > 0 && size.width() > 0 && size.height() > 0)
        m_imgMask = QImage(reinterpret_cast<uchar*>(pixels), size.width(), size.height(), 4 * size.width(),
                           QImage::Format_ARGB32);
}

// Draws the selected mask in the mask colour, choosing between three ways: an inactive or missing
// selection gives an empty picture, a valid brush area on a valid picture redraws only that
// rectangle, and everything else redraws the whole.
void CSePa_MaskContainer::UpdateMaskPicture(const SSePa_BrushArea& rArea)
{
    if (!IsSelectedActive()) {
        if (unsigned int* pixels = m_MaskPicture.HandleClearPolicy())
            std::fill_n(pixels, m_MaskPicture.GetCount(), 0u);
        WrapMaskPicture();
        return;
    }
    const QColor colour = MaskColour();
    TSePa_MaskBuffer& plane = GetMask(m_SelectedMask);
    if (m_bMaskPictureValid && rArea.IsValid()) {
        if (!plane.HasPlane())
            return;
        const int side = rArea.iSizePx;
        const int half = Helper::Round(float(side) * 0.5f);
        QRect rect(rArea.pntImage.x() - half, rArea.pntImage.y() - half, side, side);
        // Two extra pixels on each side cover the rim of the brush. Size 10 at x 50 gives columns
        // 45 to 54, widened to 43 to 56.
        rect.adjust(-2, -2, 2, 2);
        const int w = plane.Width();
        const int h = plane.Height();
        // Limits the rectangle to the plane so that the row copies stay inside the picture. At x 0
        // the same brush would cover -7 to 6 and is cut to 0 to 6.
        const QPoint topLeft(std::clamp(rect.left(), 0, w - 1), std::clamp(rect.top(), 0, h - 1));
        const QPoint bottomRight(std::clamp(rect.right(), 0, w - 1), std::clamp(rect.bottom(), 0, h - 1));
        rect = QRect(topLeft, bottomRight);
        if (!Helper::RectExceedsSize(rect, QPoint(0, 0)))
            return;
        try {
            m_Scratch.Create(rect.size(), Helper::eCP_ON_CREATE);
        } catch (const std::exception&) {
            return;
        }
        unsigned int* scratch = m_Scratch.HandleClearPolicy();
        // QRect's right and bottom are the last pixels inside, while the end values passed here
        // lie one past them, hence the + 1. Source and target have equal size, so nothing is
        // scaled.
        MP_MT_RenderMaskOverlay(w, h, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, rect.width(),
                                rect.height(), plane.Data(), scratch, plane.m_bOverlayAlpha ? 1 : 0, 1.0f,
                                colour.red(), colour.green(), colour.blue());
        unsigned int* picture = m_MaskPicture.HandleClearPolicy();
        // The scratch rows are packed at the rectangle's width, but the picture's rows are w
        // apart, so each row is copied on its own. Using the plane's width as the picture's stride
        // relies on Init creating both at the same size.
        for (int row = 0; row < rect.height(); ++row)
            std::copy_n(scratch + size_t(row) * rect.width(), rect.width(),
                        picture + size_t(rect.top() + row) * w + rect.left());
        return;
    }
    // The flag is down until the full drawing is finished, so an early return makes the next brush
    // stroke redraw everything instead of patching an incomplete picture.
    m_bMaskPictureValid = false;
    if (!plane.HasPlane())
        return;
    const QSize size = m_MaskPicture.GetSize();
    MP_MT_RenderMaskOverlay(plane.Width(), plane.Height(), 0, 0, plane.Width(), plane.Height(), size.width(),
                            size.height(), plane.Data(), m_MaskPicture.HandleClearPolicy(),
                            plane.m_bOverlayAlpha ? 1 : 0, 1.0f, colour.red(), colour.green(), colour.blue());
    WrapMaskPicture();
    m_bMaskPictureValid = true;
}

void CSePa_MaskContainer::RefreshMaskPicture()
{
    // The default-constructed area has to count as not valid, as that is what leads to the full
    // redraw.
    UpdateMaskPicture(SSePa_BrushArea());
}

// The overlay mask is always drawn whole and independently of the selection. Its flag falls first
// and rises only at the end, so a missing plane or buffer leaves the picture marked as not valid.
void CSePa_MaskContainer::UpdateOverlayPicture()
{
    m_bOverlayPictureValid = false;
    const QColor colour = MaskColour();
    if (!m_pOverlayMask->HasPlane())
        return;
    const QSize size = m_OverlayPicture.GetSize();
    unsigned int* pixels = m_OverlayPicture.HandleClearPolicy();
    if (!pixels)
        return;
    MP_MT_RenderMaskOverlay(m_pOverlayMask->Width(), m_pOverlayMask->Height(), 0, 0, m_pOverlayMask->Width(),
                            m_pOverlayMask->Height(), size.width(), size.height(), m_pOverlayMask->Data(), pixels, 1,
                            1.0f, colour.red(), colour.green(), colour.blue());
    m_imgOverlay = QImage(reinterpret_cast<uchar*>(pixels), size.width(), size.height(), 4 * size.width(),
                          QImage::Format_ARGB32);
    m_bOverlayPictureValid = true;
}

// Whoever writes into the overlay plane calls this afterwards; without it the content flag stays
// down and ClearOverlayMask would skip the clearing.
void CSePa_MaskContainer::SetOverlayMaskChanged()
{
    if (!m_pOverlayMask->HasPlane())
        return;
    m_pOverlayMask->m_pState->m_bHasContent = true;
    UpdateOverlayPicture();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // An overlay already marked empty is left alone, which saves the fill and the redraw when this
    // is called repeatedly.
    if (!m_pOverlayMask->HasPlane() || !m_pOverlayMask->m_pState->m_bHasContent)
        return;
    m_pOverlayMask->m_pState->m_bHasContent = false;
    m_pOverlayMask->Fill(0);
    UpdateOverlayPicture();
    std::cout << "CSePa_MaskContainer::ClearOverlayMask() -> Done." << std::endl;
}

// The description is stored without a check; IsSelectionValid decides at each use, so an invalid
// one acts as no selection. The mask picture and the painter's result are renewed before the
// signal goes out, so its receivers find both up to date.
void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription rMask)
{
    if (!m_bEnabled)
        return;
    m_SelectedMask = rMask;
    RefreshMaskPicture();
    if (CSePa_Painter* painter = m_pWindow ? m_pWindow->GetPainter() : nullptr)
        painter->CalcResult(SSePa_BrushArea());
    emit SigUpdate(17);
}
