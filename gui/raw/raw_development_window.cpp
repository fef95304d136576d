/*
 * Builds the dialog for the RAW import options and hands their state to the engine as one settings
 * struct. The constructor creates the controls, applies the defaults, overlays the stored ini
 * values and then registers the window as the settings provider. Closing runs through done(),
 * which writes the ini file, refreshes the snapshot and passes the de-ghost values to the operator
 * dock. GetRawImportSettings() reads the widgets on the GUI thread and returns the mutex-guarded
 * snapshot on other threads. The chosen colour temperature lives in m_fWhiteBalance, not in a
 * widget, and changes through UpdateWhiteBalance().
 */
#include "gui/raw/raw_development_window.h"

#include "app/thread_safe_pixmap.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/render/option_icons.h"
#include "engine/settings.h"
#include "engine/statistics/white_value.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/raw/white_balance_widgets.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include <vector>

namespace {

// Set near the end of the constructor and cleared in the destructor, so it is null while the
// controls are still being built and again once the window is gone. The window does not belong to
// this pointer.
HDRRAWDevelopmentWindow* g_pRAWDevelopmentWindow = nullptr;

// Decides between two sets of fixed pixel sizes. A width of 3840 already counts as large, 3839
// does not.
bool rawDevelopmentLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The key is looked up at run time in the translation context of HDRRAWDevelopmentWindow. Callers
// therefore pass literals marked with QT_TR_NOOP or QT_TRANSLATE_NOOP: the marking lets the
// translation tools find the text, while the actual translation happens here.
QString rawDevelopmentToolTip(const char* key)
{
    return GUI::HeadlineToolTip(HDRRAWDevelopmentWindow::tr(key));
}

// SaveSettings() and LoadSettings() both take the path from here, so they cannot drift apart.
QString rawDevelopmentSettingsPath() { return Helper::UserFolder() + "rawdev.ini"; }

// The three tables for the image types run in parallel: index i gives the icon, the tooltip and
// the visibility of m_pTypeButtons[i]. The type number reported by GetImageType() and used in the
// ini key is i + 1, so entry 0 is type 1 with the key Typ1Button. Reordering one table alone would
// mix up the buttons.
const char* const kRawDevelopmentTypeIcons[9] = {
    "ImageType_01_Landschaft", "ImageType_02_Architektur", "ImageType_03_Nachtaufnahme",
    "ImageType_04_Portrait",   "ImageType_05_Gewoelbe",    "ImageType_06_Innenraum",
    "ImageType_07_Botanik",    "ImageType_08_Gewaesser",   "ImageType_09_Makroaufnahme"};
const char* const kRawDevelopmentTypeToolTips[9] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Landschaft"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Architektur"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Nachtaufnahme"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Portrait"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType alteGewölbe"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Innenaufnahmen"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Botanik"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Gewaesser"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Tooltip ImageType Makroaufnahme")};
// Types 1, 2, 4, 5 and 6 are shown and 3, 7, 8 and 9 are not. A hidden type still has a button, so
// the loops over all nine entries need no special case and its state is saved and loaded like the
// others.
const bool kRawDevelopmentTypeShown[9] = {true, true, false, true, true, true, false, false, false};

// The position in this list is what the ini file stores and what iScaleMethod carries. Inserting
// or reordering entries would change the meaning of stored files; index 4, the O-Spline, is the
// default in defaultClicked() and in readControls().
const char* const kRawDevelopmentScaleItems[6] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "1st order BSpline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bilinear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic bspline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "cubic"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "O-Spline"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "sinc filter")};
// The index is stored and passed on as iColorSpace, so the order must stay. Index 1, Adobe RGB, is
// the default. The count 16 is repeated where the combo is filled and in readControls(), and must
// be changed there as well when an entry is added.
const char* const kRawDevelopmentColourSpaces[16] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Beta RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Bruce RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace CIE RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Don RGB 4"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace ECI RGB"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Colorspace SMPTE-C RGB")};
// Index 0, 1 and 2 stand for the sizes 2, 4 and 6 that pushMTBSize() sends to the engine. The
// index itself goes into the ini file and into iAlignMTBSize.
const char* const kRawDevelopmentMTBSizes[3] = {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 2"),
                                                QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 4"),
                                                QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "MTB Size 6")};
