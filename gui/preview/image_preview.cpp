/*
 * Shows a pixmap in a scroll area by resizing its label to the picture size times the zoom. The
 * zoom slider's value is the one source of the scale: keys, wheel, fit and slider write it and
 * then go through resizeLabel, which lays out and emits zoomLaidOut, while ShowZoom lays out
 * silently. The fit button's checked state is the fit mode; while it is on, a resized scroll area
 * fits the picture again. SetPixmap stores the picture's size first, because layout and fit both
 * compute from it. Display quality and limit marking are kept as global settings, so the buttons
 * and those settings have to be changed together.
 */
#include "gui/preview/image_preview.h"

#include "app/application_state.h"
#include "app/statistic.h"
#include "engine/settings.h"
#include "gui/mainwindow/window_host.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/preview/preview_label.h"
#include "gui/preview/preview_scroll_area.h"
#include "gui/widgets/cursors.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

HDRImagePreview* g_pImagePreview = nullptr;
_QPreviewLabel* g_pImagePreviewLabel = nullptr;

namespace {

constexpr int kZoomDefault = 10000000;
// Zoom steps of the keys: 25 %.
constexpr int kZoomStep = 2500000;

int buttonSize() { return MP_UI_GetScreenWidth() >= 3840 ? 48 : 40; }

// The text is looked up at run time in the HDRImagePreview context, so callers wrap their literals
// in QT_TRANSLATE_NOOP to let the translation tools find them.
QString toolTip(const char* text)
{
    return GUI::HeadlineToolTip(QCoreApplication::translate("HDRImagePreview", text));
}

QWidget* transparentSpacer()
{
    auto* spacer = new QWidget();
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet("QWidget { background: transparent; }");
    return spacer;
}

QPushButton* toolButton(QWidget* parent, const char* icon, const char* tip, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(toolTip(tip));
    button->setFixedSize(buttonSize(), buttonSize());
    button->setCheckable(checkable);
    return button;
}

// The main window's tool bar gets the button; without a tool bar it stays a
// hidden child of the preview.
QAction* addToBar(QToolBar* toolBar, QPushButton* button)
{
    if (toolBar)
        return toolBar->addWidget(button);
    button->hide();
    return nullptr;
}

// Inside a QToolBar the visibility of a widget is governed by its action, so changing the button
// alone would not be enough. The action is null when there is no tool bar.
void setShown(QPushButton* button, QAction* action, bool shown)
{
    button->setVisible(shown);
    if (action)
        action->setVisible(shown);
}

// Relative scroll position of a bar; 0.5 when it cannot scroll.
float relativePosition(const QScrollBar* bar)
{
    return bar->maximum() > 0 ? static_cast<float>(bar->value()) / static_cast<float>(bar->maximum()) : 0.5f;
}

// Extent plus maximum is taken as the length of the whole picture, and the view's middle lies half
// an extent past the scroll value. With extent 400, maximum 400 and value 100 this gives (200 +
// 100) / 800 = 0.375.
float viewCenter(const QScrollBar* bar, int extent)
{
    const int maximum = bar->maximum();
    if (maximum < 1)
        return 0.5f;
    return (static_cast<float>(extent) * 0.5f + static_cast<float>(bar->value())) /
           static_cast<float>(extent + maximum);
}

void setViewCenter(QScrollBar* bar, int extent, float centre)
{
    const int maximum = bar->maximum();
    if (maximum < 1)
        return;
    // Inverse of viewCenter: centre 0.375 with extent 400 and maximum 400 gives -0.125 * 800 / 400
    // + 0.5 = 0.25, so the bar returns to 100. A centre too near an edge to be reached, such as
    // 0.1, comes out negative and is clamped to the start.
    const float f = std::clamp((centre - 0.5f) * static_cast<float>(extent + maximum) / static_cast<float>(maximum) +
                                   0.5f,
                               0.0f, 1.0f);
    bar->setValue(static_cast<int>(f * static_cast<float>(maximum)));
}

}  // namespace

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, bool) : QWidget(parent)
{
    g_pImagePreview = this;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);

    // Runs while m_pScrollArea and m_pImageLabel are still null, so nothing called from it may lay
    // out the picture.
    CreateToolBarControls(imageToolBar);

    auto* viewLayout = new QHBoxLayout();
    viewLayout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(viewLayout);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(GUI::CursorOpenHand);
    // The bars are hidden but keep their ranges and values; panning, centring and saving the view
    // all work through them.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewLayout->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    m_pImageLabel = new _QPreviewLabel(m_pScrollArea);
    m_pImageLabel->setScaledContents(true);
    // The scroll area takes ownership of the label and derives the bar ranges from the label's
    // size, which layOutLabel relies on.
    m_pScrollArea->setWidget(m_pImageLabel);
    g_pImagePreviewLabel = m_pImageLabel;
    connect(m_pImageLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);

    CreateStatusRow();
    layout->addWidget(m_pStatusRow);
    connect(m_pImageLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pImageLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
    m_pStatusRow->hide();
}

