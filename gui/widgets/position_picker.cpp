// The position picker: construction by kind, the value operations, curve
// presets, mirrors, curve files and the picture. The mouse, the spin boxes
// and the pick mode are in gui/widgets/picker/position_picker_interaction.cpp.
#include "gui/widgets/position_picker.h"

#include "app/thread_safe_pixmap.h"
#include "engine/render/color_wheel.h"
#include "engine/render/position_picker.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/settings_file.h"
#include "engine/settings.h"
#include "gui/mainwindow/curve_file_dialogs.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/picker/curve_presets.h"
#include "gui/widgets/picker/position_picker_label.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

int g_iPickKind = -1;

namespace {

const char* const kHideArrowsStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Picture background, each 16-bit channel.
constexpr int kPictureBackground = 0x2e00;

// From 3840 pixels of width the picker uses larger fonts, buttons and spin boxes; the choice is
// made while the widgets are built.
bool isVeryLargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// The cast truncates and does not round: 0.5 gives 127.5 and so 127, while 1.0 gives 255.
int whole255ths(float component) { return static_cast<int>(component * 255.0f); }

// Wheel position and red, green, blue of a colour into a value block.
void storeColour(float* block, int red, int green, int blue)
{
    // Dividing by 255 and not 256 makes a full channel exactly 1.0; 128 becomes about 0.502.
    const float r = static_cast<float>(red) / 255.0f;
    const float g = static_cast<float>(green) / 255.0f;
    const float b = static_cast<float>(blue) / 255.0f;
    MP_RGBToColorWheel(r, g, b, &block[0], &block[1]);
    block[2] = r;
    block[3] = g;
    block[4] = b;
}

// The shortest decimal text that reads back as the same float.
QString floatText(float value)
{
    // Without a precision argument std::to_chars writes the shortest form that survives a round
    // trip, so 0.1f gives "0.1", and it ignores the locale. Such a text fits well within 32
    // characters. No terminating zero is written, which is why the length comes from result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return QString::fromLatin1(text, static_cast<qsizetype>(result.ptr - text));
}

// A curve file is outside input: a coordinate that is missing or not a finite
// number makes its point unusable.
bool readCoordinate(const QSettings& file, const QString& key, float* value)
{
    if (!file.contains(key))
        return false;
    bool ok = false;
    // The value is read as text and converted here, so that a malformed number shows up in ok and
    // does not silently become 0.
    const float read = file.value(key).toString().trimmed().toFloat(&ok);
    // toFloat also accepts words such as "nan" and "inf". NaN would pass through the clamp below
    // unchanged, so it has to be refused here. The caller's value is written only on success, and
    // finite numbers outside the range are pulled to 0 or 1.
    if (!ok || !std::isfinite(read))
        return false;
    *value = std::clamp(read, 0.0f, 1.0f);
    return true;
}

// The curve "clipboard" is a file in the user folder, not the system clipboard. All curve pickers
// use the same name, so a curve copied in one can be pasted into another.
QString clipboardPath() { return Helper::UserFolder() + "spline.ini"; }

}  // namespace

