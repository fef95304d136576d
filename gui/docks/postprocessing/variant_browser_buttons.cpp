// The dock's three variant browser buttons (film types, the selected effect's
// layer mode, optimisation types): each entry of the selector applied and the
// chain computed at preview size, every result copied to 8 bits for the
// variant browser, then the user's choice (or the entry selected before)
// applied. The preview mode and the view come back as they were.

#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/presets/preset_browser_pictures.h"
#include "gui/docks/presets/preset_run_view.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/docks/variant_trial.h"
#include "gui/windows/algorithm_browser.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstdio>
#include <vector>

void HDRPostProcessingDockWidget::ApplySelectorEntry(QComboBox* selector, EVariantSelector kind, int index,
                                                     bool finalStep)
{
    switch (kind) {
    case EVariantSelector::FilmType: {
        {
            const QSignalBlocker blocker(selector);
            selector->setCurrentIndex(index);
        }
        handleFilmTypIndexChanged();
        if (!finalStep)
            ForcePostProcessingUpdate(true, true);
        break;
    }
    case EVariantSelector::LayerMode:
        // The combo box's own signal writes the mode and recomputes.
        selector->setCurrentIndex(index);
        break;
    case EVariantSelector::OptimizeType: {
        {
            const QSignalBlocker blocker(selector);
            selector->setCurrentIndex(index);
        }
        if (!finalStep)
            ForcePostProcessingUpdate(true, true);
        break;
    }
    }
}

void HDRPostProcessingDockWidget::RenderSelectorVariants(QComboBox* selector, EVariantSelector kind)
{
    HDRAlgorithmBrowser* browser = m_pHost ? m_pHost->GetAlgorithmBrowser() : nullptr;
    if (!selector || !browser)
        return;

    CVariantTrial trial(m_pHost, browser);
    const CPresetRunView view(m_pHost->GetImagePreview());
    waitForPresetPreviews();
    if (!view.WasPreviewMode())
        view.TogglePreviewMode();
    if (kind == EVariantSelector::OptimizeType) {
        // The comparison wants tonal value and clarity optimised; the user
        // agreed to switch them on, so they stay on.
        for (QPushButton* toggle : {m_aOptimizerTrends[1].pButton, m_aOptimizerTrends[2].pButton}) {
            if (toggle && !toggle->isChecked()) {
                trial.KeepEdit();
                toggle->setChecked(true);
                if (toggle == m_aOptimizerTrends[1].pButton)
                    optimizeGammaButtonClicked();
                else
                    optimizeContrastButtonClicked();
            }
        }
        waitForPresetPreviews();
    }

    const int count = selector->count();
    const int initial = selector->currentIndex();
    MP_UI_SetPreviewCreation(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    const double start = MP_GetTimeStamp();
    QStringList names;
    std::vector<int> entryMap;
    CPresetBrowserPictures pictures(CPresetBrowserPictures::AvailableBytes());
    int variant = 0;
    for (int c = 0; c < count && variant < HDRAlgorithmBrowser::kMaxVariants; ++c) {
        MP_UI_SetPreviewCreationProgress(float(c + 1) / float(count));
        const QString text = selector->itemText(c);
        if (kind != EVariantSelector::OptimizeType && text.isEmpty())
            continue;
        ApplySelectorEntry(selector, kind, c, false);
        MP_UI_SetPreviewCreationTime(float(MP_GetElapsedMs(start)));
        int width = 0;
        int height = 0;
        const uint16_t* image = m_pHost->GetCurrentImage(&width, &height);
        browser->SetVariantImage(pictures.Add(image, width, height), variant, width, height);
        names << text;
        if (c == initial)
            browser->m_iReferenceImage = variant;
        entryMap.push_back(c);
        ++variant;
    }
    MP_UI_SetPreviewCreation(0);
    if (kind != EVariantSelector::OptimizeType)
        printf("Create Images: %lld ms\n", static_cast<long long>(MP_GetElapsedMs(start)));

    waitForPresetPreviews();
    const auto finish = [&](int final) {
        ApplySelectorEntry(selector, kind, final, true);
        if (view.PreviewMode() == view.WasPreviewMode())
            ForcePostProcessingUpdate(true, true);
        else
            view.RestorePreviewMode();
        view.RestoreViewState();
        if (kind != EVariantSelector::LayerMode) {
            HDRPresetsDockWidget* presets = m_pHost->GetPresetsDock();
            if (presets && presets->isVisible())
                presets->updateAllPreviews(true);
        }
    };
    browser->SetVariantCount(variant);
    browser->SetVariantNames(names);
    browser->m_iChosenImage = -1;
    trial.RunBrowser([&] { finish(initial); });
    // The browser must not keep pointers to the freed pictures.
    for (int i = 0; i < variant; ++i)
        browser->SetVariantImage(nullptr, i, 0, 0);
    pictures.Clear();

    const int chosen = browser->m_iChosenImage;
    if (chosen == -2)
        return;
    const int final = chosen >= 0 && chosen < variant ? entryMap[size_t(chosen)] : initial;
    // The chain changes in place: only the entry tells that it changed.
    if (final != initial)
        trial.KeepEdit();
    finish(final);
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    BuildPendingEffectPages();
    const int effect = effectIndexOfRow(m_pStackList->currentRow());
    if (effect < 0)
        return;
    for (QComboBox* box : m_aEffectDescs[static_cast<size_t>(effect)].m_aComboBoxes) {
        if (box && !box->isHidden()) {
            RenderSelectorVariants(box, EVariantSelector::LayerMode);
            return;
        }
    }
}
