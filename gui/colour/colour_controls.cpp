/*
 * Button clicks, panel signals and shortcuts arrive in slots, which change m_Layers through
 * AddLayer, RemoveLayer, MoveLayerUp and MoveLayerDown. Those four emit no SigUpdate themselves;
 * the slots for removing, moving and loading do so once the change has succeeded. A panel's index
 * is its position in m_Layers, so a change of the list is followed by Renumber and then
 * RebuildLayout. UpdateControls works the other way and brings wheels, buttons and the picking
 * lock in line with the current state.
 */
#include "gui/colour/colour_controls.h"

#include "engine/helper/settings_file.h"

#include "gui/colour/colour_image.h"
#include "gui/colour/colour_layer.h"
#include "gui/colour/colour_module.h"
#include "gui/colour/colour_view.h"
#include "gui/mainwindow/loading/last_dialog_path.h"
#include "gui/tools/default_dialog_path.h"
#include "gui/widgets/file_names.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"

#include <QCursor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <exception>
#include <iostream>

namespace ColorModule {

namespace {

// Shared by moving up and down: the cursor nudge alternates its direction.
bool g_layerMoveNudgeDown = true;

GUI::CPushButton* MakeListButton(QWidget* parent, const char* icon, const QString& toolTip)
{
    GUI::CPushButton* button = new GUI::CPushButton(parent, true);
    const int size = ScaledSize(26, 1.0f);
    button->setFixedSize(size, size);
    button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setToolTip("<H4><p>" + toolTip + "</p></H4><p></p>");
    return button;
}

}  // namespace

// The button row comes first, then m_pPanelBox, then a stretch that takes up spare height so that
// a short list stays at the top. RebuildLayout empties m_pPanelBox alone and so leaves the buttons
// in place. The module may be null.
CColorControls::CColorControls(CColorModule* module, QWidget* parent, bool pickingLock)
    : CScrollArea(parent, true)
    , m_pModule(module)
    , m_bPickingLock(pickingLock)
{
    m_Layers.reserve(256);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* content = new QWidget(this);
    QVBoxLayout* column = new QVBoxLayout(content);
    QHBoxLayout* buttons = new QHBoxLayout();
    m_pNewLayerButton = MakeListButton(content, "CM_NewLayer", tr("Neuer Layer"));
    m_pSaveButton = MakeListButton(content, "CM_save_layers", tr("Layer speichern"));
    m_pLoadButton = MakeListButton(content, "CM_load_layers", tr("Layer einladen"));
    buttons->addWidget(m_pNewLayerButton);
    buttons->addStretch();
    buttons->addWidget(m_pSaveButton);
    buttons->addWidget(m_pLoadButton);
    column->addLayout(buttons);
    m_pPanelBox = new QVBoxLayout();
    m_pPanelBox->setSpacing(4);
    column->addLayout(m_pPanelBox);
    column->addStretch();
    setWidget(content);
    connect(m_pNewLayerButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CColorControls::OnSaveLayerSettings);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CColorControls::OnLoadLayerSettings);
    m_pSaveButton->setEnabled(false);
}

// The panels are child widgets and die in the base class destructor, after m_Layers is gone, so
// their connections have to be cut here.
CColorControls::~CColorControls()
{
    // The panels' wheels report their updates until the end; nobody listens then.
    for (CColorLayer* layer : m_Layers)
        disconnect(layer, nullptr, this, nullptr);
}

void CColorControls::SetClipboard(const SLayerSettings& settings)
{
    m_Clipboard = settings;
    m_bClipboardFilled = true;
}

// Makes each panel's index equal its position in m_Layers. The slots use the index they receive as
// that position, so this has to run after every insertion, removal or swap.
void CColorControls::Renumber()
{
    for (int i = 0; i < (int)m_Layers.size(); ++i)
        m_Layers[i]->SetIndex(i);
}

// With kMaxLayers at 10, a list of ten refuses the next one before a panel is created. tLoad
// relies on the false to end its loop, OnAddLayer to open a panel only when one was added.
bool CColorControls::AddLayer()
{
    if (m_Layers.size() >= kMaxLayers)
        return false;
    CColorLayer* layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    if (m_pModule && m_pModule->GetImage())
        connect(layer, &CColorLayer::SigSaveModifiedMask, m_pModule->GetImage(), &CImage::OnSaveModifiedMask);
    m_Layers.append(layer);
    Renumber();
    RebuildLayout();
    return true;
}

