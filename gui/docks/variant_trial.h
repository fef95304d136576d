#pragma once

// One run of the variant browser over looks of the document, shared by every
// browser button (presets, film types, layer modes, optimisation types). The
// looks computed to fill the browser are no edit: a document unedited before
// the run is so afterwards, unless the run keeps a change, which then counts
// as an edit as the same change made by hand does. A later start that
// arrives while the browser is open takes the looks back first, so that it
// judges the document as it was before the run.

#include <functional>
#include <memory>

class HDRAlgorithmBrowser;
class IDockHost;

class CVariantTrial
{
public:
    CVariantTrial(IDockHost* host, HDRAlgorithmBrowser* browser);
    ~CVariantTrial();
    CVariantTrial(const CVariantTrial&) = delete;
    CVariantTrial& operator=(const CVariantTrial&) = delete;

    // Runs the browser modally. While it is open, a later start may take the
    // trial back: `takeBack` then brings back the look from before the run,
    // as closing the browser without a choice does, and the browser ends as
    // after a project reset (chosen -2), so the caller leaves the document
    // alone afterwards.
    void RunBrowser(std::function<void()> takeBack);
    // The run leaves the document changed: marked as an edit when the run ends.
    void KeepEdit() { m_bKept = true; }

private:
    IDockHost* m_pHost;
    HDRAlgorithmBrowser* m_pBrowser;
    std::shared_ptr<void> m_Unedited;
    bool m_bKept = false;
    bool m_bTakenBack = false;
};
