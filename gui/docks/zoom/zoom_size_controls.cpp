// The zoom panel's frame and the size controls of every enlargement. The
// destination size follows the central preview's "Zoomfaktor" slider and the
// other way round, so the preview shows the image at the size the
// enlargement will produce.
//
// The limit loops step by fixed factors on purpose: the sizes the user sees
// are the first values at or below the limits that these steps reach, and a
// closed form can land one pixel off.

#include "gui/docks/zoom/zoom_panel.h"

#include "engine/settings.h"
#include "enlargement/destination_size.h"
#include "gui/docks/dock_host.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/preview/image_preview.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/clickable_label.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// These three bounds only place the colour change on the zoom slider's groove. They are compared
// with "less than" against fractional sizes, and the extra half pixel lets exactly 4096 and 2560
// still count as inside.
constexpr double kMaxPixels = 250000000.0;
constexpr double kMaxWidth = 4096.5;
constexpr double kMaxHeight = 2560.5;
// Smallest side in pixels, both as the lower end of the size boxes and as the floor applyTypedSize
// grows a small size up to.
constexpr int kMinSide = 32;

int tallHeight() { return MP_UI_GetScreenWidth() >= 3840 ? 32 : 24; }

// Zoom factor of a slider position, rounded to single precision.
float zoomOfPosition(float position) { return static_cast<float>(static_cast<double>(position) * 29.99 + 0.01); }

// Slider position of a zoom factor, in single precision and clamped.
float positionOfZoom(float zoom) { return std::clamp((zoom - 0.01f) / 29.99f, 0.0f, 1.0f); }

// The zoom presets 9, 10 and 11 are 200, 300 and 400 %; 0 for the others.
int presetPercent(int key) { return key == 9 ? 200 : (key == 10 ? 300 : (key == 11 ? 400 : 0)); }