HDRImagePreview::~HDRImagePreview()
{
    // Only the registered preview clears the globals, so destroying an older one does not
    // unregister its successor.
    if (g_pImagePreview == this) {
        g_pImagePreview = nullptr;
        g_pImagePreviewLabel = nullptr;
    }
}

void HDRImagePreview::CreateToolBarControls(QToolBar* toolBar)
{
    QWidget* owner = toolBar ? static_cast<QWidget*>(toolBar) : this;
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    if (toolBar)
        toolBar->addWidget(transparentSpacer());

    m_pPreviewModeButton = toolButton(owner, "PreviewMode", QT_TRANSLATE_NOOP("HDRImagePreview", "Vorschaumodus an/aus"), true);
    m_pPreviewModeAction = addToBar(toolBar, m_pPreviewModeButton);
    m_pPreviewModeButton->setChecked(CApplicationState::Instance()->m_bPreviewMode);
    // Connected after setChecked, so the initial state does not reach the slot; the call at the
    // end of this method sets the first icon instead.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);

    if (toolBar)
        toolBar->addSeparator();
    m_pDisplayQualityButton = new QPushButton(owner);
    m_pDisplayQualityButton->setIcon(QIcon::fromTheme("DisplayQuality"));
    m_pDisplayQualityButton->setToolTip(
        GUI::HeadlineToolTip(QCoreApplication::translate("HDRImagePreview", "Tooltip DisplayQuality")));
    m_pDisplayQualityButton->setFixedSize(buttonSize(), buttonSize());
    m_pDisplayQualityButton->setCheckable(true);
    m_pDisplayQualityAction = addToBar(toolBar, m_pDisplayQualityButton);
    MP_UI_SetDisplayQuality(0);
    if (toolBar)
        setShown(m_pDisplayQualityButton, m_pDisplayQualityAction, true);
    // The clicked signal is not emitted by setChecked. Code that changes this button itself, such
    // as ResetControls, must therefore also call MP_UI_SetDisplayQuality; the limits button
    // follows the same rule.
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);

    if (toolBar)
        toolBar->addSeparator();
    m_pShowLimitsButton = toolButton(owner, "BorderPixel", QT_TRANSLATE_NOOP("HDRImagePreview", "Grenzpixel anzeigen"), true);
    m_pShowLimitsAction = addToBar(toolBar, m_pShowLimitsButton);
    setShown(m_pShowLimitsButton, m_pShowLimitsAction, false);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);

    if (toolBar)
        toolBar->addSeparator();
    m_pActualSizeButton = toolButton(owner, "Zoom1to1", QT_TRANSLATE_NOOP("HDRImagePreview", "Originalgröße"), false);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    // Never added to the tool bar and kept hidden, but still needed: doubleClick triggers it in
    // code.
    m_pActualSizeButton->hide();

    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), "%", 1, 3000, 5, 1, false,
                                  " ", false, 100000);
    m_pZoomSlider->setParent(owner);
    m_pZoomSlider->setFixedWidth(large ? 300 : 220);
    m_pZoomSlider->setDefaultValue(kZoomDefault);
    m_pZoomSlider->setValueSilent(kZoomDefault);
    m_pZoomSlider->m_bUpdateWhileDragging = true;
    m_pZoomSlider->m_bDoubleClickDefault = false;
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    m_pZoomSlider->hide();

    m_pFitToScreenButton = toolButton(owner, "ZoomFit2Screen", QT_TRANSLATE_NOOP("HDRImagePreview", "passende Größe"), true);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    // Hidden as well, yet its checked state is what IsFitToScreen, fitToScreenResize and
    // doubleClick read.
    m_pFitToScreenButton->hide();

    // The two expanding spacers share the free width and so hold the buttons between them in the
    // middle.
    if (toolBar)
        toolBar->addWidget(transparentSpacer());
    previewModeToggled(m_pPreviewModeButton->isChecked());
}

