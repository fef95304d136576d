/*
 * Builds the panel that selects a mask and edits it with its parameters. Choosing a type refills
 * the sub-type box, and choosing a sub-type emits SigSelected; commands and sliders then act on
 * the container's selected mask. A change goes to the container first, then Recalculate renews the
 * result, and SigUpdate announces it. Update takes the opposite way and loads the container's
 * values into the widgets. Sub-types are shown in an order the user can change, so the box keeps
 * the slot number as item data and names are stored by slot.
 */
#include "gui/selective/sp_mask_controls.h"

#include "engine/helper/helper_numbers.h"
#include "gui/mainwindow/painter_host.h"
#include "gui/selective/selective_painter.h"
#include "gui/selective/sp_central_controls.h"
#include "gui/selective/sp_gradient_dialog.h"
#include "gui/selective/sp_painter.h"
#include "gui/selective/sp_type_control_stack.h"
#include "gui/widgets/button_group.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/input_dialogs.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/slider.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

namespace {

// The texture sliders in the order of their slots.
struct SSePaTextureSlider {
    // Marked for translation here and passed through tr() when the slider is built.
    const char* title;
    // A pointer to member lets one pair of routines write and read whichever float the slider
    // stands for.
    float SSePa_MaskParam::* member;
};

// The index ties four places together: this row, m_pTextureSliders, textureSlots in
// BuildTexturePage and the number in the TXT_ slot. Row 8, for example, is m_fGammaR, served by
// TXT_OnGammaR with index 8. A row moved here alone would make a slider change the wrong value.
const SSePaTextureSlider kSePaTextureSliders[CSePa_MaskControls::kTextureSliders] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung"), &SSePa_MaskParam::m_fScale},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung horizontal"), &SSePa_MaskParam::m_fScaleH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Skalierung vertikal"), &SSePa_MaskParam::m_fScaleV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz horizontal"), &SSePa_MaskParam::m_fOffsetH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Versatz vertikal"), &SSePa_MaskParam::m_fOffsetV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Glanz"), &SSePa_MaskParam::m_fSpecularity},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Helligkeit"), &SSePa_MaskParam::m_fTexLuminance},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kontrast"), &SSePa_MaskParam::m_fTexContrast},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Rot"), &SSePa_MaskParam::m_fGammaR},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Grün"), &SSePa_MaskParam::m_fGammaG},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gamma Blau"), &SSePa_MaskParam::m_fGammaB},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildstruktur"), &SSePa_MaskParam::m_fImageStructure},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung horizontal"), &SSePa_MaskParam::m_fDistortH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Verzerrung vertikal"), &SSePa_MaskParam::m_fDistortV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbquelle"), &SSePa_MaskParam::m_fColorSource},
};

// Icons and tips are indexed by the type number, so both lists have to keep the same order as the
// types.
const char* const kSePaTypeIcons[kSePaTypeCount] = {"SP_ModeEffects", "SP_ModeComposite",  "SP_ModeTexture",
                                                    "SP_Mode3D",      "SP_ModeColorFilter", "SP_ModeColorize"};
const char* const kSePaTypeTips[kSePaTypeCount] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Effekte"),    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Bildmontage"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Texturen"),   QT_TRANSLATE_NOOP("CSePa_MaskControls", "3D"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "Farbfilter"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Kolorieren")};

// Text for the log when a picture could not be loaded. LoadImage handles 0 as success before it
// calls this; a code without a case gives the unknown text.
const char* sePaLoadResultText(int result)
{
    switch (result) {
    case -8:
        return "MP_NOPATH";
    case -7:
        return "MP_NORESOLUTION";
    case -2:
        return "MP_ZEROPOINTER";
    case -1:
        return "MP_OUTOFMEMORY";
    default:
        return "___UNKNOWN___";
    }
}

}  // namespace

