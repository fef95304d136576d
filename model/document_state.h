#pragma once

// The document's working modes, which the model reads while it computes:
// preview mode (work on the preview-size buffers of the exposures instead of
// the full-size ones) and real-time mode (recompute after every change).
// The application state's m_bPreviewMode and m_bRealTimeMode are these same
// two flags, so the window sets them there or here alike.

class CDocumentState
{
public:
    static CDocumentState& Instance();

    bool m_bPreviewMode = true;
    bool m_bRealTimeMode = true;
};
