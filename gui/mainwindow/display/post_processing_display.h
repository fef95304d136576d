#pragma once

// The window's side of the post-processing chain: the update that runs the
// current chain over the document at display size, the presets dock's two
// entries and the mode switches. Owned by the display room.

#include <QCoreApplication>

class CPostProcessing;
class HDRMainWindow;
class HDRPresetGroupBox;

class CPostProcessingDisplay
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CPostProcessingDisplay(HDRMainWindow& window);

    // The chain's runs report to the window while it lives.
    static void InstallChainHost(bool install);

    // ---- The current chain
    void updateCurrentPostProcessing();
    // A preset's chain: its tile preview and/or the main display.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    // A preset picked in the presets dock.
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    // The forced chain update and preset thumbnails after the document changed.
    void ForceChainUpdate();
    // Called by the chain at the start of a run over the main display buffer.
    void CentreViewOnFirstResult();

    // ---- Mode switches
    void postProcessing();
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void refreshClicked();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();

private:
    HDRMainWindow& m_window;
};