bool CColorControls::RemoveLayer(int index)
{
    if (index < 0 || index >= (int)m_Layers.size())
        return false;
    CColorLayer* layer = m_Layers[index];
    // Cuts all outgoing connections, to this list and to the module's image, so nothing the panel
    // emits while being destroyed reaches a slot with an index that no longer fits.
    disconnect(layer, nullptr, nullptr, nullptr);
    // The panel leaves the list and the layout before it is deleted, so neither Renumber nor
    // RebuildLayout meets a dead pointer.
    m_Layers.removeAt(index);
    Renumber();
    RebuildLayout();
    delete layer;
    return true;
}

// Changes the list only; the caller has to run Renumber and RebuildLayout. The range test also
// serves the move methods, which pass a neighbour's index unchecked: moving layer 0 up asks for -1
// and 0, moving the last of three down asks for 2 and 3, and both are refused.
bool CColorControls::SwapLayers(int a, int b)
{
    const int count = (int)m_Layers.size();
    if (a < 0 || b < 0 || a >= count || b >= count)
        return false;
    m_Layers.swapItemsAt(a, b);
    return true;
}

void CColorControls::NudgeCursor()
{
    // Moves the panel under a still mouse: the nudge makes the buttons notice it.
    const QPoint p = QCursor::pos();
    // One pixel down, the next time one pixel up, so repeated moves don't make the pointer wander.
    QCursor::setPos(p.x(), p.y() + (g_layerMoveNudgeDown ? 1 : -1));
    g_layerMoveNudgeDown = !g_layerMoveNudgeDown;
}

bool CColorControls::MoveLayerUp(int index)
{
    if (!SwapLayers(index - 1, index))
        return false;
    Renumber();
    RebuildLayout();
    NudgeCursor();
    return true;
}

bool CColorControls::MoveLayerDown(int index)
{
    if (!SwapLayers(index, index + 1))
        return false;
    Renumber();
    RebuildLayout();
    NudgeCursor();
    return true;
}

void CColorControls::RebuildLayout()
{
    m_pPanelBox->invalidate();
    // Deleting a layout item frees the item alone, not the panel widget in it, so the panels
    // survive and are put back in list order.
    while (m_pPanelBox->count() > 0)
        delete m_pPanelBox->takeAt(0);
    for (CColorLayer* layer : m_Layers)
        m_pPanelBox->addWidget(layer, 0, Qt::AlignLeft);
    m_pPanelBox->update();
}

void CColorControls::Clear()
{
    // Removing from the back leaves the indices of the remaining panels unchanged.
    while (!m_Layers.isEmpty())
        RemoveLayer((int)m_Layers.size() - 1);
    m_Clipboard.SetToDefaults();
    m_bClipboardFilled = false;
}

void CColorControls::StopPicking()
{
    for (CColorLayer* layer : m_Layers)
        layer->StopPicking();
}

// Only an open panel's wheel is worked on, while layer->UpdateControls runs for closed panels too.
// Bit 0x10 has the wheel's background and shading regenerated; of the values emitted here, 0x73
// contains it and 0x23 does not.
void CColorControls::UpdateControls(uint flags)
{
    for (CColorLayer* layer : m_Layers) {
        if (layer->IsOpen()) {
            CColorImage* wheel = layer->GetColorImage();
            bool changed = wheel->UpdateHoverMode();
            // The call has to stand left of the ||: with changed first, a true value would skip it
            // and the drag would not be applied. The same holds for the two calls below.
            changed = wheel->ApplyDrag() || changed;
            if (flags & 0x10) {
                changed = wheel->RegenerateBackground() || changed;
                changed = wheel->RegenerateShading() || changed;
            }
            if (changed)
                wheel->update();
        }
        layer->UpdateControls();
    }
    m_pNewLayerButton->setEnabled(m_Layers.size() < kMaxLayers);
    m_pSaveButton->setEnabled(!m_Layers.isEmpty());

    const bool locked = m_bPickingLock && m_pModule && m_pModule->IsPicking();
    // Equal values mean a switch is due: locked but still enabled, or unlocked but still disabled.
    // Otherwise nothing happens, so repeated refreshes during a pick don't overwrite the stored
    // scroll position. It is stored before disabling and restored after enabling.
    if (locked == isEnabled()) {
        if (locked) {
            StoreVerticalPosition();
            setEnabled(false);
        } else {
            setEnabled(true);
            RestoreVerticalPosition();
        }
    }
}

