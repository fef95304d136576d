/*
 * Builds three rows of custom controls and links them to value controls that the page makes and
 * finds again by id. An edit in such a value control leaves as SigControlUpdate; a colour or angle
 * handed in through OnSetColor or OnSetRotate is first written into those controls and then
 * reported the same way. The circle and grid switches keep their state in members instead and
 * announce changes through SigUpdate. ResetValues sets only members, so UpdateView has to follow
 * before the widgets show them.
 */
#include "gui/raw/raw_module_pickers.h"

#include "app/startup_log.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The order is red, green, blue: UpdateView and OnSetColor use one index for both the box and the
// colour channel, so swapping entries would swap channels.
constexpr int kRawPickerColorIds[3] = {1, 2, 3};

// The pickers carry no value; their descriptor only names them and asks for
// no minimum image size.
SRawModuleCustomControlDesc rawPickerDesc(int iControlId)
{
    SRawModuleCustomControlDesc desc;
    desc.iId = iControlId;
    desc.iMinImageSize = -1;
    return desc;
}

GUI::CPushButton* makeRawPickerButton(QWidget* parent, const char* iconName, bool bCheckable, const QString& toolTip)
{
    const int unit = ScaledSize(26, 1.0f);
    auto* button = new GUI::CPushButton(parent, false);
    button->setFixedSize(unit, unit);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QLatin1String(iconName)));
    button->setCheckable(bCheckable);
    button->setChecked(false);
    button->setToolTip(GUI::HeadlineToolTip(toolTip));
    return button;
}

// A spacer has no height, so it widens the row without making it taller; the width is used as
// given, without ScaledSize.
QWidget* makeRawPickerSpacer(QWidget* parent, int width)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedSize(width, 0);
    return spacer;
}

}  // namespace