bool HDRImagePreview::IsFitToScreen() const { return m_pFitToScreenButton->isChecked(); }

// ---------------------------------------------------------------------------
// Zoom

void HDRImagePreview::SetZoomKeepingView(int zoom)
{
    m_pZoomSlider->setValueSilent(zoom);
    // Emits no clicked signal, so clearing the fit mode does not start another fit.
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomInClicked()
{
    const int zoom = m_pZoomSlider->value();
    // Rounds down to a multiple of 25 % and adds one step: 110 % and 100 % both go to 125 %.
    SetZoomKeepingView(zoom / kZoomStep * kZoomStep + kZoomStep);
}

void HDRImagePreview::zoomOutClicked()
{
    const int zoom = m_pZoomSlider->value();
    const int lower = zoom / kZoomStep * kZoomStep;
    // Off the grid, rounding down is already the step: 110 % goes to 100 %, while 100 % itself
    // goes to 75 %. At 25 % or below the result is 0, and the slider's clamping supplies the lower
    // limit.
    SetZoomKeepingView(zoom % kZoomStep == 0 ? lower - kZoomStep : lower);
}

void HDRImagePreview::actualSizeClicked() { SetZoomKeepingView(kZoomDefault); }

void HDRImagePreview::fitToScreenClicked()
{
    if (m_iImageWidth > 0 && m_iImageHeight > 0) {
        const float width = static_cast<float>(m_pScrollArea->width());
        const float height = static_cast<float>(m_pScrollArea->height());
        const float imageWidth = static_cast<float>(m_iImageWidth);
        const float imageHeight = static_cast<float>(m_iImageHeight);
        // The tighter side decides. A 1000x800 view has ratio 1.25 and a 2000x1000 picture ratio
        // 2, so the width limits: scale 0.5, stored as 0.5 * 99 * 100000 = 4,950,000, or 49.5 %.
        const float scale = width / height >= imageWidth / imageHeight ? height / imageHeight : width / imageWidth;
        // 99 % of the exact fit leaves the frame visible.
        m_pZoomSlider->setValueSilent(static_cast<int>(scale * 99.0f * 100000.0f));
    }
    // Centres the picture and leaves the button's state alone, so callers other than the button
    // get a single fit without entering the fit mode.
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint)
{
    const int zoom = m_pZoomSlider->value();
    // A standard wheel notch is 120 units. Only the sign of the result is used, so a delta of 240
    // applies the factor once, just as 120 does.
    const int steps = iDelta / 120;
    int next = zoom;
    // Every turn changes the value, even where the factor truncates back.
    if (steps < 0) {
        next = static_cast<int>(static_cast<float>(zoom) * 0.9090909f);
        if (next == zoom)
            next = zoom - 1;
    } else if (steps > 0) {
        next = static_cast<int>(static_cast<float>(zoom) * 1.101f);
        if (next == zoom)
            next = zoom + 1;
    }
    SetZoomKeepingView(next);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::resizeLabel() { resizeLabel(true); }

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    // Layout comes first, so that listeners to zoomLaidOut find the label and the scroll bars
    // already in their new state.
    layOutLabel(bKeepScrollBarPos);
    emit zoomLaidOut();
}

void HDRImagePreview::ShowZoom(int zoom)
{
    m_pZoomSlider->setValueSilent(zoom);
    m_pFitToScreenButton->setChecked(false);
    layOutLabel(true);
}

void HDRImagePreview::layOutLabel(bool bKeepScrollBarPos)
{
    QScrollBar* horizontal = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vertical = m_pScrollArea->verticalScrollBar();
    float relativeX = 0.5f;
    float relativeY = 0.5f;
    // The positions have to be read before the label is resized, since that changes the bars'
    // ranges and can clamp their values. A bar that could not scroll before starts from the
    // middle.
    if (bKeepScrollBarPos) {
        if (horizontal->maximum() > 0)
            relativeX = relativePosition(horizontal);
        if (vertical->maximum() > 0)
            relativeY = relativePosition(vertical);
    }
    const float zoom = static_cast<float>(m_pZoomSlider->value()) / 10000000.0f;
    m_pImageLabel->resize(static_cast<int>(static_cast<float>(m_iImageWidth) * zoom),
                          static_cast<int>(static_cast<float>(m_iImageHeight) * zoom));
    // Uses the new maximum: value 150 of 600 is 0.25 and becomes 400 of 1600. This keeps the share
    // of the scroll range, not the picture point in the middle of the view, which GetViewCenter
    // and SetViewCenter deal with.
    horizontal->setValue(static_cast<int>(static_cast<float>(horizontal->maximum()) * relativeX));
    vertical->setValue(static_cast<int>(static_cast<float>(vertical->maximum()) * relativeY));
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    const auto pan = [](QScrollBar* bar, qint32 delta, quint32 start) {
        const int maximum = bar->maximum();
        // A bar that cannot scroll has nothing to pan.
        if (maximum <= 0)
            return;
        const float m = static_cast<float>(maximum);
        // Adds the delta to the scroll value from the start of the drag, not to the current one,
        // so repeated signals of one drag do not pile up. With delta 50, maximum 200 and start 100
        // the bar goes to 150; setValue clamps to the range.
        bar->setValue(static_cast<int>(static_cast<float>(delta) / m * m + static_cast<float>(start)));
    };
    pan(m_pScrollArea->horizontalScrollBar(), iDeltaX, uiScrollStartX);
    pan(m_pScrollArea->verticalScrollBar(), iDeltaY, uiScrollStartY);
}

void HDRImagePreview::doubleClick()
{
    // Uses click() so that the fit button toggles its checked state as well as running its slot.
    // The other way, actualSizeClicked clears that state through SetZoomKeepingView.
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

void HDRImagePreview::previewModeToggled(bool checked)
{
    // Changes the icon only; m_bPreviewMode is not written here. The constructor calls this before
    // the scroll area exists.
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(checked ? "PreviewMode" : "PreviewMode_off"));
}

// ---------------------------------------------------------------------------
// Pictures and frame

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    // Taken before the new pixmap and the layout can change them; they are needed to put the view
    // back at the end.
    const QSize oldSize = m_pImageLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    m_iImageWidth = pixmap.width();
    m_iImageHeight = pixmap.height();
    m_pImageLabel->setPixmap(pixmap);
    // The ambient colour is refreshed with each picture, and the style sheet has to be rebuilt for
    // it to show.
    std::copy(g_BorderColour, g_BorderColour + 3, m_AmbientColour);
    updateFrameColor(m_bAmbient);
    // Centres the view at the current zoom. A picture whose label size differs from the old one
    // therefore starts in the middle.
    resizeLabel(false);
    // A new picture of the same size keeps the view.
    if (m_pImageLabel->size() == oldSize) {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    // A histogram's pixmap must be set before SetFitToScreen(true), since this reset would
    // otherwise drop the flag again.
    m_bHistogramView = false;
}

void HDRImagePreview::ClearPixmap()
{
    m_pImageLabel->clear();
    m_pImageLabel->adjustSize();
    m_pZoomSlider->setValueSilent(kZoomDefault);
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    if (!WindowHost())
        return;
    // Source and result of equal size keep the scroll position in SetPixmap, so switching between
    // them shows the same spot.
    SetPixmap(bSource ? WindowHost()->GetOriginalPixmap() : WindowHost()->GetResultPixmap());
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    const QString sheet =
        bAmbient ? QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                       .arg(m_AmbientColour[0])
                       .arg(m_AmbientColour[1])
                       .arg(m_AmbientColour[2])
                 : QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    // The #STYLE_ names are placeholders, not colours Qt understands, so they are expanded before
    // the sheet is set.
    m_pScrollArea->setStyleSheet(ExpandStyleTokens(sheet));
    m_bAmbient = bAmbient;
}

void HDRImagePreview::updateDisplayQuality()
{
    MP_UI_SetDisplayQuality(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    // Paints at once, where update() would wait for the event loop.
    m_pImageLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    const bool checked = m_pShowLimitsButton->isChecked();
    MP_UI_SetShowLimits(checked ? 1 : 0);
    // Only switching on is counted, and only with a host that has statistics; the signal below
    // goes out for both states.
    if (checked && WindowHost() && WindowHost()->GetStatistic())
        WindowHost()->GetStatistic()->Add("m_iBorderPixelViewed", 1);
    emit showLimitsClicked();
}

void HDRImagePreview::updateMirror()
{
    if (IWindowHost* host = WindowHost())
        host->Mirror();
}

void HDRImagePreview::updateFlip()
{
    if (IWindowHost* host = WindowHost())
        host->Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    if (IWindowHost* host = WindowHost())
        host->RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    if (IWindowHost* host = WindowHost())
        host->RotateRight();
}

// ---------------------------------------------------------------------------
// Operations of the main window and the tools

void HDRImagePreview::MarkProjectModified(bool changed)
{
    if (changed && WindowHost())
        WindowHost()->NoteDocumentEditedInPreview();
    m_bProcessed = false;
}

void HDRImagePreview::HidePreviewModeButton() { setShown(m_pPreviewModeButton, m_pPreviewModeAction, false); }

void HDRImagePreview::ShowPreviewModeButton() { setShown(m_pPreviewModeButton, m_pPreviewModeAction, true); }

void HDRImagePreview::ShowShowLimitsButton() { setShown(m_pShowLimitsButton, m_pShowLimitsAction, true); }

void HDRImagePreview::HideShowLimitsButton()
{
    // As setChecked does not run updateShowLimits, the global setting is cleared separately, and
    // showLimitsClicked is not emitted.
    m_pShowLimitsButton->setChecked(false);
    MP_UI_SetShowLimits(0);
    setShown(m_pShowLimitsButton, m_pShowLimitsAction, false);
}

void HDRImagePreview::ResetControls()
{
    setShown(m_pPreviewModeButton, m_pPreviewModeAction, true);
    // If this changes the state, the toggled signal updates the icon too.
    m_pPreviewModeButton->setChecked(CApplicationState::Instance()->m_bPreviewMode);
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(false);
    setShown(m_pDisplayQualityButton, m_pDisplayQualityAction, true);
    MP_UI_SetDisplayQuality(0);
    HideShowLimitsButton();
}

void HDRImagePreview::SaveViewState()
{
    // Zoom is saved as a fraction of the slider's range, the form handed back to setRelativeValue;
    // the scroll values are plain bar values. There is one slot, so a second save replaces the
    // first.
    m_fSavedZoom = static_cast<float>(m_pZoomSlider->value() - m_pZoomSlider->minimum()) /
                   static_cast<float>(m_pZoomSlider->maximum() - m_pZoomSlider->minimum());
    m_iSavedScrollX = m_pScrollArea->horizontalScrollBar()->value();
    m_iSavedScrollY = m_pScrollArea->verticalScrollBar()->value();
}

void HDRImagePreview::RestoreViewState()
{
    m_pZoomSlider->setRelativeValue(m_fSavedZoom);
    m_pFitToScreenButton->setChecked(false);
    // The layout has to come before the saved scroll values, because setValue clamps to the range
    // the bars have at that moment. The fit mode is not part of the saved state and is off
    // afterwards.
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(m_iSavedScrollX);
    m_pScrollArea->verticalScrollBar()->setValue(m_iSavedScrollY);
}

void HDRImagePreview::SetFitToScreen(bool on)
{
    // Fits once whenever the flag changes, in either direction; repeating the same value does
    // nothing. The fit button is not checked, so later window resizes do not refit on account of
    // this call.
    if (on != m_bHistogramView)
        fitToScreenClicked();
    m_bHistogramView = on;
}

void HDRImagePreview::GetViewCenter(float* x, float* y) const
{
    if (x)
        *x = viewCenter(m_pScrollArea->horizontalScrollBar(), m_pScrollArea->width());
    if (y)
        *y = viewCenter(m_pScrollArea->verticalScrollBar(), m_pScrollArea->height());
}

void HDRImagePreview::CenterView()
{
    SetViewCenter(0.5f, 0.5f);
    // Sets both bars to the middle of their ranges itself and reports the layout through
    // zoomLaidOut.
    resizeLabel(false);
}

void HDRImagePreview::SetViewCenter(float x, float y)
{
    // Moves the bars only: no layout, no signal, and a direction that cannot scroll stays as it
    // is.
    setViewCenter(m_pScrollArea->horizontalScrollBar(), m_pScrollArea->width(), x);
    setViewCenter(m_pScrollArea->verticalScrollBar(), m_pScrollArea->height(), y);
}
