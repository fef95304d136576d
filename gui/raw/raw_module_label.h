#pragma once

// The RAW window's pictures (the preview and the strip's thumbnails) share
// one round trip: a request marks the label pending, a worker thread runs
// the series' RAW chain on a private copy of the values, and the result is
// converted and shown in the GUI thread. A spinner shows after 500 ms. Only
// one calculation runs at a time in the whole process; while it runs the
// window is busy and shields the application from input.

#include "engine/helper/growing_buffer.h"
#include "gui/widgets/base_label.h"
#include "model/raw_module_data.h"

#include <QThread>
#include <QTimer>

#include <cstdint>
#include <functional>

class CExposureSeries;
class CRawModule;

// A 16-bit interleaved RGB picture of the window; does not own its data.
struct SRawModuleBuffer {
    uint16_t* pData = nullptr;
    int iWidth = 0;
    int iHeight = 0;

    bool IsUsable() const { return pData && iWidth > 0 && iHeight > 0; }
};

// What the worker gets: its buffers and its own copy of the values, so that
// edits made while it runs do not reach it.
struct SRawModuleCalcJob {
    SRawModuleBuffer Source;
    SRawModuleBuffer Result;
    SRawModuleData Data;
};

// The chain the worker runs: values, size, source, result (source and
// result may be one buffer). The series' RAW chain unless replaced.
using RawModuleChain =
    std::function<void(CExposureSeries& series, const SRawModuleData& data, int width, int height,
                       const uint16_t* source, uint16_t* result)>;
// Replaces the chain (tests record and stand in for the engine); an empty
// function restores the series' chain. Set only while no calculation runs.
void SetRawModuleChain(RawModuleChain chain);

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcJob& job);

protected:
    void run() override;

private:
    SRawModuleCalcJob m_Job;
};

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // module: the window that owns the busy state; null outside a window.
    CRawModuleLabel(QWidget* parent, CRawModule* module, bool bCompact);
    ~CRawModuleLabel() override;

    bool IsCompact() const { return m_bCompact; }
    bool IsPending() const { return m_bPending; }
    bool IsRunning() const { return m_bRunning; }
    bool IsSpinnerVisible() const { return m_bSpinnerVisible; }
    int GetSpinnerStep() const { return m_iSpinnerStep; }
    int GetExposureIndex() const { return m_iExposureIndex; }
    const SRawModuleBuffer& GetSourceBuffer() const { return m_Source; }
    const SRawModuleBuffer& GetResultBuffer() const { return m_Result; }
    // Ring and dot radius of the spinner: 24 and 3 compact, else 40 and 5.
    int GetSpinnerRadius() const;
    int GetSpinnerDotRadius() const;
    // Whether the spinner draws the progress ring (only the preview's while
    // it runs).
    bool DrawsProgressRing() const;

    // Empty pixmap, flags cleared, no exposure, no buffers.
    void ResetLabel();

    // The running calculation thread of the process; null when none runs.
    static CRawModuleCalcThread* GetCalcThread();

    // The two timers; tests drive them by hand.
    QTimer& DelayTimer() { return m_DelayTimer; }
    QTimer& StepTimer() { return m_StepTimer; }

    void StartCalculation(int iExposureIndex, const SRawModuleData* pData);
    void ShowBuffer(const SRawModuleBuffer& buffer);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    // The first step of every Update: with bRecalc the label becomes
    // pending and its timers start; otherwise it repaints unless pending.
    void RequestStep(bool bRecalc);
    void StartCalcThread(const SRawModuleCalcJob& job);
    void paintEvent(QPaintEvent* event) override;
    void DrawProgress(QPainter& painter, int iRadius);

    virtual Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() = 0;
    virtual void OnPixmapSet(const SRawModuleBuffer& buffer) = 0;

    CRawModule* GetModule() const { return m_pModule; }

private:
    CRawModule* m_pModule;
    bool m_bCompact;
    bool m_bPending = false;
    bool m_bRunning = false;
    bool m_bSpinnerVisible = false;
    int m_iSpinnerStep = 0;
    int m_iExposureIndex = -1;
    SRawModuleBuffer m_Source;
    SRawModuleBuffer m_Result;
    QTimer m_DelayTimer;
    QTimer m_StepTimer;
};

// The process-wide buffers: the preview's results, the thumbnails' shared
// work buffer and the display conversion. They only grow.
Helper::CGrowingBuffer<unsigned short>& RawModulePreviewBuffer();
Helper::CGrowingBuffer<unsigned short>& RawModuleThumbnailBuffer();
Helper::CGrowingBuffer<unsigned int>& RawModuleDisplayBuffer();
