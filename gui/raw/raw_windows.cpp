/*
 * Builds the RAW dialog from its panels, connects their signals and runs one editing session on
 * the open document. The panels share one current value record; when a part signals a change,
 * Update passes that record back to the preview, the thumbnails and the controls. Execute prepares
 * the parts and shows the dialog, showEvent brings the controls in line with the record, and
 * accept or reject settles the profile before Execute hands the values to the window host. Between
 * BeginBusy and EndBusy an application-wide event filter holds input back, and reject does
 * nothing.
 */
#include "gui/raw/raw_windows.h"

#include "app/shortcut_reader.h"
#include "app/startup_log.h"
#include "gui/mainwindow/window_host.h"
#include "gui/raw/raw_exposure_strip.h"
#include "gui/raw/raw_group_data.h"
#include "gui/raw/raw_lower_controls.h"
#include "gui/raw/raw_module_image.h"
#include "gui/raw/raw_module_pickers.h"
#include "gui/raw/raw_module_selector.h"
#include "gui/raw/raw_profile_controls.h"
#include "gui/raw/raw_side_areas.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/slider.h"
#include "model/exposure_series.h"
#include "model/raw_module_descriptors.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Set early in the constructor and cleared in the destructor, so panels can already find the
// window while it is only partly built.
CRawModule* g_pRawModuleInstance = nullptr;

}  // namespace

CRawModule* CRawModule::Instance() { return g_pRawModuleInstance; }

// The order of construction matters: the value container must exist before the defaults are read
// from it, the image before anything is connected to it, and the group data before the controls
// panel can ask for it. Update uses the panels without null checks, so no part may emit SigUpdate
// until all of them exist.
CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    m_DefaultData.Reset();
    m_CurrentData.Reset();
    // The panels reach the window through the instance while they are built.
    g_pRawModuleInstance = this;

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1920 x 1080 is assumed, which gives a window of 1728 x
    // 972.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1920, 1080);
    m_iWidth = int(float(screenSize.width()) * 0.9f);
    m_iHeight = int(float(screenSize.height()) * 0.9f);

    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    m_pExposureSeries = new CRawModuleExposureSeries(this);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    left->addWidget(m_pExposureSeries);

    // GetValueContainer dereferences this pointer, so it is created before the profile controls
    // and the other parts that receive the window as their host.
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();

    m_pProfileControls = new CRawModuleProfileControls(this);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    middle->addWidget(m_pProfileControls);

    m_pImage = new CRawModuleImage(this);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    middle->addWidget(m_pImage);

    m_pOptionsAera = new CRawModuleOptionsAera(this);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    right->addWidget(m_pOptionsAera);
    m_pInformationAera = new CRawModuleInformationAera(this);
    right->addWidget(m_pInformationAera);
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera,
            &CRawModuleHistogrammAera::OnSetMouseColor);
    right->addWidget(m_pHistogrammAera);

    m_pGroupData = new CRawModuleGroupData(this);
    CreateControlsPanel(right);

    m_pLowerControls = new CRawModuleLowerControls(this);
    right->addWidget(m_pLowerControls);

    // Runs last because it touches the three areas and the profile bar; it also gives the current
    // record its first real values.
    Clear();
}

CRawModule::~CRawModule()
{
    // The parts' labels may still hold the busy state; they end it while the
    // window is whole.
    delete m_pImage;
    // GetImageMode and IsGridDrawn test this pointer, so calls made during the rest of the
    // teardown get the normal mode and no grid instead of reaching a deleted image.
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // A busy state held by something other than the two deleted parts would otherwise leave the
    // override cursor on the application after the window is gone.
    if (m_bBusy)
        EndBusy();
    if (g_pRawModuleInstance == this)
        g_pRawModuleInstance = nullptr;
}

// Needs m_pImage, since picks are wired in both directions: the panel's requests go to the image,
// and the image reports the pick state and the picked colour or rotation back. The selector is
// built after the panel it controls but placed above it.
void CRawModule::CreateControlsPanel(QVBoxLayout* column)
{
    m_pControlsPanel = new CRawModuleControls(this, this);
    m_pSelector = new CRawModuleSelector(this, m_pControlsPanel);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControlsPanel,
            &CRawModuleControls::OnGroupSelected);
    connect(m_pControlsPanel, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pControlsPanel, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControlsPanel, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControlsPanel, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControlsPanel, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControlsPanel, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControlsPanel, &CRawModuleControls::OnSetRotate);
    column->addWidget(m_pSelector);
    column->addWidget(m_pControlsPanel);
}