// Any family other than 1 becomes 0, which keeps the index into the preset key table valid in
// buildPresetBox().
HDRPositionPicker::HDRPositionPicker(int kind, const QString& title, QWidget* parent, int family)
    : QWidget(parent), m_iFamily(family == 1 ? 1 : 0)
{
    const bool veryLarge = isVeryLargeScreen();
    auto* root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);
    root->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The layout fixes the widget at its size hint, so the picker follows when adaptToImage()
    // changes the picture's height.
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QHBoxLayout();
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSizeConstraint(QLayout::SetFixedSize);
    root->addLayout(header);
    if (kind != PointGroups) {
        m_pTitleLabel = new QLabel(title, this);
        m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pTitleLabel->setStyleSheet(veryLarge ? "font-size: 18px;" : "font-size: 14px;");
        header->addWidget(m_pTitleLabel, 1);
    }
    m_pButtonStack = new QStackedWidget(this);
    m_pButtonStack->setMaximumWidth(veryLarge ? 220 : 120);
    header->addWidget(m_pButtonStack, 2);

    m_pButtonPage = new QWidget(m_pButtonStack);
    auto* buttonRow = new QHBoxLayout(m_pButtonPage);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(2, 2, 2, 2);
    buttonRow->setAlignment(Qt::AlignRight);
    // This page must be added first: setupKind() selects page 0 for the buttons and spin boxes and
    // page 1 for the preset box, which buildPresetBox() adds afterwards.
    m_pButtonStack->addWidget(m_pButtonPage);

    if (kind == Position || kind == Line || kind == Triangle || kind == Colour)
        buildPickButtons(buttonRow);
    if (kind == Position || kind == Colour)
        buildSpinBoxes(buttonRow);
    if (kind == Curve)
        buildPresetBox();
    // PointGroups gets no picture, so m_pPictureLabel stays null there and the code that uses it
    // has to test for that.
    if (kind >= Position && kind <= Colour) {
        const int side = ScreenSizeStep() + 233;
        m_pPictureLabel = new HDRPositionPickerLabel(this);
        m_pPictureLabel->setMouseTracking(true);
        m_pPictureLabel->setFixedSize(side, side);
        m_pPictureLabel->setScaledContents(false);
        root->addWidget(m_pPictureLabel);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pPictureLabel, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }
    if (kind == Curve)
        buildCurveButtons(root);

    // The kind is set only after all parts exist, because setupKind() uses the pointers the build
    // methods filled. Until then m_iKind is -1, and slots that test the kind do nothing.
    m_iKind = kind;
    setupKind();
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A pick mode must not outlive its receiver.
    if (CGlobalState::ReleaseFor(this)) {
        // The cursor is restored only if this picker held the pick mode. Qt keeps override cursors
        // on a stack, so an unmatched restore would remove one that somebody else had set.
        g_iPickKind = -1;
        QApplication::restoreOverrideCursor();
    }
}

