// The fusion dock's hidden groups of the HDR calculation: the fusion method
// and metric, the fusion sums, the depth map and the HDR dynamics with its
// compression curve, automatic optimisation and range label.

#include "gui/docks/operator/operator_dock.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "app/thread_safe_pixmap.h"
#include "engine/pixel_math.h"
#include "engine/render/option_icons.h"
#include "engine/settings.h"
#include "engine/statistics/luminance_stats.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"
#include "model/exposure_series.h"
#include "model/series_host.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Builds the controls for the fusion method, the sums, the depth map and the HDR dynamics, and
// turns their use into requests for a new calculation. The build methods fill group boxes that
// must already exist, and they have to run before the other methods, which use the created widgets
// unchecked. Most slots end in operatorUpdatedForced, which carries no values. The fusion combo
// box holds the chosen method; the two method buttons only mirror its index. The compression
// slider feeds both the drawn curve and the automatic optimisation, which measures the host's
// image, moves the slider and requests a recalculation in a loop.
bool fusionDynamicsTall() { return MP_UI_GetScreenWidth() >= 3840; }

// Qt deletes the button with its parent, so the callers keep a plain pointer. The button is
// checkable, so a click has already flipped its state when the clicked slot runs.
QPushButton* fusionDynamicsCheckButton(QWidget* parent, const char* icon, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setIcon(QIcon::fromTheme(icon));
    button->setFixedSize(width, height);
    return button;
}

}  // namespace

