/*
 * Builds and runs the panel of one colour layer: a header row that stays visible, and a tool row
 * and parameter area shown while the panel is open. Input travels one way and display the other: a
 * slot writes into m_Settings or the open and pick states and emits SigUpdate with flags, and
 * UpdateControls copies that state back into the widgets. Opening and colour picking are exclusive
 * among the panels of one CColorControls, so those slots first walk the owner's layers and close
 * or stop them. The wheel edits the same settings record and its signal is passed on by OnUpdate.
 */
#include "gui/colour/colour_layer.h"

#include "engine/settings.h"
#include "gui/colour/colour_controls.h"
#include "gui/colour/colour_image.h"
#include "gui/colour/colour_module.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/check_box.h"
#include "gui/widgets/colour_element.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

namespace ColorModule {

namespace {

// The panel's size step: 150 from a screen width of 3,840, 100 from 2,560, else 50.
int LayerSizeStep()
{
    const int width = MP_UI_GetScreenWidth();
    return width >= 3840 ? 150 : (width >= 2560 ? 100 : 50);
}

int LayerScaled(int n) { return ScaledSize(n, 1.0f); }

float LayerClamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

// Hue sliders run 0..359 degrees: a hue h sits at the relative position h x 360/359.
const float kLayerHueScale = 360.0f / 359.0f;

// The six main hues at about a sixth of the groove each, with red at both ends because hue closes
// on itself.
const char* const kLayerHueGroove =
    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
    "stop:0.83 #ff00ff, stop:1.0 #ff0000";
// Each group of three stops raises red, green and blue in turn above a mid grey, and the groups
// grow from 8f to ef, so the groove looks more colourful to the right.
const char* const kLayerSatGroove =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
    "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
    "stop:0.875 #7fef7f, stop:1 #7f7fef";
const char* const kLayerValGroove = "stop:0 #0f0f0f, stop:1 #efefef";
// Light and dark stops alternate at growing distances, so the bands turn from narrow to wide along
// the groove.
const char* const kLayerSoftnessGroove =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
    "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
    "stop:1 #3f3f3f";
const char* const kLayerSatContrastGroove =
    "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 #7fbf7f, "
    "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff";
// Neighbouring stops 0.001 apart make hard edges instead of a gradient. The greys swing below and
// above 7f by growing amounts, which pictures rising contrast.
const char* const kLayerValContrastGroove =
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
    "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf";

// Takes text that is already translated. The class method ToolTip does the translation for keys
// and then calls this.
QString LayerToolTip(const QString& translated) { return "<H4><p>" + translated + "</p></H4><p></p>"; }

// Gives all sliders of the panel the same behaviour and look. The caller still has to set the
// double-click default, put the slider in a layout and connect SigControlFinished.
GUI::CSlider* MakeLayerSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
                              const QString& unit, int minimum, int maximum, const char* groove,
                              const QString& toolTip, int width)
{
    GUI::CSlider* slider = new GUI::CSlider(parent, title, minText, maxText, unit, minimum, maximum, 0);
    slider->SetGrooveGradient(groove);
    slider->setToolTip(LayerToolTip(toolTip));
    slider->SetTracking(false);
    slider->setFixedWidth(width);
    slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    return slider;
}

}  // namespace

// ---------------------------------------------------------------------------