// Without a page the row still gets its label, buttons and swatch, only no spin boxes.
CRawModuleColorPicker::CRawModuleColorPicker(CRawModulePickerHost* page, int iGroup, QWidget* parent)
    : CRawModuleCustomControl(parent, iGroup, rawPickerDesc(kRawColorPickerId)), m_pPage(page)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the label the spare width, which pushes everything after it to the right
    // edge.
    row->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);

    m_pPickButton = makeRawPickerButton(this, "Pipette", true,
                                        tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"));
    row->addWidget(m_pPickButton, 0, Qt::AlignRight);
    // The toggled signal also fires when code changes the check state, not just on a click, which
    // is why OnPickColor looks at the sender.
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    row->addWidget(makeRawPickerSpacer(this, 22), 0, Qt::AlignRight);

    m_pResetButton = makeRawPickerButton(this, "Reset", false,
                                         tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"));
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    row->addWidget(makeRawPickerSpacer(this, 10), 0, Qt::AlignRight);

    for (int id : kRawPickerColorIds) {
        // The box is not kept in a member; later calls ask the page for it by id. A null result
        // leaves that channel out of the row.
        if (GUI::CSpinBoxExt* box = page ? page->CreatePickerSpinBox(id, iGroup) : nullptr) {
            row->addWidget(box, 0, Qt::AlignRight);
            connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    }
    row->addWidget(makeRawPickerSpacer(this, 5), 0, Qt::AlignRight);

    const int swatch = ScaledSize(20, 1.0f);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(swatch, swatch);
    // Scaled contents let a 4 by 4 pixmap fill the whole swatch, which is enough for one plain
    // colour.
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(ExpandStyleTokens("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
    m_SwatchPixmap = QPixmap(4, 4);
    // m_Color must match what the pixmap was last filled with, since UpdateView skips the refill
    // when the new colour equals it.
    m_Color = QColor(0, 0, 0, 255);
    m_SwatchPixmap.fill(m_Color);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    row->addWidget(m_pSwatch, 0, Qt::AlignRight);

    // Tab moves from the reset button to the pick button, the reverse of their order in the row.
    setTabOrder(m_pResetButton, m_pPickButton);
}

// Reads the colour back from the boxes, so the swatch follows them whoever changed them. Boxes
// holding 200, 100 and 50 give QColor(200, 100, 50); a missing box counts as 0 and as unchanged.
// The values have to stay within 0 to 255, because QColor is invalid outside that range.
void CRawModuleColorPicker::UpdateView()
{
    int rgb[3] = {0, 0, 0};
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        if (GUI::CSpinBoxExt* box = m_pPage ? m_pPage->FindPickerSpinBox(kRawPickerColorIds[i]) : nullptr) {
            rgb[i] = box->value();
            changed = changed || !box->IsDefault();
        }
    }
    const QColor colour(rgb[0], rgb[1], rgb[2], 255);
    if (colour != m_Color) {
        m_SwatchPixmap.fill(colour);
        m_pSwatch->setPixmap(m_SwatchPixmap);
        m_Color = colour;
    }
    // One box away from its default is enough to enable the reset.
    m_pResetButton->setEnabled(changed);
}

// The swatch is not refilled here; it follows at the next UpdateView.
void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    // On the button's own toggled signal both states already agree, so this acts only when a
    // caller brings in a different state.
    if (m_pPickButton->isChecked() != bState)
        GUI::SetButtonChecked(m_pPickButton, bState, true);
    // Only the user's own click goes out; the page's echo ends here.
    if (sender() == m_pPickButton)
        emit SigPickColor(bState);
}

// Writes the three channels into boxes 1 to 3 and ignores alpha. The report goes out even if the
// page has none of the boxes.
void CRawModuleColorPicker::OnSetColor(QColor colour)
{
    const int rgb[3] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i)
        if (GUI::CSpinBoxExt* box = m_pPage ? m_pPage->FindPickerSpinBox(kRawPickerColorIds[i]) : nullptr)
            box->SetValue(rgb[i], true);
    // One report for all three: the page stores them in one pass.
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (int id : kRawPickerColorIds) {
        GUI::CSpinBoxExt* box = m_pPage ? m_pPage->FindPickerSpinBox(id) : nullptr;
        // Boxes already at their default are left alone, but the update below is sent in either
        // case.
        if (box && !box->IsDefault())
            box->ResetToDefault(true);
    }
    emit SigControlUpdate();
}

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModulePickerHost* page, int iGroup, QWidget* parent)
    : CRawModuleCustomControl(parent, iGroup, rawPickerDesc(kRawRotatePickerId)), m_pPage(page)
{
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = makeRawPickerButton(this, "RAWhorizon", true,
                                        tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"));
    row->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    row->addWidget(makeRawPickerSpacer(this, 15), 0, Qt::AlignLeft);
    // The slider stays null without a page or when the page makes none; the row then holds just
    // the two buttons.
    m_pSlider = page ? page->CreatePickerSlider(kRawRotateSliderId, iGroup) : nullptr;
    if (m_pSlider) {
        row->addWidget(m_pSlider);
        connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    row->addWidget(makeRawPickerSpacer(this, 15), 0, Qt::AlignRight);
    m_pCircleButton = makeRawPickerButton(this, "RAWShowAngle", true,
                                          tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"));
    row->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    // The button starts unchecked while m_bRotateCircle starts true; the first UpdateView brings
    // the button in line with the member.
    connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

// Both sides must exceed the limit: 2560 x 1440 gives 3, while 2560 x 1080 gives 1 because the
// height is not above 1080.
int CRawModuleRotatePicker::LineWidthForScreen(const QSize& screen)
{
    return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::ResetValues()
{
    m_bRotateCircle = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the default QSize has negative sides, so the width falls back to 1.
    m_iLineWidth = LineWidthForScreen(screen ? screen->geometry().size() : QSize());
}

void CRawModuleRotatePicker::UpdateView()
{
    if (m_pCircleButton->isChecked() != m_bRotateCircle)
        GUI::SetButtonChecked(m_pCircleButton, m_bRotateCircle, true);
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    if (m_pPickButton->isChecked() != bState)
        GUI::SetButtonChecked(m_pPickButton, bState, true);
    // As in the colour picker, a state set from outside updates the button but is not sent out
    // again.
    if (sender() == m_pPickButton)
        emit SigPickRotate(bState);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    // The angle is passed on unchanged, so it must already be in the slider's own units.
    if (GUI::CSlider* slider = m_pPage ? m_pPage->FindPickerSlider(kRawRotateSliderId) : nullptr)
        slider->SetValue(iRotate, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    LogLine(QStringLiteral("CRawModuleRotatePicker::OnRotateCircle: ") + (bState ? QLatin1Char('1') : QLatin1Char('0')));
    // Stored before the signal, so that a receiver reading IsRotateCircle gets the new state.
    m_bRotateCircle = bState;
    emit SigUpdate(4);
}

CRawModuleGridControl::CRawModuleGridControl(CRawModulePickerHost* page, int iGroup, QWidget* parent)
    : CRawModuleCustomControl(parent, iGroup, rawPickerDesc(kRawGridControlId)), m_pPage(page)
{
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* first = new QVBoxLayout;
    outer->addLayout(first);
    const int unit = ScaledSize(26, 1.0f);
    m_pGridButton = new GUI::CPushButton(this, false);
    // Twice the unit height lets the button stand beside the two slider rows of the second column.
    m_pGridButton->setFixedSize(unit, 2 * unit);
    m_pGridButton->setFlat(true);
    m_pGridButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWadjust_grid")));
    m_pGridButton->setCheckable(true);
    m_pGridButton->setChecked(false);
    m_pGridButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Raw Adjust Window Grid")));
    first->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);

    auto* second = new QVBoxLayout;
    outer->addLayout(second);
    m_pSizeSlider = AddSlider(second, tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    m_pOpacitySlider = AddSlider(second, tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

// Builds one indented slider row and leaves connecting it to the constructor. The start value is
// therefore set before any slot listens; OnGridSize and OnGridOpacity read through members that
// are still null at that time.
GUI::CSlider* CRawModuleGridControl::AddSlider(QLayout* column, const QString& title, const QString& toolTip)
{
    auto* row = new QHBoxLayout;
    // The cast is unchecked, so callers must pass a QVBoxLayout.
    static_cast<QVBoxLayout*>(column)->addLayout(row);
    auto* indent = new QWidget(this);
    indent->setFixedSize(12, 0);
    row->addWidget(indent, 0, Qt::AlignLeft);
    auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
    slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // The same 0.5 is the start value of m_fGridSize and m_fGridOpacity and is set again in
    // ResetValues; keep them equal.
    slider->SetDefaultValueRel(0.5f);
    slider->SetValueRel(0.5f, true);
    slider->SetTracking(true);
    slider->setToolTip(GUI::HeadlineToolTip(toolTip));
    row->addWidget(slider);
    return slider;
}

void CRawModuleGridControl::ResetValues()
{
    m_bGridEnabled = false;
    m_fGridSize = 0.5f;
    m_fGridOpacity = 0.5f;
}

// Carries the members into the widgets. The sliders get their values even while the grid is off
// and they are disabled, so they are right once it is switched on.
void CRawModuleGridControl::UpdateView()
{
    if (m_pGridButton->isChecked() != m_bGridEnabled)
        GUI::SetButtonChecked(m_pGridButton, m_bGridEnabled, true);
    m_pSizeSlider->SetEnabled(m_bGridEnabled);
    m_pOpacitySlider->SetEnabled(m_bGridEnabled);
    m_pSizeSlider->SetValueRel(m_fGridSize, true);
    m_pOpacitySlider->SetValueRel(m_fGridOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    // The sliders are not enabled here; that happens in the next UpdateView, which reads this
    // member.
    m_bGridEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    // The member is refreshed from the slider before the signal, so a receiver reading GetGridSize
    // sees the new value.
    m_fGridSize = m_pSizeSlider->GetValueRel();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fGridOpacity = m_pOpacitySlider->GetValueRel();
    emit SigUpdate(4);
}
