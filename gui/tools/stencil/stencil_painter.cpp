/*
 * Runs the window in which a 16-bit RGB image is corrected by stencils that copy one round area
 * over another. Show takes the image, allocates the buffers, runs the dialog and frees the buffers
 * again. Signals from the controls and from the view end in slots that change the state and mostly
 * call UpdateView, which lays out the view, asks for a repaint and sets the controls from that
 * state. The pictures are made later: m_bRebuild marks the corrected one as stale, and
 * CreatePixmap renews it when the view paints.
 */
#include "gui/tools/stencil/stencil_painter.h"

#include "engine/alignment/stencil_copy.h"
#include "engine/alignment/stencil_edge_view.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/helper/helper_events.h"
#include "engine/helper/helper_numbers.h"
#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "engine/settings.h"
#include "gui/tools/stencil/stencil_view.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/opacity_widgets.h"
#include "gui/widgets/panel_frames.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text_helpers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iostream>
#include <new>
#include <tuple>

namespace {

constexpr int kStencilRecalcCategory = 19;
const char* const kStencilGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// Sizes in this window go through here to follow the screen scaling; the worked sizes below assume
// a factor of 1.
int S(int n) { return ScaledSize(n, 1.0f); }

}  // namespace

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    // The window takes 85 percent of the primary screen in both directions. With the fallback of
    // 1920 x 1080 that is 1632 x 918. BuildControls needs this size for the shape of the radar, so
    // it is set first.
    m_WindowSize = QSize(int(0.85 * screenRect.width()), int(0.85 * screenRect.height()));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_WindowSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Stencil Painter"));

    // Room for four units of 76 plus 40 for margins, 344 in all. The widths of the sliders and
    // buttons below are derived from it.
    const int columnWidth = S(40) + 4 * S(76);
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* viewBox = new QVBoxLayout();
    m_pLabel = new CStencilLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    viewBox->addWidget(m_pLabel);
    layout->addLayout(viewBox);
    layout->addSpacing(UnscaledSize(3));
    auto* column = new QVBoxLayout();
    layout->addLayout(column);

    // The view does not hold the window's state. It reports gestures through these signals, and
    // the slots here change the flags and refresh the controls.
    connect(m_pLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    connect(m_pLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil);
    connect(m_pLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap);

    // The view has to exist by now, since BuildControls connects the radar to it. Reset comes last
    // because switching the buttons fires slots that end in UpdateControls, which touches nearly
    // every control.
    BuildControls(column, columnWidth);
    Reset();
}

// Nothing is deleted by hand: the widgets belong to their Qt parents and the pixmaps to smart
// pointers.
CStencilPainter::~CStencilPainter() = default;