void HDRPositionPicker::buildPickButtons(QHBoxLayout* row)
{
    const int side = isVeryLargeScreen() ? 30 : 22;
    auto makeButton = [&](const char* icon, const char* toolTip, void (HDRPositionPicker::*slot)()) {
        auto* button = new QPushButton(m_pButtonPage);
        button->setCheckable(true);
        // Both buttons start hidden; setupKind() shows the pipette for the colour kind and the
        // position button for the position kind.
        button->setVisible(false);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(GUI::HeadlineToolTip(tr(toolTip)));
        button->setFixedSize(side, side);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_pPipetteButton = makeButton("Pipette", QT_TR_NOOP("Pipette"), &HDRPositionPicker::pipetteButtonClicked);
    m_pPositionButton = makeButton("PositionPicker", QT_TR_NOOP("tooltip Position Picker Position Pick Button"),
                                   &HDRPositionPicker::OnPositionButtonClicked);
}

void HDRPositionPicker::buildSpinBoxes(QHBoxLayout* row)
{
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel("#:", m_pButtonPage);
        label->setFixedWidth(20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(label);
        auto* spinBox = new GUI::CSpinBox(m_pButtonPage);
        spinBox->setFixedWidth(isVeryLargeScreen() ? 50 : 40);
        spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // This range suits colour channels. For the position kind adaptToImage() later replaces
        // the maximum with the image's width or height.
        spinBox->setRange(0, 255);
        spinBox->setContextMenuPolicy(Qt::NoContextMenu);
        // Without keyboard tracking, valueChanged comes once the entry is finished. Otherwise
        // typing 128 would report 1, 12 and 128 as three separate edits.
        spinBox->setKeyboardTracking(false);
        row->addWidget(spinBox);
        connect(spinBox, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        m_apSmallLabels[i] = label;
        m_apSpinBoxes[i] = spinBox;
    }
}

void HDRPositionPicker::buildPresetBox()
{
    auto* box = new GUI::CComboBox(m_pButtonStack, false);
    for (const char* key : g_aCurvePresetKeys[m_iFamily])
        box->addItem(tr(key));
    // One more than the presets, because entry 0 stands for "custom"; the open list then shows all
    // entries without scrolling. Entry numbers 1 to 11 are thus the preset numbers themselves.
    box->setMaxVisibleItems(kPresetCount + 1);
    if (isVeryLargeScreen())
        box->setFixedHeight(32);
    m_pButtonStack->addWidget(box);
    // Connected only after filling: the first addItem moves the current index from -1 to 0, which
    // would already call the slot.
    connect(box, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    (m_iFamily == 0 ? m_pGradationComboBox : m_pEffectComboBox) = box;
}

void HDRPositionPicker::buildCurveButtons(QVBoxLayout* root)
{
    const bool veryLarge = isVeryLargeScreen();
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    root->addLayout(row);
    struct SButton {
        const char* icon;
        const char* toolTip;
        void (HDRPositionPicker::*slot)();
    };
    // The order is fixed by curveButton(), whose index counts in this sequence, and by the loop
    // below, which takes the entries in pairs.
    const SButton buttons[6] = {
        {"Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard"), &HDRPositionPicker::toClipboardButtonClicked},
        {"Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard"), &HDRPositionPicker::fromClipboardButtonClicked},
        {"Spline_MirrorHir", QT_TR_NOOP("tooltip HorMirror Button"), &HDRPositionPicker::horMirrorButtonClicked},
        {"Spline_MirrorVer", QT_TR_NOOP("tooltip VerMirror Button"), &HDRPositionPicker::verMirrorButtonClicked},
        {"Spline_save", QT_TR_NOOP("tooltip SaveSpline"), &HDRPositionPicker::saveButtonClicked},
        {"Spline_load", QT_TR_NOOP("tooltip LoadSpline"), &HDRPositionPicker::loadButtonClicked},
    };
    const Qt::Alignment groupAlignment[3] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                             Qt::AlignRight | Qt::AlignVCenter};
    for (int group = 0; group < 3; ++group) {
        auto* pair = new QHBoxLayout();
        pair->setSpacing(2);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setAlignment(groupAlignment[group]);
        row->addLayout(pair, 1);
        // Group 0 takes buttons 0 and 1, group 1 takes 2 and 3, and group 2 takes the file buttons
        // 4 and 5.
        for (int i = 2 * group; i < 2 * group + 2; ++i) {
            auto* button = new QPushButton(this);
            button->setIcon(QIcon::fromTheme(buttons[i].icon));
            button->setToolTip(GUI::HeadlineToolTip(tr(buttons[i].toolTip)));
            const bool fileButton = group == 2;
            button->setFixedSize(veryLarge ? 40 : 30, veryLarge ? (fileButton ? 32 : 34) : 24);
            pair->addWidget(button);
            connect(button, &QPushButton::clicked, this, buttons[i].slot);
            m_apCurveButtons[i] = button;
        }
    }
}

void HDRPositionPicker::setupKind()
{
    const QString smallFont = isVeryLargeScreen() ? "font-size: 14px;" : "font-size: 11px;";
    switch (m_iKind) {
    case Position:
        for (int i = 0; i < 3; ++i) {
            m_apSpinBoxes[i]->setStyleSheet(kHideArrowsStyle);
            m_apSmallLabels[i]->setStyleSheet(smallFont);
        }
        m_pButtonStack->setCurrentIndex(0);
        m_apSmallLabels[0]->setText(" X:");
        m_apSmallLabels[1]->setText(" Y:");
        m_apSmallLabels[2]->setVisible(false);
        m_apSpinBoxes[2]->setVisible(false);
        m_pPositionButton->setVisible(true);
        break;
    case Line:
    case Triangle:
    case PointGroups:
        // Line and triangle pickers do have pick buttons, but hiding the whole stack keeps them
        // out of sight; these kinds are edited through the picture.
        m_pButtonStack->setVisible(false);
        break;
    case Curve:
        m_pButtonStack->setCurrentIndex(1);
        break;
    case Colour: {
        m_pButtonStack->setCurrentIndex(0);
        m_pButtonStack->setMinimumWidth(180);
        m_pPipetteButton->setVisible(true);
        m_apSmallLabels[0]->setText(" ");
        m_apSmallLabels[0]->setStyleSheet("font-size: 11px;");
        m_apSmallLabels[1]->setVisible(false);
        m_apSmallLabels[2]->setVisible(false);
        const char* const borders[3] = {"red", "green", "blue"};
        // Border and hidden arrows go into one sheet, because a second setStyleSheet call would
        // replace the first. The colours follow the channel order of showColourInSpinBoxes().
        for (int i = 0; i < 3; ++i)
            m_apSpinBoxes[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(borders[i]) +
                kHideArrowsStyle);
        break;
    }
    default:
        break;
    }
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // The tokens are expanded on each show, so a changed box colour is picked up the next time the
    // picker appears. The comparison avoids restyling the page when nothing changed.
    const QString sheet = ExpandStyleTokens(".QWidget { background-color: #STYLE_BOXCOLOR+1; }");
    if (m_pButtonPage->styleSheet() != sheet)
        m_pButtonPage->setStyleSheet(sheet);
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        adjustSize();
    }
    QWidget::showEvent(event);
}