// Sets up order and names first, then builds the widgets from top to bottom and connects them. No
// type is selected through OnTypeSelected here, so the sub-type box stays empty until that is
// called.
CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* pWindow)
    : CSePa_ScrollArea(pWindow, false)
    , m_pWindow(pWindow)
{
    // The context menu is run through this function object, so a caller with access can put
    // another one in place of the blocking QMenu::exec.
    m_fnRunMenu = [](QMenu* menu, const QPoint& pos) { return menu->exec(pos); };
    for (int t = 0; t < kSePaTypeCount; ++t)
        for (int s = 0; s < CSePa_MaskDescription::sCapacity(t); ++s) {
            // Starts with the identity order, position s showing slot s. Names count from 1, so
            // slot 0 is called "Maske 1".
            m_vecSubTypeOrder[t].append(s);
            m_vecSubTypeNames[t].append(tr("Maske %1").arg(s + 1));
        }
    m_IconInactive = QIcon::fromTheme("SP_MaskInActive");
    m_IconActive = QIcon::fromTheme("SP_MaskActive");

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);

    auto* typeRow = new QHBoxLayout;
    // A QButtonGroup is exclusive by default, so checking one type releases the former one. The id
    // given to each button is the type number that idClicked delivers.
    auto* typeGroup = new QButtonGroup(body);
    for (int t = 0; t < kSePaTypeCount; ++t) {
        QPushButton* button = MakeButton(body, kSePaTypeIcons[t], tr(kSePaTypeTips[t]));
        button->setCheckable(true);
        button->setChecked(t == 0);
        typeGroup->addButton(button, t);
        typeRow->addWidget(button);
    }
    typeRow->addStretch(1);
    column->addLayout(typeRow);
    // idClicked comes from clicks and not from setChecked, so the preset of type 0 above triggers
    // nothing. The overload has to be named because OnTypeSelected exists in two forms.
    connect(typeGroup, &QButtonGroup::idClicked, this, qOverload<int>(&CSePa_MaskControls::OnTypeSelected));

    auto* subTypeRow = new QHBoxLayout;
    m_pSubTypeBox = new GUI::CComboBox(body, true);
    m_pSubTypeBox->setItemDelegate(m_pSubTypeBox->itemDelegate());
    subTypeRow->addWidget(m_pSubTypeBox, 1);
    m_pActiveButton = MakeButton(body, "SP_MaskInActive", tr("Maske ein- oder ausschalten"));
    m_pActiveButton->setCheckable(true);
    subTypeRow->addWidget(m_pActiveButton);
    m_pRemoveButton = MakeButton(body, "SP_RemoveMask", tr("Maske löschen"));
    subTypeRow->addWidget(m_pRemoveButton);
    column->addLayout(subTypeRow);
    // Also fires when code changes the index or fills the box, which is why InitSubTypeSelector
    // blocks the box's signals.
    connect(m_pSubTypeBox, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypeBox, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);
    connect(m_pActiveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);

    m_pIntensitySlider = MakeSlider(body, tr("Intensität"));
    column->addWidget(m_pIntensitySlider);
    connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    auto* commandRow = new QGridLayout;
    m_pUndoButton = MakeButton(body, "SP_Undo", tr("Rückgängig"));
    m_pRedoButton = MakeButton(body, "SP_Redo", tr("Wiederherstellen"));
    m_pInvertButton = MakeButton(body, "SP_MaskInvert", tr("Maske invertieren"));
    m_pClearButton = MakeButton(body, "SP_MaskClear", tr("Maske leeren"));
    m_pCopyButton = MakeButton(body, "SP_MaskCopy", tr("Maske kopieren"));
    // The position in these two lists is the copy mode passed to OnPaste, 0 to 3, so icons and
    // tips have to stay in that order.
    const char* const pasteIcons[4] = {"SP_MaskPaste", "SP_MaskPaste_Max", "SP_MaskPaste_Min",
                                       "SP_MaskPaste_MaxSubMin"};
    const char* const pasteTips[4] = {QT_TR_NOOP("Maske einfügen"), QT_TR_NOOP("Maske vereinigen"),
                                      QT_TR_NOOP("Schnittmenge einfügen"), QT_TR_NOOP("Differenz einfügen")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* paste = MakeButton(body, pasteIcons[i], tr(pasteTips[i]));
        // The index is captured by value, as the loop variable is gone by the time of the click.
        connect(paste, &QPushButton::clicked, this, [this, i] { OnPaste(i); });
        m_pPasteButtons.append(paste);
    }
    m_pAddGradientButton = MakeButton(body, "SP_AddGradient", tr("Verlauf hinzufügen"));
    m_pSaveButton = MakeButton(body, "SP_save_mask", tr("Maske speichern"));
    m_pLoadButton = MakeButton(body, "SP_load_mask", tr("Maske laden"));
    const QList<QPushButton*> commands = {m_pUndoButton,       m_pRedoButton,       m_pInvertButton,
                                          m_pClearButton,      m_pCopyButton,       m_pPasteButtons[0],
                                          m_pPasteButtons[1],  m_pPasteButtons[2],  m_pPasteButtons[3],
                                          m_pAddGradientButton, m_pSaveButton,      m_pLoadButton};
    // Twelve buttons in two rows of six: index 7, for example, lands in row 1, column 1.
    for (int i = 0; i < commands.size(); ++i)
        commandRow->addWidget(commands[i], i / 6, i % 6);
    column->addLayout(commandRow);
    connect(m_pUndoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pRedoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClearButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    connect(m_pAddGradientButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnAddGradient);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);

    // The order of insertion sets the page numbers. Page 0 is the text for a mask that is switched
    // off, and type t has page t + 1, so composite, type 1, is page 2 and texture, type 2, is page
    // 3. A new page has to keep this shift.
    m_pTypeStack = new CSePa_TypeControlStack(body);
    m_pTypeStack->addWidget(BuildEmptyPage(tr("Die Maske ist ausgeschaltet.")));
    m_pTypeStack->addWidget(BuildEmptyPage(tr("Malen Sie die Bereiche, in denen der Effekt wirkt.")));
    m_pTypeStack->addWidget(BuildCompositePage());
    m_pTypeStack->addWidget(BuildTexturePage());
    for (int t = 3; t < kSePaTypeCount; ++t)
        m_pTypeStack->addWidget(BuildEmptyPage(tr("Malen Sie die Bereiche, in denen die Maske wirkt.")));
    m_pTypeStack->setCurrentIndex(0);
    column->addWidget(m_pTypeStack);
    column->addStretch(1);

    m_pGradientDialog = new CGradientDialog(this);
    // The scroll area takes ownership of body. It is handed over once its layout is filled, so
    // that its size is known.
    setWidget(body);
    setWidgetResizable(true);
}

// The button belongs to its parent widget, so callers keep the pointer without deleting it.
QPushButton* CSePa_MaskControls::MakeButton(QWidget* parent, const QString& icon, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(tip);
    button->setFixedSize(28, 28);
    return button;
}

// The sliders of this panel share the range 0 to 1000 and are read and set by their relative
// value, so the parameters do not depend on that range. Tracking reports values during the drag,
// which means a recompute for each of them.
GUI::CSlider* CSePa_MaskControls::MakeSlider(QWidget* parent, const QString& title)
{
    auto* slider = new GUI::CSlider(parent, title, QString(), QString(), QString(), 0, 1000, 0);
    slider->SetTracking(true);
    return slider;
}

QWidget* CSePa_MaskControls::BuildEmptyPage(const QString& text)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(text, page);
    // Wrapped, so that a long text does not force the panel wider.
    label->setWordWrap(true);
    layout->addWidget(label);
    return page;
}

