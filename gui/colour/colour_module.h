#pragma once

// The colour-adjustment dialog. It owns the panels (image view, radar,
// histogram, display options, layer list, page panel), the two result buffers
// and the engine record, and it is the hub of the update protocol: every
// panel reports a change as a set of flags, and OnUpdate hands the flags to
// every part in a fixed order; each part redoes only what the flags name.
// The engine runs only when the record differs from the last one of the same
// kind that was calculated.

#include "engine/helper/image_buffer.h"
#include "engine/latent/colour_module.h"
#include "gui/widgets/dialog.h"

#include <cstdint>

class IPainterHost;
class QShortcut;

namespace ColorModule {

class CColorControls;
class CDisplayControls;
class CHistogrammControls;
class CImage;
class CImageControls;
class CPageControls;
class CRadarControls;

class CColorModule : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CColorModule(QWidget* parent, IPainterHost* host = nullptr);
    ~CColorModule() override;

    CColorControls* GetColorControls() const { return m_pColorControls; }
    CImageControls* GetImageControls() const { return m_pImageControls; }
    CImage* GetImage() const;
    CRadarControls* GetRadarControls() const { return m_pRadarControls; }
    CHistogrammControls* GetHistogrammControls() const { return m_pHistogrammControls; }
    CDisplayControls* GetDisplayControls() const { return m_pDisplayControls; }
    CPageControls* GetPageControls() const { return m_pPageControls; }
    QShortcut* GetPickAbortShortcut() const { return m_pPickAbortShortcut; }
    bool IsRealtime() const;
    void SetRealtime(bool realtime);
    // The image view's destination-pick mode (its colour-wheel display).
    bool IsDestinationPickMode() const;
    void SetDestinationPickMode(bool on);
    // Some layer picks a source or a destination colour.
    bool IsPicking() const;

    // The main window's post-processing picture, never written (null and
    // 0 x 0 without one).
    virtual uint16_t* GetSourceImage(int* width, int* height) const;
    // Asks for a file and writes the mask as a grey picture.
    virtual void SaveMaskImage(int width, int height, const quint16* mask);

    Helper::CRGB48Buffer& GetResultBuffer() { return m_ResultBuffer; }
    Helper::CRGB48Buffer& GetMaskBaseBuffer() { return m_MaskBaseBuffer; }
    // The record for the layers before position k (all for k < 0) into the
    // mask-base buffer (mask) or the result buffer. Throws
    // Helper::CExceptionInvalidImageMetric when source and target differ in size.
    MP_CMParams* PrepareData(int iLayerLimit, bool bMask);
    // True when the record's result is in place, calculated now or unchanged.
    bool CalcImage(MP_CMParams* params);

public slots:
    void reject() override;
    void OnAbort();
    void OnClose();
    void OnUpdate(uint uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Both buffers at the source's size; released without a source.
    void MatchBuffersToSource();

    IPainterHost* m_pHost = nullptr;
    CImageControls* m_pImageControls = nullptr;
    CRadarControls* m_pRadarControls = nullptr;
    CHistogrammControls* m_pHistogrammControls = nullptr;
    CDisplayControls* m_pDisplayControls = nullptr;
    CColorControls* m_pColorControls = nullptr;
    CPageControls* m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_ResultBuffer;
    Helper::CRGB48Buffer m_MaskBaseBuffer;
    MP_CMParams m_Params{};
    QShortcut* m_pPickAbortShortcut = nullptr;
    MP_CMParams m_CachedResult{};
    MP_CMParams m_CachedMask{};
    bool m_bResultCacheValid = false;
    bool m_bMaskCacheValid = false;
    bool m_bDestinationPick = false;
};

}  // namespace ColorModule