// Index 1, linear, is the default; the ini file and iAlignReduceArtifacts carry the index, so the
// order is part of the stored format.
const char* const kRawDevelopmentInterpolations[7] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation keine"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation linear"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation quadratisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation kubisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve quadratisch"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Interpolation S-Kurve kubisch")};
// Index 2 is the default here and in the exchange of de-ghost values with the operator dock, which
// passes the same index as iLocalMethod.
const char* const kRawDevelopmentLocalMethods[4] = {
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Landschaft/Himmel"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Straßen/Gebäude"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Menschen/Tiere"),
    QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Sportwagen/Feuer")};

// One row of the white-balance list. The temperature ends up in the item's Qt::UserRole data, from
// where whiteBalanceSelected(int) reads it back.
struct SWhiteBalancePreset {
    const char* pText;
    int iKelvin;
};
// The array index is the list row. Row 0 holds -1, which is no temperature but the mark for
// automatic white balance; the other rows hold real values between 1500 and 15000, inside the 1000
// to 16500 range of the spin box. buildWhiteBalanceGroup() relies on there being 14 entries: it
// colours rows 1 to 13 and hides row 14.
const SWhiteBalancePreset kWhiteBalancePresets[14] = {
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("HDRRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000}};

// Used while automatic is selected. The spin box cannot hold -1 and shows its minimum 1000
// instead, so the text is made transparent to keep that number from being read as the chosen
// temperature.
const char* const kWhiteBalanceHiddenSpinStyle =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button "
    "{ width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// The look after a preset with a real temperature was picked. Like the hidden style it contains
// #STYLE_ tokens and must go through ExpandStyleTokens() before it is set.
const char* const kWhiteBalanceShownSpinStyle =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: "
    "0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";
// The look while a value is being entered or was set apart from the presets. It has no style
// tokens, which is why whiteBalanceSpinboxChanged() can set it unexpanded.
const char* const kWhiteBalanceEditedSpinStyle =
    "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: "
    "0px; height: 0px; }";

// The array reaches this function as a bare pointer, so its length is lost and count must match
// the table exactly; a larger number would read past its end. Each text is translated here, since
// the tables hold only the marked source strings.
GUI::CComboBox* rawDevelopmentCombo(QWidget* parent, const char* const* items, int count, const char* toolTip)
{
    auto* combo = new GUI::CComboBox(parent, false);
    for (int i = 0; i < count; ++i)
        combo->addItem(HDRRAWDevelopmentWindow::tr(items[i]));
    combo->setToolTip(rawDevelopmentToolTip(toolTip));
    return combo;
}

QCheckBox* rawDevelopmentCheckBox(QWidget* parent, const QString& text, const char* toolTip)
{
    auto* box = new QCheckBox(text, parent);
    box->setToolTip(rawDevelopmentToolTip(toolTip));
    return box;
}

// Groups that are checkable act as a switch: Qt disables the children while the box is unchecked.
// The fixed width of 450 also matters to buildWhiteBalanceGroup(), which derives the width of the
// temperature strip from it.
QGroupBox* rawDevelopmentGroup(QWidget* parent, const QString& title, const char* toolTip, bool checkable)
{
    auto* box = new QGroupBox(title, parent);
    box->setToolTip(rawDevelopmentToolTip(toolTip));
    box->setCheckable(checkable);
    box->setFixedWidth(450);
    return box;
}

// Creates a checkable button that is hidden and that the callers do not put into a layout. It
// serves as a holder of state: the checked flag is set by defaultClicked(), kept in the ini file
// and read for the import settings. The rule that one button of a set is checked lives in the
// click handlers, not here.
QPushButton* rawDevelopmentQualityButton(QWidget* parent, const QString& text, const char* toolTip, bool large)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setToolTip(rawDevelopmentToolTip(toolTip));
    button->setFixedHeight(large ? 32 : 22);
    button->hide();
    return button;
}

// Shared setup so that the sliders of the window differ only in captions, unit, range and stops.
// The default value is not set here; the caller has to do that before defaultClicked() runs
// resetToDefault() on the slider.
HDRSlider* rawDevelopmentSlider(QWidget* parent, const QString& title, const QString& left, const QString& right,
                                const QString& unit, int minimum, int maximum, const QString& stops,
                                const char* toolTip)
{
    auto* slider = new HDRSlider(parent, title, left, right, unit, minimum, maximum, 5, 1, false, stops, false, 1);
    slider->setToolTip(rawDevelopmentToolTip(toolTip));
    return slider;
}

}  // namespace

// Can return null, before the constructor has registered the window and after its destruction, so
// callers have to check.
HDRRAWDevelopmentWindow* HDRRAWDevelopmentWindow::Instance() { return g_pRAWDevelopmentWindow; }

// The order at the end matters: build the controls, connect them, apply the defaults, load the ini
// file over them and only then register as settings provider. Loading before the defaults would
// lose the stored values, and registering before loading would offer the engine settings that are
// not complete yet.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // -1 means automatic white balance. The member has a valid meaning from the start, although
    // defaultClicked() below sets it again together with the list and the strip.
    m_fWhiteBalance = -1.0f;
    const bool large = rawDevelopmentLargeScreen();
    setWindowIcon(QIcon::fromTheme("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung quorvel"));
    // Ties the dialog to the size hint of its layout: the user cannot resize it, and it takes no
    // room for the groups that are hidden.
    m_pInfoLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* rows = new QVBoxLayout();
    m_pInfoLayout->insertLayout(0, rows);

    // Image type
    auto* typeRow = new QHBoxLayout();
    // The whole group is hidden a few lines further down. Its buttons exist all the same, because
    // GetImageType(), SaveSettings() and LoadSettings() access all nine without a null check.
    m_pImageTypeGroupBox = rawDevelopmentGroup(this, tr("ImageType"), QT_TR_NOOP("Tooltip Groupbox ImageType"), false);
    auto* typeLayout = new QHBoxLayout(m_pImageTypeGroupBox);
    typeLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    typeLayout->setSpacing(3);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QPushButton(m_pImageTypeGroupBox);
        button->setCheckable(true);
        button->setIcon(QIcon::fromTheme(kRawDevelopmentTypeIcons[i]));
        button->setToolTip(rawDevelopmentToolTip(kRawDevelopmentTypeToolTips[i]));
        button->setFixedSize(44, large ? 42 : 34);
        // The object name is the same text as the button's key in the ini file, Typ1Button to
        // Typ9Button.
        button->setObjectName(QString("Typ%1Button").arg(i + 1));
        button->setVisible(kRawDevelopmentTypeShown[i]);
        // Connected to clicked(), which setChecked() does not emit. Setting the buttons from
        // defaultClicked() or LoadSettings() therefore does not run the handler that unchecks the
        // others.
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        typeLayout->addWidget(button);
        m_pTypeButtons[i] = button;
    }
    typeRow->addWidget(m_pImageTypeGroupBox);
    m_pImageTypeGroupBox->hide();
    rows->addLayout(typeRow);

    // The left column takes scaling, colour space, white balance and RAW options, the right one
    // the four groups that are hidden at the end of this section. With all four hidden the right
    // column takes up no width for them.
    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(right);
    rows->addLayout(columns);

    // Scaling
    m_pScaleGroupBox = rawDevelopmentGroup(this, tr("Skalierung"), QT_TR_NOOP("RAW Skalierung Groupbox"), false);
    auto* scaleLayout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
    m_pScaleSpinBox->setFixedSize(80, large ? 32 : 24);
    m_pScaleSpinBox->setDecimals(0);
    // The scale is a percentage from 10 to 900, where 100 is the default; readControls() passes
    // the percentage on as it is, not as a factor.
    m_pScaleSpinBox->setRange(10.0, 900.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setSuffix(" %");
    m_pScaleSpinBox->setToolTip(rawDevelopmentToolTip(QT_TR_NOOP("RAW Skalierung Spinbox")));
    scaleLayout->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    m_pScaleComboBox = rawDevelopmentCombo(m_pScaleGroupBox, kRawDevelopmentScaleItems, 6, QT_TR_NOOP("RAW Skalierung Methode"));
    m_pScaleComboBox->setFixedSize(325, large ? 32 : 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    scaleLayout->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    left->addWidget(m_pScaleGroupBox);
    m_pScaleGroupBox->hide();

    // Colour space
    m_pColorspaceGroupBox = rawDevelopmentGroup(this, tr("Farbraum"), QT_TR_NOOP("RAW Farbraum Groupbox"), true);
    auto* colourLayout = new QVBoxLayout(m_pColorspaceGroupBox);
    colourLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pColorspaceComboBox =
        rawDevelopmentCombo(m_pColorspaceGroupBox, kRawDevelopmentColourSpaces, 16, QT_TR_NOOP("RAW Farbraum"));
    m_pColorspaceComboBox->setFixedWidth(430);
    if (large)
        m_pColorspaceComboBox->setFixedHeight(32);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    colourLayout->addWidget(m_pColorspaceComboBox);
    left->addWidget(m_pColorspaceGroupBox);

    // White balance
    m_pWhiteBalanceGroupBox = rawDevelopmentGroup(this, tr("Weißabgleich"), QT_TR_NOOP("RAW WhiteBalance Groupbox"), true);
    // The group box must exist with its fixed width before this call, since the strip inside is
    // sized from the width of the box.
    buildWhiteBalanceGroup(large);
    left->addWidget(m_pWhiteBalanceGroupBox);

    // RAW options
    m_pRAWOptionsGroupBox = rawDevelopmentGroup(this, tr("RAW-Optionen"), QT_TR_NOOP("RAW Optionen Groupbox"), false);
    auto* optionsLayout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    optionsLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    optionsLayout->setSpacing(4);
    m_pRAWNormalizeCheckBox = rawDevelopmentCheckBox(m_pRAWOptionsGroupBox, tr("automatische Farb-Normalisierung"),
                                                     QT_TR_NOOP("tooltip RAW auto-Normalize "));
    m_pRAWjpgprvlumCheckBox =
        rawDevelopmentCheckBox(m_pRAWOptionsGroupBox, tr("Kameradislay Anpassung"), QT_TR_NOOP("tooltip RAW ajpgprvlum"));
    m_pRAWOptimizeCheckBox =
        rawDevelopmentCheckBox(m_pRAWOptionsGroupBox, tr("automatische Optimieren"), QT_TR_NOOP("tooltip RAW auto-Optimize "));
    m_pOrientationCheckBox = rawDevelopmentCheckBox(m_pRAWOptionsGroupBox, tr("automatische Drehung"),
                                                    QT_TR_NOOP("RAW Exif Orientation Automatic Rotate"));
    for (QCheckBox* box : {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox,
                           m_pOrientationCheckBox})
        optionsLayout->addWidget(box);
    left->addWidget(m_pRAWOptionsGroupBox);

    // Denoise (hidden)
    m_pDenoiseGroupBox = rawDevelopmentGroup(this, tr("Entrauschen"), QT_TR_NOOP("RAW DeNoise Groupbox"), true);
    // This group and the three after it are hidden, but their controls are fully built: the ini
    // file and readControls() use them regardless of visibility, and the de-ghost values are set
    // from the operator dock as well.
    auto* denoiseLayout = new QVBoxLayout(m_pDenoiseGroupBox);
    denoiseLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pDenoiseQualityButton1 = rawDevelopmentQualityButton(m_pDenoiseGroupBox, tr("Qualität normal"),
                                                           QT_TR_NOOP("Tooltip DeNoise Quality normal"), large);
    m_pDenoiseQualityButton2 =
        rawDevelopmentQualityButton(m_pDenoiseGroupBox, tr("Qualität hoch"), QT_TR_NOOP("Tooltip DeNoise Quality hoch"), large);
    m_pDenoiseQualityButton3 =
        rawDevelopmentQualityButton(m_pDenoiseGroupBox, tr("Qualität ultra"), QT_TR_NOOP("Tooltip DeNoise Quality ultra"), large);
    // The buttons are checkable one by one and form no QButtonGroup. Their shared handler keeps
    // exactly one of them checked after a click.
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    m_pDenoiseSlider = rawDevelopmentSlider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), "%", 1, 100,
                                            " ", QT_TR_NOOP("RAW DeNoise Slider Schärfe"));
    // Sets the absolute default of 25 on a range of 1 to 100, unlike the alignment and de-ghost
    // sliders, which get a relative default of 0.5.
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseSlider->hide();
    denoiseLayout->addWidget(m_pDenoiseSlider);
    m_pDenoiseDarkCheckBox = rawDevelopmentCheckBox(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"),
                                                    QT_TR_NOOP("RAW DeNoise dunklere Bilder"));
    m_pDenoiseHotPixelCheckBox =
        rawDevelopmentCheckBox(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"), QT_TR_NOOP("RAW DeNoise HotPixel"));
    for (QCheckBox* box : {m_pDenoiseDarkCheckBox, m_pDenoiseHotPixelCheckBox}) {
        denoiseLayout->addWidget(box);
        box->hide();
    }
    right->addWidget(m_pDenoiseGroupBox);

    // Exposure optimisation (hidden)
    m_pOptimizeGroupBox =
        rawDevelopmentGroup(this, tr("Optimierung der Belichtung"), QT_TR_NOOP("RAW Optimize Groupbox"), true);
    auto* optimizeLayout = new QVBoxLayout(m_pOptimizeGroupBox);
    optimizeLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pOptimizeExposureCheckBox = rawDevelopmentCheckBox(m_pOptimizeGroupBox, tr("Belichtung optimieren"),
                                                         QT_TR_NOOP("RAW Optimize Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox = rawDevelopmentCheckBox(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"),
                                                         QT_TR_NOOP("RAW Optimize Darkgrey"));
    m_pOptimizeLightsCheckBox =
        rawDevelopmentCheckBox(m_pOptimizeGroupBox, tr("Details in Lichtern extrahieren"), QT_TR_NOOP("RAW Optimize Lights"));
    m_pOptimizeUseSensorDataCheckBox = rawDevelopmentCheckBox(
        m_pOptimizeGroupBox, tr("original Sensordaten verwenden (RAW)"), QT_TR_NOOP("RAW Optimize SensorData"));
    for (QCheckBox* box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                           m_pOptimizeUseSensorDataCheckBox})
        optimizeLayout->addWidget(box);
    // m_pOptimizeDarkGreyCheckBox is left out on purpose of this loop's list and would be the one
    // visible option if the group were shown. The explicit hide() on the others lasts even when
    // their parent is shown.
    for (QCheckBox* box : {m_pOptimizeExposureCheckBox, m_pOptimizeLightsCheckBox, m_pOptimizeUseSensorDataCheckBox})
        box->hide();
    right->addWidget(m_pOptimizeGroupBox);

    // Alignment (hidden)
    m_pAlignmentGroupBox = rawDevelopmentGroup(this, tr("Ausrichtung"), QT_TR_NOOP("RAW Alignment Groupbox"), true);
    auto* alignLayout = new QVBoxLayout(m_pAlignmentGroupBox);
    alignLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pAlignmentQualityButton1 =
        rawDevelopmentQualityButton(m_pAlignmentGroupBox, tr("Qualität schnell"), QT_TR_NOOP("Tooltip Align Quality low"), large);
    m_pAlignmentQualityButton2 = rawDevelopmentQualityButton(m_pAlignmentGroupBox, tr("Qualität normal"),
                                                             QT_TR_NOOP("Tooltip Align Quality normal"), large);
    m_pAlignmentQualityButton3 =
        rawDevelopmentQualityButton(m_pAlignmentGroupBox, tr("Qualität hoch"), QT_TR_NOOP("Tooltip Align Quality high"), large);
    m_pAlignmentQualityButton4 =
        rawDevelopmentQualityButton(m_pAlignmentGroupBox, tr("Qualität ultra"), QT_TR_NOOP("Tooltip Align Quality Ultra"), large);
    m_pAlignmentQualityButton5 = rawDevelopmentQualityButton(m_pAlignmentGroupBox, tr("Qualität ultra PLUS"),
                                                             QT_TR_NOOP("Tooltip Align Quality Ultra plus"), large);
    // Five quality steps share one handler. The order of the buttons is the order
    // GetAlignQuality() uses, so the first yields 0 and the fifth 4.
    for (QPushButton* button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        connect(button, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    m_pAlignmentMTBsizeComboBox =
        rawDevelopmentCombo(m_pAlignmentGroupBox, kRawDevelopmentMTBSizes, 3, QT_TR_NOOP("RAW tooltip Ausrichtung MTBsize"));
    m_pAlignmentAutoCropCheckBox = rawDevelopmentCheckBox(
        m_pAlignmentGroupBox, tr("automatischer Beschnitt ausgerichteter Bilder"), QT_TR_NOOP("RAW automatischer Beschnitt"));
    m_pAlignmentReduceArtifactsComboBox = rawDevelopmentCombo(m_pAlignmentGroupBox, kRawDevelopmentInterpolations, 7,
                                                              QT_TR_NOOP("RAW tooltip Ausrichtungsartefakte reduzieren"));
    // Neither combo is placed in a layout, and both are hidden; they hold the index that
    // pushMTBSize(), readControls() and the ini functions work with.
    for (GUI::CComboBox* combo : {m_pAlignmentMTBsizeComboBox, m_pAlignmentReduceArtifactsComboBox}) {
        combo->setSizePolicy(QSizePolicy::MinimumExpanding, combo->sizePolicy().verticalPolicy());
        if (large)
            combo->setFixedHeight(32);
        combo->hide();
    }
    alignLayout->addWidget(m_pAlignmentAutoCropCheckBox);
    // Returns a 5 x 5 pixel filler. It is created as a child of the group box, which therefore
    // deletes it.
    auto spacer = [this]() {
        auto* widget = new QWidget(m_pAlignmentGroupBox);
        widget->setFixedSize(5, 5);
        widget->setStyleSheet("background-color: transparent;");
        return widget;
    };
    alignLayout->addWidget(spacer());
    m_pAlignmentDisplacementCheckBox =
        rawDevelopmentCheckBox(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"), QT_TR_NOOP("RAW Align Verschiebung"));
    m_pAlignmentRotateCheckBox =
        rawDevelopmentCheckBox(m_pAlignmentGroupBox, tr("Kamerarotation korrigieren"), QT_TR_NOOP("RAW Align Rotate"));
    m_pAlignmentZoomCheckBox =
        rawDevelopmentCheckBox(m_pAlignmentGroupBox, tr("Kamerazoom korrigieren"), QT_TR_NOOP("RAW Align Zoom"));
    m_pAlignmentDetailCheckBox = rawDevelopmentCheckBox(
        m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"), QT_TR_NOOP("RAW Align Ghosting/Details"));
    m_pAlignmentMicroDetailsCheckBox =
        rawDevelopmentCheckBox(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"), QT_TR_NOOP("RAW Align Mikrodetails"));
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox}) {
        // Connected to toggled() and not clicked(), because toggled() is also emitted when
        // setChecked() changes the state. The genetic check box thus follows changes made by
        // LoadSettings() and defaultClicked() without an extra call.
        connect(box, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
        alignLayout->addWidget(box);
    }
    m_pAlignmentAccuracySlider = rawDevelopmentSlider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"),
                                                      tr("hoch"), "%", 1, 100, " ", QT_TR_NOOP("RAW Align Genauigkeit Slider"));
    m_pAlignmentSearchRadiusSlider = rawDevelopmentSlider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"),
                                                          tr("hoch"), "px", 0, 100, " ", QT_TR_NOOP("RAW Align Suchradius Slider"));
    alignLayout->addWidget(m_pAlignmentAccuracySlider);
    alignLayout->addWidget(m_pAlignmentSearchRadiusSlider);
    alignLayout->addWidget(spacer());
    m_pAlignmentAlignGeneticCheckBox = rawDevelopmentCheckBox(
        m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"), QT_TR_NOOP("RAW genetischer Algorithmus"));
    alignLayout->addWidget(m_pAlignmentAlignGeneticCheckBox);
    // The element type is spelled out because the list mixes check boxes and sliders; a plain
    // brace list would give the compiler no common type to deduce.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pAlignmentAutoCropCheckBox, m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox,
             m_pAlignmentZoomCheckBox, m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
             m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider, m_pAlignmentAlignGeneticCheckBox})
        widget->hide();
    // The default has to be set here, since resetToDefault() in defaultClicked() goes back to it a
    // little later in the constructor.
    for (HDRSlider* slider : {m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider})
        slider->setRelativeDefaultValue(0.5f);
    right->addWidget(m_pAlignmentGroupBox);

    // Deghosting (hidden); the fusion dock holds the same controls.
    m_pDeGhostGroupBox = rawDevelopmentGroup(this, tr("Geisterbildkorrektur"), QT_TR_NOOP("RAW DeGhost Groupbox"), true);
    // The group box and the check box inside it lead to the same slot, because the method combo
    // depends on both. clicked() covers the user's clicks alone, so code that sets either box has
    // to call updateDeGhostLocalEnabled() itself.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    auto* deGhostLayout = new QVBoxLayout(m_pDeGhostGroupBox);
    deGhostLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* localRow = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = rawDevelopmentCheckBox(m_pDeGhostGroupBox, tr("use local MTB"), QT_TR_NOOP("tooltip use local MTB"));
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    m_pDeGhostLocalComboBox = rawDevelopmentCombo(m_pDeGhostGroupBox, kRawDevelopmentLocalMethods, 4, QT_TR_NOOP("LocalMTB Method"));
    m_pDeGhostLocalComboBox->setFixedSize(180, large ? 32 : 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    deGhostLayout->addLayout(localRow);
    m_pDeGhostBlendSlider = rawDevelopmentSlider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%",
                                                 0, 200, "", QT_TR_NOOP("RAW DeGhost Slider Intensität"));
    m_pDeGhostSlider = rawDevelopmentSlider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100,
                                            " ", QT_TR_NOOP("RAW DeGhost Slider Schärfe"));
    for (HDRSlider* slider : {m_pDeGhostBlendSlider, m_pDeGhostSlider}) {
        slider->setRelativeDefaultValue(0.5f);
        deGhostLayout->addWidget(slider);
    }
    m_pDeGhostPanoramaCheckBox =
        rawDevelopmentCheckBox(m_pDeGhostGroupBox, tr("panorama checkbox"), QT_TR_NOOP("tooltip panorama checkbox"));
    deGhostLayout->addWidget(m_pDeGhostPanoramaCheckBox);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pDeGhostLocalCheckBox, m_pDeGhostLocalComboBox,
                                                           m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                           m_pDeGhostPanoramaCheckBox})
        widget->hide();
    right->addWidget(m_pDeGhostGroupBox);
    for (QGroupBox* box : {m_pDenoiseGroupBox, m_pOptimizeGroupBox, m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        box->hide();

    // Bottom row
    auto* bottom = new QHBoxLayout();
    // Shared by the default and confirm buttons, so both ends of the bottom row keep the same
    // height.
    const QSize buttonSize = large ? QSize(42, 42) : QSize(34, 34);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setFixedSize(buttonSize);
    m_pDefaultButton->setToolTip(rawDevelopmentToolTip(QT_TR_NOOP("RAW auf Standardwerte zurücksetzen")));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pShowAgainCheckBox = rawDevelopmentCheckBox(this, tr("Fenster immer anzeigen"), QT_TR_NOOP("Tooltip Fenster immer anzeigen"));
    bottom->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter);
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(QIcon::fromTheme("Continue"));
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(rawDevelopmentToolTip(QT_TR_NOOP("RAW Bestätigen")));
    if (parent)
        SetGreenButtonStyle(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    bottom->addWidget(m_pConfirmButton, 0, Qt::AlignRight);
    rows->addLayout(bottom);

    // White-balance connections
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    // editingFinished() takes over the typed temperature, while valueChanged() and gotFocus(),
    // connected below, change just the colour of the text. valueChanged() also fires when the code
    // sets a new value, which is why whiteBalanceSelected(int) applies its own style after
    // setValue().
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<float>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Gives each control a known state before LoadSettings() runs. A key that is absent from the
    // ini file, or a file that cannot be used, then simply leaves the default in place.
    defaultClicked();
    adjustSize();
    // From here on Instance() returns this window, so what runs below, including LoadSettings(),
    // can already be reached by code that asks for it.
    g_pRAWDevelopmentWindow = this;
    m_pConfirmButton->setFocus();
    createInfoArea();
    LoadSettings();
    // Comes last because LoadSettings() has just taken the first snapshot. A loader thread that
    // asks the provider after this line gets the loaded settings and not an empty struct.
    SetRawImportSettingsProvider(this);
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    // Withdraws the provider first, so that the engine does not keep a pointer to a window that is
    // being taken apart.
    SetRawImportSettingsProvider(nullptr);
    // The comparison leaves the pointer alone if another window has registered itself in the
    // meantime.
    if (g_pRAWDevelopmentWindow == this)
        g_pRAWDevelopmentWindow = nullptr;
}

// Builds the preset list with the temperature strip and spin box under it. It makes no
// connections; the constructor does that afterwards, so filling the list here triggers none of the
// white-balance slots.
void HDRRAWDevelopmentWindow::buildWhiteBalanceGroup(bool large)
{
    auto* layout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
    for (const SWhiteBalancePreset& preset : kWhiteBalancePresets)
        m_pWhiteBalanceListWidget->addItem(CreateWhiteBalanceItem(tr(preset.pText), preset.iKelvin));
    // An extra row 14 after the 14 presets, meaning that no preset applies. Making it the current
    // row clears the visible selection when a temperature comes from the strip or the spin box,
    // and whiteBalanceSelected(int) ignores it, so its 0 never becomes the temperature.
    m_pWhiteBalanceListWidget->addItem(CreateWhiteBalanceItem("###invisible###", 0));
    // Must follow addItem(): hiding works through the list view, so an item that is not in a list
    // yet cannot be hidden.
    m_pWhiteBalanceListWidget->item(14)->setHidden(true);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(rawDevelopmentToolTip(QT_TR_NOOP("RAW WhiteBalance Listbox")));
    // Tints each preset with the colour of its temperature. Row 0 is skipped because -1 is no
    // temperature, and row 14 because it is hidden. Alpha 64 of 255 is about a quarter, which
    // keeps the text readable over the tint.
    for (int row = 1; row <= 13; ++row) {
        QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_CalcColorTemperatureRGB(item->data(Qt::UserRole).toFloat(), &r, &g, &b);
        item->setBackground(QColor(static_cast<int>(255.0f * r), static_cast<int>(255.0f * g),
                                   static_cast<int>(255.0f * b), 64));
    }
    layout->addWidget(m_pWhiteBalanceListWidget);

    auto* bar = new QWidget(m_pWhiteBalanceGroupBox);
    bar->setStyleSheet("background-color: transparent;");
    bar->setFixedHeight(75);
    auto* grid = new QGridLayout(bar);
    auto* lowest = new QLabel(QString("%1K").arg(1000), bar);
    lowest->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(lowest, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    auto* caption = new QLabel(tr("Farbtemperatur"), bar);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setMinimumWidth(100);
    grid->addWidget(caption, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(bar);
    m_pWhiteBalanceSpinBox->setFixedWidth(large ? 60 : 40);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The same limits as in UpdateWhiteBalance() and whiteBalanceSelected(float) and in the two
    // labels beside the box. They have to be changed together, or the strip and the number would
    // no longer agree. Setting -1 for automatic gives 1000 here.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(rawDevelopmentToolTip(QT_TR_NOOP("RAW WhiteBalance Temperatur Slider")));
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    auto* highest = new QLabel(QString("%1K").arg(16500), bar);
    highest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(highest, 0, 3, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(bar);
    m_pWhiteBalanceLabel->setScaledContents(true);
    // The group is fixed at 450, so the strip becomes 410 x 30. The rendered picture is just 100
    // pixels wide; setScaledContents() stretches it to the label.
    m_pWhiteBalanceLabel->setFixedSize(m_pWhiteBalanceGroupBox->width() - 40, 30);
    m_pWhiteBalanceLabel->setStyleSheet("QLabel { border-style: solid; border-width: 2px; border-color: black; }");
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(bar);
}

// The item is created without a parent and belongs to the caller until addItem() hands it to the
// list widget.
QListWidgetItem* HDRRAWDevelopmentWindow::CreateWhiteBalanceItem(const QString& text, int kelvin)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, kelvin);
    return item;
}

// The one place that draws the strip and, once the window is built, changes m_fWhiteBalance. It
// does not touch the list or the spin box; the calling slots keep those in step. It accepts -1 for
// automatic as well as a temperature and does not limit the value.
void HDRRAWDevelopmentWindow::UpdateWhiteBalance(float kelvin)
{
    // Position on the strip as a fraction of the range: 1000 gives 0, 16500 gives 1 and 5500 gives
    // 4500 / 15500, about 0.29. For automatic, -1 gives about -0.065, which lies outside the
    // strip.
    const float marker = (kelvin - 1000.0f) / 15500.0f;
    std::vector<uint32_t> pixels(100 * 30);
    MP_RenderTemperatureStrip(pixels.data(), 100, 30, 100, 1000.0f, 16500.0f, marker);
    // The strip's own result, 1000 + 15500 x marker, misses -1 and most
    // typed values by a rounding step; readers test for exactly -1.
    m_fWhiteBalance = kelvin;
    // The image only wraps the buffer and does not copy it, so pixels must stay alive as long as
    // image is used. The line length of 400 bytes is 100 pixels of 4 bytes each.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), 100, 30, 400, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    m_pWhiteBalanceLabel->setPixmap(pixmap.pixmap);
}

// Reached through currentRowChanged() when a row is picked and directly from defaultClicked(). It
// carries the preset's temperature to the strip, the member and the spin box.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // Row -1 means that the list has no current item. The last row is the hidden one: the slots
    // below select it after they have stored a temperature of their own, and without this check
    // that selection would overwrite the temperature with the item's 0.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    UpdateWhiteBalance(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    // For automatic the value is -1, which the spin box raises to 1000; m_fWhiteBalance keeps the
    // exact -1.
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalance));
    // Has to come after setValue(): a changed value emits valueChanged(), whose slot puts the
    // edited style on the box. Set in the other order, the preset's style would be replaced at
    // once, and the 1000 behind automatic would become visible.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        ExpandStyleTokens(row == 0 ? kWhiteBalanceHiddenSpinStyle : kWhiteBalanceShownSpinStyle));
}