// Page for type 1: the picture button, the switches and the sliders of the composite. The widgets
// are stored in members because UpdateControls fills and enables them later.
QWidget* CSePa_MaskControls::BuildCompositePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    m_pCompositeThumbnail = new CSePa_Thumbnail(page, true);
    m_pCompositeThumbnail->setFixedSize(160, 110);
    m_pCompositeThumbnail->setIconSize(QSize(150, 100));
    m_pCompositeThumbnail->setToolTip(tr("Bild für die Montage laden"));
    layout->addWidget(m_pCompositeThumbnail, 0, Qt::AlignHCenter);
    connect(m_pCompositeThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto* switches = new QHBoxLayout;
    m_pTilingButton = MakeButton(page, "SP_Tiling", tr("Kacheln"));
    m_pTilingButton->setCheckable(true);
    m_pAutoAspectButton = MakeButton(page, "SP_AspectLock", tr("Seitenverhältnis automatisch"));
    m_pAutoAspectButton->setCheckable(true);
    m_pFlipXButton = MakeButton(page, "SP_ComposingMirror", tr("Links und rechts tauschen"));
    m_pFlipYButton = MakeButton(page, "SP_ComposingFlip", tr("Oben und unten tauschen"));
    m_pCompositeDefaultsButton = MakeButton(page, "SP_ToDefault", tr("Standardwerte"));
    for (QPushButton* button :
         {m_pTilingButton, m_pAutoAspectButton, m_pFlipXButton, m_pFlipYButton, m_pCompositeDefaultsButton})
        switches->addWidget(button);
    switches->addStretch(1);
    layout->addLayout(switches);
    // The switches use clicked, which setChecked does not emit, so UpdateControls can set them
    // without starting a recompute.
    connect(m_pTilingButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pAutoAspectButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pFlipXButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pFlipYButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    connect(m_pCompositeDefaultsButton, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);

    // Each row names the member that receives the new slider, its title and its slot, which keeps
    // the three from drifting apart. The address of the member is needed because the pointer is
    // not set until the loop runs.
    const struct {
        GUI::CSlider** slider;
        const char* title;
        void (CSePa_MaskControls::*slot)();
    } sliders[] = {
        {&m_pZoomSlider, QT_TR_NOOP("Zoom"), &CSePa_MaskControls::COM_OnZoom},
        {&m_pScrollHSlider, QT_TR_NOOP("Verschiebung horizontal"), &CSePa_MaskControls::COM_OnScrollH},
        {&m_pScrollVSlider, QT_TR_NOOP("Verschiebung vertikal"), &CSePa_MaskControls::COM_OnScrollV},
        {&m_pLuminanceSlider, QT_TR_NOOP("Helligkeit"), &CSePa_MaskControls::COM_OnLuminance},
        {&m_pContrastSlider, QT_TR_NOOP("Kontrast"), &CSePa_MaskControls::COM_OnContrast},
        {&m_pSaturationSlider, QT_TR_NOOP("Sättigung"), &CSePa_MaskControls::COM_OnSaturation},
        {&m_pAspectSlider, QT_TR_NOOP("Seitenverhältnis"), &CSePa_MaskControls::COM_OnAspect},
    };
    for (const auto& s : sliders) {
        *s.slider = MakeSlider(page, tr(s.title));
        layout->addWidget(*s.slider);
        connect(*s.slider, &GUI::CSlider::SigValueChanged, this, s.slot);
    }
    return page;
}

// Page for type 2: the texture button, the defaults button and one slider per row of
// kSePaTextureSliders.
QWidget* CSePa_MaskControls::BuildTexturePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    m_pTextureThumbnail = new CSePa_Thumbnail(page, true);
    m_pTextureThumbnail->setFixedSize(110, 110);
    m_pTextureThumbnail->setIconSize(QSize(100, 100));
    m_pTextureThumbnail->setToolTip(tr("Textur wählen"));
    top->addWidget(m_pTextureThumbnail);
    m_pTextureDefaultsButton = MakeButton(page, "SP_ToDefault", tr("Standardwerte"));
    top->addWidget(m_pTextureDefaultsButton, 0, Qt::AlignBottom);
    top->addStretch(1);
    layout->addLayout(top);
    connect(m_pTextureThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    connect(m_pTextureDefaultsButton, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    // Has to follow the order of kSePaTextureSliders, since the loop joins title i with slot i.
    // SigValueChanged is connected to slots without an index argument, hence one slot per slider.
    void (CSePa_MaskControls::*const textureSlots[kTextureSliders])() = {
        &CSePa_MaskControls::TXT_OnScale,          &CSePa_MaskControls::TXT_OnScaleH,
        &CSePa_MaskControls::TXT_OnScaleV,         &CSePa_MaskControls::TXT_OnOffsetH,
        &CSePa_MaskControls::TXT_OnOffsetV,        &CSePa_MaskControls::TXT_OnSpecularity,
        &CSePa_MaskControls::TXT_OnLuminance,      &CSePa_MaskControls::TXT_OnContrast,
        &CSePa_MaskControls::TXT_OnGammaR,         &CSePa_MaskControls::TXT_OnGammaG,
        &CSePa_MaskControls::TXT_OnGammaB,         &CSePa_MaskControls::TXT_OnImageStructure,
        &CSePa_MaskControls::TXT_OnDistortH,       &CSePa_MaskControls::TXT_OnDistortV,
        &CSePa_MaskControls::TXT_OnColorSource};
    for (int i = 0; i < kTextureSliders; ++i) {
        m_pTextureSliders[i] = MakeSlider(page, tr(kSePaTextureSliders[i].title));
        layout->addWidget(m_pTextureSliders[i]);
        connect(m_pTextureSliders[i], &GUI::CSlider::SigValueChanged, this, textureSlots[i]);
    }
    return page;
}

// The container is fetched from the window on each call and dereferenced unchecked, so it has to
// exist before this panel is used.
CSePa_MaskContainer& CSePa_MaskControls::Masks() const
{
    return *m_pWindow->GetMaskContainer();
}

// Returns a reference into the container, so writing through it changes the selected mask's stored
// parameters. A reference kept across a change of selection would still point to the former mask.
SSePa_MaskParam& CSePa_MaskControls::SelectedParam() const
{
    return Masks().GetParam(Masks().GetSelectedDescription());
}

// Renews the painted result with a default brush area, not with that of the current brush. Callers
// change the mask or its parameters first and emit SigUpdate afterwards, so that the view fetches
// the finished result.
void CSePa_MaskControls::Recalculate()
{
    m_pWindow->GetPainter()->CalcResult(SSePa_BrushArea());
}

// True for a selected mask of type 1 whose slot lies in range. The picture routines below check
// this first, because they use the slot to address the image container.
bool CSePa_MaskControls::IsCompositeSelected() const
{
    const CSePa_MaskDescription& d = Masks().GetSelectedDescription();
    if (d.HasNoneMember() || d.m_iType != 1)
        return false;
    const int slot = CSePa_MaskDescription::sSlotOfSubType(d.m_iType, d.m_iSubType);
    return slot >= 0 && slot < d.GetSlotCount();
}

// ---- type and sub-type ----

void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    // Choosing the current type again does nothing unless forced. The context menu forces it to
    // rebuild the list after a move or a new name, when the type itself has not changed.
    if (iTypeIdx < 0 || iTypeIdx >= kSePaTypeCount || (!bForce && iTypeIdx == m_pTypeStack->m_iTypeIdx))
        return;
    std::cout << "CSePa_MaskControls::OnTypeSelected() -> " << iTypeIdx << " - Forced: " << (bForce ? "Yes" : "No")
              << std::endl;
    // Stored before the calls below, as both of them read the type from the stack.
    m_pTypeStack->m_iTypeIdx = iTypeIdx;
    InitSubTypeSelector();
    ResetTypeThumbnail();
    emit SigUpdate(16);
}

// The form with one argument, to which the button group is connected; it does not force a rebuild.
void CSePa_MaskControls::OnTypeSelected(int iTypeIdx)
{
    OnTypeSelected(iTypeIdx, false);
}

// Refills the sub-type box for the current type and selects an entry: the one given by m_OpenMask
// if its index exists in the box, otherwise the first. An empty box selects nothing.
void CSePa_MaskControls::InitSubTypeSelector()
{
    const int open = CSePa_MaskDescription::sSlotOfSubType(m_OpenMask.m_iType, m_OpenMask.m_iSubType);
    std::cout << "CSePa_MaskControls::InitSubTypeSelector() -> Open index: " << open << std::endl;
    // clear, addItem and setCurrentIndex would emit currentIndexChanged in the middle of the
    // rebuild. With signals blocked, OnSubTypeSelected is called once by hand below, even when the
    // index stays the same.
    const bool blocked = m_pSubTypeBox->blockSignals(true);
    m_pSubTypeBox->clear();
    const int t = m_pTypeStack->m_iTypeIdx;
    if (t >= 0 && t < kSePaTypeCount) {
        const int capacity = CSePa_MaskDescription::sCapacity(t);
        m_pSubTypeBox->setMaxVisibleItems(capacity);
        for (int i = 0; i < capacity; ++i) {
            // Position i in the user's order gives the slot, and the slot gives the sub-type id.
            // With the order 2, 0, 1 the first position asks for slot 2.
            const int slot = GetSlotAt(t, i);
            const int id = CSePa_MaskDescription::sSubTypeOfSlot(t, slot);
            // Disabled sub-types get no entry, so the box may hold fewer rows than the type has
            // slots.
            if (!CSePa_MaskDescription::sIsEnabled(t, id))
                continue;
            // The slot travels with the entry as item data, so a reader of the row does not need
            // to know the current order.
            m_pSubTypeBox->addItem(QIcon(), GetSubTypeName(t, slot), slot);
        }
    }
    if (open >= 0 && open < m_pSubTypeBox->count()) {
        m_pSubTypeBox->setCurrentIndex(open);
        OnSubTypeSelected(open);
    } else if (m_pSubTypeBox->count() > 0) {
        m_pSubTypeBox->setCurrentIndex(0);
        OnSubTypeSelected(0);
    }
    // Puts back the former state rather than false, in case a caller had already blocked the box.
    m_pSubTypeBox->blockSignals(blocked);
}

void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    // The stack holds the type and the box the row; both are checked, since the box reports -1
    // when it has no current entry.
    const int t = m_pTypeStack->m_iTypeIdx;
    if (t < 0 || t >= kSePaTypeCount || iCBIdx < 0 || iCBIdx >= m_pSubTypeBox->count())
        return;
    const int slot = int(m_pSubTypeBox->itemData(iCBIdx).toUInt());
    const int id = CSePa_MaskDescription::sSubTypeOfSlot(t, slot);
    // A disabled sub-type yields a default description, so the receiver gets that instead of an id
    // that cannot be used.
    const CSePa_MaskDescription description =
        CSePa_MaskDescription::sIsEnabled(t, id) ? CSePa_MaskDescription(t, id) : CSePa_MaskDescription();
    std::cout << "OCSePa_MaskControls::OnSubTypeSelected() -> Type: " << description.m_iType
              << "   Index: " << CSePa_MaskDescription::sSlotOfSubType(description.m_iType, description.m_iSubType)
              << std::endl;
    // The selection is announced first and the end of painting second, so receivers of the second
    // signal meet the new selection if they handle the first one at once.
    emit SigSelected(description);
    emit SigStopPainting();
}