// Fills the column from top to bottom. Start values are set before the matching signal is
// connected where a slot would otherwise run too early; the switches get their state afterwards,
// from Reset.
void CStencilPainter::BuildControls(QVBoxLayout* column, int columnWidth)
{
    // The keys arrive as variables, which the translation tools cannot collect from tr. That is
    // why callers wrap the literals in QT_TR_NOOP.
    auto toolTip = [](const char* key) { return GUI::HeadlineToolTip(tr(key)); };
    // Sets up an existing button and hands it back as a plain QPushButton. The members of type
    // COpacityPushButton are therefore assigned first and passed in afterwards.
    auto iconButton = [&](QPushButton* button, const char* icon, int width, const char* key, bool toggle) {
        button->setFixedSize(S(width), S(34));
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(toolTip(key));
        button->setCheckable(toggle);
        return button;
    };
    auto sizeSlider = [&](QWidget* parent, int width, const char* key) {
        auto* slider = new GUI::CSlider(parent, tr("Größe"), tr("-"), tr("+"));
        slider->SetGrooveGradient(kStencilGroove);
        slider->setFixedWidth(width);
        // The default is the radius of a fresh SStencilData, converted to the slider's scale, so
        // both size sliders go back to the size a new stencil starts with.
        slider->SetDefaultValueRel(StencilRadiusToRel(SStencilData().fRadiusRel));
        slider->SetTracking(true);
        slider->setToolTip(toolTip(key));
        return slider;
    };

    // General elements: navigator, zoom, variation, switches.
    auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(columnWidth);
    auto* generalBox = new QVBoxLayout(general);
    m_pRadar = new CStencilPainterRadarLabel(this);
    const int radarWidth = S(40) + 4 * S(76) - S(20);
    // The radar gets the proportions of the window. A width of 324 in a window of 1632 x 918 gives
    // a height of 182. The lower limit of 1 keeps the division defined.
    m_pRadar->setFixedSize(radarWidth, Helper::Round(float(radarWidth) * float(m_WindowSize.height()) /
                                                     float(std::max(1, m_WindowSize.width()))));
    generalBox->addWidget(m_pRadar, 0, Qt::AlignTop);
    // Clicks and wheel turns on the radar go straight to the view, which handles the wheel with
    // the same OnWheel as its own wheel events.
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pLabel, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pLabel, &CStencilLabel::OnWheel);

    m_pZoomSlider = new GUI::CSlider(general, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetDefaultValueRel(0.0f);
    m_pZoomSlider->SetTracking(true);
    m_pZoomSlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Stencil Window Zoom")));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    generalBox->addWidget(m_pZoomSlider);
    generalBox->addSpacing(20);

    auto* variationRow = new QHBoxLayout();
    m_pVariationButton = iconButton(new QPushButton(general), "StencilShowVariation", 34,
                                    QT_TR_NOOP("tooltip Stencil Window Show Variation"), true);
    // The switches use toggled, not clicked, so a change made by code through setChecked reaches
    // the slot as well. setChecked with the current state emits nothing.
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    variationRow->addWidget(m_pVariationButton, 0, Qt::AlignLeft);
    m_pVariationSlider = new HDRSlider(general, tr("-"), tr("+"));
    m_pVariationSlider->setGrooveGradient(kStencilGroove);
    m_pVariationSlider->setFixedWidth(columnWidth - S(20) - 2 * S(34));
    m_pVariationSlider->setSpinBoxVisible(false);
    m_pVariationSlider->setRelativeDefaultValue(0.5f);
    m_pVariationSlider->initRelativeValue(0.5f);
    // Lets the preview follow the slider while it is being dragged.
    m_pVariationSlider->m_bUpdateWhileDragging = true;
    m_pVariationSlider->setToolTip(toolTip(QT_TR_NOOP("tooltip Stencil Window Variation Intensity")));
    connect(m_pVariationSlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    variationRow->addWidget(m_pVariationSlider, 0, Qt::AlignRight);
    generalBox->addLayout(variationRow);
    generalBox->addSpacing(4);

    auto* switchRow = new QHBoxLayout();
    m_pStencilsButton = iconButton(new QPushButton(general), "StencilActive", 76,
                                   QT_TR_NOOP("tooltip Stencil Window Stencil Active"), true);
    connect(m_pStencilsButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    switchRow->addWidget(m_pStencilsButton, 0, Qt::AlignLeft);
    m_pSourcesButton = iconButton(new QPushButton(general), "StencilShowSources", 76,
                                  QT_TR_NOOP("tooltip Stencil Window Show Sources"), true);
    connect(m_pSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    switchRow->addWidget(m_pSourcesButton, 0, Qt::AlignRight);
    generalBox->addLayout(switchRow);
    column->addWidget(general, 0, Qt::AlignTop);

    // Search quality.
    m_pParameterGroup = new GUI::COpacityGroupBox(this);
    m_pParameterGroup->setTitle(tr("Stencil Parameter"));
    m_pParameterGroup->setFixedWidth(columnWidth);
    auto* parameterBox = new QVBoxLayout(m_pParameterGroup);
    m_pQualityCombo = new GUI::CComboBox(m_pParameterGroup, false);
    m_pQualityCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pQualityCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pQualityCombo->setMaxVisibleItems(5);
    // The position in this list is converted to EQualities and is also what m_iQuality stores, so
    // the order of the texts has to match the values 0 to 4 of the enum.
    static const char* const kQualityTexts[] = {QT_TR_NOOP("StencilQualityFast"), QT_TR_NOOP("StencilQualityGood"),
                                                QT_TR_NOOP("StencilQualityExcellent"),
                                                QT_TR_NOOP("StencilQualityWiderange"),
                                                QT_TR_NOOP("StencilQualityUltrawiderange")};
    for (int i = 0; i < 5; ++i)
        m_pQualityCombo->addItem(QIcon(), tr(kQualityTexts[i]), QVariant::fromValue(EQualities(i)));
    m_pQualityCombo->setToolTip(toolTip(QT_TR_NOOP("tooltip Stencil Window Qualities")));
    GUI::SetCurrentIndex(m_pQualityCombo, m_iQuality, true);
    // Connected after filling: the first addItem makes entry 0 current, and with the slot attached
    // that would overwrite m_iQuality.
    connect(m_pQualityCombo, &QComboBox::currentIndexChanged, this, &CStencilPainter::OnQualitySelected);
    parameterBox->addWidget(m_pQualityCombo);
    column->addWidget(m_pParameterGroup, 0, Qt::AlignTop);

    // Correction units: new stencils, recalculation, delete all.
    m_pUnitsGroup = new GUI::COpacityGroupBox(this);
    // Never meant to be seen: UpdateControls replaces it with the title that contains the number
    // of stencils.
    m_pUnitsGroup->setTitle("Placeholder");
    m_pUnitsGroup->setFixedWidth(columnWidth);
    auto* unitsBox = new QVBoxLayout(m_pUnitsGroup);
    auto* newRow = new QHBoxLayout();
    m_pNewStencilButton = new GUI::COpacityPushButton(m_pUnitsGroup);
    iconButton(m_pNewStencilButton, "StencilNew", 34, QT_TR_NOOP("tooltip Stencil Window New Stencil"), true);
    // OnSetNewStencil also goes through this connection when a click in the view ends the mode.
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    newRow->addWidget(m_pNewStencilButton, 0, Qt::AlignLeft);
    m_pNewSizeSlider = sizeSlider(m_pUnitsGroup, columnWidth - S(20) - 2 * S(34),
                                  QT_TR_NOOP("tooltip Stencil Window New Stencil Size"));
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    newRow->addWidget(m_pNewSizeSlider, 0, Qt::AlignRight);
    unitsBox->addLayout(newRow);
    auto* allRow = new QHBoxLayout();
    m_pRecalcButton = new GUI::COpacityPushButton(m_pUnitsGroup);
    iconButton(m_pRecalcButton, "StencilRecalcAll", 76, QT_TR_NOOP("tooltip Stencil Window Recalc All"), false);
    connect(m_pRecalcButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    allRow->addWidget(m_pRecalcButton, 0, Qt::AlignLeft);
    m_pDeleteAllButton = new GUI::COpacityPushButton(m_pUnitsGroup);
    iconButton(m_pDeleteAllButton, "StencilDeleteAll", 76, QT_TR_NOOP("tooltip Stencil Window Delete All"), false);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    allRow->addWidget(m_pDeleteAllButton, 0, Qt::AlignRight);
    unitsBox->addLayout(allRow);
    column->addWidget(m_pUnitsGroup, 0, Qt::AlignTop);

    // The selected stencil.
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(columnWidth);
    auto* selectedBox = new QVBoxLayout(m_pSelectedGroup);
    m_pSelectedSizeSlider =
        sizeSlider(m_pSelectedGroup, columnWidth - S(20), QT_TR_NOOP("tooltip Stencil Window Stencil Size"));
    // Two signals split the work: changes on the way only store the radius, and the end of the
    // operation starts the search for a new source.
    connect(m_pSelectedSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSelectedSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    selectedBox->addWidget(m_pSelectedSizeSlider, 0, Qt::AlignHCenter);
    auto* selectedRow = new QHBoxLayout();
    m_pBestMatchButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    iconButton(m_pBestMatchButton, "StencilBestMatch", 76, QT_TR_NOOP("tooltip Stencil Window Best Match"), false);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    selectedRow->addWidget(m_pBestMatchButton, 0, Qt::AlignLeft);
    m_pDeleteButton = new GUI::COpacityPushButton(m_pSelectedGroup);
    iconButton(m_pDeleteButton, "StencilDelete", 76, QT_TR_NOOP("tooltip Stencil Window Delete"), false);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    selectedRow->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    selectedBox->addLayout(selectedRow);
    column->addWidget(m_pSelectedGroup, 0, Qt::AlignTop);

    // Takes up the spare height, which keeps the groups above together and pushes file exchange
    // and the finish button to the bottom.
    column->addSpacerItem(new QSpacerItem(columnWidth - S(20), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));

    // File exchange.
    auto* exchange = new QGroupBox(tr("Datenaustausch"), this);
    exchange->setFixedWidth(columnWidth);
    auto* exchangeRow = new QHBoxLayout(exchange);
    m_pExportButton = new GUI::CPushButton(tr("Export"), exchange, false);
    m_pImportButton = new GUI::CPushButton(tr("Import"), exchange, false);
    for (auto [button, icon, key] :
         {std::tuple{m_pExportButton, "Stencil_Export", QT_TR_NOOP("tooltip Stencil Window Export")},
          std::tuple{m_pImportButton, "Stencil_Import", QT_TR_NOOP("tooltip Stencil Window Import")}}) {
        button->setFixedHeight(S(34));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(toolTip(key));
    }
    connect(m_pExportButton, &QPushButton::clicked, this, &CStencilPainter::OnExport);
    connect(m_pImportButton, &QPushButton::clicked, this, &CStencilPainter::OnImport);
    exchangeRow->addWidget(m_pExportButton);
    exchangeRow->addSpacing(20);
    exchangeRow->addWidget(m_pImportButton);
    column->addWidget(exchange, 0, Qt::AlignBottom);

    auto* finishFrame = new GUI::CGlobalSectionFrame(this);
    finishFrame->setFixedWidth(columnWidth);
    auto* finishBox = new QHBoxLayout(finishFrame);
    m_pFinishButton = new QPushButton(tr("Beenden"), finishFrame);
    m_pFinishButton->setFixedSize(columnWidth - S(20), S(34));
    m_pFinishButton->setToolTip(toolTip(QT_TR_NOOP("tooltip Stencil Window Finish")));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    finishBox->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    column->addWidget(finishFrame, 0, Qt::AlignBottom);
}

void CStencilPainter::Reset()
{
    // Returns stencils, switches and view to their start values; the chosen quality is kept. The
    // flags are written directly as well as through the buttons, because setChecked calls the slot
    // only if the button really changes.
    m_pLabel->ResetStencils();
    m_fVariationIntensity = 0.5f;
    m_NewStencil = SStencilData();
    m_bVariationOn = false;
    m_pVariationButton->setChecked(false);
    m_bStencilsOn = true;
    m_pStencilsButton->setChecked(true);
    m_bShowSources = false;
    m_pSourcesButton->setChecked(false);
    m_pLabel->ResetView();
    m_bRebuild = true;
    m_bNewStencilMode = false;
    m_pNewStencilButton->setChecked(false);
}

// ---------------------------------------------------------------------------
// Running

bool CStencilPainter::AllocateBuffers()
{
    // Starts from an empty state, so a repeated call is fine. m_ImageRef must be set already,
    // since the sizes come from it. When it returns false, no buffer is left behind.
    FreeBuffers();
    // Counted in 64 bits because tCreate takes an unsigned number of elements. An image of 40000 x
    // 40000 needs 4.8 billion values, more than the limit of 4294967295, and is refused; 30000 x
    // 30000 needs 2.7 billion and passes this test.
    const uint64_t pixels = uint64_t(m_ImageRef.size.width()) * uint64_t(m_ImageRef.size.height());
    if (pixels * 3u > uint64_t(UINT_MAX))
        return false;
    try {
        m_WorkBuffer.tCreate(unsigned(pixels * 3u), Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc&) {
        FreeBuffers();
        return false;
    }
    for (QImage& picture : m_aDisplay) {
        picture = QImage(m_ImageRef.size, QImage::Format_RGB32);
        // QImage reports a failed allocation by being null, not by an exception, so it needs its
        // own check.
        if (picture.isNull()) {
            FreeBuffers();
            return false;
        }
        picture.fill(0);
    }
    // New holders for each run make CreatePixmap convert the plain picture of the new image
    // instead of keeping that of the last one.
    m_apPixmaps[0] = std::make_unique<CThreadSafePixmap>();
    m_apPixmaps[1] = std::make_unique<CThreadSafePixmap>();
    return true;
}

void CStencilPainter::FreeBuffers()
{
    // Afterwards CreatePixmap returns a null pixmap and the view paints nothing, so a late paint
    // event finds no half-freed state.
    m_apPixmaps[0].reset();
    m_apPixmaps[1].reset();
    m_WorkBuffer.Destroy();
    m_aDisplay[0] = QImage();
    m_aDisplay[1] = QImage();
}

bool CStencilPainter::Show(const unsigned short* data, int width, int height)
{
    // Stays false for null data, an empty size, lack of memory or a dialog that ended with
    // eCONTROLLED_CLOSED. The data must hold width * height * 3 values without padding between the
    // rows, as CreatePixmap copies them in one block.
    bool result = false;
    if (data && width > 0 && height > 0) {
        // The window only reads the image.
        m_ImageRef.Set(const_cast<unsigned short*>(data), QSize(width, height));
        if (AllocateBuffers()) {
            result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        } else {
            std::cout << "CStencilPainter::Show() -> No memory for " << width << " x " << height << std::endl;
            GUI::CriticalMessage(parentWidget(), tr("Stencil Painter"),
                                 tr("Für dieses Bild ist nicht genug Speicher frei."), tr("OK"), true);
        }
        FreeBuffers();
    }
    std::cout << "CStencilPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

void CStencilPainter::showEvent(QShowEvent* event)
{
    // Every showing starts with a fresh view and with the mode for new stencils off. In contrast
    // to Reset, the stencils are not cleared here.
    m_pLabel->ResetView();
    m_bRebuild = true;
    m_bNewStencilMode = false;
    m_pNewStencilButton->setChecked(false);
    // The layout must know the view's size before the zoom is chosen.
    m_pLabel->UpdateLayout();
    m_pLabel->SetInitialZoom();
    // Makes the zoom that was just chosen the slider's default, in place of the 0 set when it was
    // built.
    m_pZoomSlider->SetDefaultValueRel(m_pLabel->GetZoomRel());
    UpdateView();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CStencilPainter::enterEvent(QEnterEvent* event)
{
    // Brings the outlines back: the view draws them only while the pointer is in the window, so
    // the picture can be judged undisturbed from outside.
    m_bPointerInside = true;
    UpdateView();
    GUI::CDialog::enterEvent(event);
}

void CStencilPainter::leaveEvent(QEvent* event)
{
    // A child widget or a popup also sends a leave: only leaving the window's
    // area hides the outlines.
    if (!geometry().contains(QCursor::pos())) {
        m_bPointerInside = false;
        UpdateView();
    }
    GUI::CDialog::leaveEvent(event);
}

// ---------------------------------------------------------------------------
// Preview and controls

QPixmap CStencilPainter::CreatePixmap(int index)
{
    // Index 0 is the corrected picture, index 1 the plain one. Without an image or without buffers
    // the result is null. This early exit leaves m_bRebuild set, so the request is still there
    // when the buffers exist.
    if (index < 0 || index > 1 || !m_apPixmaps[0] || !m_apPixmaps[1] || !m_ImageRef.IsValid() ||
        !m_WorkBuffer.HandleClearPolicy() || m_aDisplay[0].isNull() || m_aDisplay[1].isNull())
        return QPixmap();
    const int w = m_ImageRef.size.width();
    const int h = m_ImageRef.size.height();
    unsigned short* work = m_WorkBuffer.HandleClearPolicy();
    for (int i = 0; i < 2; ++i) {
        // The plain picture cannot change while the window runs: it is made
        // once a run, the corrected one whenever something changed.
        const bool stale = i == 0 ? m_bRebuild : false;
        if (!stale && !m_apPixmaps[i]->pixmap.isNull())
            continue;
        // Comparing hides the stencils but not the variation view, which has its own switch and
        // can be laid over the uncorrected image too.
        const bool corrected = i == 0 && m_bStencilsOn && !m_pLabel->IsComparing();
        const bool variation = i == 0 && m_bVariationOn;
        // With stencils and variation both off, the image is converted directly and the copy is
        // saved.
        const unsigned short* shown = m_ImageRef.data;
        if (corrected || variation) {
            // Work starts as a full copy on each pass, so traces of earlier stencils disappear.
            // The conversion to size_t comes before the first product: 30000 x 30000 pixels take
            // 5.4 billion bytes, more than an int can hold.
            std::memcpy(work, m_ImageRef.data, size_t(w) * size_t(h) * 3u * sizeof(unsigned short));
            if (corrected) {
                // The list is built from the current stencils right before it is used, so it
                // cannot lag behind a move or a change of size.
                m_pLabel->BuildStencilList();
                const SStencilList& list = m_pLabel->StencilList();
                MP_CopyStencils(list.count, list.afDstX, list.afDstY, list.afRadius, list.afSrcX, list.afSrcY, w, h,
                                work, m_ImageRef.data);
            }
            // Runs after the stencils and in place, with work as input and output, so it shows the
            // variation of the corrected picture.
            if (variation)
                MP_StencilEdgeView(m_fVariationIntensity, w, h, work, work);
            shown = work;
        }
        // Every pixel is opaque, so the picture is RGB32 and needs no
        // premultiplying on its way into the pixmap, which then shares its
        // memory: the old pixmap lets go first, so writing does not copy.
        QImage& picture = m_aDisplay[i];
        m_apPixmaps[i]->pixmap = QPixmap();
        MP_MT_ConvertRGB48ToARGB32(w, h, shown, reinterpret_cast<uint32_t*>(picture.bits()));
        m_apPixmaps[i]->Create(&picture);
    }
    // Cleared once both pictures have been looked at. Whichever index was asked for, the corrected
    // picture is now current.
    m_bRebuild = false;
    return m_apPixmaps[index]->pixmap;
}

void CStencilPainter::UpdateView()
{
    // The common last step of most slots. It does not mark the picture as stale; a slot that
    // changes pixels has to set m_bRebuild itself. update() only queues a paint event, so the
    // controls are already set when the view is painted.
    m_pLabel->UpdateLayout();
    m_pLabel->ClampAllToImage();
    m_pLabel->update();
    m_pRadar->UpdateLayout();
    m_pRadar->update();
    UpdateControls();
}

void CStencilPainter::UpdateControls()
{
    const int count = m_pLabel->CountStencils();
    const bool editable = m_pLabel->IsEditable();
    // All start disabled and are enabled case by case. Placing new stencils and editing the
    // selected one exclude each other, so at most one of the two size sliders is active.
    bool newEnabled = false;
    bool newSizeEnabled = false;
    bool selectedEnabled = false;
    bool bestMatchEnabled = false;
    if (editable) {
        newEnabled = count < eMAX_STENCILS;
        if (m_bNewStencilMode) {
            newSizeEnabled = true;
        } else if (m_pLabel->HasSelection()) {
            const SStencilData data = m_pLabel->GetStencilData(m_pLabel->GetSelectedIndex());
            m_pSelectedSizeSlider->SetValueRel(StencilRadiusToRel(data.fRadiusRel), true);
            selectedEnabled = true;
            // The button only makes sense for a source placed by hand; otherwise the search is on
            // already.
            bestMatchEnabled = !data.bFindBestMatch;
        }
    }
    m_pNewStencilButton->setEnabled(newEnabled);
    m_pNewSizeSlider->SetEnabled(newSizeEnabled);
    m_pSelectedSizeSlider->SetEnabled(selectedEnabled);
    m_pDeleteButton->setEnabled(selectedEnabled);
    m_pBestMatchButton->setEnabled(bestMatchEnabled);

    // Fading shows that editing is off. Recalculate, delete all and export are enabled by the
    // number of stencils alone, further down.
    const float opacity = editable ? 1.0f : 0.25f;
    for (GUI::COpacityGroupBox* group : {m_pParameterGroup, m_pUnitsGroup, m_pSelectedGroup})
        group->SetOpacity(opacity);
    for (GUI::COpacityPushButton* button :
         {m_pNewStencilButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcButton, m_pDeleteAllButton})
        button->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSelectedSizeSlider->SetOpacity(opacity);

    m_pZoomSlider->SetValueRel(m_pLabel->GetZoomRel(), true);
    m_pVariationSlider->setEnabledSilent(m_bVariationOn);
    // Without the block, setting the slider could call OnVariationIntensityUpdated, which calls
    // UpdateView and so leads back here.
    m_pVariationSlider->blockSignals(true);
    m_pVariationSlider->setRelativeValue(m_fVariationIntensity);
    m_pVariationSlider->blockSignals(false);
    m_pNewSizeSlider->SetValueRel(StencilRadiusToRel(m_NewStencil.fRadiusRel), true);

    m_pUnitsGroup->setTitle(tr("Korrektureinheiten") + "  " + QString::asprintf("( %i/%i )", count, int(eMAX_STENCILS)));
    m_pRecalcButton->setEnabled(count > 0);
    m_pDeleteAllButton->setEnabled(count > 0);
    m_pExportButton->setEnabled(count > 0);
    GUI::SetCurrentIndex(m_pQualityCombo, m_iQuality, true);
}

// ---------------------------------------------------------------------------
// Operations on the selected stencil

void CStencilPainter::StoreStencilData(int slot, const SStencilData& data)
{
    // Replaces all data of the slot and marks it as used. The callers pass the slot of the
    // selected stencil, after checking that there is one.
    CStencil* stencil = m_pLabel->Stencil(slot);
    stencil->m_Data = data;
    stencil->m_bInUse = true;
}

void CStencilPainter::ResizeSelected(bool finished)
{
    // Serves both slider signals. While the slider moves, only the new radius is stored; the
    // search runs once, when finished is true.
    const int s = m_pLabel->GetSelectedIndex();
    if (s < 0)
        return;
    SStencilData data = m_pLabel->GetStencilData(s);
    data.fRadiusRel = StencilRadiusFromRel(m_pSelectedSizeSlider->GetValueRel());
    // A new radius calls for a new search, so a source placed by hand loses that status here.
    data.bFindBestMatch = true;
    StoreStencilData(s, data);
    if (finished) {
        int slot = s;
        m_pLabel->FindBestMatch(slot);
        m_pLabel->UpdateOverlapping(slot);
        // Sorting may change the slots, so it comes after the two calls that address the stencil
        // by its slot number.
        m_pLabel->SortByRadius(&slot);
    }
}

void CStencilPainter::SetBestMatch(bool toggle)
{
    const int s = m_pLabel->GetSelectedIndex();
    if (s < 0)
        return;
    SStencilData data = m_pLabel->GetStencilData(s);
    // With toggle the setting is reversed, as for a double click on the source; without it the
    // search is switched on, as for the button. Switching it off leaves the source where it is, so
    // nothing has to be searched.
    data.bFindBestMatch = toggle ? !data.bFindBestMatch : true;
    StoreStencilData(s, data);
    if (data.bFindBestMatch) {
        m_pLabel->FindBestMatch(s);
        m_pLabel->UpdateOverlapping(s);
    }
}

// ---------------------------------------------------------------------------
// Slots

void CStencilPainter::OnUpdate() { UpdateView(); }

void CStencilPainter::OnSetNewStencil(bool bState)
{
    // The flag is set first, then the button. If the button changes, its toggled signal runs
    // OnNewStencil with the same value, which also refreshes the view.
    m_bNewStencilMode = bState;
    m_pNewStencilButton->setChecked(bState);
}

// Only marks the picture; the work is done at the next paint. Several requests before that cost a
// single rebuild. The gestures send SigUpdate afterwards, which brings about the repaint.
void CStencilPainter::OnCreatePixmap() { m_bRebuild = true; }

void CStencilPainter::OnZoomUpdated()
{
    // Zooming shows the same picture at another scale, so there is no reason to rebuild it.
    m_pLabel->SetZoomRel(m_pZoomSlider->GetValueRel());
    UpdateView();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_bVariationOn = bState;
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    // UpdateControls writes this value back to the slider, so it must be stored before UpdateView
    // or the slider would jump back.
    m_fVariationIntensity = m_pVariationSlider->getRelativeValue();
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnEnableStencils(bool bState)
{
    m_bStencilsOn = bState;
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_bShowSources = bState;
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnRecalcAll()
{
    const int count = m_pLabel->CountStencils();
    // Guards the division below as well: count is the denominator of the progress value.
    if (count > 0) {
        const double stamp = MP_GetTimeStamp();
        HDRProgressThread progress(1, 0);
        ProgressAddCategory(kStencilRecalcCategory, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        int done = 0;
        // The stencils in use need not fill the first slots, so all slots are visited and done
        // counts the used ones. With four stencils the progress goes 0.25, 0.5, 0.75, 1.
        for (int i = 0; i < eMAX_STENCILS; ++i) {
            if (!m_pLabel->Stencil(i)->m_bInUse)
                continue;
            m_pLabel->FindBestMatch(i);
            m_pLabel->UpdateOverlapping(i);
            ++done;
            ProgressSetValue(kStencilRecalcCategory, float(done) / float(count));
        }
        std::cout << "OnRecalcAll: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
        // Lets pending events run while the progress object still exists; it ends with this block,
        // before the view is refreshed.
        Helper::SleepAndProcessEvents(250, false);
    }
    UpdateView();
}

void CStencilPainter::OnDeleteAll()
{
    // Nothing is changed unless the user confirms.
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pLabel->ResetStencils();
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnNewStencil(bool bState)
{
    // Entering the mode drops the selection, so the next click places a stencil and the controls
    // of the selected one are disabled. Leaving the mode does not touch the selection.
    if (bState)
        m_pLabel->DeactivateAll();
    m_bNewStencilMode = bState;
    UpdateView();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // Changes only the template for stencils still to be placed. The repaint is needed for the
    // circle at the pointer, which shows this radius.
    m_NewStencil.fRadiusRel = StencilRadiusFromRel(m_pNewSizeSlider->GetValueRel());
    UpdateView();
}

void CStencilPainter::OnSizeUpdated()
{
    ResizeSelected(false);
    UpdateView();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    ResizeSelected(true);
    UpdateView();
}

void CStencilPainter::OnBestMatch()
{
    // False means switch on, not reverse: pressing the button twice does not turn the search off.
    SetBestMatch(false);
    UpdateView();
}

void CStencilPainter::OnToggleBestMatch()
{
    SetBestMatch(true);
    UpdateView();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pLabel->DeleteSelected();
    UpdateView();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iMode)
{
    // The integer is reduced to a direction flag: 0 gives false, any other value true.
    m_pLabel->SelectOther(iMode != 0);
    UpdateView();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // Groups of four in the order left, right, up, down, with steps of 1, 5 and 10. Index 6, for
    // example, is (0, -5), five upwards. An index outside 0 to 11 gives a step of zero.
    static const QPoint kStencilMoveSteps[12] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},  {-5, 0},  {5, 0},
                                                 {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    const QPoint step = (iIdx >= 0 && iIdx < 12) ? kStencilMoveSteps[iIdx] : QPoint();
    m_pLabel->MoveSelected(step.x(), step.y());
    m_bRebuild = true;
    UpdateView();
}

void CStencilPainter::OnSizePlus()
{
    // The step goes to both sliders, so the caller need not know whether a new or the selected
    // stencil is being sized.
    m_pNewSizeSlider->SingleStepPlus();
    m_pSelectedSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->SingleStepMinus();
    m_pSelectedSizeSlider->SingleStepMinus();
}

void CStencilPainter::OnQualitySelected(int iIdx)
{
    std::cout << "CStencilPainter::OnQualitySelected(): " << iIdx << std::endl;
    // Qt reports -1 when no entry is current, and that must not be stored. UpdateControls sets the
    // box from m_iQuality at each refresh, so a choice not stored here would be undone. No search
    // starts at this point.
    if (iIdx >= 0 && iIdx < m_pQualityCombo->count())
        m_iQuality = iIdx;
}
