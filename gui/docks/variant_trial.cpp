// A browser run's looks and the document's edited state.

#include "gui/docks/variant_trial.h"

#include "gui/docks/dock_host.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/preview/image_preview.h"
#include "gui/windows/algorithm_browser.h"

CVariantTrial::CVariantTrial(IDockHost* host, HDRAlgorithmBrowser* browser)
    : m_pHost(host), m_pBrowser(browser), m_Unedited(host ? host->KeepDocumentUnedited() : nullptr)
{
}

CVariantTrial::~CVariantTrial()
{
    m_Unedited.reset();
    // After a take-back the document may be another one already.
    if (!m_bKept || m_bTakenBack || !m_pHost)
        return;
    // A change in place leaves the chain the same: without this mark the
    // document would count as unedited and be replaced unasked.
    if (HDRImagePreview* preview = m_pHost->GetImagePreview())
        preview->MarkProjectModified(true);
}

void CVariantTrial::RunBrowser(std::function<void()> takeBack)
{
    if (!m_pBrowser)
        return;
    m_pBrowser->SetTakeBack([this, takeBack = std::move(takeBack)] {
        m_bTakenBack = true;
        if (takeBack)
            takeBack();
        // The look from before is back: the document is judged as it was.
        m_Unedited.reset();
    });
    PresetRunModal(*m_pBrowser);
    m_pBrowser->SetTakeBack(nullptr);
}