QList<SLayerSettings> CColorControls::GetLayerSettings() const
{
    QList<SLayerSettings> list;
    for (const CColorLayer* layer : m_Layers)
        list.append(layer->GetSettings());
    return list;
}

bool CColorControls::IsPickingSource() const
{
    for (const CColorLayer* layer : m_Layers) {
        if (layer->IsPickingSource())
            return true;
    }
    return false;
}

bool CColorControls::IsPickingDestination() const
{
    for (const CColorLayer* layer : m_Layers) {
        if (layer->IsPickingDestination())
            return true;
    }
    return false;
}

// Takes the open panel with the lowest index, or null when all are closed; callers have to test
// for null.
CColorLayer* CColorControls::FirstOpenLayer() const
{
    for (CColorLayer* layer : m_Layers) {
        if (layer->IsOpen())
            return layer;
    }
    return nullptr;
}

bool CColorControls::IsModifiedMaskShown() const
{
    const CColorLayer* layer = FirstOpenLayer();
    return layer && layer->GetSettings().m_bActive && layer->GetSettings().m_bShowModifiedMask;
}

// Writes at the current level of settings and leaves out the version keys. OnSaveLayerSettings
// adds those, and LoadLayerFile refuses a file without them.
void CColorControls::tSave(QSettings& settings)
{
    std::cout << "ColorModule::CColorControls::tSave()" << std::endl;
    settings.setValue("Layer", (int)m_Layers.size());
    for (CColorLayer* layer : m_Layers) {
        const QString group = layer->GetGroupName();
        if (group.isEmpty())
            continue;
        settings.beginGroup(group);
        layer->GetSettings().Save(settings);
        settings.endGroup();
    }
}

// A missing count reads as 0 and leaves the list empty. AddLayer comes before LoadSettings and
// numbers the new panel, so it has its final index when it reads its values.
void CColorControls::tLoad(QSettings& settings)
{
    std::cout << "ColorModule::CColorControls::tLoad()" << std::endl;
    Clear();
    const int count = settings.value("Layer", 0).toInt();
    // A count beyond the limit stops at the first refused layer.
    for (int i = 0; i < count && AddLayer(); ++i)
        m_Layers.last()->LoadSettings(settings);
}

bool CColorControls::LoadLayerFile(const QString& path)
{
    QSettings settings(Helper::ChosenSettingsFileToRead(path), QSettings::IniFormat);
    const int major = settings.value("VersionMajor", -1).toInt();
    settings.value("VersionMinor", -1).toInt();
    // A file without the key yields -1 and is refused too. The test has to come before Clear,
    // which can't be undone.
    if (major != 1)
        return false;
    Clear();
    tLoad(settings);
    return true;
}

// ---------------------------------------------------------------------------

void CColorControls::OnUpdate(uint uiUpdateFlags) { Q_EMIT SigUpdate(uiUpdateFlags); }

void CColorControls::OnAddLayer()
{
    if (AddLayer())
        m_Layers.last()->Open();
}

void CColorControls::OnSaveLayerSettings()
{
    // Exceptions are caught here because Qt does not support them leaving a slot.
    try {
        const QString proposal = GetDefaultDialogPath() + "/" + tr("Meine Layer");
        const QString name = GUI::GetSaveFileNameNotSource(this, tr("Layer speichern"), proposal,
                                                           QString("*.%1").arg("cml"), "cml", QString(), {});
        if (name.isEmpty())
            return;
        StoreLastDialogPath(name, "lastDialogPath", true);
        // The layers alone, never keys of what stood at the chosen name.
        Helper::WriteSettingsFile(name, [this](QSettings& settings) {
            settings.setValue("VersionMajor", 1);
            settings.setValue("VersionMinor", 0);
            tSave(settings);
        }, true);
    } catch (const std::exception& e) {
        GUI::SystemError(e);
    }
}