// Fills two group boxes and leaves both hidden. Widths grow with the screen step while heights
// switch between two fixed sizes: a step of 100 gives method buttons of 100 / 2 + 115 = 165
// pixels, 40 high on a screen at least 3840 wide and 32 high below that.
void HDROperatorDockWidget::buildMethodGroups()
{
    const int step = ScreenSizeStep();
    const bool tall = fusionDynamicsTall();

    m_pHDRMethodGroupBox->setToolTip(tooltip("tooltip HDRFusion Groupbox"));
    auto* methodLayout = new QVBoxLayout(m_pHDRMethodGroupBox);
    methodLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* modeRow = new QHBoxLayout();
    m_pHDRFusionButton = fusionDynamicsCheckButton(m_pHDRMethodGroupBox, "HDRMode1", step / 2 + 115, tall ? 40 : 32);
    m_pHDRFusionButton->setToolTip(tooltip("tooltip 32-Bit HDR"));
    m_pUltraHDRFusionButton =
        fusionDynamicsCheckButton(m_pHDRMethodGroupBox, "HDRMode2", step / 2 + 115, tall ? 40 : 32);
    m_pUltraHDRFusionButton->setToolTip(tooltip("tooltip 64-Bit ultra HDR"));
    m_pUltraHDRFusionButton->setChecked(true);
    // Both buttons share one slot, which tells them apart by sender(). The clicked signal comes
    // from user clicks and click(), not from setChecked, so UpdateFusionModeButtons can set them
    // without calling the slot again.
    for (QPushButton* button : {m_pHDRFusionButton, m_pUltraHDRFusionButton}) {
        modeRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    }
    methodLayout->addLayout(modeRow);

    auto* metricRow = new QHBoxLayout();
    m_pFusionMetricLabel = new QLabel(tr("Szenario"), m_pHDRMethodGroupBox);
    m_pFusionMetricLabel->setFixedWidth(80);
    m_pFusionMetricComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox, true);
    // QT_TR_NOOP only marks the texts for the translation tools; the lookup happens in tr() when
    // the item is added. A new entry needs both.
    for (const char* metric :
         {QT_TR_NOOP("Metrik: Tageslicht"), QT_TR_NOOP("Metrik: Landschaft"), QT_TR_NOOP("Metrik: blaue Stunde"),
          QT_TR_NOOP("Metrik: Architektur"), QT_TR_NOOP("Metrik: Innenraum"), QT_TR_NOOP("Metrik: Nachtaufnahme"),
          QT_TR_NOOP("Metrik: Innen & Außen")})
        m_pFusionMetricComboBox->addItem(tr(metric), QVariant());
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setFixedHeight(tall ? 32 : 24);
    m_pFusionMetricComboBox->setToolTip(tooltip("tooltip HDRFusion Metric Combobox"));
    // Connected after the items are added: the first item put into an empty combo box changes its
    // index from -1 to 0, which would otherwise already request a calculation.
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    metricRow->addWidget(m_pFusionMetricLabel);
    metricRow->addWidget(m_pFusionMetricComboBox);
    methodLayout->addLayout(metricRow);

    m_pFusionComboBox = new GUI::CComboBox(m_pHDRMethodGroupBox, true);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"), QVariant());
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"), QVariant());
    m_pFusionComboBox->setFixedWidth(step + 245);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setFixedHeight(tall ? 32 : 24);
    m_pFusionComboBox->setToolTip(tooltip("tooltip HDRFusion Combobox"));
    // The connection follows the fill and setCurrentIndex(0) for the same reason as with the
    // metric: building the dock must not emit operatorUpdatedForced.
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    methodLayout->addWidget(m_pFusionComboBox);
    // The list type is spelled out because the pointers have different classes and a plain braced
    // list could not deduce a common one. Widgets hidden explicitly stay hidden when their group
    // box is shown, so the metric row appears only once UpdateFusionModeButtons makes it visible.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pFusionMetricLabel, m_pFusionMetricComboBox,
                                                           m_pFusionComboBox, m_pHDRMethodGroupBox})
        widget->hide();

    m_pFusionSumGroupBox->setToolTip(tooltip("tooltip Fusion HDR-Sums Groupbox"));
    auto* sumLayout = new QVBoxLayout(m_pFusionSumGroupBox);
    sumLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* sumRow = new QHBoxLayout();
    const int sumHeight = tall ? 42 : 36;
    m_pFusionSum1Button = fusionDynamicsCheckButton(m_pFusionSumGroupBox, "HDRFusionSum1", step / 4 + 50, sumHeight);
    m_pFusionSum1Button->setToolTip(tooltip("tooltip Fusion HDR-Sums x3"));
    m_pFusionSum2Button = fusionDynamicsCheckButton(m_pFusionSumGroupBox, "HDRFusionSum2", step / 4 + 50, sumHeight);
    m_pFusionSum2Button->setToolTip(tooltip("tooltip Fusion HDR-Sums x5"));
    m_pFusionSum3Button = fusionDynamicsCheckButton(m_pFusionSumGroupBox, "HDRFusionSum3", step / 4 + 50, sumHeight);
    m_pFusionSum3Button->setToolTip(tooltip("tooltip Fusion HDR-Sums x7"));
    m_pFusionSharpButton =
        fusionDynamicsCheckButton(m_pFusionSumGroupBox, "HDRFusionSharp", step / 4 + 32, sumHeight);
    m_pFusionSharpButton->setToolTip(tooltip("tooltip HDR-Fusion Razor Sharp"));
    sumRow->addWidget(m_pFusionSum1Button);
    sumRow->addWidget(m_pFusionSum2Button);
    sumRow->addWidget(m_pFusionSum3Button);
    // The gap sets the sharp button apart from the three sums, as it is switched independently of
    // them in hdrFusionSumButtonClicked.
    sumRow->addSpacing(36);
    sumRow->addWidget(m_pFusionSharpButton);
    sumLayout->addLayout(sumRow);
    for (QPushButton* button : {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button, m_pFusionSharpButton})
        connect(button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    m_pFusionSumGroupBox->hide();
}