// Offers moving and renaming for the entry under the mouse. The chosen action changes
// m_vecSubTypeOrder or m_vecSubTypeNames, and the box is then rebuilt from them.
void CSePa_MaskControls::OnSubTypeContextMenu(int iCBIdx, QPoint GlobalPos)
{
    std::cout << "CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: " << iCBIdx << std::endl;
    const int t = m_pTypeStack->m_iTypeIdx;
    // Only types 1, 2 and 5 have entries that can be moved or renamed.
    if (t != 1 && t != 2 && t != 5)
        return;
    std::cout << "CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: " << t << std::endl;
    const int count = m_pSubTypeBox->count();
    if (iCBIdx < 0 || iCBIdx >= count)
        return;
    QMenu menu(this);
    // Moves that would lead past an end are greyed out: in a box of four, row 0 allows down and
    // end, row 3 allows start and up. Renaming is possible in each row.
    const struct {
        const char* text;
        const char* icon;
        bool enabled;
    } entries[5] = {
        {QT_TR_NOOP("Position Anfang"), "SP_KontextMenu_First", iCBIdx != 0},
        {QT_TR_NOOP("Position Hoch"), "SP_KontextMenu_Up", iCBIdx != 0},
        {QT_TR_NOOP("Position Runter"), "SP_KontextMenu_Down", iCBIdx < count - 1},
        {QT_TR_NOOP("Position Ende"), "SP_KontextMenu_Last", iCBIdx < count - 1},
        {QT_TR_NOOP("Umbenennen"), "SP_KontextMenu_Rename", true},
    };
    for (int i = 0; i < 5; ++i) {
        QAction* action = menu.addAction(QIcon::fromTheme(entries[i].icon), tr(entries[i].text));
        // The position in the table is the number the switch below acts on, so both have to keep
        // the same order.
        action->setData(i);
        action->setEnabled(entries[i].enabled);
    }
    // Gives the menu its final size before it is shown, which the next line needs for height().
    menu.adjustSize();
    // The menu opens upward, its lower edge at the mouse: a click at y 500 with a menu 120 high
    // puts its top at 380.
    QAction* chosen = m_fnRunMenu(&menu, QPoint(GlobalPos.x(), GlobalPos.y() - menu.height()));
    // QMenu::exec returns null when the menu is closed without a choice.
    if (!chosen)
        return;
    menu.hide();
    // The open list is closed before the box is refilled or the name dialog appears.
    m_pSubTypeBox->hidePopup();
    switch (chosen->data().toInt()) {
    case 0:
        SetSubTypeItemPos(t, iCBIdx, 0);
        break;
    case 1:
        ShiftSubTypeItem(t, iCBIdx, -1);
        break;
    case 2:
        ShiftSubTypeItem(t, iCBIdx, 1);
        break;
    case 3:
        // The last position comes from the order list, which holds one entry per slot of the type.
        SetSubTypeItemPos(t, iCBIdx, int(m_vecSubTypeOrder[t].size()) - 1);
        break;
    default:
        RenameSubItem(t, iCBIdx);
        break;
    }
    // Forced, because the type is the current one and would be ignored otherwise. This rebuild
    // makes the new order or name visible and selects an entry again.
    OnTypeSelected(t, true);
}

// Swaps an entry with its neighbour; just the sign of iDir counts. In the order 0, 1, 2, 3,
// position 2 with -1 gives 0, 2, 1, 3. At the end of the list in that direction nothing happens.
void CSePa_MaskControls::ShiftSubTypeItem(int iTypeIdx, int iPos, int iDir)
{
    std::cout << "CSePa_MaskControls::ShiftSubTypeItem() - Type idx: " << iTypeIdx << "   SubType idx: " << iPos
              << "   Dir: " << iDir << std::endl;
    if (iTypeIdx < 0 || iTypeIdx >= kSePaTypeCount)
        return;
    QList<int>& order = m_vecSubTypeOrder[iTypeIdx];
    if (iPos < 0 || iPos >= order.size())
        return;
    if (iDir > 0 && iPos < order.size() - 1)
        order.swapItemsAt(iPos, iPos + 1);
    else if (iDir < 0 && iPos >= 1)
        order.swapItemsAt(iPos, iPos - 1);
}