// Takes a temperature chosen on the strip and limits it to the range, so 900 becomes 1000 and
// 20000 becomes 16500. A choice on the strip can therefore never produce the -1 that stands for
// automatic.
void HDRRAWDevelopmentWindow::whiteBalanceSelected(float kelvin)
{
    UpdateWhiteBalance(kelvin < 1000.0f ? 1000.0f : (kelvin > 16500.0f ? 16500.0f : kelvin));
    // Moves the selection to the hidden row so that no preset looks chosen. This calls
    // whiteBalanceSelected(int) again, which returns at once for that row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // The cast drops the fraction: 5432.7 is shown as 5432, while m_fWhiteBalance holds the full
    // value at this point.
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalance));
}

// Runs when editing ends. The spin box has already limited the number to 1000 to 16500, so no
// further check is needed before it becomes the temperature; the list then goes to its hidden row.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    UpdateWhiteBalance(static_cast<float>(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

// Changes only the look. The temperature stays as it was until editing ends, so the strip is not
// redrawn for each typed digit.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(kWhiteBalanceEditedSpinStyle);
}

// The genetic option is available as soon as at least one of the five corrections is on. It is
// just disabled otherwise; its own check mark stays, and readControls() reports it unchanged.
void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                     m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                     m_pAlignmentMicroDetailsCheckBox->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

