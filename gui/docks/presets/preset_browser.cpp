// The presets dock's browser: every visible preset computed on the current
// image, compared side by side in the variant browser, the chosen one (or the
// one selected before) applied afterwards. Also the step both this and the
// gallery use to apply one preset.

#include "gui/docks/presets/presets_dock.h"

#include "engine/settings.h"
#include "gui/docks/presets/preset_browser_pictures.h"
#include "gui/docks/presets/preset_dialogs.h"
#include "gui/docks/presets/preset_run_view.h"
#include "gui/docks/variant_trial.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/message_box.h"
#include "gui/windows/algorithm_browser.h"
#include "postprocessing/post_processing.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

void HDRPresetsDockWidget::applyPresetOfTile(HDRPresetGroupBox* tile)
{
    // Only a highlighted tile needs its style back: restyling every tile for
    // every preset made the browser's run quadratic in the number of presets.
    for (HDRPresetGroupBox* other : std::as_const(m_PresetGroupBoxes)) {
        if (other->m_pLabel->m_bHighlighted)
            other->setHighlighted(false);
    }
    emit updatePostProcessing(tile->m_pPostProcessing, tile);
    tile->setHighlighted(true);
    ensureHighlightedVisible();
}

HDRPresetGroupBox* HDRPresetsDockWidget::referencePresetGroupBox() const
{
    HDRPresetGroupBox* reference = nullptr;
    for (HDRPresetGroupBox* tile : m_PresetGroupBoxes) {
        if (tile->m_pLabel->m_bHighlighted)
            reference = tile;
    }
    return reference;
}

bool HDRPresetsDockWidget::askPresetQuestion(const QString& title, const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
    PresetRunModal(box);
    return box.isYes();
}

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    QList<HDRPresetGroupBox*> listed;
    for (HDRPresetGroupBox* tile : std::as_const(m_PresetGroupBoxes)) {
        if (listed.size() == HDRAlgorithmBrowser::kMaxVariants)
            break;
        if (tile->m_bVisible)
            listed << tile;
    }
    const int count = int(listed.size());
    if (count == 0) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Leere Auswahl"),
                          tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), tr("Ok"));
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
        PresetRunModal(box);
        return;
    }
    if (AlwaysShowSecurityQueries() && count > 100 &&
        !askPresetQuestion(tr("Viele Bilder zur Berechnung"),
                           tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                              "wirklich berechnen lassen?")))
        return;
    HDRAlgorithmBrowser* browser = m_pHost ? m_pHost->GetAlgorithmBrowser() : nullptr;
    if (!browser)
        return;

    CVariantTrial trial(m_pHost, browser);
    const CPresetRunView view(m_pHost->GetImagePreview());
    waitForPreviewCreation();
    if (!view.WasPreviewMode())
        view.TogglePreviewMode();
    HDRPresetGroupBox* reference = referencePresetGroupBox();

    MP_UI_SetPreviewCreation(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    QElapsedTimer timer;
    timer.start();
    CPresetBrowserPictures pictures(CPresetBrowserPictures::AvailableBytes());
    QStringList names;
    for (int i = 0; i < count; ++i) {
        applyPresetOfTile(listed[i]);
        MP_UI_SetPreviewCreationProgress(float(i + 1) / float(count));
        MP_UI_SetPreviewCreationTime(float(timer.elapsed()));
        int width = 0;
        int height = 0;
        const uint16_t* image = m_pHost->GetCurrentImage(&width, &height);
        browser->SetVariantImage(pictures.Add(image, width, height), i, width, height);
        names << listed[i]->m_pPostProcessing->GetTitle();
        if (listed[i] == reference)
            browser->m_iReferenceImage = i;
    }
    MP_UI_SetPreviewCreation(0);
    waitForPreviewCreation();
    printf("Create Images: %lld ms\n", static_cast<long long>(timer.elapsed()));

    // Without a choice and without a preset selected before, the image keeps
    // the last computed preset.
    const auto finish = [&](HDRPresetGroupBox* tile) {
        if (tile)
            applyPresetOfTile(tile);
        view.RestorePreviewMode();
        view.RestoreViewState();
        if (isVisible())
            updateAllPreviews(true);
    };
    browser->SetVariantCount(count);
    browser->SetVariantNames(names);
    browser->m_iChosenImage = -1;
    trial.RunBrowser([&] { finish(reference); });
    // The browser must not keep pointers to the freed pictures.
    for (int i = 0; i < count; ++i)
        browser->SetVariantImage(nullptr, i, 0, 0);
    pictures.Clear();

    const int chosen = browser->m_iChosenImage;
    if (chosen == -2)
        return;
    HDRPresetGroupBox* tile = chosen >= 0 && chosen < count ? listed[chosen] : reference;
    if (tile != reference)
        trial.KeepEdit();
    finish(tile);
}