CColorBaseControls::CColorBaseControls(int type, QWidget* parent)
    : QWidget(parent)
    , m_iType(type)
{
    // Type 0 builds the source sliders and type 1 the destination sliders. Any other type ends
    // with an empty layout and no sliders, so callers must not read values from it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    QVBoxLayout* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins margins = box->contentsMargins();
    box->setContentsMargins(0, margins.top(), 0, margins.bottom());
    if (type != 0 && type != 1)
        return;
    // Source saturation and value start at 10 percent and the destination ones at 0. For
    // saturation this matches the wheel, whose hub stands for 0.1.
    const bool source = type == 0;
    // Must equal sliderWidth in BuildParameterArea, or these sliders would not line up with the
    // softness and contrast sliders. With a step of 50 and 58 left unscaled it comes to 372.
    const int width = LayerSizeStep() - LayerScaled(58) + 380;
    m_pHue = MakeLayerSlider(this, source ? tr("Quell Farbton") : tr("Ziel Farbton"), "", "", QString::fromUtf8("°"),
                             0, 359, kLayerHueGroove,
                             source ? tr("tooltip Color Adjust Window Quell Farbton")
                                    : tr("tooltip Color Adjust Window Ziel Farbton"),
                             width);
    m_pSat = MakeLayerSlider(this, source ? tr("Quell Sättigung") : tr("Ziel Sättigung"), "", "", "%",
                             source ? 10 : 0, 100, kLayerSatGroove,
                             source ? tr("tooltip Color Adjust Window Quell Sättigung")
                                    : tr("tooltip Color Adjust Window Ziel Sättigung"),
                             width);
    m_pVal = MakeLayerSlider(this, source ? tr("Quell Belichtung") : tr("Ziel Belichtung"), "", "", "%",
                             source ? 10 : 0, 100, kLayerValGroove,
                             source ? tr("tooltip Color Adjust Window Quell Belichtung")
                                    : tr("tooltip Color Adjust Window Ziel Belichtung"),
                             width);
    m_pHue->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // Double-click values of pure red: hue 0, saturation and value 1.
    m_pHue->SetDefaultValueRel(0.0f);
    m_pSat->SetDefaultValue(100);
    m_pVal->SetDefaultValue(100);
    box->addWidget(m_pHue, 1, Qt::AlignHCenter);
    box->addWidget(m_pSat, 0, Qt::AlignHCenter);
    box->addWidget(m_pVal, 0, Qt::AlignHCenter);
    connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

// The signals carry no value; the layer reads the slider itself in the slot it connects, such as
// OnSrcHue.
void CColorBaseControls::OnHue() { Q_EMIT SigHueFinished(); }
void CColorBaseControls::OnSat() { Q_EMIT SigSatFinished(); }
void CColorBaseControls::OnVal() { Q_EMIT SigValFinished(); }

// ---------------------------------------------------------------------------

CHeadlineButton::CHeadlineButton(QWidget* parent)
    : GUI::CPushButton(parent, true)
{
    setFlat(true);
    // Ignored lets the layout stretch the button over the available width, whatever the length of
    // its text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(LayerScaled(22));
}

void CHeadlineButton::showEvent(QShowEvent* event)
{
    // Styling happens at each show rather than once in the constructor, so a panel shown again
    // picks up the style in force by then.
    GUI::ApplyButtonStyle(this);
    QWidget::showEvent(event);
}

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent)
    : QWidget(parent)
{
    // The style sheet in showEvent selects by this name. Renaming one without the other loses the
    // background.
    setObjectName("AreaBaseWidget");
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* event)
{
    // The # selector limits the colour to this widget; a bare background rule would also reach the
    // buttons and labels inside it.
    setStyleSheet(ExpandStyleTokens("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }"));
    QWidget::showEvent(event);
}

// ---------------------------------------------------------------------------

CColorLayer::CColorLayer(CColorControls* parent)
    : QWidget(parent)
    , m_pOwner(parent)
{
    QVBoxLayout* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    const int width = LayerSizeStep() - LayerScaled(32) + 380;
    // The rows come first because Init colours the two swatches that BuildHeaderRow creates.
    BuildHeaderRow(box, width);
    BuildToolRow(box, width);
    BuildParameterArea(box, width);
    Init();
}