// Without the blocker, valueChanged would start applyTypedSize again from inside the handlers that
// write the boxes. It also holds back valuesChanged, so a caller that needs the announcement must
// emit it. The previous signal state returns when the function ends.
void setSilently(QSpinBox* box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

QSpinBox* createSizeSpinBox(QWidget* parent, int base, bool readOnly)
{
    auto* box = new QSpinBox(parent);
    box->setFixedSize(base / 3 + 70, tallHeight());
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The box clamps what is written to it, so a source side below 32 pixels is shown as 32. Code
    // that needs the true source size has to take it from sourceSize().
    box->setRange(kMinSide, 9999999);
    box->setSuffix(" px");
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // valueChanged then arrives when an entry is finished and not after each digit. Typing 1920
    // would otherwise be handled as 192 on the way and be corrected under the user's hands.
    box->setKeyboardTracking(false);
    box->setReadOnly(readOnly);
    box->setStyleSheet(QString("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: "
                               "0px; height: 0px; }QSpinBox { font: %1px; }")
                           .arg(MP_UI_GetScreenWidth() < 2560 ? 14 : 18));
    box->setValue(kMinSide);
    return box;
}

// Both sides must be greater than zero, as targetReached divides by them.
struct SSizeTarget {
    int iWidth;
    int iHeight;
};

// Whether a size button's target is met: the binding side decides.
bool targetReached(int destWidth, int destHeight, SSizeTarget target)
{
    // The side with the larger share of its target is the one that limits the size, and only that
    // side has to match. For 1920 x 1080, a destination of 1620 x 1080 has shares 0.84 and 1.0, so
    // the height decides and the target is met. For 1920 x 1280 the height also decides, and 1280
    // misses it.
    if (static_cast<float>(destWidth) / static_cast<float>(target.iWidth) >=
        static_cast<float>(destHeight) / static_cast<float>(target.iHeight))
        return destWidth == target.iWidth;
    return destHeight == target.iHeight;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the panel

HDRZoomPanel::HDRZoomPanel(QWidget* parent) : QGroupBox(QString(), parent)
{
    // The panel is itself the group box. The member must be set before InitializeSRArea, which
    // sets the width and the layout through it.
    m_pSRGroupBox = this;
    InitializeSRArea();
    // Has to come last, because it connects only the widgets that exist at this moment.
    announceChanges();
}

// The context must stay equal to the one in the QT_TRANSLATE_NOOP marks, or the lookup fails. Qt
// then returns the text itself, so an untranslated key appears as written.
QString HDRZoomPanel::trPanel(const char* text)
{
    return QCoreApplication::translate("HDRZoomPanel", text);
}

QString HDRZoomPanel::tooltip(const char* key) const { return GUI::HeadlineToolTip(trPanel(key)); }

// Searches all descendants by type, so a new button, box, combo or slider is covered without an
// entry here as long as it is created before this call.
void HDRZoomPanel::announceChanges()
{
    // Connected after the sections' own handlers, so the values are final
    // when the announcement comes.
    for (QPushButton* button : findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, this, &HDRZoomPanel::valuesChanged);
    for (QSpinBox* box : findChildren<QSpinBox*>())
        connect(box, &QSpinBox::valueChanged, this, &HDRZoomPanel::valuesChanged);
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &HDRZoomPanel::valuesChanged);
    for (HDRSlider* slider : findChildren<HDRSlider*>())
        connect(slider, &HDRSlider::valueUpdated, this, &HDRZoomPanel::valuesChanged);
}

// Builds the panel from top to bottom into one layout, then puts the finished controls into their
// default state. The order of the calls matters twice: it is the order on screen, and handlers
// must not be connected before the widgets they use exist.
void HDRZoomPanel::InitializeSRArea()
{
    const int base = ScreenSizeStep();
    const int screenWidth = MP_UI_GetScreenWidth();
    const int tall = tallHeight();
    using D = HDRZoomPanel;

    // Cleared before any size handler can run, as those handlers read it to decide whether they
    // may overwrite the destination boxes.
    m_bSRSizeEditLock = false;
    m_pSRLayout = new QVBoxLayout();
    // Equal minimum and maximum fix the panel's width, so longer translated texts cannot widen it.
    m_pSRGroupBox->setMinimumWidth(base + 254);
    m_pSRGroupBox->setMaximumWidth(base + 254);
    m_pSRGroupBox->setLayout(m_pSRLayout);

    m_pSRLayout->addSpacing(-14);
    auto* headRow = new QHBoxLayout();
    m_pSRZoomDefaultButton = new QPushButton(this);
    m_pSRZoomDefaultButton->setFixedSize(24, 24);
    m_pSRZoomDefaultButton->setFlat(true);
    m_pSRZoomDefaultButton->setIcon(QIcon::fromTheme("SR_Defaults"));
    m_pSRZoomDefaultButton->setToolTip(tooltip("Tooltip SR ZoomDefault Button"));
    // Starts disabled; SRZoomSliderChanged enables it once the destination differs from the
    // source.
    m_pSRZoomDefaultButton->setEnabled(false);
    auto* heading = new _QLabel(this);
    heading->setText(trPanel("SR Zoom Voreinstellung Video"));
    heading->setStyleSheet("font: 20px;");
    headRow->addWidget(m_pSRZoomDefaultButton);
    headRow->addWidget(heading);
    m_pSRLayout->addLayout(headRow);
    connect(m_pSRZoomDefaultButton, &QPushButton::clicked, this, &D::SRZoomDefaultButtonClicked);

    auto* sizeRow = new QHBoxLayout();
    const std::pair<const char*, const char*> sizeButtons[] = {
        {"ZOOM_HD_large", QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR ZoomSizeHD Button")},
        {"ZOOM_uHD_large", QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR ZoomSizeUHD Button")},
        {"ZOOM_uHD2_large", QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR ZoomSizeUHD2 Button")},
        {"ZOOM_uHD3_large", QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR ZoomSizeUHD3 Button")},
    };
    // Same order as sizeButtons, since the loop uses one index for both. The extra pointer level
    // lets the loop store each new button in its member.
    QPushButton** sizeMembers[] = {&m_pSRZoomSizeHDButton, &m_pSRZoomSizeUHDButton, &m_pSRZoomSizeUHD2Button,
                                   &m_pSRZoomSizeUHD3Button};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedHeight(screenWidth >= 3840 ? 95 : 87);
        button->setFlat(true);
        button->setCheckable(true);
        button->setIcon(QIcon::fromTheme(sizeButtons[i].first));
        // The target-size pictures are drawn large for these tall buttons.
        button->setIconSize(QSize(64, 36));
        button->setToolTip(tooltip(sizeButtons[i].second));
        sizeRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, &D::SRZoomSizeButtonClicked);
        *sizeMembers[i] = button;
    }
    m_pSRLayout->addLayout(sizeRow);
    // The two larger targets are hidden but must still be created: SetSRZoomSizeState and
    // SetSRStyleSheets use all four buttons without a null check.
    m_pSRZoomSizeUHD2Button->hide();
    m_pSRZoomSizeUHD3Button->hide();

    m_pSRZoomPresetComboBox = new GUI::CComboBox(this, false);
    m_pSRZoomPresetComboBox->setFixedHeight(tall);
    m_pSRZoomPresetComboBox->setMaxVisibleItems(50);
    // The number stored with each entry is the key presetPercent translates, so 9, 10 and 11 must
    // match there. The separator takes index 1 and carries no key, which puts the real presets at
    // indices 2 to 4.
    m_pSRZoomPresetComboBox->addItem(trPanel("Benutzer"), 0);
    m_pSRZoomPresetComboBox->insertSeparator(1);
    m_pSRZoomPresetComboBox->addItem(trPanel(" 2-fache Kantenlänge"), 9);
    m_pSRZoomPresetComboBox->addItem(trPanel(" 3-fache Kantenlänge"), 10);
    m_pSRZoomPresetComboBox->addItem(trPanel(" 4-fache Kantenlänge"), 11);
    m_pSRZoomPresetComboBox->setToolTip(tooltip("Tooltip SR Zoom Preset ComboBox"));
    m_pSRZoomPresetComboBox->setCurrentIndex(0);
    m_pSRLayout->addWidget(m_pSRZoomPresetComboBox);
    connect(m_pSRZoomPresetComboBox, &QComboBox::currentIndexChanged, this, &D::SRZoomPresetComboBoxChanged);

    // The range of 1 to 3000 % belongs together with zoomOfPosition and positionOfZoom: position 0
    // gives 0.01 and position 1 gives 29.99 + 0.01 = 30. Changing the range here means changing
    // both constants there.
    m_pSRZoomSlider =
        new HDRSlider(this, trPanel("Zoom"), trPanel("-"), trPanel("+"), "%", 1, 3000, 1, 1, true, " ", false, 100000);
    m_pSRZoomSlider->setGrooveGradient("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf");
    m_pSRZoomSlider->setDefaultValue(10000000);
    // Done before the slider is connected. SRZoomSliderChanged writes to the size boxes, which are
    // created further down.
    m_pSRZoomSlider->resetToDefault();
    const int fontSize = screenWidth >= 3840 ? 16 : 12;
    m_pSRZoomSlider->setFontSizes(fontSize, fontSize, fontSize, fontSize);
    m_pSRZoomSlider->setToolTip(tooltip("Tooltip SR Zoom Slider"));
    m_pSRLayout->addWidget(m_pSRZoomSlider);
    connect(m_pSRZoomSlider, &HDRSlider::valueUpdated, this, &D::SRZoomSliderChanged);

    // Builds one row and fills the two members passed by reference. The source box is read-only
    // and mirrors the document; the destination box is the one the user can edit.
    auto sizeRowOf = [&](const char* captionKey, QSpinBox*& source, QSpinBox*& dest, const char* destTooltip) {
        auto* row = new QHBoxLayout();
        auto* caption = new _QLabel(this);
        caption->setText(trPanel(captionKey) + ":");
        caption->setFixedSize(base / 3 + 46, tall);
        auto* arrow = new _QLabel(this);
        arrow->setText(QString(QChar(0x2192)));
        arrow->setStyleSheet("font: 22px;");
        arrow->setFixedSize(16, tall);
        arrow->setAlignment(Qt::AlignCenter);
        source = createSizeSpinBox(this, base, true);
        dest = createSizeSpinBox(this, base, false);
        dest->setToolTip(tooltip(destTooltip));
        row->addWidget(caption);
        row->addWidget(source);
        row->addWidget(arrow);
        row->addWidget(dest);
        m_pSRLayout->addLayout(row);
    };
    sizeRowOf(QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Breite:"), m_pSRSourceWidthSpinBox, m_pSRDestWidthSpinBox, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR DestWidth Label"));
    // Connected after the box has its start value, so creating it does not trigger the size
    // calculation.
    connect(m_pSRDestWidthSpinBox, &QSpinBox::valueChanged, this, &D::SRWidthSpinboxUpdated);
    sizeRowOf(QT_TRANSLATE_NOOP("HDRZoomPanel", "SR Höhe:"), m_pSRSourceHeightSpinBox, m_pSRDestHeightSpinBox, QT_TRANSLATE_NOOP("HDRZoomPanel", "Tooltip SR DestHeight Label"));
    connect(m_pSRDestHeightSpinBox, &QSpinBox::valueChanged, this, &D::SRHeightSpinboxUpdated);

    m_pSRLayout->addSpacing(15);
    m_pSRSaveButton = new QPushButton(trPanel("SR Super Resolution Vorschau berechnen"), this);
    m_pSRSaveButton->setFixedHeight(screenWidth >= 3840 ? 40 : 30);
    m_pSRSaveButton->setFlat(true);
    m_pSRSaveButton->setToolTip(tooltip("Tooltip SR Save Button"));
    SetGreenButtonStyle(m_pSRSaveButton);
    m_pSRLayout->addWidget(m_pSRSaveButton);
    connect(m_pSRSaveButton, &QPushButton::clicked, this, &D::SRSaveButtonClicked);

    // The split view row is built but nothing shows it.
    m_pSRLayout->addSpacing(6);
    auto* splitLabel = new _QLabel(this);
    splitLabel->setText("Split Darstellung");
    m_pSRLayout->addWidget(splitLabel);
    auto* splitRow = new QHBoxLayout();
    const char* const splitTexts[] = {"a<|>b", "a|b", "a|a", "small Pic", "bilinear"};
    for (int i = 0; i < 5; ++i) {
        // The index carries meaning: 0 to 2 are the exclusive views and 3 and 4 the options, for
        // both SRSplitButtonClicked and GetSRSplitMode.
        m_pSRSplitButton[i] = new QPushButton(splitTexts[i], this);
        m_pSRSplitButton[i]->setFixedHeight(24);
        m_pSRSplitButton[i]->setFlat(true);
        m_pSRSplitButton[i]->setCheckable(true);
        splitRow->addWidget(m_pSRSplitButton[i]);
        connect(m_pSRSplitButton[i], &QPushButton::clicked, this, &D::SRSplitButtonClicked);
    }
    m_pSRLayout->addLayout(splitRow);
    splitLabel->hide();
    for (QPushButton* button : m_pSRSplitButton)
        button->hide();

    m_pSRLayout->addSpacing(30);
    // Kept in a member because SetSRStyleSheets has to set its style again.
    m_pSRSeparator = new QWidget(this);
    m_pSRSeparator->setFixedHeight(6);
    m_pSRSeparator->setStyleSheet(ExpandStyleTokens("border: 3px outset #STYLE_BACKGROUND+3;"));
    m_pSRLayout->addWidget(m_pSRSeparator);

    // Each call adds its section below the previous one in m_pSRLayout.
    InitializeSRPatchCacheArea();
    InitializeSRQualityArea();
    InitializeSRPatternArea();
    InitializeSRQualityPresetAreas();
    InitializeSRFotoSettingsArea();

    // These calls touch widgets from several sections, so they have to follow all the builders
    // above.
    SetSRPatchMethodPlusButtonState();
    SetSRFotoSettingsPlusButtonState();
    SRDefaultButtonClicked();
}

// ---------------------------------------------------------------------------
// Size handlers

QSize HDRZoomPanel::sourceSize() const
{
    // The document at its full size: in preview mode the picture shown is a
    // smaller copy, and a destination taken from it would be the copy's.
    const CExposureSeries* document = m_pHost ? m_pHost->GetExposureSeries() : nullptr;
    // Both sides must be positive; a document without a size yet falls through to the picture on
    // display.
    if (document && document->m_iWidth > 0 && document->m_iHeight > 0)
        return {document->m_iWidth, document->m_iHeight};
    // Start at 0 so that the result is defined without an image. The callers that divide by a side
    // raise it to at least 1 first.
    int width = 0;
    int height = 0;
    GetCurrentImage(&width, &height);
    return {width, height};
}

// Returns the source size and mirrors it into the read-only boxes. The returned numbers are the
// true ones, while the boxes clamp to 32. The boxes are not blocked, so a changed source size is
// announced through valuesChanged.
void HDRZoomPanel::currentSourceSize(int& width, int& height)
{
    const QSize size = sourceSize();
    width = size.width();
    height = size.height();
    m_pSRSourceWidthSpinBox->setValue(width);
    m_pSRSourceHeightSpinBox->setValue(height);
}

// Null while no preview is set, so callers have to check the result.
HDRSlider* HDRZoomPanel::previewSlider() const { return m_pPreview ? m_pPreview->GetZoomSlider() : nullptr; }

// Drops the connection to the old preview first, so that only the current one moves the panel.
// Null detaches the panel. Nothing is copied here; the slider follows at the next zoomLaidOut.
void HDRZoomPanel::setPreview(HDRImagePreview* preview)
{
    disconnect(m_previewConnection);
    m_pPreview = preview;
    if (preview)
        m_previewConnection = connect(preview, &HDRImagePreview::zoomLaidOut, this, &HDRZoomPanel::previewLaidOut);
}

// The order matters. The first call takes over the preview's position, the second derives the size
// from it and snaps the slider. The other way round, the panel's old zoom would be pushed onto the
// preview.
void HDRZoomPanel::previewLaidOut()
{
    SRPreviewZoomChanged();
    SRZoomSliderChanged();
}

// Does nothing without a preview, or while the panel is already following one, which ends the loop
// between the two sliders. Equal values are skipped too, unless evenWhenEqual asks for the preview
// to be set regardless.
void HDRZoomPanel::pushZoomToPreview(bool evenWhenEqual)
{
    HDRSlider* preview = previewSlider();
    // Both sliders have one scale, so the value itself is handed over: a
    // relative position would come back a step off.
    if (!preview || m_bFollowingPreview || (!evenWhenEqual && preview->value() == m_pSRZoomSlider->value()))
        return;
    m_pPreview->ShowZoom(m_pSRZoomSlider->value());
    // The panel settles as after any re-layout of the preview (the slider
    // snaps to the size reached, the preset is checked); the preview is not
    // asked again.
    m_bFollowingPreview = true;
    // Leads back into pushZoomToPreview through SRZoomSliderChanged; the flag set above makes that
    // inner call return at once.
    previewLaidOut();
    m_bFollowingPreview = false;
    // Settling may have snapped the panel's slider; the preview shows where
    // it ended.
    if (preview->value() != m_pSRZoomSlider->value())
        m_pPreview->ShowZoom(m_pSRZoomSlider->value());
}

// Colours the groove green up to about the largest zoom within the limits and red beyond. For 1920
// x 1080 the width limit is met first, at f = 4096.5 / (1920 * 31), about 0.069, and with the
// margin of 0.03 the change lies near 0.099.
void HDRZoomPanel::applyGrooveLimit(int w, int h, bool alsoPreview)
{
    // The factor 31 only approximates the slider's scale; the handlers
    // enforce the real limits.
    float f = 0.0f;
    // Ends at the first limit exceeded or when f reaches 1, so at most about a thousand steps.
    // Width and height must be positive for the limits to take effect.
    while (true) {
        const double a = static_cast<double>(f) * w * 31;
        const double c = static_cast<double>(f) * h * 31;
        if (!(a * c < kMaxPixels && a < kMaxWidth && c < kMaxHeight))
            break;
        f += 0.001f;
        if (!(f < 1.0f))
            break;
    }
    // From 0.99 on the groove is plain green, as a colour change there would put stops at or
    // beyond the end of the gradient. Below that, two stops 0.00002 apart make the change a hard
    // edge.
    const float p = f + 0.03f;
    const QString stops = p >= 0.99f ? QString("stop: 0 #4f7f4f, stop:1 #4f7f4f")
                                     : QString::asprintf("stop: 0 #4f7f4f, stop:%f #4f7f4f, stop:%f #9f4f4f, "
                                                         "stop:1 #9f4f4f",
                                                         static_cast<double>(p - 0.00001f),
                                                         static_cast<double>(p + 0.00001f));
    m_pSRZoomSlider->setGrooveGradient(stops);
    if (alsoPreview && previewSlider())
        previewSlider()->setGrooveGradient(stops);
}

// Turns the slider position into a destination size, then moves the slider to the zoom this size
// really has, and finally passes that on to the preview. Also called directly, after a reset and
// after the preview has been laid out.
void HDRZoomPanel::SRZoomSliderChanged()
{
    int w0 = 0;
    int h0 = 0;
    currentSourceSize(w0, h0);
    // Without an image the size is 0 x 0, and the width is a divisor below.
    const int W = std::max(1, w0);
    const int H = std::max(1, h0);
    applyGrooveLimit(W, H, true);

    const SDestinationSize size = SRDestinationSize(zoomOfPosition(m_pSRZoomSlider->getRelativeValue()), W, H);
    // While applyTypedSize holds the lock, the size the user typed stands and only the slider and
    // the states are updated.
    if (!m_bSRSizeEditLock) {
        setSilently(m_pSRDestWidthSpinBox, size.iWidth);
        setSilently(m_pSRDestHeightSpinBox, size.iHeight);
    }
    // Sizes are whole pixels, so the slider snaps to the ratio reached. With a source width of
    // 1000 and a destination of 1234, the zoom is 1.234 and the position 1.224 / 29.99, about
    // 0.0408.
    m_pSRZoomSlider->setRelativeValue(
        positionOfZoom(static_cast<float>(m_pSRDestWidthSpinBox->value()) / static_cast<float>(W)));

    pushZoomToPreview(false);
    // Resetting is offered unless both sides already equal the source.
    m_pSRZoomDefaultButton->setEnabled(
        !(m_pSRDestWidthSpinBox->value() == W && m_pSRDestHeightSpinBox->value() == H));
    SetSRZoomSizeState();
    // The destination was written silently.
    emit valuesChanged();
}

// Takes over the preview's position and recalculates the destination, without passing anything
// back to the preview. Without a preview the panel's own position is used.
void HDRZoomPanel::SRPreviewZoomChanged()
{
    HDRSlider* preview = previewSlider();
    if (preview)
        m_pSRZoomSlider->setRelativeValue(preview->getRelativeValue());
    int w0 = 0;
    int h0 = 0;
    currentSourceSize(w0, h0);
    const int W = std::max(1, w0);
    const int H = std::max(1, h0);
    applyGrooveLimit(W, H, false);

    if (!m_bSRSizeEditLock) {
        const SDestinationSize size =
            SRDestinationSize(zoomOfPosition(m_pSRZoomSlider->getRelativeValue()), W, H);
        setSilently(m_pSRDestWidthSpinBox, size.iWidth);
        setSilently(m_pSRDestHeightSpinBox, size.iHeight);
    }
    // Falls back to the user entry once the zoom has left the preset. The tolerance of 0.001 in
    // position is about 0.03 in zoom, or 3 percentage points, and absorbs the snapping to whole
    // pixels.
    if (m_pSRZoomPresetComboBox->currentIndex() != 0 &&
        std::fabs(m_pSRZoomSlider->getRelativeValue() - GetSRZoomPresetSliderValue()) > 0.001f)
        m_pSRZoomPresetComboBox->setCurrentIndex(0);
}

void HDRZoomPanel::SRWidthSpinboxUpdated() { applyTypedSize(true); }

void HDRZoomPanel::SRHeightSpinboxUpdated() { applyTypedSize(false); }

// Brings a typed side within the limits, derives the other side from the source's aspect, and then
// moves the slider and the preview to match. Used for both boxes, with the typed side in t and the
// other in o.
void HDRZoomPanel::applyTypedSize(bool byWidth)
{
    const QSize source = sourceSize();
    const int W = std::max(1, source.width());
    const int H = std::max(1, source.height());
    // The typed side leads; the other follows the source's aspect.
    QSpinBox* typed = byWidth ? m_pSRDestWidthSpinBox : m_pSRDestHeightSpinBox;
    QSpinBox* other = byWidth ? m_pSRDestHeightSpinBox : m_pSRDestWidthSpinBox;
    const int typedSource = byWidth ? W : H;
    const int otherSource = byWidth ? H : W;
    double t = typed->value();
    // Starting with the double t keeps the whole calculation in floating point. A source of 3000 x
    // 2000 and a typed width of 1500 give 1500 * 2000 / 3000 = 1000.
    double o = t * otherSource / typedSource;
    // References and not copies: the loops test and scale width and height, and t and o change
    // with them whichever side was typed.
    double& w = byWidth ? t : o;
    double& h = byWidth ? o : t;
    // The two sides shrink by different steps; the sizes shown are where
    // these steps stop.
    const double shrink = byWidth ? 0.999999 : 0.99999;
    bool changed = false;
    // At most 30 times the source on either side, the slider's upper end. Both sides shrink by the
    // same factor, so the aspect is kept.
    while (w > 30.0 * W || h > 30.0 * H || SRDestinationOverLimits(w, h)) {
        w *= shrink;
        h *= shrink;
        changed = true;
    }
    // At least a hundredth of the source and 32 pixels on both sides. For 3000 x 2000 and a typed
    // width of 40 the height would be 26.7, so both grow until the height reaches 32 and the width
    // 48. This loop runs last, so the minimum wins for very long, narrow images.
    while (w < W / 100.0 || h < H / 100.0 || w < kMinSide || h < kMinSide) {
        w *= 1.00001;
        h *= 1.00001;
        changed = true;
    }
    // The typed box is rewritten only if a limit changed the value.
    if (changed)
        setSilently(typed, static_cast<int>(t));
    // The other side is calculated from the whole number in the box and not from o, so that the
    // pair shown belongs together after truncation.
    const int typedValue = typed->value();
    setSilently(other, static_cast<int>(static_cast<float>(typedValue) * static_cast<float>(otherSource) /
                                        static_cast<float>(typedSource)));

    // Moving the slider and the preview runs the size handlers, which would recalculate the
    // destination from the position and could miss the typed size by some pixels. The lock must
    // cover both calls.
    m_bSRSizeEditLock = true;
    m_pSRZoomSlider->setRelativeValue(
        positionOfZoom(static_cast<float>(typedValue) / static_cast<float>(typedSource)));
    // Forced, so the preview is laid out again even if its slider already has this value.
    pushZoomToPreview(true);
    m_bSRSizeEditLock = false;
    // Without a preview pushZoomToPreview returns early, so the buttons and sliders are brought up
    // to date here.
    SetSRZoomSizeState();
}

// Sets only the side that limits the size, so the result fits inside the target; the box's own
// handler derives the other. A 3000 x 2000 source and 1920 x 1080 give shares of 1.56 and 1.85, so
// the height becomes 1080 and the width 1620.
void HDRZoomPanel::SRZoomSizeButtonClicked()
{
    // The same four sizes are tested in SetSRZoomSizeState, and both places must agree for the
    // clicked button to stay checked.
    const std::pair<QPushButton*, SSizeTarget> targets[] = {
        {m_pSRZoomSizeHDButton, {1920, 1080}},
        {m_pSRZoomSizeUHDButton, {3840, 2160}},
        {m_pSRZoomSizeUHD2Button, {7680, 4320}},
        {m_pSRZoomSizeUHD3Button, {15360, 8640}},
    };
    for (const auto& [button, target] : targets) {
        if (sender() != button)
            continue;
        const float sw = static_cast<float>(m_pSRSourceWidthSpinBox->value());
        const float sh = static_cast<float>(m_pSRSourceHeightSpinBox->value());
        if (sw / static_cast<float>(target.iWidth) >= sh / static_cast<float>(target.iHeight))
            m_pSRDestWidthSpinBox->setValue(target.iWidth);
        else
            m_pSRDestHeightSpinBox->setValue(target.iHeight);
    }
    // The click has already toggled the button. If the box held the target value before, no
    // handler runs, and this call sets the check marks by the actual size again.
    SetSRZoomSizeState();
}

// Enables the quality controls only if the destination is at least as wide as the source; an equal
// width still counts. The size buttons are then checked by the size reached, whether it came from
// a click, the slider or typing.
void HDRZoomPanel::SetSRZoomSizeState()
{
    const int width = sourceSize().width();
    const bool enlarging = !(m_pSRDestWidthSpinBox->value() < width);
    m_pSRPresetComboBox->setEnabled(enlarging);
    m_pSRAdvancedComboBox->setEnabled(enlarging);
    m_pSRDenoiseSlider->setEnabledSilent(enlarging);
    m_pSRContourSlider->setEnabledSilent(enlarging);
    m_pSRPrecisionSlider->setEnabledSilent(enlarging);

    const int destWidth = m_pSRDestWidthSpinBox->value();
    const int destHeight = m_pSRDestHeightSpinBox->value();
    m_pSRZoomSizeHDButton->setChecked(targetReached(destWidth, destHeight, {1920, 1080}));
    m_pSRZoomSizeUHDButton->setChecked(targetReached(destWidth, destHeight, {3840, 2160}));
    m_pSRZoomSizeUHD2Button->setChecked(targetReached(destWidth, destHeight, {7680, 4320}));
    m_pSRZoomSizeUHD3Button->setChecked(targetReached(destWidth, destHeight, {15360, 8640}));
}

// Slider position of the selected preset, for comparison with the real one: 200 % gives (2.0 -
// 0.01) / 29.99, about 0.066. The user entry gives 0.
float HDRZoomPanel::GetSRZoomPresetSliderValue()
{
    const int percent = presetPercent(m_pSRZoomPresetComboBox->currentData(Qt::UserRole).toInt());
    return percent > 0 ? positionOfZoom(static_cast<float>(percent) / 100.0f) : 0.0f;
}

void HDRZoomPanel::SRZoomPresetComboBoxChanged(int index)
{
    const int w0 = sourceSize().width();
    const QVariant data = m_pSRZoomPresetComboBox->currentData(Qt::UserRole);
    // The separator and an empty selection have no stored key and become -1, which ends the
    // handler below. The user entry has the valid key 0 and passes on without changing the size.
    const int key = data.isValid() ? data.toInt() : -1;
    repaint();
    if (key < 0)
        return;
    const int percent = presetPercent(key);
    if (percent > 0) {
        // Writes the width as if typed, so the limits apply to presets too. A 2000 pixel wide
        // source at 200 % asks for 4000.
        m_pSRDestWidthSpinBox->setValue(
            static_cast<int>(static_cast<float>(w0) * static_cast<float>(percent) / 100.0f));
        // Called directly because the box sends no signal when it already holds this width. After
        // a real change it only repeats the calculation on the settled value.
        SRWidthSpinboxUpdated();
    }
    // Resizing can send the combo back to the user entry through SRPreviewZoomChanged, so the
    // chosen index is set again at the end.
    GUI::SetCurrentIndex(m_pSRZoomPresetComboBox, index, true);
}

void HDRZoomPanel::SRZoomDefaultButtonClicked()
{
    {
        // Keeps the reset quiet, so that SRZoomSliderChanged runs just once, by the direct call
        // below. That call also emits valuesChanged.
        const QSignalBlocker blocker(m_pSRZoomSlider);
        m_pSRZoomSlider->resetToDefault();
    }
    SRZoomSliderChanged();
}

void HDRZoomPanel::SRSplitButtonClicked()
{
    // The first three views exclude each other; the last two are options.
    for (int i = 0; i < 3; ++i) {
        // Unchecking a view leaves the others alone, so all three can be off; GetSRSplitMode then
        // counts only the options.
        if (sender() != m_pSRSplitButton[i] || !m_pSRSplitButton[i]->isChecked())
            continue;
        for (int other = 0; other < 3; ++other)
            if (other != i)
                m_pSRSplitButton[other]->setChecked(false);
    }
}

void HDRZoomPanel::SRSaveButtonClicked()
{
    // The main window enlarges the current image, offers the compare window
    // and saves when the user accepts.
    emit saveRequested();
}

void HDRZoomPanel::SRCropButtonClicked()
{
    emit cropRequested();
}

void HDRZoomPanel::SRBatchButtonClicked()
{
    emit batchRequested();
}

// ---------------------------------------------------------------------------
// Getters and styles

float HDRZoomPanel::GetSRZoomSliderFactor() const
{
    // The zoom of the slider position, which can differ slightly from GetSRZoom, where the ratio
    // is taken from the whole-pixel destination width.
    return zoomOfPosition(m_pSRZoomSlider->getRelativeValue());
}

// The caller supplies the source width, which must not be zero. A destination of 3840 over 1920
// gives 2.0.
float HDRZoomPanel::GetSRZoom(int width) const
{
    return static_cast<float>(m_pSRDestWidthSpinBox->value()) / static_cast<float>(width);
}

// Adds up one number from the checked buttons. The first view gives 17, the second 1 and the third
// 2, and the options add 4 and 8; the second view with the last option gives 1 + 8 = 9.
int HDRZoomPanel::GetSRSplitMode() const
{
    int mode = 0;
    if (m_pSRSplitButton[0]->isChecked())
        mode = 17;
    else if (m_pSRSplitButton[1]->isChecked())
        mode = 1;
    if (m_pSRSplitButton[2]->isChecked())
        mode += 2;
    if (m_pSRSplitButton[3]->isChecked())
        mode += 4;
    if (m_pSRSplitButton[4]->isChecked())
        mode += 8;
    return mode;
}

QString HDRZoomPanel::GetSRQualityLevelText() const { return m_pSRPresetComboBox->currentText(); }

// The default button is disabled only while all three combos stand at these indices. If the
// defaults change, the numbers here have to change with them.
void HDRZoomPanel::SetSRDefaultButtonState()
{
    m_pSRDefaultButton->setEnabled(!(m_pSRPresetComboBox->currentIndex() == 5 &&
                                     m_pSRAdvancedComboBox->currentIndex() == 2 &&
                                     m_pSRFotoSettingsComboBox->currentIndex() == 3));
}

void HDRZoomPanel::SetSRStyleSheets()
{
    // Without a main window the widgets keep the styles they were created with.
    if (!MainWindowInstance())
        return;
    // The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
    const int background = MP_UI_GetBackgroundColor();
    const int r = (background >> 16) & 0xff;
    const int g = (background >> 8) & 0xff;
    const int b = background & 0xff;
    const int green[3] = {111, 143, 111};
    const int lightGreen[3] = {122, 157, 122};
    // Integer mixes of the background with the green {111, 143, 111}. Hover is one part background
    // to four parts green (444 = 4 * 111), checkedMix is 65 % background and 35 % green (3885 = 35
    // * 111). A red of 60 gives 504 / 5 = 100 and 7785 / 100 = 77.
    const int hover[3] = {(r + 444) / 5, (g + 572) / 5, (b + 444) / 5};
    const int checkedMix[3] = {(65 * r + 3885) / 100, (65 * g + 5005) / 100, (65 * b + 3885) / 100};
    // Fills as checked, hover, hover and checked, normal.
    auto style = [](QPushButton* button, const int* checked, const int* hoverFill, const int* hoverChecked,
                    const int* normal) {
        SetButtonColorStyle(button, checked[0], checked[1], checked[2], hoverFill[0], hoverFill[1], hoverFill[2],
                            hoverChecked[0], hoverChecked[1], hoverChecked[2], normal[0], normal[1], normal[2]);
    };
    for (QPushButton* button :
         {m_pSRSaveButton, m_pSRAdvancedPlusButton, m_pSRPatchMethodPlusButton, m_pSRFotoSettingsPlusButton})
        style(button, checkedMix, hover, lightGreen, green);
    // The tokens are replaced when the text is built, so a new background colour shows only after
    // the style is set again.
    m_pSRSeparator->setStyleSheet(ExpandStyleTokens("border: 3px outset #STYLE_BACKGROUND+3;"));
    // Checked and normal are swapped against the buttons above: these are muted at rest and turn
    // full green when their target size is reached.
    for (QPushButton* button :
         {m_pSRZoomSizeHDButton, m_pSRZoomSizeUHDButton, m_pSRZoomSizeUHD2Button, m_pSRZoomSizeUHD3Button})
        style(button, green, hover, lightGreen, checkedMix);
}