void CColorControls::OnLoadLayerSettings()
{
    try {
        // An empty list has nothing to lose, so the question is skipped. A refusal ends here,
        // before the file dialog.
        if (!m_Layers.isEmpty()
            && !GUI::SecurityQuery(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?"),
                                   tr("Ja"), tr("Nein"), true, true))
            return;
        const QString name = QFileDialog::getOpenFileName(this, tr("Layer einladen"), GetDefaultDialogPath(),
                                                          tr("Layer (*.%1)").arg("cml"));
        if (name.isEmpty())
            return;
        StoreLastDialogPath(name, "lastDialogPath", true);
        if (LoadLayerFile(name))
            Q_EMIT SigUpdate(0x23);
    } catch (const std::exception& e) {
        GUI::SystemError(e);
    }
}

// The question stands here and not in RemoveLayer, so Clear can empty the list without asking for
// each layer.
void CColorControls::OnRemoveLayer(int iIdx)
{
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    if (RemoveLayer(iIdx))
        Q_EMIT SigUpdate(0x23);
}

void CColorControls::OnMoveLayerUp(int iIdx)
{
    if (MoveLayerUp(iIdx))
        Q_EMIT SigUpdate(0x23);
}

void CColorControls::OnMoveLayerDown(int iIdx)
{
    if (MoveLayerDown(iIdx))
        Q_EMIT SigUpdate(0x23);
}

// The first panel waiting for a source gets the colour. The settings are changed and picking is
// stopped in all panels before the signal goes out, so its receivers find the new state. 0x73 is
// 0x23 plus 0x10 and 0x40.
void CColorControls::OnSetSrcColor(QColor Color, QPointF fPntImagePosRel)
{
    for (CColorLayer* layer : m_Layers) {
        if (layer->IsPickingSource()) {
            layer->GetSettings().ApplyPickedSource(Color, fPntImagePosRel);
            break;
        }
    }
    StopPicking();
    Q_EMIT SigUpdate(0x73);
}

void CColorControls::OnSetDstColor(QColor Color, QPointF fPntImagePosRel)
{
    for (CColorLayer* layer : m_Layers) {
        if (layer->IsPickingDestination()) {
            layer->GetSettings().ApplyPickedDestination(Color, fPntImagePosRel);
            break;
        }
    }
    StopPicking();
    Q_EMIT SigUpdate(0x73);
}

void CColorControls::OnSCOpenLayer(int iIdx)
{
    if (iIdx >= 0 && iIdx < (int)m_Layers.size())
        m_Layers[iIdx]->OnOpen(!m_Layers[iIdx]->IsOpen());
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnSCDeleteLayer()
{
    if (CColorLayer* layer = FirstOpenLayer())
        OnRemoveLayer(layer->GetIndex());
}

// Works on an inactive layer as well, unlike the destination pick below. Repeating the shortcut
// during the pick changes nothing.
void CColorControls::OnSCPickSourceColor()
{
    CColorLayer* layer = FirstOpenLayer();
    if (!layer || layer->IsPickingSource())
        return;
    layer->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor()
{
    CColorLayer* layer = FirstOpenLayer();
    if (!layer || !layer->GetSettings().m_bActive || layer->IsPickingDestination())
        return;
    layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    CColorLayer* layer = FirstOpenLayer();
    // The panel's slot takes the wanted state, so the current value is negated here to make the
    // shortcut a toggle; OnSCShowMask does the same.
    if (layer && layer->GetSettings().m_bActive)
        layer->OnInvert(!layer->GetSettings().m_bInverted);
}

void CColorControls::OnSCCopy()
{
    CColorLayer* layer = FirstOpenLayer();
    if (layer && layer->GetSettings().m_bActive)
        layer->OnCopy();
}

void CColorControls::OnSCPaste()
{
    CColorLayer* layer = FirstOpenLayer();
    if (layer && layer->GetSettings().m_bActive)
        layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    CColorLayer* layer = FirstOpenLayer();
    if (layer && layer->GetSettings().m_bActive)
        layer->OnShowModifiedMask(!layer->GetSettings().m_bShowModifiedMask);
}

void CColorControls::OnSCSaveMask()
{
    CColorLayer* layer = FirstOpenLayer();
    if (layer && layer->GetSettings().m_bActive)
        layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    CColorLayer* layer = FirstOpenLayer();
    if (layer && layer->GetSettings().m_bActive)
        layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer* layer = FirstOpenLayer())
        layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer* layer = FirstOpenLayer())
        layer->OnMoveDown();
}

}  // namespace ColorModule
