#pragma once

// Least forms of the batch window and the benchmark window; the full windows
// replace them here. The batch window's least form runs as an empty modal
// dialog whose result lists callers (and tests) fill.

#include "model/image_load_entry.h"

#include <QDialog>
#include <QStringList>

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);

    // Batch layout (false) or image-browser layout (true).
    void SetBrowserMode(bool browser) { m_bBrowserMode = browser; }
    void SetHDR32Mode(bool hdr32) { m_bHDR32Mode = hdr32; }
    bool IsBrowserMode() const { return m_bBrowserMode; }

    // What a run hands to the main window: prepared series entries, else
    // file paths; both empty when nothing was chosen.
    VecSExp m_vResultEntries;
    QStringList m_listResultFiles;

private:
    bool m_bBrowserMode = false;
    bool m_bHDR32Mode = false;
    HDROperatorDockWidget* m_pOperatorDock;
    HDRPresetsDockWidget* m_pPresetsDock;
};
