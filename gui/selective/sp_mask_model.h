#pragma once

// The selective painter's masks: six mask types with fixed capacities (56
// masks), the description that names one mask, the offered sub-type lists,
// the per-mask state and parameter record, the composite pictures and the
// mask container that owns every plane, the copy buffer, the overlay mask and
// the four-step history of the selected mask.

#include "engine/helper/image_buffer.h"
#include "gui/selective/sp_brush_area.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CSelectivePainter;

inline constexpr int kSePaTypeCount = 6;

class CSePa_MaskDescription
{
public:
    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(int iType, int iSubType)
        : m_iType(iType)
        , m_iSubType(iSubType)
    {
    }

    int m_iType = -1;
    int m_iSubType = -1;

    int GetSlotCount() const { return sCapacity(m_iType); }
    bool HasNoneMember() const { return m_iType == -1 || m_iSubType == -1; }
    bool operator==(const CSePa_MaskDescription& other) const
    {
        return m_iType == other.m_iType && m_iSubType == other.m_iSubType;
    }
    bool operator!=(const CSePa_MaskDescription& other) const { return !(*this == other); }

    // 15, 8, 16, 1, 8, 8 for types 0..5; 0 for any other type.
    static int sCapacity(int iType);
    static QString sTypeName(int iType);
    static int sSlotOfSubType(int iType, int iSubType);
    static int sSubTypeOfSlot(int iType, int iSlot);
    static int sOfferedCount(int iType);
    // The enabled list ignores the type: an id counts for every type 0..5.
    static bool sIsEnabled(int iType, int iSubType);
    // (type, id) when enabled, else (-1, -1).
    static CSePa_MaskDescription sMake(int iType, int iSubType);

    // The configured sub-type ids of each type, from which the offered lists
    // are built at first use: type 0 offers 0..14, type t >= 1 the ids
    // 100 t + slot. Setting another table (an empty one offers nothing)
    // rebuilds the lists at the next use.
    using Configuration = std::array<QList<int>, kSePaTypeCount>;
    static Configuration sDefaultConfiguration();
    static void sSetConfiguration(const Configuration& configuration);
};
Q_DECLARE_METATYPE(CSePa_MaskDescription)

class CSePa_MaskState
{
public:
    virtual ~CSePa_MaskState() = default;
    // Back to an empty, inactive mask of full intensity; the primary flag is
    // part of the mask's construction and stays.
    virtual void Reset();

    bool m_bPrimary = true;
    bool m_bHasContent = false;
    bool m_bActive = false;
    float m_fIntensity = 1.0f;
};

// One mask plane: 16-bit values, 0 no effect, 65535 the full effect.
class TSePa_MaskBuffer : public Helper::CImageBuffer<unsigned short, 1>
{
public:
    using SPixel = unsigned short;

    bool m_bOverlayAlpha = true;
    CSePa_MaskState* m_pState = nullptr;

    // The data (cleared on first use when so created); null when empty.
    SPixel* Data() { return HandleClearPolicy(); }
    int Width() const { return m_Size.width(); }
    int Height() const { return m_Size.height(); }
    // Data, a count and a positive size.
    bool HasPlane();
    void Invert();
    void Fill(SPixel value);
};

// A value range of the parameters: stored relative 0..1, mapped on use.
struct SSePa_Range {
    float fMin;
    float fMax;
    float fDefault;
    // min + (max - min) rel, clamped between min and max.
    float Map(float fRel) const;
    // (default - min) / (max - min) in 0..1; 0 for an empty range.
    float StoredDefault() const;
};

struct SSePa_MaskParam {
    static constexpr SSePa_Range kZoom{0.5f, 1.5f, 1.0f};
    static constexpr SSePa_Range kScroll{-1.0f, 1.0f, 0.0f};
    static constexpr SSePa_Range kLuminance{0.1f, 1.9f, 1.0f};
    static constexpr SSePa_Range kContrast{0.0f, 1.0f, 0.5f};
    static constexpr SSePa_Range kSaturation{0.0f, 1.0f, 0.5f};
    static constexpr SSePa_Range kAspect{0.1f, 1.9f, 1.0f};
    static constexpr SSePa_Range kScale{1.0f, 20.0f, 1.0f};
    static constexpr SSePa_Range kSigned{-1.0f, 1.0f, 0.0f};
    static constexpr SSePa_Range kSpecularity{1.0f, 256.0f, 1.0f};
    static constexpr SSePa_Range kTexLuminance{0.0f, 2.0f, 1.0f};
    static constexpr SSePa_Range kGamma{0.0f, 1.0f, 0.5f};
    static constexpr SSePa_Range kImageStructure{0.0f, 2.0f, 0.4f};
    static constexpr SSePa_Range kColorSource{0.0f, 1.0f, 0.5f};