CColorLayer::~CColorLayer()
{
    // Deletes the wheel while the layer is still whole. Left to QWidget's destructor it would go
    // only after m_Settings, which the wheel refers to, had been destroyed. Qt takes a deleted
    // child off its parent's list, so it is not deleted a second time.
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

// Translates in this class's context. The keys are wrapped in QT_TR_NOOP where they are written,
// so that the translation tools find them although tr sees only a variable here.
QString CColorLayer::ToolTip(const char* key) const { return LayerToolTip(tr(key)); }

// A null icon leaves the button blank. The open button and the mask button are made that way,
// since UpdateControls picks their icon by state.
GUI::CPushButton* CColorLayer::MakeButton(QWidget* parent, bool wheelToParent, int size, const char* icon,
                                          const char* tooltipKey, bool checkable)
{
    GUI::CPushButton* button = new GUI::CPushButton(parent, wheelToParent);
    button->setFixedSize(size, size);
    button->setCheckable(checkable);
    if (icon)
        button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setToolTip(ToolTip(tooltipKey));
    return button;
}

void CColorLayer::BuildHeaderRow(QVBoxLayout* box, int width)
{
    // The header is the part that remains when the panel is closed, so everything needed to open,
    // switch, pick, move or remove a layer sits here.
    m_pHeaderRow = new CNestedAreaBaseWidget(this);
    m_pHeaderRow->setFixedWidth(width);
    m_pHeaderRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    QHBoxLayout* row = new QHBoxLayout(m_pHeaderRow);
    row->setSpacing(0);
    const int s26 = LayerScaled(26);

    m_pOpenButton = MakeButton(m_pHeaderRow, true, s26, nullptr,
                               QT_TR_NOOP("tooltip Color Adjust Window Open Layer"), true);
    row->addWidget(m_pOpenButton);
    row->addSpacing(10);
    m_pNumberLabel = new QLabel(m_pHeaderRow);
    QFont font("Arial");
    font.setPointSize(10);
    m_pNumberLabel->setFont(font);
    // Reserves room for the text of index 99, which is "100.", so the columns of all panels line
    // up whether the number has one digit or three.
    m_pNumberLabel->setFixedWidth(QFontMetrics(font).horizontalAdvance(GetNumberText(99)));
    m_pNumberLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNumberLabel);
    row->addSpacing(10);
    m_pActiveBox = new GUI::CCheckBox(m_pHeaderRow);
    m_pActiveBox->setToolTip(ToolTip(QT_TR_NOOP("tooltip Color Adjust Window Layer Active")));
    row->addWidget(m_pActiveBox);
    row->addStretch();
    m_pPickSrcButton = MakeButton(m_pHeaderRow, true, s26, "CM_PickFromImage",
                                  QT_TR_NOOP("tooltip Color Adjust Window Pick Source Color"), true);
    row->addWidget(m_pPickSrcButton);
    row->addSpacing(2);
    // One and a half times as wide as high: a height of 26 gives 39 by 26.
    const QSize swatch((int)(1.5f * (float)s26), s26);
    m_pSrcSwatch = new GUI::CColorElement(GUI::CColorElement::eCM_SWATCH, swatch, m_pHeaderRow);
    row->addWidget(m_pSrcSwatch);
    row->addSpacing(2);
    QLabel* arrow = new QLabel(m_pHeaderRow);
    arrow->setFixedSize(16, 16);
    arrow->setScaledContents(true);
    arrow->setPixmap(QIcon::fromTheme("CM_Arrow", QIcon()).pixmap(16, 16));
    row->addWidget(arrow);
    row->addSpacing(2);
    m_pDstSwatch = new GUI::CColorElement(GUI::CColorElement::eCM_SWATCH, swatch, m_pHeaderRow);
    row->addWidget(m_pDstSwatch);
    row->addSpacing(2);
    m_pPickDstButton = MakeButton(m_pHeaderRow, true, s26, "CM_PickColor",
                                  QT_TR_NOOP("tooltip Color Adjust Window Pick Destination Color"), true);
    row->addWidget(m_pPickDstButton);
    row->addStretch();
    m_pRemoveButton = MakeButton(m_pHeaderRow, false, s26, "CM_DeleteLayer",
                                 QT_TR_NOOP("tooltip Color Adjust Window Remove Layer"), false);
    row->addWidget(m_pRemoveButton);
    row->addSpacing(8);
    QVBoxLayout* moves = new QVBoxLayout();
    moves->setSpacing(2);
    moves->addStretch();
    m_pMoveUpButton = MakeButton(m_pHeaderRow, false, 14, "CM_LayerMoveUp",
                                 QT_TR_NOOP("tooltip Color Adjust Window Move Layer Up"), false);
    moves->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    m_pMoveDownButton = MakeButton(m_pHeaderRow, false, 14, "CM_LayerMoveDown",
                                   QT_TR_NOOP("tooltip Color Adjust Window Move Layer Down"), false);
    moves->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    moves->addStretch();
    row->addLayout(moves);
    box->addWidget(m_pHeaderRow, 0, Qt::AlignLeft);

    // toggled fires for changes made by code as well as by the user. OnOpen, OnLayerActive and the
    // two pick slots therefore compare with the stored state and return when nothing changed.
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    connect(m_pActiveBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
}

void CColorLayer::BuildToolRow(QVBoxLayout* box, int width)
{
    // Hidden while the panel is closed; UpdateControls decides this from m_bOpen.
    m_pToolRow = new CNestedAreaBaseWidget(this);
    m_pToolRow->setFixedWidth(width);
    m_pToolRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    QHBoxLayout* row = new QHBoxLayout(m_pToolRow);
    const QMargins margins = row->contentsMargins();
    // The row lies directly between two others, so its own vertical margins are dropped and the
    // side margins kept.
    row->setContentsMargins(margins.left(), 0, margins.right(), 0);
    const int s34 = LayerScaled(34);
    m_pInvertButton = MakeButton(m_pToolRow, true, s34, "CM_Invert",
                                 QT_TR_NOOP("tooltip Color Adjust Window Invert Source Color"), true);
    row->addWidget(m_pInvertButton, 0, Qt::AlignLeft);
    row->addStretch();
    m_pCopyButton = MakeButton(m_pToolRow, true, s34, "CM_Copy",
                               QT_TR_NOOP("tooltip Color Adjust Window Copy Layer Data"), false);
    row->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    m_pPasteButton = MakeButton(m_pToolRow, true, s34, "CM_Paste",
                                QT_TR_NOOP("tooltip Color Adjust Window Paste Layer Data"), false);
    row->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    row->addStretch();
    m_pShowMaskButton = MakeButton(m_pToolRow, true, s34, nullptr,
                                   QT_TR_NOOP("tooltip Color Adjust Window Show Modified Mask"), true);
    row->addWidget(m_pShowMaskButton, 0, Qt::AlignRight);
    m_pSaveMaskButton = MakeButton(m_pToolRow, true, s34, "CM_SaveMask",
                                   QT_TR_NOOP("tooltip Color Adjust Window Save Modified Mask"), false);
    row->addWidget(m_pSaveMaskButton, 0, Qt::AlignRight);
    box->addWidget(m_pToolRow, 0, Qt::AlignLeft);

    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
}

void CColorLayer::BuildParameterArea(QVBoxLayout* box, int width)
{
    m_pParameterArea = new CNestedAreaBaseWidget(this);
    m_pParameterArea->setFixedWidth(width);
    m_pParameterArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    QVBoxLayout* area = new QVBoxLayout(m_pParameterArea);
    // Narrower than the panel, which subtracts a scaled 32 where this subtracts a scaled 58; the
    // difference leaves room for the layout's margins.
    const int sliderWidth = LayerSizeStep() - LayerScaled(58) + 380;

    area->addSpacing(10);
    QLabel* title = new QLabel(tr("Parameterbereich"), m_pParameterArea);
    title->setToolTip(ToolTip(QT_TR_NOOP("tooltip Color Adjust Window Parameters Area")));
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    title->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setPointSize(10);
    title->setFont(font);
    area->addWidget(title);
    area->addSpacing(2);

    m_pColorImage = new CColorImage(this, m_pParameterArea);
    // Clears the lowest bit to make the side even, for example 373 becomes 372. Half the side is
    // then a whole number, and the wheel's integer centre agrees with its rounded radius.
    const int side = sliderWidth & ~1;
    // The fixed size is computed alike in each panel, so the pictures shared between the wheels
    // fit all of them and need no rebuilding when another panel opens.
    m_pColorImage->setFixedSize(side, side);
    area->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    area->addSpacing(10);

    m_pSrcHeadline = new CHeadlineButton(m_pParameterArea);
    m_pSrcHeadline->setText(tr("Quell Parameter"));
    m_pSrcHeadline->setToolTip(ToolTip(QT_TR_NOOP("tooltip Color Adjust Window Show Source Base Parameters")));
    area->addWidget(m_pSrcHeadline);
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    // The 0 selects the source variant; the destination sliders further down are made with 1.
    m_pSrcControls = new CColorBaseControls(0, m_pParameterArea);
    area->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    area->addSpacing(10);

    m_pSoftness = MakeLayerSlider(m_pParameterArea, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), "%", 0, 100,
                                  kLayerSoftnessGroove, tr("tooltip Color Adjust Window Source Softness"),
                                  sliderWidth);
    // Relative 0.5 is the middle of the slider, here 50 percent.
    m_pSoftness->SetDefaultValueRel(0.5f);
    area->addWidget(m_pSoftness, 0, Qt::AlignHCenter);
    connect(m_pSoftness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    area->addSpacing(15);

    m_pDstHeadline = new CHeadlineButton(m_pParameterArea);
    m_pDstHeadline->setIcon(QIcon::fromTheme("CM_DestParamCopy", QIcon()));
    m_pDstHeadline->setText(tr("Ziel Parameter"));
    m_pDstHeadline->setToolTip(ToolTip(QT_TR_NOOP("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    m_pDstHeadline->setFocusPolicy(Qt::NoFocus);
    area->addWidget(m_pDstHeadline);
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    m_pDstControls = new CColorBaseControls(1, m_pParameterArea);
    area->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    area->addSpacing(15);

    m_pSatContrast = MakeLayerSlider(m_pParameterArea, tr("Ziel Sättigungs Kontrast"), "", "", "%", -100, 100,
                                     kLayerSatContrastGroove,
                                     tr("tooltip Color Adjust Window Destination Saturation Contrast"), sliderWidth);
    // On a range from -100 to 100 the relative position 0.5 is 0 percent, that is, no change of
    // contrast.
    m_pSatContrast->SetDefaultValueRel(0.5f);
    m_pSatContrast->SetValueRel(0.5f, true);
    area->addWidget(m_pSatContrast, 0, Qt::AlignHCenter);
    connect(m_pSatContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    m_pValContrast = MakeLayerSlider(m_pParameterArea, tr("Ziel Belichtungs Kontrast"), "", "", "%", -100, 100,
                                     kLayerValContrastGroove,
                                     tr("tooltip Color Adjust Window Destination Value Contrast"), sliderWidth);
    m_pValContrast->SetDefaultValueRel(0.5f);
    m_pValContrast->SetValueRel(0.5f, true);
    area->addWidget(m_pValContrast, 0, Qt::AlignHCenter);
    connect(m_pValContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    area->addSpacing(10);

    m_pResetButton = MakeButton(m_pParameterArea, true, LayerScaled(34), "CM_Reset",
                                QT_TR_NOOP("tooltip Color Adjust Window Reset Color Settings"), false);
    area->addWidget(m_pResetButton, 0, Qt::AlignLeft);
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
    box->addWidget(m_pParameterArea, 0, Qt::AlignLeft);
}

void CColorLayer::Init()
{
    // Runs after the widgets exist. The three flags describe the panel only and are kept outside
    // m_Settings, so copying or pasting a layer neither opens it nor starts a pick.
    m_bOpen = false;
    m_bPickingSource = false;
    m_bPickingDestination = false;
    m_pSrcSwatch->SetColor(QColor(0, 0, 0, 255), false);
    m_pDstSwatch->SetColor(QColor(0, 0, 0, 255), false);
    m_Settings.SetToDefaults();
}

// The wheel asks this during a drag to choose its update flags. Without a module the answer is
// false, and a drag then reports the full change on release.
bool CColorLayer::IsRealtime() const { return m_pOwner->GetModule() && m_pOwner->GetModule()->IsRealtime(); }

void CColorLayer::SetPickAbortEnabled(bool enabled)
{
    CColorModule* module = m_pOwner->GetModule();
    // There is one abort shortcut for the whole module, not one for each panel. This is why a
    // starting pick first stops the others and only then enables it.
    QShortcut* shortcut = module ? module->GetPickAbortShortcut() : nullptr;
    if (shortcut && shortcut->isEnabled() != enabled)
        shortcut->setEnabled(enabled);
}

void CColorLayer::SetDestinationPickMode(bool on)
{
    if (CColorModule* module = m_pOwner->GetModule())
        module->SetDestinationPickMode(on);
}

// The group follows the layer's position, for example Layer0 for the first one, so moving a layer
// changes the group it reads. A negative index has no group and yields an empty string.
QString CColorLayer::GetGroupName() const { return m_iIndex >= 0 ? QString("Layer%1").arg(m_iIndex) : QString(); }

// A negative n asks for the panel's own number. Numbers shown start at 1, so index 0 reads "1.";
// without an index the text is empty.
QString CColorLayer::GetNumberText(int n) const
{
    if (n < 0)
        n = m_iIndex;
    return n < 0 ? QString() : QString("%1.").arg(n + 1);
}

void CColorLayer::LoadSettings(QSettings& settings)
{
    const QString group = GetGroupName();
    // QSettings would read from the current group if the name were empty, so a layer without an
    // index keeps its present values.
    if (group.isEmpty())
        return;
    settings.beginGroup(group);
    m_Settings.Load(settings);
    settings.endGroup();
}

// Opens from code with the same result as a click on the open button. Setting m_bOpen here means
// the button's later change of state finds nothing left to do in OnOpen.
void CColorLayer::Open()
{
    if (m_bOpen)
        return;
    // Closing all panels first keeps a single one open, which the wheels need because they share
    // one pixel buffer. Panels that are closed already return at once.
    for (CColorLayer* layer : m_pOwner->GetLayers())
        layer->OnOpen(false);
    m_bOpen = true;
    Q_EMIT SigUpdate(0x33 | (m_Settings.m_bShowModifiedMask ? 0x40 : 0));
    adjustSize();
}

// Ends whatever pick this panel has running and does nothing otherwise, so it can be called on all
// layers. The states are cleared before SigUpdate, so a receiver that reads them sees the pick as
// ended.
void CColorLayer::StopPicking()
{
    if (m_bPickingSource) {
        SetPickAbortEnabled(false);
        m_bPickingSource = false;
        Q_EMIT SigUpdate(0x63);
    }
    if (m_bPickingDestination) {
        SetPickAbortEnabled(false);
        m_bPickingDestination = false;
        SetDestinationPickMode(false);
        Q_EMIT SigUpdate(0x63);
    }
}

// ---------------------------------------------------------------------------

void CColorLayer::OnOpen(bool bState)
{
    // Also stops the loop below from going further: it passes false, and a closing panel never
    // walks the list itself.
    if (bState == m_bOpen)
        return;
    if (bState) {
        for (CColorLayer* layer : m_pOwner->GetLayers())
            layer->OnOpen(false);
    }
    m_bOpen = bState;
    // Closing sends 0x23, opening 0x33, and opening with the mask switched on 0x73, the same
    // values as in Open.
    Q_EMIT SigUpdate((bState ? 0x33 : 0x23) | (bState && m_Settings.m_bShowModifiedMask ? 0x40 : 0));
    adjustSize();
}

void CColorLayer::OnPickSrcColor(bool bState)
{
    // Unchecking the button from UpdateControls after StopPicking arrives here with the state
    // already false and has no further effect.
    if (bState == m_bPickingSource)
        return;
    // Another panel's pick ends first: its stop disables the abort shortcut,
    // which must be on while this pick runs.
    if (bState) {
        for (CColorLayer* layer : m_pOwner->GetLayers())
            layer->StopPicking();
    }
    SetPickAbortEnabled(bState);
    m_bPickingSource = bState;
    Q_EMIT SigUpdate(0x63);
}

void CColorLayer::OnPickDstColor(bool bState)
{
    if (bState == m_bPickingDestination)
        return;
    // Another panel's pick ends first: its stop disables the abort shortcut,
    // which must be on while this pick runs.
    if (bState) {
        for (CColorLayer* layer : m_pOwner->GetLayers())
            layer->StopPicking();
    }
    SetPickAbortEnabled(bState);
    m_bPickingDestination = bState;
    // Unlike a source pick, a destination pick also switches a mode of the module, and StopPicking
    // has to switch it back.
    SetDestinationPickMode(bState);
    Q_EMIT SigUpdate(0x63);
}

void CColorLayer::OnInvert(bool bState)
{
    m_Settings.m_bInverted = bState;
    Q_EMIT SigUpdate(0x73);
}

// The panel only reports its index. The order of the layers belongs to the owner, and
// UpdateControls blocks the button at either end of the list.
void CColorLayer::OnMoveUp() { Q_EMIT SigMoveUp(m_iIndex); }

void CColorLayer::OnMoveDown() { Q_EMIT SigMoveDown(m_iIndex); }

void CColorLayer::OnCopy()
{
    // The clipboard lives in the owner, so a layer copied in one panel can be pasted into another.
    m_pOwner->SetClipboard(m_Settings);
    // No flags are set, as this layer did not change. The paste button's enabled state depends on
    // the clipboard and is read again in UpdateControls.
    Q_EMIT SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    // An empty clipboard must not reach the question below, since its record would overwrite the
    // layer with values nobody copied.
    if (!m_pOwner->IsClipboardFilled())
        return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Replaces the whole record, including the active, inverted and mask switches and not just the
    // colours.
    m_Settings = m_pOwner->GetClipboard();
    // An inactive layer shows a cached greyscale wheel, which would otherwise go on displaying the
    // sector from before the paste.
    m_pColorImage->ClearGreyscaleDone();
    Q_EMIT SigUpdate(0x73);
}

void CColorLayer::OnShowModifiedMask(bool bState)
{
    m_Settings.m_bShowModifiedMask = bState;
    // Switching on sends 0x40, the bit that opening a panel adds when its mask is on. Switching
    // off sends 0x04 instead of leaving the bit out, so the receiver is told of it.
    Q_EMIT SigUpdate(bState ? 0x40 : 0x04);
}

void CColorLayer::OnSaveModifiedMask() { Q_EMIT SigSaveModifiedMask(); }

void CColorLayer::OnReset()
{
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // Answering no has returned by now. The open state and a running pick lie outside m_Settings
    // and are not touched.
    m_Settings.ResetColorSettings();
    Q_EMIT SigUpdate(0x73);
}

void CColorLayer::OnRemove() { Q_EMIT SigRemoveLayer(m_iIndex); }

void CColorLayer::OnLayerActive(bool bState)
{
    // Comes before the assignment so that a check box set to the stored state causes no update.
    if (bState == m_Settings.m_bActive)
        return;
    m_Settings.m_bActive = bState;
    // A source pick does not outlast the layer's deactivation. It is ended by hand, in the same
    // order as in StopPicking, before the change itself is reported.
    if (!bState && m_bPickingSource) {
        SetPickAbortEnabled(false);
        m_bPickingSource = false;
        Q_EMIT SigUpdate(0x63);
    }
    Q_EMIT SigUpdate(0x63);
}

// Hands the wheel's flags on unchanged, so the receiver treats a drag on the wheel like a change
// made with the sliders.
void CColorLayer::OnUpdate(uint uiUpdateFlags) { Q_EMIT SigUpdate(uiUpdateFlags); }

void CColorLayer::OnSrcHeadline()
{
    // Stores whether the source sliders are unfolded. UpdateControls applies it, so the choice is
    // part of the layer's record and travels with copy and paste.
    m_Settings.m_bShowSrcBaseCtrls = !m_Settings.m_bShowSrcBaseCtrls;
    adjustSize();
    Q_EMIT SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    // Dividing by the scale turns the slider's position into a hue. At 180 degrees the position is
    // 180/359, and the result is exactly half the circle, 0.5. The right end gives 359/360, as hue
    // 1 would be the same red as 0.
    m_Settings.SetSourceHue(m_pSrcControls->Hue()->GetValueRel() / kLayerHueScale);
    Q_EMIT SigUpdate(0x73);
}

void CColorLayer::OnSrcSat()
{
    // Hue, saturation and value of the source go through the record's own setters, whereas the
    // destination values are clamped and written straight into their fields.
    m_Settings.SetSourceSat((float)m_pSrcControls->Sat()->GetValue() / 100.0f);
    Q_EMIT SigUpdate(0x73);
}

void CColorLayer::OnSrcVal()
{
    m_Settings.SetSourceVal((float)m_pSrcControls->Val()->GetValue() / 100.0f);
    Q_EMIT SigUpdate(0x73);
}

void CColorLayer::OnSrcSoftness()
{
    // Softness is stored as the slider's relative position, so 0 to 100 percent becomes 0 to 1
    // without a conversion.
    m_Settings.m_fSrcSoftness = LayerClamp01(m_pSoftness->GetValueRel());
    Q_EMIT SigUpdate(0x73);
}

void CColorLayer::OnDstHeadline()
{
    // The copy overwrites the destination colour and the panel has no undo, so the user is asked
    // first.
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"), tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_Settings.ApplyCopySourceToDestination();
    Q_EMIT SigUpdate(0x23);
}

void CColorLayer::OnDstHue()
{
    m_Settings.m_fDstHue = LayerClamp01(m_pDstControls->Hue()->GetValueRel() / kLayerHueScale);
    // Destination changes send 0x63, the 0x73 of source changes without 0x10. Nothing that
    // RegenerateShading reads has changed, as it uses source values only.
    Q_EMIT SigUpdate(0x63);
}

void CColorLayer::OnDstSat()
{
    m_Settings.m_fDstSat = LayerClamp01((float)m_pDstControls->Sat()->GetValue() / 100.0f);
    Q_EMIT SigUpdate(0x63);
}

void CColorLayer::OnDstVal()
{
    m_Settings.m_fDstVal = LayerClamp01((float)m_pDstControls->Val()->GetValue() / 100.0f);
    Q_EMIT SigUpdate(0x63);
}

void CColorLayer::OnDstSatContrast()
{
    // Contrast is kept as 0 to 1 with 0.5 for no change; a slider at -50 percent stores 0.25.
    m_Settings.m_fDstSatContrast = LayerClamp01(m_pSatContrast->GetValueRel());
    Q_EMIT SigUpdate(0x63);
}

void CColorLayer::OnDstValContrast()
{
    m_Settings.m_fDstValContrast = LayerClamp01(m_pValContrast->GetValueRel());
    Q_EMIT SigUpdate(0x63);
}

// ---------------------------------------------------------------------------

void CColorLayer::UpdateColorElements()
{
    // Shared by both swatches. The inputs are clamped because QColor::fromHsvF accepts only 0 to
    // 1, and the tooltip shows the colour as 0 to 255 for each channel: hue 0 with saturation and
    // value 1 reads 255, 0, 0.
    auto show = [this](GUI::CColorElement* swatch, float h, float s, float v, const char* key) {
        const QColor colour = QColor::fromHsvF(LayerClamp01(h), LayerClamp01(s), LayerClamp01(v), 1.0f);
        swatch->setEnabled(m_Settings.m_bActive);
        swatch->SetColor(colour, false);
        swatch->setToolTip(LayerToolTip("<p style='white-space:pre'>"
                                        + tr(key).arg(colour.red()).arg(colour.green()).arg(colour.blue())));
    };
    show(m_pSrcSwatch, m_Settings.m_fSrcHue, m_Settings.m_fSrcSat, m_Settings.m_fSrcVal,
         QT_TR_NOOP("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"));
    show(m_pDstSwatch, m_Settings.m_fDstHue, m_Settings.m_fDstSat, m_Settings.m_fDstVal,
         QT_TR_NOOP("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"));
}

// Copies the stored state into the widgets. Most setters get true as their last argument, which
// keeps them from reporting back and starting another update; the two contrast sliders at the end
// differ on purpose.
void CColorLayer::UpdateControls()
{
    const SLayerSettings& s = m_Settings;
    UpdateColorElements();
    GUI::SetButtonChecked(m_pOpenButton, m_bOpen, true);
    m_pOpenButton->setIcon(QIcon::fromTheme(m_bOpen ? "CM_CloseLayer" : "CM_OpenLayer", QIcon()));
    m_pNumberLabel->setText(GetNumberText(-1));
    m_pActiveBox->SetChecked(s.m_bActive, true);
    GUI::SetButtonChecked(m_pPickSrcButton, m_bPickingSource, true);
    m_pSrcSwatch->setEnabled(s.m_bActive);
    m_pDstSwatch->setEnabled(s.m_bActive);
    m_pPickDstButton->setEnabled(s.m_bActive);
    GUI::SetButtonChecked(m_pPickDstButton, m_bPickingDestination, true);
    const int count = (int)m_pOwner->GetLayers().size();
    // The first layer cannot go up and the last cannot go down. Of three layers, index 0 has only
    // the down button and index 2 only the up button; a single layer has neither.
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));
    m_pToolRow->setVisible(m_bOpen);
    m_pParameterArea->setVisible(m_bOpen);
    m_pParameterArea->setEnabled(s.m_bActive);
    // The remaining controls are hidden in a closed panel. They are brought up to date when it
    // opens, because opening emits an update.
    if (!m_bOpen)
        return;

    m_pInvertButton->setEnabled(s.m_bActive);
    GUI::SetButtonChecked(m_pInvertButton, s.m_bInverted, true);
    m_pPasteButton->setEnabled(m_pOwner->IsClipboardFilled());
    m_pShowMaskButton->setEnabled(s.m_bActive);
    GUI::SetButtonChecked(m_pShowMaskButton, s.m_bShowModifiedMask, true);
    m_pShowMaskButton->setIcon(
        QIcon::fromTheme(s.m_bShowModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled", QIcon()));
    m_pSaveMaskButton->setEnabled(s.m_bActive);

    m_pSrcHeadline->setIcon(
        QIcon::fromTheme(s.m_bShowSrcBaseCtrls ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off", QIcon()));
    m_pSrcControls->setVisible(s.m_bShowSrcBaseCtrls);

    // The inverse of OnSrcHue: hue 0.5 is multiplied by 360/359 and lands on 180 degrees.
    m_pSrcControls->Hue()->SetValueRel(LayerClamp01(s.m_fSrcHue) * kLayerHueScale, true);
    // Double-click goes back to the record's reset value, not to the fixed red set when the slider
    // was built.
    m_pSrcControls->Hue()->SetDefaultValueRel(LayerClamp01(s.m_fSrcHueReset) * kLayerHueScale);
    // The slider shows whole percents and cuts off the rest, so 0.557 shows as 55. The record
    // keeps 0.557 until the user moves the slider.
    m_pSrcControls->Sat()->SetValue((int)(100.0f * s.m_fSrcSat), true);
    m_pSrcControls->Sat()->SetDefaultValue((int)(100.0f * s.m_fSrcSatReset));
    m_pSrcControls->Val()->SetValue((int)(100.0f * s.m_fSrcVal), true);
    m_pSrcControls->Val()->SetDefaultValue((int)(100.0f * s.m_fSrcValReset));
    m_pSoftness->SetValueRel(s.m_fSrcSoftness, true);

    const bool differs =
        m_pSrcControls->Hue()->GetValueRel() / kLayerHueScale != m_pDstControls->Hue()->GetValueRel() / kLayerHueScale
        || (float)m_pSrcControls->Sat()->GetValue() / 100.0f != (float)m_pDstControls->Sat()->GetValue() / 100.0f
        || (float)m_pSrcControls->Val()->GetValue() / 100.0f != (float)m_pDstControls->Val()->GetValue() / 100.0f;
    m_pDstHeadline->setEnabled(differs);

    m_pDstControls->Hue()->SetValueRel(LayerClamp01(s.m_fDstHue) * kLayerHueScale, true);
    m_pDstControls->Hue()->SetDefaultValueRel(LayerClamp01(s.m_fDstHueReset) * kLayerHueScale);
    m_pDstControls->Sat()->SetValue((int)(100.0f * s.m_fDstSat), true);
    m_pDstControls->Sat()->SetDefaultValue((int)(100.0f * s.m_fDstSatReset));
    m_pDstControls->Val()->SetValue((int)(100.0f * s.m_fDstVal), true);
    m_pDstControls->Val()->SetDefaultValue((int)(100.0f * s.m_fDstValReset));

    // With notification: a value between the slider's steps snaps to them and
    // the record follows.
    m_pSatContrast->SetValueRel(s.m_fDstSatContrast, false);
    m_pValContrast->SetValueRel(s.m_fDstValContrast, false);

    // Compared with a freshly constructed record, so the button is available only when a reset
    // would change something.
    m_pResetButton->setEnabled(!m_Settings.EqualColorSettings(SLayerSettings()));
}

}  // namespace ColorModule