// The panorama flag goes to the engine here and not in done(), so closing the window another way
// leaves the engine's value alone. m_bConfirmed is set before close(), so that code which runs
// during the closing can already see that the user confirmed.
void HDRRAWDevelopmentWindow::confirmClicked()
{
    MP_UI_SetDeGhostPanorama(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    if (HDROperatorDockWidget* dock = HDROperatorDockWidget::Instance())
        dock->SetDeGhostValuesFromRAWDevelopment();
    close();
}

// Sets the widgets and the temperature, but neither writes the ini file nor refreshes the
// snapshot. When the user clicks the button, the defaults reach the file with the SaveSettings()
// call in done(). The constructor uses the same function to establish the state that
// LoadSettings() builds on.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    // These fixed indices are the same ones that readControls() passes to RawImportComboIndex() as
    // defaults: 4 for the scaling method, 1 for the colour space, the MTB size and the
    // interpolation, and 2 for the local method.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(false);
    m_pRAWNormalizeCheckBox->setChecked(false);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    for (QPushButton* button : m_pTypeButtons)
        button->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // The direct call is needed because setCurrentRow(0) emits no signal when row 0 is already
    // current. The spin box may then still have its edited style, for instance after it had the
    // focus, and this call hides the number again.
    whiteBalanceSelected(0);
    m_pDenoiseQualityButton1->setChecked(false);
    m_pDenoiseQualityButton2->setChecked(true);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    m_pAlignmentQualityButton1->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    m_pAlignmentQualityButton5->setChecked(false);
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        box->setChecked(false);
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(1);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    // setChecked() on the group and the check box emits no clicked(), so the method combo has to
    // be updated by hand. With the group unchecked above, it ends up disabled.
    updateDeGhostLocalEnabled();
}

