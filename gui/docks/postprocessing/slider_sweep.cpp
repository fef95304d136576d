// The slider sweep: one slider of the current effect climbs from where it
// stands to its maximum, falls to its minimum and climbs back, in 1,500
// steps, with the chain recomputed at every step that time allows. The engine
// runs cheaper meanwhile (loop-step multiplier 0.45, kernel exponent at least
// 3.5) and the real-time preview flag keeps user input out; Esc ends the sweep
// where it stands.
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "app/application_state.h"
#include "app/usage_count.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

constexpr int kSweepSteps = 1500;
// Milliseconds of recomputation one step stands for.
constexpr double kStepBudgetMs = 3.5;

// Restores the engine's speed settings and releases the user's input.
class CSweepEngineState
{
public:
    CSweepEngineState() : m_fMultiplier(MP_UI_GetLoopstepMultiplier()), m_fExponent(MP_UI_GetKernelExponent())
    {
        MP_UI_SetLoopstepMultiplier(0.45f);
        if (m_fExponent < 3.5f)
            MP_UI_SetKernelExponent(3.5f);
    }
    void restore() const
    {
        MP_UI_SetLoopstepMultiplier(m_fMultiplier);
        MP_UI_SetKernelExponent(m_fExponent);
    }

private:
    float m_fMultiplier;
    float m_fExponent;
};

// Over the 1,500 steps x runs from x0 to x0 + 2; the slider shows the
// triangle 0..1..0 through it.
float sweepPosition(float x)
{
    if (x <= 1.0f)
        return x;
    if (x <= 2.0f)
        return 2.0f - x;
    return x - 2.0f;
}

}  // namespace

void HDRPostProcessingDockWidget::sliderButtonPressed()
{
    // Taken before the question box and the event processing below.
    auto* const button = qobject_cast<QPushButton*>(sender());
    if (!CApplicationState::Instance()->m_bPreviewMode) {
        if (!GUI::SecurityQuery(this, tr("Titel Echtzeit-Wiedergabe"),
                                tr("Message Echtzeit-Wiedergabe nur im Preview Mode"), tr("Ja"), tr("Nein"), true,
                                false))
            return;
        TogglePreviewMode();
    }
    CountUsage("m_iAnimModeUsed");

    const CSweepEngineState engineState;
    if (m_pImagePreview)
        m_pImagePreview->MarkProjectModified(true);
    QCoreApplication::processEvents();
    MP_UI_SetRealtimePreview(1);
    MP_UI_SetEscapePressed(0);

    const int effect = effectIndexOfRow(m_pStackList->currentRow());
    HDRSlider* slider = nullptr;
    int parameter = -1;
    if (effect >= 0) {
        const SPPEffectDesc& desc = m_aEffectDescs[static_cast<size_t>(effect)];
        const qsizetype k = desc.m_aTextureButtons.indexOf(button);
        if (k >= 0 && k < desc.m_aSliders.size()) {
            slider = desc.m_aSliders[k];
            parameter = static_cast<int>(k);
        }
    }

    if (slider) {
        const auto now = [this] { return m_sweepMilliseconds ? m_sweepMilliseconds() : MP_GetTimeStamp(); };
        const auto since = [this](double stamp) {
            return m_sweepMilliseconds ? m_sweepMilliseconds() - stamp : MP_GetElapsedMs(stamp);
        };
        const float x0 = slider->getRelativeValue();
        float x = x0;
        double debtMs = 0.0;
        for (int step = 0; step < kSweepSteps; ++step) {
            QCoreApplication::processEvents();
            const bool last =
                step == kSweepSteps - 1 || MP_UI_GetEscapePressed() != 0 || MP_UI_GetRealtimePreview() == 0;
            x += 1.0f / 750.0f;
            slider->setRelativeValue(sweepPosition(x));
            if (last) {
                engineState.restore();
                MP_UI_SetRealtimePreview(0);
                if (MP_UI_GetEscapePressed() == 0)
                    slider->setRelativeValue(x0);
                QCoreApplication::processEvents();
            }
            // A slow recomputation is paid off by skipping steps, never the last.
            if (debtMs >= kStepBudgetMs && !last) {
                debtMs -= kStepBudgetMs;
                continue;
            }
            const double stamp = now();
            const int row = m_pStackList->currentRow();
            if (m_pCurrentPostProcessing && row >= 0 && row < m_pCurrentPostProcessing->m_Operators.size()) {
                QVector<SPPParameter>& parameters = m_pCurrentPostProcessing->m_Operators[row].Parameters;
                if (parameter < parameters.size())
                    parameters[parameter].pfValues[0] = slider->getRelativeValue();
                if (m_pStackList->item(row)->checkState() == Qt::Checked) {
                    m_pCurrentPostProcessing->m_bChanged = true;
                    m_pCurrentPostProcessing->m_bAnimation = true;
                    askMainWindowToUpdate();
                }
            }
            debtMs = since(stamp);
            if (last)
                break;
        }
    }

    // Also when no slider was found: the flags must never stay set, or the
    // program takes no input and cannot be closed.
    engineState.restore();
    MP_UI_SetRealtimePreview(0);
    MP_UI_SetEscapePressed(0);
}