QString HDRPositionPicker::title() const { return m_pTitleLabel ? m_pTitleLabel->text() : QString(); }

QComboBox* HDRPositionPicker::presetComboBox() const
{
    // The constructor fills at most one of the two pointers, according to the family, and none for
    // kinds other than the curve.
    return m_pGradationComboBox ? m_pGradationComboBox : m_pEffectComboBox;
}

void HDRPositionPicker::presetPoint(int family, int preset, int point, float* x, float* y)
{
    *x = 0.0f;
    *y = 0.0f;
    // Presets count from 1 because 0 is "custom" in the box, hence the preset - 1 below. The
    // outputs were zeroed first, so a caller gets defined values even for a rejected index.
    if (family < 0 || family >= kCurveFamilies || preset < 1 || preset > kPresetCount || point < 0 ||
        point >= kCurveRowPoints)
        return;
    *x = g_aCurvePresets[family][preset - 1][point].x;
    *y = g_aCurvePresets[family][preset - 1][point].y;
}

void HDRPositionPicker::setPoint(float x, float y, unsigned n)
{
    if (m_iKind == Colour) {
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        MP_ColorWheelToRGB(x, y, &red, &green, &blue);
        // The channels are cut to whole 255ths, so that the stored colour equals the numbers in
        // the spin boxes: 0.5 becomes 127 and is stored as about 0.498. The wheel position is kept
        // exactly as given.
        const int r = whole255ths(red);
        const int g = whole255ths(green);
        const int b = whole255ths(blue);
        m_afValues[0] = x;
        m_afValues[1] = y;
        m_afValues[2] = static_cast<float>(r) / 255.0f;
        m_afValues[3] = static_cast<float>(g) / 255.0f;
        m_afValues[4] = static_cast<float>(b) / 255.0f;
        showColourInSpinBoxes(r, g, b);
        return;
    }
    // 128 points fill the 256 floats, so a larger n would write past the array; it is ignored.
    if (n >= static_cast<unsigned>(kPointCount))
        return;
    m_afValues[2 * n] = x;
    m_afValues[2 * n + 1] = y;
    if (m_iKind == Position)
        showPointInSpinBoxes();
}

void HDRPositionPicker::showPointInSpinBoxes()
{
    for (int axis = 0; axis < 2; ++axis) {
        QSpinBox* box = m_apSpinBoxes[axis];
        // The blocker keeps setPoint() silent. Without it the new number would call
        // spinboxEditingFinished() as if the user had typed it.
        const QSignalBlocker blocker(box);
        // Scaling by maximum + 1 and truncating gives, for a maximum of 1000, 500 at 0.5; at 1.0
        // the result is 1001, which the spin box limits to 1000.
        box->setValue(static_cast<int>(static_cast<float>(box->maximum() + 1) * m_afValues[axis]));
    }
}

void HDRPositionPicker::showColourInSpinBoxes(int red, int green, int blue)
{
    if (!m_apSpinBoxes[0])
        return;
    const int channels[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_apSpinBoxes[i]);
        m_apSpinBoxes[i]->setValue(channels[i]);
    }
}

void HDRPositionPicker::setColorRGB(int red, int green, int blue)
{
    if (m_iKind != Colour)
        return;
    // Here the channels are the given part and the wheel position is derived from them, the
    // reverse of setPoint().
    storeColour(m_afValues, red, green, blue);
    showColourInSpinBoxes(red, green, blue);
}

void HDRPositionPicker::setColorRel(float red, float green, float blue)
{
    // The components are truncated to whole 255ths first, so the stored values match what the spin
    // boxes can show.
    setColorRGB(whole255ths(red), whole255ths(green), whole255ths(blue));
}

