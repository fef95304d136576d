#pragma once

// The main window's view around a run that computes many presets one after
// the other (preset browser, gallery): the run may switch preview mode on,
// and the image preview's scale and scroll positions come back afterwards.

class HDRImagePreview;

class CPresetRunView
{
public:
    // Remembers the preview-mode flag and the view state of the preview (may
    // be null: no preview to look after).
    explicit CPresetRunView(HDRImagePreview* preview);

    bool WasPreviewMode() const { return m_bPreviewMode; }
    static bool PreviewMode();
    // As a click on the preview's "Vorschaumodus an/aus" toggle.
    void TogglePreviewMode() const;
    // Toggles back when the flag differs from the remembered one.
    void RestorePreviewMode() const;
    void RestoreViewState() const;

private:
    HDRImagePreview* m_pPreview;
    bool m_bPreviewMode;
};