// Unchecks the other types but leaves the clicked button as its own toggle made it. A second click
// on the chosen type thus leaves none checked, and GetImageType() returns 0. This differs from the
// quality buttons, where a choice cannot be taken back.
void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    for (QPushButton* button : m_pTypeButtons) {
        if (button != sender())
            button->setChecked(false);
    }
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked() { updateDeGhostLocalEnabled(); }

// The method combo needs both the group and the local option. Call this after either of them was
// set from code, as defaultClicked(), LoadSettings() and SetDeGhostValuesFromOperatorDock() do.
void HDRRAWDevelopmentWindow::updateDeGhostLocalEnabled()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// Clears all three and checks the clicked one again, so clicking the active button does not switch
// it off. sender() is null when the function is not called by a signal, and in that case none
// stays checked.
void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        button->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // The button has already toggled when clicked() arrives. Checked therefore means that the user
    // has just turned the slowest mode on; a click on the mode already active arrives unchecked,
    // shows no warning, and the code below checks it again.
    if (clicked == m_pAlignmentQualityButton5 && m_pAlignmentQualityButton5->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(rawDevelopmentLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                                       : "QPushButton{min-width:50px; min-height: 20px}");
        // Blocks in its own event loop until the user answers. The box only informs: the chosen
        // quality is set afterwards whatever the answer.
        box.exec();
    }
    for (QPushButton* button : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                                m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        button->setChecked(false);
    if (clicked)
        clicked->setChecked(true);
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Handling it like a real opening would overwrite the saved dock text with this
    // window's own help and clear m_bConfirmed in the middle of a session.
    if (!event->spontaneous()) {
        if (m_pInfoDock) {
            // Saves the dock's text before replacing it; done() puts it back. The order of these
            // two statements matters, because the saved copy would otherwise be the help text of
            // this window.
            m_pInfoDock->m_strSavedHtml = m_pInfoDock->getHtml();
            m_pInfoDock->setHtml(tr("HDRRAWDevelopmentWindow quorvel Topic") +
                                 tr("HDRRAWDevelopmentWindow quorvel VERSION_NORMAL") +
                                 tr("HDRRAWDevelopmentWindow Exif-Orientation"));
        }
        m_bConfirmed = false;
        // The engine's flag takes precedence over the state loaded from the ini file each time the
        // window opens. Only the value 1 counts as on.
        m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetDeGhostPanorama() == 1);
    }
    HDRInfoDialog::showEvent(event);
}