void HDRPositionPicker::setDefaultPoint(float x, float y, unsigned n)
{
    if (n >= static_cast<unsigned>(kPointCount))
        return;
    // Only the defaults change; the current point and the picture stay as they are until
    // resetValues() is called.
    m_afDefaults[2 * n] = x;
    m_afDefaults[2 * n + 1] = y;
}

void HDRPositionPicker::setDefaultColorRGB(int red, int green, int blue)
{
    // Wheel position and channels are both stored, but resetValues() takes only the position and
    // derives the colour again through setPoint().
    if (m_iKind == Colour)
        storeColour(m_afDefaults, red, green, blue);
}

void HDRPositionPicker::setDefaultColorRel(float red, float green, float blue)
{
    setDefaultColorRGB(whole255ths(red), whole255ths(green), whole255ths(blue));
}

void HDRPositionPicker::loadPreset(int family, int preset)
{
    // The loop runs over all 128 points, not just the six of the curve. presetPoint() returns (0,
    // 0) for the rest, so nothing from an earlier state remains and updatePresetSelection() can
    // compare the full set.
    for (int point = 0; point < kPointCount; ++point) {
        float x = 0.0f;
        float y = 0.0f;
        presetPoint(family, preset, point, &x, &y);
        setPoint(x, y, static_cast<unsigned>(point));
    }
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    // Index 0 is "custom" and -1 means no entry. Neither has points to load, so the current curve
    // stays and no signal is sent, which showCustomPreset() relies on.
    if (m_iKind != Curve || index <= 0)
        return;
    loadPreset(sender() == m_pEffectComboBox ? 1 : sender() == m_pGradationComboBox ? 0 : m_iFamily, index);
    updatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::setDefaultPreset(int family, int preset)
{
    if (m_iKind == Curve) {
        // A change of index loads the preset through the box's own slot.
        GUI::SetCurrentIndex(presetComboBox(), preset, false);
        m_pButtonStack->setCurrentWidget(presetComboBox());
    }
    m_iFamily = family;
    m_iPreset = preset;
    // This must follow the selection above: the box's slot runs inside that call, so by now
    // m_afValues already holds the preset's points. If the box already showed the preset, nothing
    // is loaded and the current points become the defaults.
    std::copy(m_afValues, m_afValues + kValueCount, m_afDefaults);
}

void HDRPositionPicker::showCustomPreset()
{
    // Moving the box to 0 loads nothing, since comboBoxIndexChanged() returns at that index. It
    // also makes a later choice of the former preset a change of index again, without which its
    // points would not be reloaded.
    for (QComboBox* box : {static_cast<QComboBox*>(m_pGradationComboBox), static_cast<QComboBox*>(m_pEffectComboBox)})
        GUI::SetCurrentIndex(box, 0, false);
}

void HDRPositionPicker::resetValues(bool redraw)
{
    switch (m_iKind) {
    case Position:
    case Colour:
        setPoint(m_afDefaults[0], m_afDefaults[1], 0);
        break;
    case Line:
    case Triangle:
        // A line uses points 0 and 1, a triangle points 0 to 2.
        for (unsigned n = 0; n < (m_iKind == Line ? 2u : 3u); ++n)
            setPoint(m_afDefaults[2 * n], m_afDefaults[2 * n + 1], n);
        break;
    case Curve:
        // The curve goes back by selecting its preset in the box again, so a change of index
        // brings the points from the preset table and not from m_afDefaults.
        setDefaultPreset(m_iFamily, m_iPreset);
        break;
    case PointGroups:
        std::copy(m_afDefaults, m_afDefaults + kValueCount, m_afValues);
        break;
    default:
        break;
    }
    if (redraw)
        updatePreview();
}

// The caller must provide room for all 256 floats, whatever the kind.
void HDRPositionPicker::getValues(float* values) const { std::copy(m_afValues, m_afValues + kValueCount, values); }

void HDRPositionPicker::getDefaultValues(float* values) const
{
    std::copy(m_afDefaults, m_afDefaults + kValueCount, values);
}

void HDRPositionPicker::setPointGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                                      unsigned n)
{
    // Each group takes 8 floats, so 32 groups fill the array: n = 31 writes values 248 to 255.
    if (n > 31)
        return;
    const float group[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    std::copy(group, group + 8, m_afValues + 8 * n);
}

void HDRPositionPicker::getPointGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                      float* y3, unsigned n) const
{
    if (n > 31)
        return;
    float* outputs[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    // A null output pointer is skipped, so a caller can ask for single coordinates. With n above
    // 31 the outputs are left untouched.
    for (unsigned i = 0; i < 8; ++i)
        if (outputs[i])
            *outputs[i] = m_afValues[8 * n + i];
}

void HDRPositionPicker::updatePresetSelection()
{
    QComboBox* box = presetComboBox();
    if (m_iKind != Curve || !box)
        return;
    int match = 0;
    for (int preset = 1; preset <= kPresetCount && match == 0; ++preset) {
        bool equal = true;
        for (int point = 0; point < kPointCount && equal; ++point) {
            float x = 0.0f;
            float y = 0.0f;
            presetPoint(m_iFamily, preset, point, &x, &y);
            // Both coordinates of all 128 points must lie within the tolerance: 0.52 matches a
            // preset's 0.50, 0.56 does not. Points after the sixth are compared with 0.
            equal = std::fabs(m_afValues[2 * point] - x) <= 0.05f && std::fabs(m_afValues[2 * point + 1] - y) <= 0.05f;
        }
        if (equal)
            match = preset;
    }
    // The signal is blocked because the slot would load the preset and move nearly matching points
    // onto its exact positions.
    GUI::SetCurrentIndex(box, match, true);
}

void HDRPositionPicker::horMirrorButtonClicked()
{
    // A separate buffer is needed, since writing point 0 in place would destroy the value that
    // point 5 still has to read.
    float mirrored[2 * kCurvePointCount];
    for (int i = 0; i < kCurvePointCount; ++i) {
        // Mirroring x alone would make the points run from right to left. Taking them in reverse
        // restores the order: a last point at x = 1.0 becomes the new point 0 at x = 0.0 and keeps
        // its y.
        const int source = kCurvePointCount - 1 - i;
        mirrored[2 * i] = 1.0f - m_afValues[2 * source];
        mirrored[2 * i + 1] = m_afValues[2 * source + 1];
    }
    std::copy(mirrored, mirrored + 2 * kCurvePointCount, m_afValues);
    showCustomPreset();
    updatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::verMirrorButtonClicked()
{
    // Only y changes and the order of the points stays, so this can work in place.
    for (int i = 0; i < kCurvePointCount; ++i)
        m_afValues[2 * i + 1] = 1.0f - m_afValues[2 * i + 1];
    showCustomPreset();
    updatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::saveCurveFile(const QString& path) const
{
    // A new file of the curve's keys only: whatever stands at the path is
    // neither read nor kept.
    const bool written = Helper::WriteSettingsFile(path, [this](QSettings& file) {
        // The keys count from 1, the points from 0: "x1" and "y1" hold values 0 and 1, "x6" and
        // "y6" values 10 and 11.
        for (int n = 1; n <= kCurvePointCount; ++n) {
            const QString x = floatText(m_afValues[2 * (n - 1)]);
            const QString y = floatText(m_afValues[2 * (n - 1) + 1]);
            file.setValue(QString("x%1").arg(n), x);
            file.setValue(QString("y%1").arg(n), y);
            std::printf("x%d: %s - y%d: %s\n", n, qPrintable(x), n, qPrintable(y));
        }
    }, true);
    // A failed write is reported on standard output only; the caller gets no result.
    if (!written)
        std::printf("HDRPositionPicker::saveCurveFile() -> cannot write %s\n", qPrintable(path));
    std::fflush(stdout);
}

void HDRPositionPicker::loadCurveFile(const QString& readable)
{
    const QSettings file(readable, QSettings::IniFormat);
    // A point is set only when both its coordinates could be read. Otherwise it keeps its current
    // position, so an incomplete file changes just some of the points.
    for (int n = 1; n <= kCurvePointCount; ++n) {
        float x = 0.0f;
        float y = 0.0f;
        if (readCoordinate(file, QString("x%1").arg(n), &x) && readCoordinate(file, QString("y%1").arg(n), &y))
            setPoint(x, y, static_cast<unsigned>(n - 1));
    }
    showCustomPreset();
}

void HDRPositionPicker::toClipboardButtonClicked() { saveCurveFile(clipboardPath()); }

void HDRPositionPicker::fromClipboardButtonClicked()
{
    // loadCurveFile() neither draws nor signals, so the picture and then the single valueUpdated
    // follow here.
    loadCurveFile(Helper::SettingsFileToRead(clipboardPath()));
    updatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = GetCurveFileSavePath();
    if (!path.isEmpty())
        saveCurveFile(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = GetCurveFileOpenPath();
    // An empty path means that no file was chosen; returning here avoids reporting an edit that
    // did not happen.
    if (path.isEmpty())
        return;
    loadCurveFile(Helper::ChosenSettingsFileToRead(path));
    updatePreview();
    emit valueUpdated();
}

void HDRPositionPicker::adaptToImage()
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    if (m_iKind == Position) {
        for (int axis = 0; axis < 2; ++axis) {
            // Lowering the maximum can force the spin box to a smaller value, which would
            // otherwise be reported as a user edit.
            const QSignalBlocker blocker(m_apSpinBoxes[axis]);
            m_apSpinBoxes[axis]->setMaximum(axis == 0 ? series->m_iWidth : series->m_iHeight);
        }
        // The shown number depends on the maximum, so it is computed again from the relative
        // point, which itself does not change.
        showPointInSpinBoxes();
    }
    if (m_pPictureLabel && series->m_iWidth > 0) {
        const float side = static_cast<float>(ScreenSizeStep() + 233);
        // The picture keeps the image's proportions within limits. With a side of 233, a 6000 x
        // 4000 image gives 155, which the clamp raises to 174.75 and the cast cuts to 174; an
        // upright 4000 x 6000 image gives 349 and is limited to 233.
        const float fitted = static_cast<float>(static_cast<int>(static_cast<float>(series->m_iHeight) /
                                                                 static_cast<float>(series->m_iWidth) * side));
        m_pPictureLabel->setFixedHeight(static_cast<int>(std::clamp(fitted, 0.75f * side, side)));
    }
}

void HDRPositionPicker::updatePreview()
{
    if (!m_pPictureLabel)
        return;
    const int width = m_pPictureLabel->width();
    const int height = m_pPictureLabel->height();
    if (width <= 0 || height <= 0)
        return;
    const uint16_t* source = nullptr;
    int sourceWidth = 0;
    int sourceHeight = 0;
    const CExposureSeries* series = g_pExposureSeries;
    // The colour kind gets no source even with a document open. Without a source the dimensions
    // stay 0 and the renderer is told so by the flags below.
    if (m_iKind >= Position && m_iKind <= Curve && series && series->m_pPreviewRGB && series->m_iPreviewWidth > 0 &&
        series->m_iPreviewHeight > 0) {
        source = series->m_pPreviewRGB;
        sourceWidth = series->m_iPreviewWidth;
        sourceHeight = series->m_iPreviewHeight;
    }
    // The background stays when the renderer cannot draw.
    std::vector<uint32_t> picture(static_cast<size_t>(width) * static_cast<size_t>(height), 0xff2e2e2eu);
    // The background 0x2e00 has 0x2e in its high byte, the same grey as the 0xff2e2e2e the buffer
    // was filled with.
    MP_RenderPositionPicker(sourceWidth, sourceHeight, source, width, height, picture.data(), m_afValues,
                            kPictureBackground, kPictureBackground, kPictureBackground, source == nullptr,
                            source != nullptr, m_iKind == Position, m_iKind == Line, m_iKind == Triangle,
                            m_iKind == Curve, m_iKind == Colour, m_iMarkerStyle, m_iCurveColor, m_iFamily == 0);
    // QImage does not copy this memory, so the picture vector must stay alive and unresized for as
    // long as image is used. A row is 4 * width bytes, without padding.
    const QImage image(reinterpret_cast<const uchar*>(picture.data()), width, height, 4 * width,
                       QImage::Format_ARGB32);
    const CThreadSafePixmap request(&image);
    m_pPictureLabel->setPixmap(request.pixmap);
}