// Moves an entry to a position and shifts those in between by one. In the order 0, 1, 2, 3, moving
// position 2 to 0 gives 2, 0, 1, 3.
void CSePa_MaskControls::SetSubTypeItemPos(int iTypeIdx, int iSrcPos, int iDestPos)
{
    std::cout << "CSePa_MaskControls::SetSubTypeItemPos() - Type idx: " << iTypeIdx
              << "   Source SubType idx: " << iSrcPos << "   Dest SubType idx: " << iDestPos << std::endl;
    if (iTypeIdx < 0 || iTypeIdx >= kSePaTypeCount)
        return;
    QList<int>& order = m_vecSubTypeOrder[iTypeIdx];
    if (iSrcPos < 0 || iSrcPos >= order.size() || iDestPos < 0 || iDestPos >= order.size() || iSrcPos == iDestPos)
        return;
    // The entry is taken out first, so iDestPos counts in the shortened list and is the entry's
    // final position. Moving 0 to 3 in a list of four inserts at the end of the remaining three,
    // which QList allows.
    const int entry = order.takeAt(iSrcPos);
    order.insert(iDestPos, entry);
}

// Stores the name under the slot and not under the position, so it stays with its mask when the
// order changes later.
void CSePa_MaskControls::RenameSubItem(int iTypeIdx, int iPos)
{
    const int slot = GetSlotAt(iTypeIdx, iPos);
    std::cout << "CSePa_MaskControls::RenameSubItem() - Type idx: " << iTypeIdx << "   SubType: " << slot
              << std::endl;
    // GetSlotAt returns -1 for a position or type out of range, which ends the call here before
    // the names are read.
    if (iTypeIdx < 0 || iTypeIdx >= kSePaTypeCount || slot < 0 || slot >= m_vecSubTypeNames[iTypeIdx].size())
        return;
    const QString name = GUI::TextInput(this, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                        m_vecSubTypeNames[iTypeIdx][slot], tr("OK"), tr("Abbrechen"));
    // An empty answer keeps the old name, so an entry cannot become blank.
    if (!name.isEmpty())
        m_vecSubTypeNames[iTypeIdx][slot] = name;
}

// Translates a position in the user's order into a slot, or returns -1 when type or position is
// out of range.
int CSePa_MaskControls::GetSlotAt(int iTypeIdx, int iPos) const
{
    if (iTypeIdx < 0 || iTypeIdx >= kSePaTypeCount || iPos < 0 || iPos >= m_vecSubTypeOrder[iTypeIdx].size())
        return -1;
    return m_vecSubTypeOrder[iTypeIdx][iPos];
}

const QList<int>& CSePa_MaskControls::GetSubTypeOrder(int iTypeIdx) const
{
    // A static empty list, so that the reference returned for an invalid type remains valid after
    // the call.
    static const QList<int> kSePaNoOrder;
    return (iTypeIdx >= 0 && iTypeIdx < kSePaTypeCount) ? m_vecSubTypeOrder[iTypeIdx] : kSePaNoOrder;
}

// The slot is turned into a sub-type id and back, so a slot without a valid id ends in the range
// check and gives an empty name. An invalid type gives the unknown text instead.
QString CSePa_MaskControls::GetSubTypeName(int iTypeIdx, int iSlot) const
{
    if (iTypeIdx < 0 || iTypeIdx >= kSePaTypeCount)
        return "___UNKNOWN___";
    const int slot =
        CSePa_MaskDescription::sSlotOfSubType(iTypeIdx, CSePa_MaskDescription::sSubTypeOfSlot(iTypeIdx, iSlot));
    return (slot >= 0 && slot < m_vecSubTypeNames[iTypeIdx].size()) ? m_vecSubTypeNames[iTypeIdx][slot] : QString();
}

// ---- switch, intensity and commands ----

void CSePa_MaskControls::OnImageEntered() {}

// The click has already flipped the button, so its checked state is the wanted one. The mask
// picture is refreshed before the recompute, as the change decides whether the mask counts as
// active.
void CSePa_MaskControls::OnActivate()
{
    Masks().GetSelectedMask().m_pState->m_bActive = m_pActiveButton->isChecked();
    Masks().RefreshMaskPicture();
    Recalculate();
    emit SigUpdate(1);
}

// The intensity lies in the mask's state and not in its parameters, so Common_OnDefaults, which
// resets the parameters, does not address it.
void CSePa_MaskControls::OnIntensity()
{
    Masks().GetSelectedMask().m_pState->m_fIntensity = m_pIntensitySlider->GetValueRel();
    Recalculate();
    emit SigUpdate(1);
}

// Deletes the selected mask after a question. For a primary mask the parameters are reset too, and
// the question says so; for a subordinate one they are kept.
void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer& masks = Masks();
    if (!masks.IsSelectionValid())
        return;
    CSePa_MaskState* state = masks.GetSelectedMask().m_pState;
    // Read now, because state->Reset() runs before the value is used for the parameters below.
    const bool primary = state && state->m_bPrimary;
    const QString text = primary ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                 : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), text, tr("Ja"), tr("Nein"), true, true))
        return;
    // From here the answer was yes. The picture goes first, then thumbnails, undo steps, mask and
    // state; the selection itself stays, so the calls refer to the same mask.
    RemoveImage();
    ResetThumbnails();
    masks.ResetUndoRedo();
    masks.ClearSelectedMask();
    if (state)
        state->Reset();
    if (primary)
        masks.GetParam(masks.GetSelectedDescription()).ResetAll();
    Recalculate();
    emit SigUpdate(1);
}