    SSePa_MaskParam() { SetDefaults(); }

    int m_iKind = 0;
    QString m_strImagePath;
    bool m_bTiling = false;
    bool m_bAutoAspect = false;
    int m_iImageWidth = 0;
    int m_iImageHeight = 0;
    float m_fZoom = 0;
    float m_fScrollH = 0;
    float m_fScrollV = 0;
    float m_fLuminance = 0;
    float m_fContrast = 0;
    float m_fSaturation = 0;
    float m_fAspect = 0;
    int m_iTextureIdx = -1;
    int m_iSampling = 0;
    float m_fScale = 0;
    float m_fScaleH = 0;
    float m_fScaleV = 0;
    float m_fOffsetH = 0;
    float m_fOffsetV = 0;
    float m_fSpecularity = 0;
    float m_fTexLuminance = 0;
    float m_fTexContrast = 0;
    float m_fGammaR = 0;
    float m_fGammaG = 0;
    float m_fGammaB = 0;
    float m_fImageStructure = 0;
    float m_fDistortH = 0;
    float m_fDistortV = 0;
    float m_fColorSource = 0;

    void SetDefaults();
    bool DiffersFrom(const SSePa_MaskParam& other) const;
    // Empty path, switches off, no picture size, no texture, defaults; the
    // kind stays.
    void ResetAll();
};

// A composite picture with the state that says whether one was loaded.
class TSePa_ImageBuffer : public Helper::CRGB48Buffer
{
public:
    CSePa_MaskState* m_pState = nullptr;
    bool HasPicture();
};

class CSePa_ImageContainer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSlots = 8;

    explicit CSePa_ImageContainer(QObject* parent = nullptr);

    // Pictures of this size for every slot, the default picture a grey
    // checkerboard; false (and not ready) for a size that is not positive.
    bool Init(const QSize& size);
    bool IsReady() const { return m_bReady; }
    QSize GetSize() const { return m_Size; }

    // The slot's picture when ready and the slot is 0..7, else the emptied
    // fallback.
    TSePa_ImageBuffer& GetImage(int iSlot);
    TSePa_ImageBuffer& GetDefaultImage() { return m_DefaultImage; }
    Helper::CRGB48Buffer& GetScratch() { return m_Scratch; }

    // Mirror a slot's picture left-right or top-bottom through the scratch.
    virtual bool FlipX(int iSlot, Helper::CRGB48Buffer& rScratch);
    virtual bool FlipY(int iSlot, Helper::CRGB48Buffer& rScratch);

private:
    // The slot's pixels and size; null when not ready or empty.
    unsigned short* SlotPixels(int iSlot, int* width, int* height);

    std::array<TSePa_ImageBuffer, kSlots> m_Images;
    std::array<CSePa_MaskState, kSlots> m_States;
    TSePa_ImageBuffer m_FallbackImage;
    CSePa_MaskState m_FallbackState;
    TSePa_ImageBuffer m_DefaultImage;
    CSePa_MaskState m_DefaultState;
    bool m_bReady = false;
    QSize m_Size;
    Helper::CRGB48Buffer m_Scratch;
};