// Runs for confirmed and cancelled endings alike, so the controls are saved and passed to the dock
// in both cases; m_bConfirmed tells them apart. closed() is emitted last, when the file, the
// snapshot and the dock are already up to date for its receivers.
void HDRRAWDevelopmentWindow::done(int r)
{
    if (m_pInfoDock)
        m_pInfoDock->setHtml(m_pInfoDock->m_strSavedHtml);
    HDRInfoDialog::done(r);
    SaveSettings();
    if (HDROperatorDockWidget* dock = HDROperatorDockWidget::Instance())
        dock->SetDeGhostValuesFromRAWDevelopment();
    emit closed();
}

// Returns 1 to 9, or 0 when no type is chosen. If several buttons are checked, which a loaded file
// can cause, the lowest number wins: types 2 and 5 give 2.
int HDRRAWDevelopmentWindow::GetImageType() const
{
    for (int i = 0; i < 9; ++i) {
        if (m_pTypeButtons[i]->isChecked())
            return i + 1;
    }
    return 0;
}

// Returns 0, 1 or 2. The tests run without an early exit, so the highest checked button wins, and
// 1 is the answer when none is checked.
int HDRRAWDevelopmentWindow::GetDenoiseQuality() const
{
    int quality = 1;
    if (m_pDenoiseQualityButton1->isChecked())
        quality = 0;
    if (m_pDenoiseQualityButton2->isChecked())
        quality = 1;
    if (m_pDenoiseQualityButton3->isChecked())
        quality = 2;
    return quality;
}

// Returns 0 to 4 and falls back to 1. The loop does not stop at the first match: with the second
// and the fourth button checked the result is 3.
int HDRRAWDevelopmentWindow::GetAlignQuality() const
{
    int quality = 1;
    const QPushButton* buttons[5] = {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2,
                                     m_pAlignmentQualityButton3, m_pAlignmentQualityButton4,
                                     m_pAlignmentQualityButton5};
    for (int i = 0; i < 5; ++i) {
        if (buttons[i]->isChecked())
            quality = i;
    }
    return quality;
}

// The order is shared by SaveGroupStates() and RestoreGroupStates(), which match boxes and stored
// flags by index. The RAW options group is not checkable, so it reads as unchecked and ignores
// setChecked(); in effect it just keeps its place in the array.
std::array<QGroupBox*, 7> HDRRAWDevelopmentWindow::groups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

// Keeps the check marks of the groups in memory, apart from the ini file. Call it before
// ClearGroupStates(), which does not save anything by itself.
void HDRRAWDevelopmentWindow::SaveGroupStates()
{
    const auto boxes = groups();
    for (size_t i = 0; i < boxes.size(); ++i)
        m_savedGroupStates[i] = boxes[i]->isChecked();
}

// Expects an earlier SaveGroupStates(). The saved flags are left as they are, so restoring twice
// gives the same result.
void HDRRAWDevelopmentWindow::RestoreGroupStates()
{
    const auto boxes = groups();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(m_savedGroupStates[i]);
}

void HDRRAWDevelopmentWindow::ClearGroupStates()
{
    for (QGroupBox* box : groups())
        box->setChecked(false);
}

// Counterpart of DeGhostValues(): together they keep this window and the operator dock on the same
// de-ghost settings. It changes the widgets only; the ini file and the snapshot follow with the
// next SaveSettings().
void HDRRAWDevelopmentWindow::SetDeGhostValuesFromOperatorDock(const SRawDeGhostValues& values)
{
    m_pDeGhostGroupBox->setChecked(values.bDeGhost);
    m_pDeGhostLocalCheckBox->setChecked(values.bLocal);
    m_pDeGhostLocalComboBox->setCurrentIndex(RawImportComboIndex(values.iLocalMethod, 4, 2));
    // Needed because the setChecked() calls above do not emit clicked(), which would otherwise
    // refresh the combo.
    updateDeGhostLocalEnabled();
    m_pDeGhostBlendSlider->setRelativeValue(values.fBlend);
    m_pDeGhostSlider->setRelativeValue(values.fStrength);
    m_pDeGhostPanoramaCheckBox->setChecked(values.bPanorama);
}

SRawDeGhostValues HDRRAWDevelopmentWindow::DeGhostValues() const
{
    SRawDeGhostValues values;
    values.bDeGhost = m_pDeGhostGroupBox->isChecked();
    values.bLocal = m_pDeGhostLocalCheckBox->isChecked();
    values.iLocalMethod = RawImportComboIndex(m_pDeGhostLocalComboBox->currentIndex(), 4, 2);
    // Uses the plain relative value, as SaveSettings() does, so that the dock and the file get the
    // slider's position as it is. readControls() asks for the clamped value instead.
    values.fBlend = m_pDeGhostBlendSlider->getRelativeValue();
    values.fStrength = m_pDeGhostSlider->getRelativeValue();
    values.bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return values;
}

// Sends the size itself, not the index: 0 gives 2, 1 gives 4 and 2 gives 6. Because 4 is set
// first, it also applies when the combo has no current item (-1).
void HDRRAWDevelopmentWindow::pushMTBSize() const
{
    MP_UI_SetAlignMTBSize(4);
    if (m_pAlignmentMTBsizeComboBox->currentIndex() == 0)
        MP_UI_SetAlignMTBSize(2);
    if (m_pAlignmentMTBsizeComboBox->currentIndex() == 2)
        MP_UI_SetAlignMTBSize(6);
}