// UndoRedo takes 0 for undo and 1 for redo. When it reports false there was no step to apply, so
// the costly recompute is left out and just the controls are told to refresh.
void CSePa_MaskControls::OnUndo()
{
    if (Masks().UndoRedo(0)) {
        Recalculate();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::OnRedo()
{
    if (Masks().UndoRedo(1)) {
        Recalculate();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

// ClearUndoRedo(true) runs before the mask is touched, an order that clearing, pasting, loading
// and adding a gradient follow as well. A new editing command should do the same.
void CSePa_MaskControls::OnInvert()
{
    Masks().ClearUndoRedo(true);
    Masks().InvertSelectedMask();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnClear()
{
    Masks().ClearUndoRedo(true);
    Masks().ClearSelectedMask();
    Recalculate();
    emit SigUpdate(1);
}

// Copying leaves the mask as it is, so no recompute follows. The update is still sent, as the
// paste buttons depend on CanPaste().
void CSePa_MaskControls::OnCopy()
{
    Masks().CopySelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int iCopyMode)
{
    Masks().ClearUndoRedo(true);
    // The mode is checked before the container sees it. A recompute follows just when the
    // container reports that it has pasted.
    if (iCopyMode >= 0 && iCopyMode <= 3 && Masks().PasteToSelectedMask(iCopyMode)) {
        Recalculate();
        emit SigUpdate(1);
        return;
    }
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnAddGradient()
{
    std::cout << "CSePa_MaskControls::OnAddGradient()" << std::endl;
    // Cancelling leaves the mask and its undo steps as they were, since both are touched after
    // this point.
    if (m_pGradientDialog->Show() != GUI::CDialog::eACCEPTED)
        return;
    Masks().ClearUndoRedo(true);
    Masks().AddGradientToSelectedMask(m_pGradientDialog->GetGradient());
    Recalculate();
    emit SigUpdate(1);
}

// Saving does not alter the mask, so the result is not recomputed.
void CSePa_MaskControls::OnSave()
{
    Masks().SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    Masks().ClearUndoRedo(true);
    // A load that fails or is cancelled ends with update 0 and without a recompute.
    if (Masks().LoadToSelectedMask()) {
        Recalculate();
        emit SigUpdate(1);
        return;
    }
    emit SigUpdate(0);
}

// ---- composite picture ----

bool CSePa_MaskControls::LoadImage()
{
    // The steps are: check the selection, ask for a file, store the path, load into the slot's
    // buffer. The return value tells the caller whether to recompute.
    if (!IsCompositeSelected())
        return false;
    IPainterHost* host = m_pWindow->GetPainterHost();
    // A missing host and a cancelled dialog both end as an empty path, before the parameters are
    // changed.
    const QString path = host ? host->GetOpenImageFileName() : QString();
    if (path.isEmpty())
        return false;
    SSePa_MaskParam& param = SelectedParam();
    param.m_strImagePath = path;
    const CSePa_MaskDescription& d = Masks().GetSelectedDescription();
    TSePa_ImageBuffer& picture =
        m_pWindow->GetImageContainer()->GetImage(CSePa_MaskDescription::sSlotOfSubType(d.m_iType, d.m_iSubType));
    if (!picture.HasPicture())
        return false;
    // The picture is loaded into the slot's existing buffer, which therefore has to be allocated
    // and sets the target size. The host is also given the addresses of the stored width and
    // height. A result of 0 means success.
    const int result =
        host->LoadImageToBuffer(path, picture.GetSize().width(), picture.GetSize().height(),
                                      picture.HandleClearPolicy(), &param.m_iImageWidth, &param.m_iImageHeight, true);
    if (result == 0) {
        // The state pointer may be null, so it is checked before the slot is marked as having
        // content.
        if (picture.m_pState)
            picture.m_pState->m_bHasContent = true;
        std::cout << "CSePa_MaskControls::LoadImage() -> "
                  << QString("Size: %1 / %2   File: %3")
                         .arg(param.m_iImageWidth)
                         .arg(param.m_iImageHeight)
                         .arg(path)
                         .toStdString()
                  << std::endl;
        return true;
    }
    std::cout << "CSePa_MaskControls::LoadImage() -> " << sePaLoadResultText(result) << std::endl;
    return false;
}

// Puts the checkerboard in place of the slot's picture and keeps the buffer, so a later LoadImage
// finds it allocated. The stored path is not changed here.
void CSePa_MaskControls::RemoveImage()
{
    if (!IsCompositeSelected())
        return;
    const CSePa_MaskDescription& d = Masks().GetSelectedDescription();
    TSePa_ImageBuffer& picture =
        m_pWindow->GetImageContainer()->GetImage(CSePa_MaskDescription::sSlotOfSubType(d.m_iType, d.m_iSubType));
    if (!picture.HasPicture())
        return;
    std::cout << "CSePa_MaskControls::RemoveImage()" << std::endl;
    picture.SetCheckerboard();
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    if (LoadImage()) {
        Recalculate();
        // 17 is 16, the flag sent on a change of type, plus 1, which is sent for changed values. A
        // new picture needs both, a slider just the 1.
        emit SigUpdate(17);
    }
}

// Shared by the composite sliders: writes the relative value to the given member of the selected
// mask, recomputes and reports.
void CSePa_MaskControls::SetImageParam(GUI::CSlider* slider, float SSePa_MaskParam::* member)
{
    SelectedParam().*member = slider->GetValueRel();
    Recalculate();
    emit SigUpdate(1);
}

// These slots exist because SigValueChanged is connected to slots without arguments; the slot
// itself has to know its slider and its member, and both have to match the pair that
// UpdateControls reads back.
void CSePa_MaskControls::COM_OnZoom() { SetImageParam(m_pZoomSlider, &SSePa_MaskParam::m_fZoom); }
void CSePa_MaskControls::COM_OnScrollH() { SetImageParam(m_pScrollHSlider, &SSePa_MaskParam::m_fScrollH); }
void CSePa_MaskControls::COM_OnScrollV() { SetImageParam(m_pScrollVSlider, &SSePa_MaskParam::m_fScrollV); }
void CSePa_MaskControls::COM_OnLuminance() { SetImageParam(m_pLuminanceSlider, &SSePa_MaskParam::m_fLuminance); }
void CSePa_MaskControls::COM_OnContrast() { SetImageParam(m_pContrastSlider, &SSePa_MaskParam::m_fContrast); }
void CSePa_MaskControls::COM_OnSaturation() { SetImageParam(m_pSaturationSlider, &SSePa_MaskParam::m_fSaturation); }
void CSePa_MaskControls::COM_OnAspect() { SetImageParam(m_pAspectSlider, &SSePa_MaskParam::m_fAspect); }

void CSePa_MaskControls::COM_OnTiling()
{
    SelectedParam().m_bTiling = m_pTilingButton->isChecked();
    Recalculate();
    emit SigUpdate(1);
}

// While this is on, UpdateControls disables the aspect slider, so the stored manual aspect is kept
// but cannot be changed.
void CSePa_MaskControls::COM_OnAutoAspect()
{
    SelectedParam().m_bAutoAspect = m_pAutoAspectButton->isChecked();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnImageFlipX()
{
    std::cout << "CSePa_MaskControls::COM_OnImageFlipX()" << std::endl;
    FlipImage(true);
}

void CSePa_MaskControls::COM_OnImageFlipY()
{
    std::cout << "CSePa_MaskControls::COM_OnImageFlipY()" << std::endl;
    FlipImage(false);
}

// Mirrors the stored picture itself and not a parameter, so flipping the same way twice restores
// it, and Common_OnDefaults does not undo it.
void CSePa_MaskControls::FlipImage(bool bLeftRight)
{
    if (!IsCompositeSelected())
        return;
    CSePa_ImageContainer* images = m_pWindow->GetImageContainer();
    const CSePa_MaskDescription& d = Masks().GetSelectedDescription();
    const int slot = CSePa_MaskDescription::sSlotOfSubType(d.m_iType, d.m_iSubType);
    try {
        if (images->IsReady()) {
            // The flip works through a scratch buffer of the containers' picture size. It is
            // released right after, so that the memory is not held between flips.
            Helper::CRGB48Buffer& scratch = images->GetScratch();
            scratch.Create(images->GetSize(), Helper::eCP_ON_CREATE);
            if (bLeftRight)
                images->FlipX(slot, scratch);
            else
                images->FlipY(slot, scratch);
            scratch.Destroy();
        }
    } catch (const std::exception& e) {
        // Creating the scratch buffer can fail for lack of memory. The error is shown, and neither
        // recompute nor update follows.
        GUI::SystemError(e);
        return;
    }
    Recalculate();
    emit SigUpdate(17);
}

// ---- texture ----

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    // Just passes on the current index, so the receiver can mark it; the choice comes back through
    // TXT_OnSelect.
    emit SigSelectTexture(SelectedParam().m_iTextureIdx);
}

// Stores the chosen texture for the selected mask. UpdateTextureParam and UpdateControls take a
// negative index to mean that no texture is set.
void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    std::cout << "CSePa_MaskControls::TXT_OnSelect() -> Index: " << iTextureIdx << std::endl;
    SelectedParam().m_iTextureIdx = iTextureIdx;
    Recalculate();
    emit SigUpdate(17);
}

// The counterpart of SetImageParam for the texture page, with the slider named by its index.
void CSePa_MaskControls::SetTextureParam(int iSlider, float SSePa_MaskParam::* member)
{
    SelectedParam().*member = m_pTextureSliders[iSlider]->GetValueRel();
    Recalculate();
    emit SigUpdate(1);
}

// In each of these slots both numbers have to be the same, or a slider would write into another
// slider's parameter.
void CSePa_MaskControls::TXT_OnScale() { SetTextureParam(0, kSePaTextureSliders[0].member); }
void CSePa_MaskControls::TXT_OnScaleH() { SetTextureParam(1, kSePaTextureSliders[1].member); }
void CSePa_MaskControls::TXT_OnScaleV() { SetTextureParam(2, kSePaTextureSliders[2].member); }
void CSePa_MaskControls::TXT_OnOffsetH() { SetTextureParam(3, kSePaTextureSliders[3].member); }
void CSePa_MaskControls::TXT_OnOffsetV() { SetTextureParam(4, kSePaTextureSliders[4].member); }
void CSePa_MaskControls::TXT_OnSpecularity() { SetTextureParam(5, kSePaTextureSliders[5].member); }
void CSePa_MaskControls::TXT_OnLuminance() { SetTextureParam(6, kSePaTextureSliders[6].member); }
void CSePa_MaskControls::TXT_OnContrast() { SetTextureParam(7, kSePaTextureSliders[7].member); }
void CSePa_MaskControls::TXT_OnGammaR() { SetTextureParam(8, kSePaTextureSliders[8].member); }
void CSePa_MaskControls::TXT_OnGammaG() { SetTextureParam(9, kSePaTextureSliders[9].member); }
void CSePa_MaskControls::TXT_OnGammaB() { SetTextureParam(10, kSePaTextureSliders[10].member); }
void CSePa_MaskControls::TXT_OnImageStructure() { SetTextureParam(11, kSePaTextureSliders[11].member); }
void CSePa_MaskControls::TXT_OnDistortH() { SetTextureParam(12, kSePaTextureSliders[12].member); }
void CSePa_MaskControls::TXT_OnDistortV() { SetTextureParam(13, kSePaTextureSliders[13].member); }
void CSePa_MaskControls::TXT_OnColorSource() { SetTextureParam(14, kSePaTextureSliders[14].member); }

// Serves the defaults buttons of both the composite and the texture page, because it resets the
// whole parameter set of the selected mask. It asks first, as the old values are not kept.
void CSePa_MaskControls::Common_OnDefaults()
{
    std::cout << "CSePa_MaskControls::Common_OnDefaults()" << std::endl;
    if (!Masks().IsSelectionValid())
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    SelectedParam().SetDefaults();
    Recalculate();
    emit SigUpdate(1);
}

// ---- refresh ----

void CSePa_MaskControls::Update(quint32 uiUpdateFlags)
{
    // Refreshes the icons in the sub-type box, then the thumbnail descriptions if asked, and last
    // the controls, which read those descriptions.
    const int t = m_pTypeStack->m_iTypeIdx;
    if (t >= 0 && t < kSePaTypeCount) {
        for (int i = 0; i < m_pSubTypeBox->count(); ++i) {
            // The slot is taken from the item data, so the icon fits the entry whatever order the
            // user has chosen.
            const int slot = m_pSubTypeBox->itemData(i).toInt();
            const int id = CSePa_MaskDescription::sSubTypeOfSlot(t, slot);
            if (!CSePa_MaskDescription::sIsEnabled(t, id) ||
                CSePa_MaskDescription::sSlotOfSubType(t, id) >= CSePa_MaskDescription::sCapacity(t))
                continue;
            const CSePa_MaskState* state = Masks().GetMask(CSePa_MaskDescription(t, id)).m_pState;
            m_pSubTypeBox->setItemIcon(i, state && state->m_bActive ? m_IconActive : m_IconInactive);
        }
    }
    // The descriptions are rebuilt just with this flag, so dragging a slider does not load the
    // thumbnail again at each step.
    if (uiUpdateFlags & CSelectivePainter::eSPU_MASK_PARAMS) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    // The panel is locked in mode 7 and while another central page is shown.
    setEnabled(m_pWindow->GetPainter()->GetMode() != 7 && m_pWindow->GetCentralPage() == 0);
}

// Describes the composite picture for the thumbnail. The description is reset first, so a mask of
// another kind or without a path leaves it invalid, and UpdateControls then clears the thumbnail.
void CSePa_MaskControls::UpdateImageParam()
{
    m_CompositeDescription.Reset();
    if (!Masks().IsSelectionValid() || SelectedParam().m_iKind != 2)
        return;
    std::cout << "CSePa_MaskControls::UpdateImageParam()" << std::endl;
    if (SelectedParam().m_strImagePath.isEmpty())
        return;
    // Marks the description as not yet shown, so UpdateControls passes it to the thumbnail once.
    m_bCompositeTaken = false;
    const CSePa_MaskDescription& d = Masks().GetSelectedDescription();
    TSePa_ImageBuffer& picture =
        m_pWindow->GetImageContainer()->GetImage(CSePa_MaskDescription::sSlotOfSubType(d.m_iType, d.m_iSubType));
    if (picture.HasPicture())
        m_CompositeDescription.imageRef.Set(picture.HandleClearPolicy(), picture.GetSize());
}

// Does the same for the texture thumbnail, where a slot below 0 means no texture.
void CSePa_MaskControls::UpdateTextureParam()
{
    m_TextureDescription.Reset();
    if (!Masks().IsSelectionValid() || SelectedParam().m_iKind != 3)
        return;
    std::cout << "CSePa_MaskControls::UpdateTextureParam()" << std::endl;
    if (SelectedParam().m_iTextureIdx < 0)
        return;
    m_bTextureTaken = false;
    m_TextureDescription.iSlot = SelectedParam().m_iTextureIdx;
}

// Sets the controls from the selected mask. Here g says whether the governing mask is active, a
// whether the selected mask itself is, and c whether it also has content; r is a copy of its
// parameters, so the widgets cannot change the original while they are being filled.
void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer& masks = Masks();
    const CSePa_MaskDescription selected = masks.GetSelectedDescription();
    const bool g = masks.GetGoverningState(selected).m_bActive;
    const CSePa_MaskState* s = masks.GetMask(selected).m_pState;
    const bool a = s && s->m_bActive;
    const bool c = a && s->m_bHasContent;
    const SSePa_MaskParam r = masks.GetParam(selected);

    // The signals are blocked while the button is set, so that showing the state is not mistaken
    // for a click.
    const bool blocked = m_pActiveButton->blockSignals(true);
    m_pActiveButton->setChecked(a);
    m_pActiveButton->blockSignals(blocked);
    m_pActiveButton->setIcon(QIcon::fromTheme(a ? "SP_MaskActive" : "SP_MaskInActive"));
    // Without a state the slider shows full intensity.
    m_pIntensitySlider->SetValueRel(s ? s->m_fIntensity : 1.0f, true);
    m_pRemoveButton->setEnabled(a);

    UpdateSubTypeSelectable();
    m_pTypeStack->ShowTypePage(g);
    m_pActiveButton->setEnabled(true);
    m_pIntensitySlider->SetEnabled(g);

    m_pUndoButton->setEnabled(a && masks.CanUndoRedo(0));
    m_pRedoButton->setEnabled(a && masks.CanUndoRedo(1));
    m_pInvertButton->setEnabled(a);
    // Clearing, copying and saving need content, whereas inverting needs just an active mask,
    // because an empty one can be inverted as well.
    m_pClearButton->setEnabled(c);
    m_pCopyButton->setEnabled(c);
    m_pSaveButton->setEnabled(c);
    // Pasting depends on the copied mask and not on the selected one, so it is offered even when
    // the selected mask is switched off.
    for (QPushButton* paste : m_pPasteButtons)
        paste->setEnabled(masks.CanPaste());
    m_pAddGradientButton->setEnabled(true);
    m_pLoadButton->setEnabled(true);

    const int t = m_pTypeStack->m_iTypeIdx;
    // The intensity slider is hidden for type 3 alone.
    m_pIntensitySlider->setVisible(t != 3);
    // Freshly constructed parameters, used to see whether the selected ones differ; if not, there
    // is nothing for the defaults buttons to reset.
    const SSePa_MaskParam fresh;
    if (t == 1) {
        // Three cases: no picture clears the thumbnail, a new one is set and marked as taken, and
        // one already taken is left alone, which avoids setting it again at each refresh.
        if (!m_CompositeDescription.imageRef.IsValid()) {
            m_pCompositeThumbnail->Clear();
        } else if (!m_bCompositeTaken) {
            m_pCompositeThumbnail->SetImage(m_CompositeDescription);
            m_bCompositeTaken = true;
        }
        m_pZoomSlider->SetValueRel(r.m_fZoom, true);
        m_pScrollHSlider->SetValueRel(r.m_fScrollH, true);
        m_pScrollVSlider->SetValueRel(r.m_fScrollV, true);
        m_pTilingButton->setChecked(r.m_bTiling);
        m_pLuminanceSlider->SetValueRel(r.m_fLuminance, true);
        m_pContrastSlider->SetValueRel(r.m_fContrast, true);
        m_pSaturationSlider->SetValueRel(r.m_fSaturation, true);
        m_pAutoAspectButton->setChecked(r.m_bAutoAspect);
        m_pAspectSlider->SetValueRel(r.m_fAspect, true);
        // Picture controls need an active governing mask and a chosen file. The thumbnail needs
        // just the former, since it is the way to choose a file.
        const bool f = g && !r.m_strImagePath.isEmpty();
        m_pCompositeThumbnail->setEnabled(g);
        for (GUI::CSlider* slider : {m_pZoomSlider, m_pScrollHSlider, m_pScrollVSlider, m_pLuminanceSlider,
                                     m_pContrastSlider, m_pSaturationSlider})
            slider->SetEnabled(f);
        for (QPushButton* button : {m_pTilingButton, m_pAutoAspectButton, m_pFlipXButton, m_pFlipYButton})
            button->setEnabled(f);
        // The manual aspect has no use while the automatic one is on.
        m_pAspectSlider->SetEnabled(f && !r.m_bAutoAspect);
        m_pCompositeDefaultsButton->setEnabled(f && r.DiffersFrom(fresh));
    } else if (t == 2) {
        if (m_TextureDescription.iSlot < 0) {
            m_pTextureThumbnail->Clear();
        } else if (!m_bTextureTaken) {
            m_pTextureThumbnail->SetTexture(m_TextureDescription);
            m_bTextureTaken = true;
        }
        // As on the composite page: the sliders wait for a texture, while the thumbnail stays
        // usable to pick one.
        const bool f = g && r.m_iTextureIdx >= 0;
        for (int i = 0; i < kTextureSliders; ++i) {
            // Reads through the same table that the TXT_ slots write with, so a slider shows the
            // value it changes.
            m_pTextureSliders[i]->SetValueRel(r.*(kSePaTextureSliders[i].member), true);
            m_pTextureSliders[i]->SetEnabled(f);
        }
        m_pTextureThumbnail->setEnabled(g);
        m_pTextureDefaultsButton->setEnabled(f && r.DiffersFrom(fresh));
    }
}

// Decides which entries can be chosen in the box. It stops at the smaller of capacity and row
// count, because disabled sub-types have no row.
void CSePa_MaskControls::UpdateSubTypeSelectable()
{
    const int t = m_pTypeStack->m_iTypeIdx;
    if (t < 0 || t >= kSePaTypeCount)
        return;
    for (int i = 0; i < CSePa_MaskDescription::sCapacity(t) && i < m_pSubTypeBox->count(); ++i) {
        const CSePa_MaskDescription d = CSePa_MaskDescription::sMake(t, CSePa_MaskDescription::sSubTypeOfSlot(t, i));
        const CSePa_MaskState* state = Masks().GetMask(d).m_pState;
        // A primary mask can be chosen even while it is off, otherwise it could not be switched
        // on. A subordinate one has to wait until its governing mask is active.
        const bool selectable = (state && state->m_bPrimary) || Masks().GetGoverningState(d).m_bActive;
        GUI::SetItemSelectable(m_pSubTypeBox, i, selectable);
    }
}

// Clears the thumbnail on the page of the current type, so the picture of the previous mask does
// not remain after a change of type. The other types have no thumbnail.
void CSePa_MaskControls::ResetTypeThumbnail()
{
    if (m_pTypeStack->m_iTypeIdx == 1)
        m_pCompositeThumbnail->Clear();
    else if (m_pTypeStack->m_iTypeIdx == 2)
        m_pTextureThumbnail->Clear();
}

// Forgets both descriptions together with their taken marks before clearing the buttons.
// UpdateControls would otherwise still find a valid description and could show a removed picture
// again.
void CSePa_MaskControls::ResetThumbnails()
{
    m_CompositeDescription.Reset();
    m_TextureDescription.Reset();
    m_bCompositeTaken = false;
    m_bTextureTaken = false;
    m_pCompositeThumbnail->Clear();
    m_pTextureThumbnail->Clear();
}