class CSePa_MaskContainer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHistoryPool = 5;
    static constexpr int kHistoryDepth = 4;

    explicit CSePa_MaskContainer(CSelectivePainter* pWindow);
    ~CSePa_MaskContainer() override;

    // Every plane, buffer and picture at this size; enabled with history.
    // False (nothing held) for a size that is not positive.
    bool Init(const QSize& maskSize);
    bool IsInit() const { return m_bInit; }
    QSize GetMaskSize() const { return m_MaskSize; }
    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetUndoEnabled(bool bEnabled) { m_bUndoEnabled = bEnabled; }

    bool IsSelectionValid() const;
    TSePa_MaskBuffer& GetMask(const CSePa_MaskDescription& rDesc);
    SSePa_MaskParam& GetParam(const CSePa_MaskDescription& rDesc);
    CSePa_MaskState& GetGoverningState(const CSePa_MaskDescription& rDesc);
    TSePa_MaskBuffer& GetSelectedMask() { return GetMask(m_SelectedMask); }
    const CSePa_MaskDescription& GetSelectedDescription() const { return m_SelectedMask; }
    const CSePa_MaskDescription& GetUndoOwner() const { return m_UndoOwner; }
    bool IsSelectedActive();
    bool CanPaste() const;
    bool CanUndoRedo(int iMode) const;
    int TranslateCopyMode(int iCopyMode) const;
    int GetUndoCount() const { return int(m_UndoStack.size()); }
    int GetRedoCount() const { return int(m_RedoStack.size()); }

    bool CopySelectedMask();
    bool PasteToSelectedMask(int iCopyMode);
    bool InvertSelectedMask();
    bool ClearSelectedMask();
    void SelectedMaskPainted(const SSePa_BrushArea& rArea);
    bool AddGradientToSelectedMask(int iGradient);
    bool LoadToSelectedMask();
    void SaveSelectedMask();

    TSePa_MaskBuffer* UndoRedoStoreBuffer(int iMode);
    bool CopySelectedMaskToUndoRedo(int iMode);
    void ClearUndoRedo(bool bClearRedo);
    // No owner and both history stacks empty, whatever is selected.
    void ResetUndoRedo();
    void StoreRedo();
    bool UndoRedo(int iMode);

    void UpdateMaskPicture(const SSePa_BrushArea& rArea);
    void RefreshMaskPicture();
    void UpdateOverlayPicture();
    void SetOverlayMaskChanged();
    void ClearOverlayMask();

    bool CopyMaskBuffer(TSePa_MaskBuffer& rDst, TSePa_MaskBuffer& rSrc);

    const QImage& GetMaskImage() const { return m_imgMask; }
    const QImage& GetOverlayImage() const { return m_imgOverlay; }
    TSePa_MaskBuffer& GetOverlayMask() { return *m_pOverlayMask; }
    TSePa_MaskBuffer& GetCopyBuffer() { return *m_pCopyBuffer; }
    bool IsMaskPictureValid() const { return m_bMaskPictureValid; }
    bool IsOverlayPictureValid() const { return m_bOverlayPictureValid; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSelectMask(CSePa_MaskDescription rMask);

private:
    bool IsDescriptionValid(const CSePa_MaskDescription& rDesc) const;
    bool RenderSelectedMask(TSePa_MaskBuffer& rPlane, const QColor& colour);
    void WrapMaskPicture();
    QColor MaskColour() const;

    bool m_bInit = false;
    QSize m_MaskSize;
    CSelectivePainter* m_pWindow = nullptr;
    bool m_bEnabled = false;
    bool m_bMaskPictureValid = false;
    bool m_bOverlayPictureValid = false;
    bool m_bUndoEnabled = false;
    CSePa_MaskDescription m_SelectedMask;
    CSePa_MaskDescription m_CopySource;
    CSePa_MaskDescription m_UndoOwner;
    QImage m_imgMask;
    QImage m_imgOverlay;
    Helper::CARGB32Buffer m_MaskPicture;
    Helper::CARGB32Buffer m_OverlayPicture;
    Helper::CARGB32Buffer m_Scratch;
    std::unique_ptr<TSePa_MaskBuffer> m_pCopyBuffer;
    std::unique_ptr<TSePa_MaskBuffer> m_pOverlayMask;
    CSePa_MaskState m_CopyState;
    CSePa_MaskState m_OverlayState;
    std::array<std::unique_ptr<TSePa_MaskBuffer>, kHistoryPool> m_HistoryPool;
    std::array<CSePa_MaskState, kHistoryPool> m_HistoryStates;
    QList<TSePa_MaskBuffer*> m_UndoStack;
    QList<TSePa_MaskBuffer*> m_RedoStack;
    std::array<std::vector<std::unique_ptr<TSePa_MaskBuffer>>, kSePaTypeCount> m_Masks;
    std::array<std::vector<SSePa_MaskParam>, kSePaTypeCount> m_Params;
    std::array<std::vector<std::unique_ptr<CSePa_MaskState>>, kSePaTypeCount> m_States;
    TSePa_MaskBuffer m_FallbackMask;
    SSePa_MaskParam m_FallbackParam;
    CSePa_MaskState m_FallbackState;
};