// Called from done(). Besides writing the file it brings the engine's MTB size and the snapshot up
// to date, so it must run on the GUI thread.
void HDRRAWDevelopmentWindow::SaveSettings()
{
    // The earlier file stays whole when the new one cannot be written.
    Helper::WriteSettingsFile(rawDevelopmentSettingsPath(), [this](QSettings& ini) {
        // The keys are plain strings that LoadSettings() repeats. Renaming one on one side makes
        // the stored value unreachable, and the control then falls back to its default without any
        // message.
        for (int i = 0; i < 9; ++i)
            ini.setValue(QString("Typ%1Button").arg(i + 1), m_pTypeButtons[i]->isChecked());
        ini.setValue("m_pColorspaceGroupBox", m_pColorspaceGroupBox->isChecked());
        // Combos are stored by index and sliders by relative value. Changing a list's order
        // therefore changes what an existing file means.
        ini.setValue("m_pColorspaceComboBox", m_pColorspaceComboBox->currentIndex());
        ini.setValue("m_pOrientationCheckBox", m_pOrientationCheckBox->isChecked());
        ini.setValue("m_pRAWjpgprvlumCheckBox", m_pRAWjpgprvlumCheckBox->isChecked());
        ini.setValue("m_pRAWOptimizeCheckBox", m_pRAWOptimizeCheckBox->isChecked());
        ini.setValue("m_pRAWNormalizeCheckBox", m_pRAWNormalizeCheckBox->isChecked());
        ini.setValue("m_pScaleSpinBox", m_pScaleSpinBox->value());
        ini.setValue("m_pScaleComboBox", m_pScaleComboBox->currentIndex());
        ini.setValue("m_pWhiteBalanceGroupBox", m_pWhiteBalanceGroupBox->isChecked());
        ini.setValue("m_pDenoiseGroupBox", m_pDenoiseGroupBox->isChecked());
        ini.setValue("m_pDenoiseQualityButton1", m_pDenoiseQualityButton1->isChecked());
        ini.setValue("m_pDenoiseQualityButton2", m_pDenoiseQualityButton2->isChecked());
        ini.setValue("m_pDenoiseQualityButton3", m_pDenoiseQualityButton3->isChecked());
        ini.setValue("m_pDenoiseSlider", m_pDenoiseSlider->getRelativeValue());
        ini.setValue("m_pDenoiseDarkCheckBox", m_pDenoiseDarkCheckBox->isChecked());
        ini.setValue("m_pDenoiseHotPixelCheckBox", m_pDenoiseHotPixelCheckBox->isChecked());
        ini.setValue("m_pOptimizeGroupBox", m_pOptimizeGroupBox->isChecked());
        ini.setValue("m_pOptimizeExposureCheckBox", m_pOptimizeExposureCheckBox->isChecked());
        ini.setValue("m_pOptimizeDarkGreyCheckBox", m_pOptimizeDarkGreyCheckBox->isChecked());
        ini.setValue("m_pOptimizeLightsCheckBox", m_pOptimizeLightsCheckBox->isChecked());
        ini.setValue("m_pOptimizeUseSensorDataCheckBox", m_pOptimizeUseSensorDataCheckBox->isChecked());
        ini.setValue("m_pAlignmentGroupBox", m_pAlignmentGroupBox->isChecked());
        ini.setValue("m_pAlignmentQualityButton1", m_pAlignmentQualityButton1->isChecked());
        ini.setValue("m_pAlignmentQualityButton2", m_pAlignmentQualityButton2->isChecked());
        ini.setValue("m_pAlignmentQualityButton3", m_pAlignmentQualityButton3->isChecked());
        ini.setValue("m_pAlignmentQualityButton4", m_pAlignmentQualityButton4->isChecked());
        ini.setValue("m_pAlignmentQualityButton5", m_pAlignmentQualityButton5->isChecked());
        ini.setValue("m_pAlignmentMTBsizeComboBox", m_pAlignmentMTBsizeComboBox->currentIndex());
        ini.setValue("m_pAlignmentAutoCropCheckBox", m_pAlignmentAutoCropCheckBox->isChecked());
        ini.setValue("m_pAlignmentReduceArtifactsComboBox", m_pAlignmentReduceArtifactsComboBox->currentIndex());
        ini.setValue("m_pAlignmentDisplacementCheckBox", m_pAlignmentDisplacementCheckBox->isChecked());
        ini.setValue("m_pAlignmentRotateCheckBox", m_pAlignmentRotateCheckBox->isChecked());
        ini.setValue("m_pAlignmentZoomCheckBox", m_pAlignmentZoomCheckBox->isChecked());
        ini.setValue("m_pAlignmentDetailCheckBox", m_pAlignmentDetailCheckBox->isChecked());
        ini.setValue("m_pAlignmentMicroDetailsCheckBox", m_pAlignmentMicroDetailsCheckBox->isChecked());
        ini.setValue("m_pAlignmentAlignGeneticCheckBox", m_pAlignmentAlignGeneticCheckBox->isChecked());
        ini.setValue("m_pDeGhostGroupBox", m_pDeGhostGroupBox->isChecked());
        ini.setValue("m_pDeGhostLocalCheckBox", m_pDeGhostLocalCheckBox->isChecked());
        ini.setValue("m_pDeGhostLocalComboBox", m_pDeGhostLocalComboBox->currentIndex());
        ini.setValue("m_pDeGhostBlendSlider", m_pDeGhostBlendSlider->getRelativeValue());
        ini.setValue("m_pDeGhostSlider", m_pDeGhostSlider->getRelativeValue());
        ini.setValue("m_pDeGhostPanoramaCheckBox", m_pDeGhostPanoramaCheckBox->isChecked());
        ini.setValue("m_pShowAgainCheckBox", m_pShowAgainCheckBox->isChecked());
    });
    // The engine takes the size even when the file cannot be written: the
    // writer may give up before it asks for any value.
    pushMTBSize();
    // Called for its side effect, and the result is dropped: on the GUI thread it copies the
    // current controls into the snapshot that loader threads read.
    GetRawImportSettings();
}

// Overlays the stored values on the state that defaultClicked() has set. Each helper below checks
// that its key exists, so a file with fewer keys changes just the controls it mentions.
void HDRRAWDevelopmentWindow::LoadSettings()
{
    const QString path = rawDevelopmentSettingsPath();
    // A FIFO would hang the start, a huge file exhaust memory, a link lead to
    // a file that is no settings file of ours.
    if (Helper::IsRegularFileWithin(path, Helper::kMaxSettingsFileBytes) && !Helper::SettingsFileToRead(path).isEmpty()) {
        QSettings ini(path, QSettings::IniFormat);
        // Takes QAbstractButton, which covers push buttons and check boxes. QGroupBox is not a
        // button in Qt, hence the separate checkGroup below.
        auto check = [&ini](const QString& key, QAbstractButton* button) {
            if (ini.contains(key))
                button->setChecked(ini.value(key).toBool());
        };
        auto checkGroup = [&ini](const QString& key, QGroupBox* box) {
            if (ini.contains(key))
                box->setChecked(ini.value(key).toBool());
        };
        // An index outside the list leaves the combo without a current item.
        auto index = [&ini](const QString& key, QComboBox* combo) {
            if (ini.contains(key)) {
                // Text that is no number becomes 0 and so selects the first item. With the 16
                // colour spaces, 15 is accepted while 16 or -3 gives -1.
                const int i = ini.value(key).toInt();
                combo->setCurrentIndex(i >= 0 && i < combo->count() ? i : -1);
            }
        };
        auto relative = [&ini](const QString& key, HDRSlider* slider) {
            if (ini.contains(key))
                slider->setRelativeValue(ini.value(key).toFloat());
        };
        for (int i = 0; i < 9; ++i)
            check(QString("Typ%1Button").arg(i + 1), m_pTypeButtons[i]);
        checkGroup("m_pColorspaceGroupBox", m_pColorspaceGroupBox);
        index("m_pColorspaceComboBox", m_pColorspaceComboBox);
        check("m_pOrientationCheckBox", m_pOrientationCheckBox);
        check("m_pRAWjpgprvlumCheckBox", m_pRAWjpgprvlumCheckBox);
        check("m_pRAWOptimizeCheckBox", m_pRAWOptimizeCheckBox);
        check("m_pRAWNormalizeCheckBox", m_pRAWNormalizeCheckBox);
        if (ini.contains("m_pScaleSpinBox"))
            m_pScaleSpinBox->setValue(ini.value("m_pScaleSpinBox").toDouble());
        index("m_pScaleComboBox", m_pScaleComboBox);
        checkGroup("m_pWhiteBalanceGroupBox", m_pWhiteBalanceGroupBox);
        checkGroup("m_pDenoiseGroupBox", m_pDenoiseGroupBox);
        // The saved states are applied one by one. setChecked() emits no clicked(), so the handler
        // that unchecks the other buttons does not run in between and cannot disturb the restored
        // combination.
        check("m_pDenoiseQualityButton1", m_pDenoiseQualityButton1);
        check("m_pDenoiseQualityButton2", m_pDenoiseQualityButton2);
        check("m_pDenoiseQualityButton3", m_pDenoiseQualityButton3);
        relative("m_pDenoiseSlider", m_pDenoiseSlider);
        check("m_pDenoiseDarkCheckBox", m_pDenoiseDarkCheckBox);
        check("m_pDenoiseHotPixelCheckBox", m_pDenoiseHotPixelCheckBox);
        checkGroup("m_pOptimizeGroupBox", m_pOptimizeGroupBox);
        check("m_pOptimizeExposureCheckBox", m_pOptimizeExposureCheckBox);
        check("m_pOptimizeDarkGreyCheckBox", m_pOptimizeDarkGreyCheckBox);
        check("m_pOptimizeLightsCheckBox", m_pOptimizeLightsCheckBox);
        check("m_pOptimizeUseSensorDataCheckBox", m_pOptimizeUseSensorDataCheckBox);
        checkGroup("m_pAlignmentGroupBox", m_pAlignmentGroupBox);
        check("m_pAlignmentQualityButton1", m_pAlignmentQualityButton1);
        check("m_pAlignmentQualityButton2", m_pAlignmentQualityButton2);
        check("m_pAlignmentQualityButton3", m_pAlignmentQualityButton3);
        check("m_pAlignmentQualityButton4", m_pAlignmentQualityButton4);
        check("m_pAlignmentQualityButton5", m_pAlignmentQualityButton5);
        index("m_pAlignmentMTBsizeComboBox", m_pAlignmentMTBsizeComboBox);
        check("m_pAlignmentAutoCropCheckBox", m_pAlignmentAutoCropCheckBox);
        index("m_pAlignmentReduceArtifactsComboBox", m_pAlignmentReduceArtifactsComboBox);
        // Each change of these five boxes emits toggled(), so alignmentAlgorithmSelected() adjusts
        // the genetic check box while loading.
        check("m_pAlignmentDisplacementCheckBox", m_pAlignmentDisplacementCheckBox);
        check("m_pAlignmentRotateCheckBox", m_pAlignmentRotateCheckBox);
        check("m_pAlignmentZoomCheckBox", m_pAlignmentZoomCheckBox);
        check("m_pAlignmentDetailCheckBox", m_pAlignmentDetailCheckBox);
        check("m_pAlignmentMicroDetailsCheckBox", m_pAlignmentMicroDetailsCheckBox);
        check("m_pAlignmentAlignGeneticCheckBox", m_pAlignmentAlignGeneticCheckBox);
        checkGroup("m_pDeGhostGroupBox", m_pDeGhostGroupBox);
        check("m_pDeGhostLocalCheckBox", m_pDeGhostLocalCheckBox);
        index("m_pDeGhostLocalComboBox", m_pDeGhostLocalComboBox);
        relative("m_pDeGhostBlendSlider", m_pDeGhostBlendSlider);
        relative("m_pDeGhostSlider", m_pDeGhostSlider);
        check("m_pDeGhostPanoramaCheckBox", m_pDeGhostPanoramaCheckBox);
        check("m_pShowAgainCheckBox", m_pShowAgainCheckBox);
    }
    // Stands outside the condition so that the engine gets a size and the snapshot is filled even
    // when there is no usable file and the defaults remain.
    pushMTBSize();
    updateDeGhostLocalEnabled();
    GetRawImportSettings();
}