// Start value and default are set separately for each slider: the first is what the dock opens
// with, the second is what ResetDepthMapControls and a project without the key go back to. Keep
// the two equal, or a reset would differ from a fresh dock.
void HDROperatorDockWidget::buildDepthmapGroup()
{
    const bool tall = fusionDynamicsTall();
    auto* layout = new QVBoxLayout(m_pDepthmapGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pDepthmapInvertButton = new QPushButton("  " + tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertButton->setCheckable(true);
    m_pDepthmapInvertButton->setIcon(QIcon::fromTheme("ExposureSeriesInvertOrder"));
    m_pDepthmapInvertButton->setFixedHeight(tall ? 36 : 28);
    m_pDepthmapInvertButton->setToolTip(tooltip("tooltip Tiefenkarte invertieren checkbox"));
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    layout->addWidget(m_pDepthmapInvertButton);

    m_pDepthmapSmoothSlider = new HDRSlider(
        m_pDepthmapGroupBox, tr("Depthmap Glättung"), "-", "+", "%", 0, 100, 10, 1, false,
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
        "#afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f",
        false, 1);
    m_pDepthmapSmoothSlider->setToolTip(tooltip("Tooltip Depthmap Smooth Slider"));
    m_pDepthmapSmoothSlider->setRelativeValue(0.5f);
    m_pDepthmapSmoothSlider->setRelativeDefaultValue(0.5f);
    // Connected after the start value is set, so that setting it cannot reach the slot and request
    // a calculation during construction.
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    layout->addWidget(m_pDepthmapSmoothSlider);

    m_pDepthmapErodeSlider = new HDRSlider(
        m_pDepthmapGroupBox, tr("Depthmap Erode"), "-", "+", "%", 0, 100, 10, 1, false,
        "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 "
        "#9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f",
        false, 1);
    m_pDepthmapErodeSlider->setToolTip(tooltip("Tooltip Depthmap Erode Slider"));
    m_pDepthmapErodeSlider->setRelativeValue(0.0f);
    m_pDepthmapErodeSlider->setRelativeDefaultValue(0.0f);
    connect(m_pDepthmapErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    layout->addWidget(m_pDepthmapErodeSlider);

    m_pDepthmapSaveButton = new QPushButton(tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setIcon(QIcon::fromTheme("TiefenkarteSpeichern"));
    m_pDepthmapSaveButton->setFixedHeight(tall ? 38 : 30);
    m_pDepthmapSaveButton->setToolTip(tooltip("tooltip Tiefenkarte speichern button"));
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    layout->addWidget(m_pDepthmapSaveButton);
    m_pDepthmapGroupBox->hide();
}

// Builds the slider, three optimisation buttons, the curve and the range label. The curve label
// stays empty until UpdateSigmoidCurve is called for the first time.
void HDROperatorDockWidget::buildSigmoidGroup()
{
    const int step = ScreenSizeStep();
    const bool tall = fusionDynamicsTall();
    auto* layout = new QVBoxLayout(m_pSigmoidGroupBox);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pSigmoidSlider =
        new HDRSlider(m_pSigmoidGroupBox, tr("Kompression"), "-", "+", "%", -100, 100, 10, 1, false, " ", false, 1);
    m_pSigmoidSlider->setToolTip(tooltip("HDR Dynamik Slider Tooltip"));
    m_pSigmoidSlider->setRelativeValue(0.5f);
    m_pSigmoidSlider->setRelativeDefaultValue(0.5f);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    layout->addWidget(m_pSigmoidSlider);

    auto* buttonRow = new QHBoxLayout();
    // One row of the button table. The member field points to the dock's own pointer, so the loop
    // can store the new button there; the slot is a member function pointer that connect takes
    // directly.
    struct SSigmoidButton {
        QPushButton** member;
        const char* caption;
        const char* tip;
        Qt::Alignment alignment;
        void (HDROperatorDockWidget::*slot)();
    };
    const SSigmoidButton buttons[] = {
        {&m_pSigmoidDarkButton, QT_TR_NOOP("Hochkontrast"), QT_TR_NOOP("Tooltip Sigmoid Hochkontrast Button"),
         Qt::AlignLeft, &HDROperatorDockWidget::sigmoidDarkButtonClicked},
        {&m_pSigmoidOptimalButton, QT_TR_NOOP("Optimal"), QT_TR_NOOP("Tooltip Sigmoid Optimal Button"),
         Qt::AlignHCenter, &HDROperatorDockWidget::sigmoidOptimalButtonClicked},
        {&m_pSigmoidBrightButton, QT_TR_NOOP("Komprimiert"), QT_TR_NOOP("Tooltip Sigmoid Komprimiert Button"),
         Qt::AlignRight, &HDROperatorDockWidget::sigmoidBrightButtonClicked},
    };
    // Caption and tooltip key are stored untranslated and looked up here. The stretch of 0 with
    // the row's alignment places the buttons left, centred and right.
    for (const SSigmoidButton& entry : buttons) {
        auto* button = new QPushButton(tr(entry.caption), m_pSigmoidGroupBox);
        button->setFixedSize(step / 3 + 75, tall ? 32 : 24);
        button->setToolTip(tooltip(entry.tip));
        connect(button, &QPushButton::clicked, this, entry.slot);
        buttonRow->addWidget(button, 0, entry.alignment);
        *entry.member = button;
    }
    layout->addLayout(buttonRow);

    m_pSigmoidCurveLabel = new QLabel(m_pSigmoidGroupBox);
    // UpdateSigmoidCurve computes its bitmap size from the same two expressions, so change both
    // places together or the curve will be cut off or leave a margin. A step of 64 gives 64 + 236
    // = 300 by 64 * 3 / 4 + 150 = 198 pixels.
    m_pSigmoidCurveLabel->setFixedSize(step + 236, step * 3 / 4 + 150);
    m_pSigmoidCurveLabel->setToolTip(tooltip("tooltip HDR Dynamik Label Tooltip"));
    layout->addWidget(m_pSigmoidCurveLabel);

    m_pDynamicRangeLabel = new QLabel(m_pSigmoidGroupBox);
    m_pDynamicRangeLabel->setFixedSize(step + 236, tall ? 32 : 24);
    m_pDynamicRangeLabel->setToolTip(tooltip("tooltip HDR Dynamik anzeige"));
    layout->addWidget(m_pDynamicRangeLabel);
    m_pDynamicRangeLabel->hide();
}

// Draws the curve for the current slider value into a fresh buffer and hands it to the label as a
// pixmap. Needs the slider and label from buildSigmoidGroup.
void HDROperatorDockWidget::UpdateSigmoidCurve()
{
    const int step = ScreenSizeStep();
    const int width = step + 236;
    const int height = step * 3 / 4 + 150;
    std::vector<uint32_t> buffer(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The fourth argument repeats the width as the row length in pixels, while QImage below wants
    // it in bytes, hence width * 4: 300 pixels make 1200 bytes.
    MP_RenderSigmoidDiagram(buffer.data(), width, height, width, m_pSigmoidSlider->getRelativeValue());
    // QImage wraps the buffer without copying it, so the vector has to outlive the image and its
    // conversion to a pixmap. Both are locals of this method, and the vector is declared first and
    // so destroyed last.
    const QImage image(reinterpret_cast<const uchar*>(buffer.data()), width, height, width * 4, QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    m_pSigmoidCurveLabel->setPixmap(pixmap.pixmap);
}

float HDROperatorDockWidget::GetSigmoidRelativeValue() const { return m_pSigmoidSlider->getRelativeValue(); }

void HDROperatorDockWidget::SetSigmoidRelativeValue(float value) { m_pSigmoidSlider->setRelativeValue(value); }

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // The curve is redrawn before the signal goes out, so it already matches the slider while
    // directly connected receivers are working.
    UpdateSigmoidCurve();
    emit operatorUpdatedForced();
}

// Counts the use of a button under the given counter name and then optimises. The count is made
// first and also stands if the optimisation finds no image; without a host or statistic it is
// skipped, and the optimisation is still called.
void HDROperatorDockWidget::runSigmoidOptimisation(const char* counter, float exponent)
{
    if (ISeriesHost* host = GetSeriesHost())
        if (HDRStatistic* statistic = host->GetStatistic())
            statistic->Add(counter, 1);
    OptimizeSigmoid(exponent);
}

// The three buttons differ only in counter and exponent. For a mean luminance of 0.5 the slider
// goes to 0.5^6 = 0.016 here, to 0.5^2.2 = 0.218 for the optimal button and to 0.5^0.5 = 0.707 for
// the compressed one.
void HDROperatorDockWidget::sigmoidDarkButtonClicked() { runSigmoidOptimisation("m_iHDRDynamicHighUsed", 6.0f); }

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    runSigmoidOptimisation("m_iHDRDynamicOptimalUsed", 2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    runSigmoidOptimisation("m_iHDRDynamicCompressedUsed", 0.5f);
}

// Repeats measuring the image, setting the slider from its mean luminance and requesting a
// recalculation until the luminance settles or ten passes are done. This relies on receivers of
// operatorUpdatedForced renewing the host's image before emit returns; otherwise the next pass
// measures the old image and stops.
void HDROperatorDockWidget::OptimizeSigmoid(float exponent)
{
    IDockHost* host = GetDockHost();
    HDRImagePreview* preview = host ? host->GetImagePreview() : nullptr;
    // Paired with RestoreViewState at the end. The loop is left by break and not by return, so
    // that the restore and the switch back from preview mode are still reached.
    if (preview)
        preview->SaveViewState();

    // Set only if this method switched preview mode on itself. A mode the user had already chosen
    // is therefore left alone at the end.
    QPushButton* toggledBack = nullptr;
    if (!CApplicationState::Instance()->m_bPreviewMode) {
        HDRMessageBox box(this, QMessageBox::Question, tr("HDR-Dynamik Optimierung"),
                          tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
                             "dieser zwischenzeitlich aktiviert werden?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
        box.exec();
        // Answering no does not cancel: the optimisation then runs in the current mode. The same
        // happens when there is no preview or no preview button.
        if (box.isYes() && preview && preview->GetPreviewModeButton()) {
            toggledBack = preview->GetPreviewModeButton();
            // click() acts like a click by the user, so the slots connected to the button carry
            // out the change of mode.
            toggledBack->click();
        }
    }

    // Lies outside the range of a luminance from 0 to 1, so the first pass can never count as
    // settled and at least two measurements are made if the image stays available.
    float previous = -1.0f;
    for (int pass = 0; pass < 10 && host; ++pass) {
        int width = 0;
        int height = 0;
        // Fetched anew in each pass because the recalculation may have replaced both the buffer
        // and its size.
        const uint16_t* image = host->GetHDRImage(&width, &height);
        if (!image || width <= 0 || height <= 0)
            break;
        const float luminance =
            MP_CalcAverageLuminance(static_cast<float>(width), static_cast<float>(height), image);
        // A luminance in 0..1 keeps the result in 0..1 too, and a darker image gives a higher
        // slider value. With exponent 2.2, luminance 0.2 gives 0.8^2.2 = 0.61 and luminance 0.8
        // gives 0.2^2.2 = 0.03.
        m_pSigmoidSlider->setRelativeValue(std::pow(1.0f - luminance, exponent));
        UpdateSigmoidCurve();
        emit operatorUpdatedForced();
        // Tested after the slider was set, so the last measurement is always applied. With
        // luminances 0.42, 0.47 and 0.475 the differences are 1.42, 0.05 and 0.005, and the third
        // pass ends the loop.
        if (std::fabs(previous - luminance) <= 0.01f)
            break;
        previous = luminance;
    }

    // Preview mode is switched back before the view is restored, so that the saved view is applied
    // in the mode in which it was stored.
    if (toggledBack)
        toggledBack->click();
    if (preview)
        preview->RestoreViewState();
}

// Writes the range as a ratio and in exposure steps, or a notice that it is available in full mode
// only. Without a host or series the old text stays. The method sets the text but does not show
// the label, which buildSigmoidGroup leaves hidden.
void HDROperatorDockWidget::UpdateDynamicRangeLabel()
{
    const CExposureSeries* series = GetDockHost() ? GetDockHost()->GetExposureSeries() : nullptr;
    if (!series)
        return;
    const double range = series->m_fDynamicRange;
    const HDRImagePreview* preview = GetDockHost()->GetImagePreview();
    // isVisible() is also false while a parent of the button is hidden, so in that case the
    // numbers are shown even in preview mode.
    const bool previewButtonShown =
        preview && preview->GetPreviewModeButton() && preview->GetPreviewModeButton()->isVisible();
    if (CApplicationState::Instance()->m_bPreviewMode && previewButtonShown) {
        m_pDynamicRangeLabel->setText("Dynamik: nur im Vollbild-Modus");
        return;
    }
    // Adding 1 keeps the logarithm defined for a range of 0, which then gives 0 EV. With a base-2
    // logarithm a range of 1023 reads "Dynamik: 1023:1 (10.00 EV)".
    m_pDynamicRangeLabel->setText("Dynamik:" + QString::asprintf(" %.0lf:1 ", range) + "(" +
                                  QString::asprintf("%5.2f", MP_Log2Float(static_cast<float>(range) + 1.0f)) +
                                  " EV)");
}

// Changes the combo box and not the calculation directly: a new index leads through
// fusionComboBoxIndexChanged to operatorUpdatedForced.
void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    if (sender() == m_pHDRFusionButton)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pUltraHDRFusionButton)
        m_pFusionComboBox->setCurrentIndex(1);
    // Also needed when the active button is clicked again. The click has unchecked it, but the
    // index stays the same and no signal follows, so this call checks it again.
    UpdateFusionModeButtons();
}

// Derives both buttons and the metric row from the combo index. Call it after each change of that
// index, since fusionComboBoxIndexChanged does not do so.
void HDROperatorDockWidget::UpdateFusionModeButtons()
{
    const bool discrete = m_pFusionComboBox->currentIndex() == 0;
    m_pHDRFusionButton->setChecked(discrete);
    m_pUltraHDRFusionButton->setChecked(!discrete);
    m_pFusionMetricLabel->setVisible(!discrete);
    m_pFusionMetricComboBox->setVisible(!discrete);
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetDebugOutput())
        printf("fusionComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetDebugOutput())
        printf("fusionMetricComboBoxIndexChanged: %d\n", index);
    emit operatorUpdatedForced();
}

// Lets at most one of the three sums be active but, unlike an exclusive button group, also none.
// With sum 1 on, a click on sum 3 switches sum 1 off; a second click on sum 3 leaves all three
// off.
void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    QPushButton* sums[] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // The clicked button already has its new state here. The sharp button is not in the array and
    // so leaves the sums as they are, but its click still requests a calculation.
    if (clicked && clicked->isChecked() && std::find(std::begin(sums), std::end(sums), clicked) != std::end(sums))
        for (QPushButton* other : sums)
            if (other != clicked)
                other->setChecked(false);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }

// The host does the saving; without one the click has no effect.
void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    if (IDockHost* host = GetDockHost())
        host->SaveDepthMap();
}

void HDROperatorDockWidget::ResetDepthMapControls()
{
    m_pDepthmapSmoothSlider->resetToDefault();
    m_pDepthmapErodeSlider->resetToDefault();
    // setChecked does not emit clicked, so this reset does not run depthmapInvertButtonClicked. A
    // caller that needs a new calculation cannot rely on this line for it.
    m_pDepthmapInvertButton->setChecked(false);
}