// Returns null for an id it does not know, and registers nothing then. The pickers never talk to
// the image directly; the page relays between them, so a pick travels from picker to page to image
// and its result comes back the same way.
CRawModuleCustomControl* CRawModule::CreateCustomControl(CRawModuleControls* page, int iControlId, int iGroup)
{
    CRawModuleCustomControl* control = nullptr;
    if (iControlId == kRawColorPickerId) {
        auto* picker = new CRawModuleColorPicker(page, iGroup, page);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, page, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleColorPicker::SigPickColor, page, &CRawModuleControls::OnPickColor);
        connect(page, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(page, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    } else if (iControlId == kRawGridControlId) {
        auto* grid = new CRawModuleGridControl(page, iGroup, page);
        connect(grid, &CRawModuleGridControl::SigUpdate, page, &CRawModuleControls::OnUpdate);
        control = grid;
    } else if (iControlId == kRawRotatePickerId) {
        auto* picker = new CRawModuleRotatePicker(page, iGroup, page);
        connect(picker, &CRawModuleRotatePicker::SigControlUpdate, page, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleRotatePicker::SigPickRotate, page, &CRawModuleControls::OnPickRotate);
        connect(picker, &CRawModuleRotatePicker::SigUpdate, page, &CRawModuleControls::OnUpdate);
        connect(page, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
        connect(page, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
        control = picker;
    }
    // Without its id among the available items the control stays inactive.
    if (control)
        AddAvailableItem(iControlId);
    return control;
}

// Takes over what m_CurrentData holds at this moment, so the record must be filled first. It does
// not redraw the controls; both callers follow it with an Update that includes flag 4.
void CRawModule::PanelTakeValues(bool bOpenChangedGroups)
{
    m_pControlsPanel->SetControlDefaults();
    m_pControlsPanel->SetOpenChangedGroups(bOpenChangedGroups);
}

// Float defaults are stored as relative positions from 0 to 1, not in the units of the control. A
// descriptor whose value has no place in the record is skipped.
void CRawModule::SetUpDefaultData()
{
    const auto storeFloat = [this](const SRawModuleValueFloatDesc& desc) {
        // Clamping keeps a default outside its control's range at the nearer end: a relative 1.2
        // is stored as 1.0, and -0.1 as 0.0.
        if (float* value = m_DefaultData.GetFloat(desc.eValue))
            *value = std::clamp(desc.RelativeDefault(), 0.0f, 1.0f);
    };
    const CRawModuleSliderDescContainer& sliders = m_pValueContainer->Sliders();
    for (int i = 0; i < sliders.Count(); ++i)
        storeFloat(sliders.At(i));
    const CRawModuleSpinBoxDescContainer& spinBoxes = m_pValueContainer->SpinBoxes();
    for (int i = 0; i < spinBoxes.Count(); ++i)
        storeFloat(spinBoxes.At(i));
    const CRawModuleCheckBoxDescContainer& checkBoxes = m_pValueContainer->CheckBoxes();
    for (int i = 0; i < checkBoxes.Count(); ++i) {
        const SRawModuleCheckBoxDesc& desc = checkBoxes.At(i);
        // Only the check boxes with value 0 or 1 take their default from the descriptor; for
        // others the record keeps what Reset gave it.
        if (desc.eValue != 0 && desc.eValue != 1)
            continue;
        if (int* value = m_DefaultData.GetBool(desc.eValue))
            *value = desc.bDefault ? 1 : 0;
    }
    LogLine(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

void CRawModule::SetShortcuts(CShortcutReader& reader) { SetShortcuts(&reader); }

void CRawModule::SetShortcuts(CShortcutReader* reader)
{
    if (!reader)
        return;
    // The group is selected before the image reads its keys, because the reader looks them up in
    // the current group.
    reader->SetGroup("RawModule");
    m_pImage->SetShortcuts(reader);
}

bool CRawModule::IsVideoLoaded() const { return WindowHost() && WindowHost()->IsVideoLoaded(); }

bool CRawModule::GetDocumentImageSize(QSize& size) const
{
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || series->GetExposureCount() == 0) {
        // A default QSize is -1 x -1 and therefore invalid, so a caller that ignores the return
        // value can still tell it from a real size.
        size = QSize();
        return false;
    }
    size = QSize(series->m_iWidth, series->m_iHeight);
    return true;
}

// The normal mode also answers for the time before the image is built and after it is deleted.
int CRawModule::GetImageMode() const { return m_pImage ? m_pImage->GetMode() : CRawModuleImage::eMODE_NORMAL; }

bool CRawModule::IsGridDrawn() const { return m_pImage && m_pImage->IsGridDrawn(); }

// The pointer leads into the profile controls' own record and is not a copy, so later changes to
// the saved project data show through it.
const SRawModuleData* CRawModule::GetVideoProfileData() const
{
    return IsVideoLoaded() ? &m_pProfileControls->GetSavedProjectData() : nullptr;
}

void CRawModule::UpdateProfileButtons() { m_pProfileControls->UpdateButtons(); }

void CRawModule::SetApplyButtonEnabled(bool bEnabled) { m_pLowerControls->GetApplyButton()->setEnabled(bEnabled); }

// Searches all descendants of the panel by type, so it finds the control inside its group box
// without a stored pointer. Null when the panel holds no such control.
CRawModuleGridControl* CRawModule::GetGridControl() const
{
    return m_pControlsPanel->findChild<CRawModuleGridControl*>();
}

CRawModuleRotatePicker* CRawModule::GetRotatePicker() const
{
    return m_pControlsPanel->findChild<CRawModuleRotatePicker*>();
}

bool CRawModule::IsGridShown() const { return m_pControlsPanel->IsGridShown(); }

bool CRawModule::GetRotationControl(int& value, int& minimum, int& maximum) const
{
    // The outputs are cleared first, so they are all 0 when the function returns false.
    value = minimum = maximum = 0;
    const GUI::CSlider* slider = m_pControlsPanel->FindPickerSlider(kRawRotateSliderId);
    if (!slider)
        return false;
    value = slider->GetValue();
    minimum = slider->Slider()->minimum();
    maximum = slider->Slider()->maximum();
    return true;
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

// Every part is called whatever the flags are; the flags only tell the controls, preview and
// thumbnails whether their own full step is wanted. For example, 5 is 1 + 4 and sets it for
// preview and controls but not for the thumbnails, while 7 sets all three.
void CRawModule::Update(quint32 uiUpdateFlags)
{
    m_pControlsPanel->UpdateApplyButton();
    m_pOptionsAera->UpdateOptions();
    m_pControlsPanel->UpdateFromData((uiUpdateFlags & 4) != 0);
    m_pImage->Update((uiUpdateFlags & 1) != 0, m_pExposureSeries->GetSelectedExposureIndex(), &m_CurrentData);
    m_pExposureSeries->UpdateThumbnails((uiUpdateFlags & 2) != 0, &m_CurrentData);
    m_pInformationAera->UpdateInfoField();
    m_pSelector->UpdateHighlights();
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // The record is changed before the panel takes its reference values and before Update draws
    // from it; in another order the controls would refer to the old values.
    m_CurrentData.CopyValues(m_DefaultData);
    PanelTakeValues(true);
    Update(7);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // Assigns the whole record, header included, unlike the reset, which copies the values only.
    m_CurrentData = m_pProfileControls->GetProfile().Data;
    PanelTakeValues(bOpenModifiedGroups);
    // 7 asks for new images as well; 4 refreshes the controls and leaves preview and thumbnails
    // without their flags.
    Update(bUpdateImages ? 7 : 4);
}

// Does not call Update. The controls catch up with the defaults in showEvent, or at the next
// Update.
void CRawModule::Clear()
{
    LogLine(QStringLiteral("CRawModule::Clear()"));
    m_CurrentData.CopyValues(m_DefaultData);
    m_pOptionsAera->setExpanded(true);
    m_pHistogrammAera->setExpanded(false);
    m_pInformationAera->setExpanded(false);
    m_pProfileControls->Reset();
}

// Blocks in Show until the user closes the dialog. The work before it removes what the last
// session left in the panels, and the work after it runs for both outcomes.
bool CRawModule::Execute()
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series || series->GetExposureCount() == 0)
        return false;
    m_pControlsPanel->Reset();
    m_pSelector->SelectAll();
    m_pImage->Reset();
    m_pExposureSeries->Fill();
    if (CRawModuleHistogramm* histogram = m_pHistogrammAera->GetHistogram())
        histogram->ClearHistogram();
    // Read once before the dialog opens, so the visibility of the information area and the
    // decision after closing rest on the same answer.
    const bool video = IsVideoLoaded();
    m_pInformationAera->setVisible(!video);
    m_pProfileControls->LoadProfiles();

    const EResult result = Show();
    bool accepted = false;
    if (result == eACCEPTED) {
        accepted = true;
        // With a video nothing is left to do here, because accept has already written the values
        // into the project profile.
        if (!video && WindowHost()) {
            // A fresh record receives only the values, so the header of the current record is not
            // handed on.
            SRawModuleData values;
            values.CopyValues(m_CurrentData);
            WindowHost()->ApplyRawModuleSettings(values);
        }
    }
    // The images are dropped only after the settings have been applied, and after a cancel too.
    m_pImage->ClearImages();
    m_pExposureSeries->Clear();
    return accepted;
}

void CRawModule::showEvent(QShowEvent* event)
{
    // The group controls skip refreshes while hidden; they must show the
    // record before the first change, or it would write their stale values.
    m_pControlsPanel->UpdateFromData(true);
    m_pSelector->UpdateHighlights();
    const int autoProfile = m_pProfileControls->GetAutoProfileIndex();
    // The index must name an entry of the box: with three profiles 0 to 2 are used, while -1 or 3
    // leaves the values as they are.
    if (autoProfile >= 0 && autoProfile < m_pProfileControls->GetProfileBox()->count())
        m_pProfileControls->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

// The profile is settled before the base class ends the dialog, so it is up to date when Execute
// continues after Show.
void CRawModule::accept()
{
    if (IsVideoLoaded())
        m_pProfileControls->GetProjectProfile().Data.CopyValues(m_CurrentData);
    else
        m_pProfileControls->AskSaveProfile();
    GUI::CDialog::accept();
}

void CRawModule::reject()
{
    // Neither the close button nor Escape ends a calculation or a pick.
    if (m_bBusy)
        return;
    // With a video the project profile is simply left untouched. The current record is not copied
    // back here, so it can still hold the edits of a cancelled session.
    if (!IsVideoLoaded())
        m_pProfileControls->AskSaveProfile();
    GUI::CDialog::reject();
}

void CRawModule::OnFinish() { accept(); }

void CRawModule::OnClose() { reject(); }

// Each call that returned true needs one EndBusy. A caller that got false must not call it, or it
// would end the state of the one that holds it.
bool CRawModule::BeginBusy(QObject* receiver)
{
    if (m_bBusy)
        return false;
    m_pBusyReceiver = receiver;
    // Installed on the application object, the filter sees the events of all its widgets, not just
    // those of this window.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    // The connection by name lets any QObject with an OnAbort slot be the receiver, without a
    // common base class.
    if (receiver)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    m_bBusy = true;
    return true;
}

void CRawModule::EndBusy()
{
    // Only a held busy state is released, so the cursor stack stays balanced.
    if (!m_bBusy)
        return;
    // Removes all connections of SigAbort at once. The stored receiver is only compared with null,
    // never dereferenced.
    if (m_pBusyReceiver)
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
    m_pBusyReceiver = nullptr;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_bBusy = false;
}

// Returning true swallows an event. Types not listed, such as paint and timer events, go on to the
// base class, so the window keeps drawing while busy.
bool CRawModule::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The window-system window passes its mouse events on to its widgets,
        // where they are filtered; blocking them there would starve the
        // receiver too.
        if (!watched->isWidgetType())
            return false;
        // Only the receiver itself gets the mouse, not its child widgets; without a receiver every
        // widget is blocked.
        return !(m_pBusyReceiver && watched == m_pBusyReceiver);
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // These are held back from the receiver too, so it can react to plain mouse presses,
        // releases and moves but not to keys, the wheel or double clicks.
        return true;
    default:
        return GUI::CDialog::eventFilter(watched, event);
    }
}