// Reads widgets and so may run on the GUI thread only; GetRawImportSettings() checks that. Values
// of a group are read even when the group is unchecked, so the receiver has to look at the flag of
// the group, such as bDenoise or bAlignment, as well.
SRawImportSettings HDRRAWDevelopmentWindow::readControls() const
{
    SRawImportSettings s;
    s.iImageType = GetImageType();
    s.bCameraDisplayMatch = m_pRAWjpgprvlumCheckBox->isChecked();
    s.bAutoNormalize = m_pRAWNormalizeCheckBox->isChecked();
    s.bAutoOptimize = m_pRAWOptimizeCheckBox->isChecked();
    s.bAutoRotate = m_pOrientationCheckBox->isChecked();
    s.dScalePercent = m_pScaleSpinBox->value();
    // A combo can be without a current item after LoadSettings() met an index outside its list.
    // RawImportComboIndex() therefore gets the item count and the default index along with the
    // current one; both must match the table and defaultClicked().
    s.iScaleMethod = RawImportComboIndex(m_pScaleComboBox->currentIndex(), 6, 4);
    s.bDenoise = m_pDenoiseGroupBox->isChecked();
    // The denoise quality is passed as three separate flags, whereas the alignment quality below
    // is passed as one number from 0 to 4.
    s.bDenoiseQualityNormal = m_pDenoiseQualityButton1->isChecked();
    s.bDenoiseQualityHigh = m_pDenoiseQualityButton2->isChecked();
    s.bDenoiseQualityUltra = m_pDenoiseQualityButton3->isChecked();
    s.fDenoiseSharpness = m_pDenoiseSlider->getRelativeValueClamped();
    s.bDenoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    s.bHotPixels = m_pDenoiseHotPixelCheckBox->isChecked();
    s.bOptimize = m_pOptimizeGroupBox->isChecked();
    s.bOptimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    s.bOptimizeDarkAreas = m_pOptimizeDarkGreyCheckBox->isChecked();
    s.bOptimizeLights = m_pOptimizeLightsCheckBox->isChecked();
    s.bOptimizeUseSensorData = m_pOptimizeUseSensorDataCheckBox->isChecked();
    s.bWhiteBalance = m_pWhiteBalanceGroupBox->isChecked();
    // Comes from the member and not from the spin box, which would show 1000 when automatic is
    // chosen. The value -1 has to reach the receiver unchanged.
    s.fWhiteBalance = m_fWhiteBalance;
    s.bColorSpace = m_pColorspaceGroupBox->isChecked();
    s.iColorSpace = RawImportComboIndex(m_pColorspaceComboBox->currentIndex(), 16, 1);
    s.bAlignment = m_pAlignmentGroupBox->isChecked();
    s.bAlignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    s.bAlignRotation = m_pAlignmentRotateCheckBox->isChecked();
    s.bAlignZoom = m_pAlignmentZoomCheckBox->isChecked();
    s.bAlignDetail = m_pAlignmentDetailCheckBox->isChecked();
    s.bAlignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    s.iAlignQuality = GetAlignQuality();
    // This is the combo index 0 to 2, not the size 2, 4 or 6 that pushMTBSize() sends.
    s.iAlignMTBSize = RawImportComboIndex(m_pAlignmentMTBsizeComboBox->currentIndex(), 3, 1);
    s.bAlignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    s.iAlignReduceArtifacts = RawImportComboIndex(m_pAlignmentReduceArtifactsComboBox->currentIndex(), 7, 1);
    s.bAlignGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    s.fAlignAccuracy = m_pAlignmentAccuracySlider->getRelativeValueClamped();
    s.fAlignSearchRadius = m_pAlignmentSearchRadiusSlider->getRelativeValueClamped();
    s.bDeGhost = m_pDeGhostGroupBox->isChecked();
    s.fDeGhostBlend = m_pDeGhostBlendSlider->getRelativeValueClamped();
    s.fDeGhostSharpness = m_pDeGhostSlider->getRelativeValueClamped();
    s.bDeGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    s.iDeGhostLocalMethod = RawImportComboIndex(m_pDeGhostLocalComboBox->currentIndex(), 4, 2);
    s.bShowAgain = m_pShowAgainCheckBox->isChecked();
    return s;
}

// On the GUI thread each call also renews the snapshot, although the function is const.
// SaveSettings() and LoadSettings() use it for that purpose.
SRawImportSettings HDRRAWDevelopmentWindow::GetRawImportSettings() const
{
    // Only the GUI thread reads widgets; loader threads get the copy taken by
    // the GUI thread's last read, which the loading code makes before they start.
    if (QThread::currentThread() == thread()) {
        // The widgets are read before the mutex is taken. The lock then covers just the copy, and
        // a loader thread never waits for the reading of the controls.
        const SRawImportSettings current = readControls();
        const QMutexLocker lock(&m_snapshotMutex);
        m_snapshot = current;
        return current;
    }
    // The returned copy is made while the lock is still held, so a thread cannot see a struct that
    // the GUI thread has half overwritten.
    const QMutexLocker lock(&m_snapshotMutex);
    return m_snapshot;
}
