#pragma once

// What the series reads of the main window and tells it. The main window
// installs itself here; without it (tests, before the window exists) the
// series sees no exposure dock, no statistics, no video and no compare dock.

#include <QString>

class HDRStatistic;
struct SRawModuleData;

class ISeriesHost
{
public:
    virtual ~ISeriesHost() = default;
    // The statistics object; may be null.
    virtual HDRStatistic* GetStatistic() = 0;
    // The weighting box of the exposure dock; -1 without the dock.
    virtual int GetWeightPresetIndex() const = 0;
    // After a computed working image outside video processing: the save
    // action, the calculation counter, the timeline highlights and the title.
    virtual void NoteSeriesCalculated() = 0;
    // Refreshes the compare dock unless the post-processing dock is visible.
    virtual void RefreshCompareDockUnlessPostProcessing() = 0;
    virtual bool IsFilterPluginMode() const = 0;
    // The application that handed over the loaded interchange file; empty
    // when none did.
    virtual QString GetImportApplication() const { return QString(); }
    // While a video is loaded and the RAW module exists: a copy of the
    // module's current record, which the calculation applies to every
    // working image. False otherwise (and from a host without either).
    virtual bool GetVideoRawModuleRecord(SRawModuleData& record) const
    {
        (void)record;
        return false;
    }
};

// Installs the host (not owned); null removes it.
void SetSeriesHost(ISeriesHost* host);
ISeriesHost* GetSeriesHost();
