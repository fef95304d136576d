/*
 * Builds the video dock row by row and connects its controls to slots that store their values in
 * the source and destination descriptions or in the timeline. Update() goes the other way: it
 * reads those descriptions and the movie handling and sets titles, labels, boxes and button states
 * from them. UpdateMainImage() extracts the frame under the marker and hands it to the viewer or
 * the host. Slots that change the output clear the destination path before they refresh, and those
 * that change the picture also load the frame again.
 */
#include "gui/docks/video/video_dock.h"

#include "gui/widgets/disable_widget_guard.h"
#include "engine/helper/helper_files.h"
#include "engine/helper/helper_numbers.h"
#include "engine/helper/helper_time_text.h"
#include "engine/settings.h"
#include "gui/docks/timeline/timeline_label.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

namespace {

using SDstDesc = CMovieHandling::SDstDesc;

// Used for both saving and loading; with another name the dock's values in existing projects would
// no longer be found.
const char* const kDockGroup = "CVideoDockWidget";

// The quality and artefact values in the order of their boxes' items.
constexpr SDstDesc::EQuality kQualityByIndex[] = {SDstDesc::eBEST, SDstDesc::eBETTER, SDstDesc::eNORMAL,
                                                  SDstDesc::eLOW, SDstDesc::eLOWEST};
constexpr SDstDesc::EArtefact kArtefactByIndex[] = {SDstDesc::eUNCHANGED, SDstDesc::eSLIGHT, SDstDesc::eSTRONG,
                                                    SDstDesc::eINTENSIVE, SDstDesc::eMAXIMAL};
// The slots check an item's index against this number before they read the two tables above, so it
// must not exceed the length of either.
constexpr int kChoices = 5;

int S(int n)
{
    return ScaledSize(n, 1.0f);
}

void addSpacer(QHBoxLayout* row, int width, int height, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    row->addItem(new QSpacerItem(width, height, horizontal, vertical));
}

void addFixedSpacer(QHBoxLayout* row, int width)
{
    addSpacer(row, width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// These spacers share the spare width of their row. One on each side, as in the save row, centres
// what stands between them.
void addVideoSpacer(QHBoxLayout* row, int width, int height)
{
    addSpacer(row, width, height, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QString tooltipText(const char* key)
{
    return GUI::HeadlineToolTip(CVideoDockWidget::tr(key));
}

// Item data of the enumeration's own meta type gives its value; anything else 0.
template <class E>
E itemValue(const QVariant& data)
{
    // The type is compared exactly, so a plain number or another enumeration is not taken for a
    // value of this one.
    return data.metaType() == QMetaType::fromType<E>() ? data.value<E>() : E(0);
}

// Gives the first item that holds the value, or -1, which the callers take as a sign to leave the
// box alone.
template <class E>
int findItem(const QComboBox* box, E value)
{
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i);
        // An item without data would read as 0 and could pass for the enumerator with that value,
        // hence the check for validity first.
        if (data.isValid() && itemValue<E>(data) == value)
            return i;
    }
    return -1;
}

// Values that are not offered leave no gap, so an item's index need not match its place in the key
// list. The codec slot therefore reads the item's data and not a table by index.
template <class E>
void fillBox(QComboBox* box, const QList<SDstDesc::SDisplayKey>& keys, bool (*offered)(int) = nullptr)
{
    for (const SDstDesc::SDisplayKey& key : keys) {
        if (offered && !offered(key.iValue))
            continue;
        // Stored under the enumeration's own type, which itemValue() insists on; a plain int would
        // read back as 0.
        box->insertItem(box->count(), QIcon(), key.Text(), QVariant::fromValue(static_cast<E>(key.iValue)));
    }
}

// Keeps a value inside 0..1 wherever a relative position is read.
float clampRel(float x)
{
    return qBound(0.0f, x, 1.0f);
}

}  // namespace

CVideoDockWidget::CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* pMovieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strTitle(title), m_pMovieHandling(pMovieHandling)
{
    RegisterMovieHandlingMetaTypes();

    setVisible(false);
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    // The closable feature is left out, so the title bar offers no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMaximumWidth(GUI::MaxScreenSize().width());
    setMouseTracking(true);

    auto* content = new QWidget(this);
    setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    CreateContent(layout);

    // Must come after CreateContent(), because the reset goes through to the timeline, which does
    // not exist before.
    Reset(true);
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::Log(const QString& line) const
{
    // The line is flushed at once, so the log is complete up to the last call even if the program
    // ends abruptly.
    std::cout << line.toLocal8Bit().constData() << std::endl;
}

// --- Construction ---------------------------------------------------------

void CVideoDockWidget::CreateContent(QVBoxLayout* layout)
{
    using Create = void (CVideoDockWidget::*)(QHBoxLayout*);
    // The order in this table is the order of the rows from top to bottom.
    const Create rows[] = {&CVideoDockWidget::CreateTopRow, &CVideoDockWidget::CreateTimeline,
                           &CVideoDockWidget::CreateNavigationRow, &CVideoDockWidget::CreateSaveRow};
    // The gap goes above each row but the first, so the dock's content starts without an empty
    // strip.
    bool first = true;
    for (Create create : rows) {
        if (!first)
            layout->addItem(new QSpacerItem(0, S(32) / 4, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
        first = false;
        (this->*create)(AddRow(layout));
    }
}

// The row is added to the parent layout right away, which then owns it; the caller only fills it.
QHBoxLayout* CVideoDockWidget::AddRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMaximumSize);
    layout->addLayout(row);
    return row;
}

GUI::CPushButton* CVideoDockWidget::MakeButton(const QString& name, QSize size, const char* tooltipKey,
                                               bool bWheelToParent)
{
    auto* button = new GUI::CPushButton(this, bWheelToParent);
    button->setObjectName(name);
    button->setFixedSize(size);
    button->setToolTip(tooltipText(tooltipKey));
    return button;
}

GUI::CPushButton* CVideoDockWidget::AddTopButton(QHBoxLayout* row, const QString& name, int side, const char* icon,
                                                 const char* tooltipKey)
{
    GUI::CPushButton* button = MakeButton(name, QSize(side, side), tooltipKey, true);
    button->setIcon(QIcon::fromTheme(icon));
    row->addWidget(button);
    return button;
}

GUI::CPushButton* CVideoDockWidget::AddNavigationButton(QHBoxLayout* row, const QString& name, int width,
                                                        const char* icon, const char* tooltipKey, Slot slot)
{
    GUI::CPushButton* button = MakeButton(name, QSize(width, S(34)), tooltipKey, false);
    const QString iconName = QLatin1String(icon);
    // Two icons are looked up in the theme: VideoUI_toLeft1sec, for instance, also needs
    // VideoUI_toLeft1sec_disabled beside it.
    button->SetIcons(QIcon::fromTheme(iconName), QIcon::fromTheme(iconName + "_disabled"));
    row->addWidget(button, 0, Qt::AlignHCenter);
    // Bound to the press and not to the click, so the step is made as soon as the button goes
    // down.
    connect(button, &QPushButton::pressed, this, slot);
    return button;
}

GUI::CComboBox* CVideoDockWidget::AddComboBox(QHBoxLayout* row, const QString& name, const char* tooltipKey)
{
    auto* box = new GUI::CComboBox(this, false);
    box->setObjectName(name);
    box->m_bAdjustWidth = true;
    // The width is measured from the items when the box is first shown, so the boxes have to be
    // filled before that.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    box->setToolTip(tooltipText(tooltipKey));
    row->addWidget(box);
    return box;
}

void CVideoDockWidget::CreateTopRow(QHBoxLayout* row)
{
    const int half = S(32) / 2;
    m_pSrcPlayButton = AddTopButton(row, "SrcPlay", S(32), "VideoUI_Play", QT_TR_NOOP("tooltip Video Window Quellvideo Abspielen"));
    connect(m_pSrcPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSrcPlay);
    m_pDstPlayButton =
        AddTopButton(row, "DstPlay", S(32), "VideoUI_PlayResult", QT_TR_NOOP("tooltip Video Window Zielvideo Abspielen"));
    connect(m_pDstPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnDstPlay);
    addVideoSpacer(row, half, 0);

    m_pResolutionLabel = new QLabel("Placeholder", this);
    row->addWidget(m_pResolutionLabel);
    addFixedSpacer(row, half);
    m_pLengthLabel = new QLabel("Placeholder", this);
    row->addWidget(m_pLengthLabel);
    addFixedSpacer(row, half);

    m_pFlipXButton = AddTopButton(row, "FlipX", S(32), "VideoUI_Mirror", QT_TR_NOOP("tooltip Video Window FlipX"));
    // A button has to be checkable to send toggled(); the play and reset buttons beside it react
    // to the press instead.
    m_pFlipXButton->setCheckable(true);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipX);
    m_pFlipYButton = AddTopButton(row, "FlipY", S(32), "VideoUI_Flip", QT_TR_NOOP("tooltip Video Window FlipY"));
    m_pFlipYButton->setCheckable(true);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipY);
    addFixedSpacer(row, S(26) / 2);

    row->addWidget(new QLabel(tr("FPS:"), this));
    m_pFPSSpinBox = new GUI::CDoubleSpinBox(this);
    m_pFPSSpinBox->setObjectName("FPS");
    m_pFPSSpinBox->setFixedSize(2 * S(34), S(32));
    m_pFPSSpinBox->setToolTip(tooltipText(QT_TR_NOOP("tooltip Video Window FPS")));
    m_pFPSSpinBox->setDecimals(2);
    m_pFPSSpinBox->setAlignment(Qt::AlignHCenter);
    m_pFPSSpinBox->setRange(1.0, 120.0);
    // With tracking on, the value changes with each key: typing 25 over a selected number reports
    // 2 and then 25. OnFPS() therefore only stores the value and refreshes nothing.
    m_pFPSSpinBox->setKeyboardTracking(true);
    m_pFPSSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // The arrow buttons shrink to nothing and leave the narrow box to the number.
    m_pFPSSpinBox->setStyleSheet("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                 "QDoubleSpinBox::down-button { width: 0px; height: 0px; }");
    row->addWidget(m_pFPSSpinBox);
    connect(m_pFPSSpinBox, &QDoubleSpinBox::valueChanged, this, &CVideoDockWidget::OnFPS);
    addFixedSpacer(row, S(32));

    m_pResetDstButton = AddTopButton(row, "ResetDstSettings", S(26), "VideoUI_Reset",
                                     QT_TR_NOOP("tooltip Video Window Reset Destination Settings"));
    connect(m_pResetDstButton, &QPushButton::pressed, this, &CVideoDockWidget::OnResetDstSettings);
    addFixedSpacer(row, half);

    m_pCopyAudioButton = AddTopButton(row, "CopyAudio", S(32), "VideoUI_Audio", QT_TR_NOOP("tooltip Video Window Copy Audio"));
    m_pCopyAudioButton->setCheckable(true);
    connect(m_pCopyAudioButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyAudio);
    m_pCopyMetadataButton =
        AddTopButton(row, "CopyMetadata", S(32), "VideoUI_Meta", QT_TR_NOOP("tooltip Video Window Copy Metadata"));
    m_pCopyMetadataButton->setCheckable(true);
    connect(m_pCopyMetadataButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyMetadata);
    addFixedSpacer(row, half);

    // Filled before connecting, so that filling reaches no slot.
    row->addWidget(new QLabel(tr("Codec:"), this));
    m_pCodecBox = AddComboBox(row, "Codec", QT_TR_NOOP("tooltip Video Window Codec"));
    fillBox<ECodec>(m_pCodecBox, SDstDesc::CodecDisplayKeys(), &CMovieHandling::IsCodecOffered);
    connect(m_pCodecBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnCodecSelected);
    addFixedSpacer(row, half);

    row->addWidget(new QLabel(tr("Video Quality:"), this));
    m_pQualityBox = AddComboBox(row, "Quality", QT_TR_NOOP("tooltip Video Window Quality"));
    fillBox<EQuality>(m_pQualityBox, SDstDesc::QualityDisplayKeys());
    connect(m_pQualityBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnQualitySelected);
    addFixedSpacer(row, half);

    row->addWidget(new QLabel(tr("Video Artefact:"), this));
    m_pArtefactBox = AddComboBox(row, "Artefact", QT_TR_NOOP("tooltip Video Window Artefact"));
    fillBox<EArtefact>(m_pArtefactBox, SDstDesc::ArtefactDisplayKeys());
    connect(m_pArtefactBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnArtefactSelected);
    addVideoSpacer(row, half, 0);

    m_pExpandTimelineButton =
        AddTopButton(row, "ExpandTimeline", S(32), "VideoExpandTimeline", QT_TR_NOOP("tooltip Expand Timeline"));
    connect(m_pExpandTimelineButton, &QPushButton::pressed, this, &CVideoDockWidget::OnExpandTimeline);
}

void CVideoDockWidget::CreateTimeline(QHBoxLayout* row)
{
    m_pTimeline = new CTimelineLabel(this);
    row->addWidget(m_pTimeline);
}

void CVideoDockWidget::CreateNavigationRow(QHBoxLayout* row)
{
    CreateRangeStartButtons(row);
    // The two stretching spacers set the three groups apart and take up the width that the groups
    // leave over.
    addVideoSpacer(row, 1, 10);
    CreatePositionButtons(row);
    addVideoSpacer(row, 1, 10);
    CreateRangeEndButtons(row);
}

// The 10 x 10 gaps set the outer buttons apart from the step buttons; they do
// not scale.
static void addGap(QHBoxLayout* row)
{
    addSpacer(row, 10, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CVideoDockWidget::CreateRangeStartButtons(QHBoxLayout* row)
{
    using D = CVideoDockWidget;
    m_pRangeMinStartButton = AddNavigationButton(row, "RangeMinStart", S(42), "VideoUI_LeftHandleToStart",
                                                 "Range Min Start", &D::OnRangeMinStart);
    addGap(row);
    m_pRangeMinLeftButton = AddNavigationButton(row, "RangeMinLeft", S(34), "VideoUI_LeftHandleToLeft1sec",
                                                "Range Min Left", &D::OnRangeMinLeft);
    m_pRangeMinStepLeftButton = AddNavigationButton(row, "RangeMinStepLeft", S(32), "VideoUI_LeftHandleToLeft1fps",
                                                    "Range Min Step Left", &D::OnRangeMinStepLeft);
    m_pRangeMinStepRightButton =
        AddNavigationButton(row, "RangeMinStepRight", S(32), "VideoUI_RightHandleToRight1fps",
                            "Range Min Step Right", &D::OnRangeMinStepRight);
    m_pRangeMinRightButton = AddNavigationButton(row, "RangeMinRight", S(32), "VideoUI_RightHandleToRight1sec",
                                                 "Range Min Right", &D::OnRangeMinRight);
    addGap(row);
    m_pRangeMinLabel = new QLabel(this);
    m_pRangeMinLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRangeMinLabel->setAlignment(Qt::AlignLeft);
    row->addWidget(m_pRangeMinLabel, 0, Qt::AlignLeft);
}

// The steps get finer towards the middle: start, one second, one frame, centre, and the same in
// reverse up to the end.
void CVideoDockWidget::CreatePositionButtons(QHBoxLayout* row)
{
    using D = CVideoDockWidget;
    m_pPosStartButton =
        AddNavigationButton(row, "PosStart", S(42), "VideoUI_toStart", "Video Position Start", &D::OnPosStart);
    addGap(row);
    m_pPosLeftButton =
        AddNavigationButton(row, "PosLeft", S(32), "VideoUI_toLeft1sec", "Video Position Left", &D::OnPosLeft);
    m_pPosStepLeftButton = AddNavigationButton(row, "PosStepLeft", S(32), "VideoUI_toLeft1fps",
                                               "Video Position Step Left", &D::OnPosStepLeft);
    addGap(row);
    m_pPosCenterButton =
        AddNavigationButton(row, "PosCenter", S(42), "VideoUI_toCenter", "Video Position Center", &D::OnPosCenter);
    addGap(row);
    m_pPosStepRightButton = AddNavigationButton(row, "PosStepRight", S(32), "VideoUI_toRight1fps",
                                                "Video Position Step Right", &D::OnPosStepRight);
    m_pPosRightButton =
        AddNavigationButton(row, "PosRight", S(32), "VideoUI_toRight1sec", "Video Position Right", &D::OnPosRight);
    addGap(row);
    m_pPosEndButton = AddNavigationButton(row, "PosEnd", S(42), "VideoUI_toEnd", "Video Position End", &D::OnPosEnd);
}

// Mirrors the start group: the label comes first and the jump to the video's end last, so both
// time labels face the position buttons.
void CVideoDockWidget::CreateRangeEndButtons(QHBoxLayout* row)
{
    using D = CVideoDockWidget;
    m_pRangeMaxLabel = new QLabel(this);
    m_pRangeMaxLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRangeMaxLabel->setAlignment(Qt::AlignRight);
    row->addWidget(m_pRangeMaxLabel, 0, Qt::AlignRight);
    addGap(row);
    m_pRangeMaxLeftButton = AddNavigationButton(row, "RangeMaxLeft", S(32), "VideoUI_LeftHandleToLeft1sec",
                                                "Range Max Left", &D::OnRangeMaxLeft);
    m_pRangeMaxStepLeftButton = AddNavigationButton(row, "RangeMaxStepLeft", S(32), "VideoUI_LeftHandleToLeft1fps",
                                                    "Range Max Step Left", &D::OnRangeMaxStepLeft);
    m_pRangeMaxStepRightButton =
        AddNavigationButton(row, "RangeMaxStepRight", S(32), "VideoUI_RightHandleToRight1fps",
                            "Range Max Step Right", &D::OnRangeMaxStepRight);
    m_pRangeMaxRightButton = AddNavigationButton(row, "RangeMaxRight", S(32), "VideoUI_RightHandleToRight1sec",
                                                 "Range Max Right", &D::OnRangeMaxRight);
    addGap(row);
    m_pRangeMaxEndButton = AddNavigationButton(row, "RangeMaxEnd", S(42), "VideoUI_RightHandleToEnd",
                                               "Range Max End", &D::OnRangeMaxEnd);
}

void CVideoDockWidget::CreateSaveRow(QHBoxLayout* row)
{
    // This spacer and its twin after the button keep the button in the middle at any width.
    addVideoSpacer(row, 1, 10);
    m_pSaveButton = MakeButton("Save", QSize(4 * S(76), S(34)), QT_TR_NOOP("tooltip Video Window Speichern"), true);
    m_pSaveButton->setText(tr("Video Speichern"));
    m_pSaveButton->setIcon(QIcon::fromTheme("VideoUI_Save"));
    GUI::ApplyButtonStyle(m_pSaveButton);
    row->addWidget(m_pSaveButton, 0, Qt::AlignHCenter);
    connect(m_pSaveButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSave);
    addVideoSpacer(row, 1, 10);
}

int CVideoDockWidget::FindComboItem(ECodec value) const
{
    return findItem(m_pCodecBox, value);
}

int CVideoDockWidget::FindComboItem(EQuality value) const
{
    return findItem(m_pQualityBox, value);
}

int CVideoDockWidget::FindComboItem(EArtefact value) const
{
    return findItem(m_pArtefactBox, value);
}

// --- Reset and project ----------------------------------------------------

void CVideoDockWidget::Reset(bool bResetWriteParams)
{
    Log("CVideoDockWidget::Reset()");
    m_iLengthMs = 0;
    m_iFPS = 0;
    // Stands for an unknown rate; FrameStep() then falls back to the source's rate or to its fixed
    // one.
    m_fStepFPS = -1.0f;
    // Any side below 1 makes Update() ask for the frame size again, so this value forces a new
    // look at the next source.
    m_SrcResolution = QSize(-2, -2);
    m_SrcDesc.Reset();
    m_DstDesc.Reset(bResetWriteParams);
    // Only values are set in this method; the dock's labels and buttons follow at the next
    // Update().
    m_pTimeline->Reset();
}

void CVideoDockWidget::SaveProject(QSettings* settings, QString /*dataFolder*/)
{
    settings->beginGroup(kDockGroup);
    m_SrcDesc.Save(*settings);
    m_DstDesc.Save(*settings);
    m_pTimeline->SaveProject(settings);
    settings->endGroup();
}

// The marker's position is the only value of this dock that counts as a view key. Matching the end
// of the key works under any outer group, and the slash keeps a longer name that merely ends in
// the same letters from matching.
bool CVideoDockWidget::IsViewKey(const QString& key) const { return key.endsWith(QLatin1String("/m_fXPosRel")); }

void CVideoDockWidget::LoadProject(QSettings* settings, QString /*dataFolder*/)
{
    // The frame size and length are not part of the project's values. Without this reset Update()
    // would keep the former video's size, as it asks only while the size is unknown.
    Reset(true);
    settings->beginGroup(kDockGroup);
    m_pTimeline->LoadProject(settings);
    m_DstDesc.Load(*settings);
    m_SrcDesc.Load(*settings);
    settings->endGroup();
    // A codec this program no longer offers would write a file the user cannot choose again.
    if (!CMovieHandling::IsCodecOffered(m_DstDesc.m_PersistentSettings.eCodec))
        m_DstDesc.Reset(true);
}

// --- Refresh --------------------------------------------------------------

void CVideoDockWidget::Update()
{
    Log("CVideoDockWidget::Update()");
    const CMovieHandling::SJobDesc job(m_SrcDesc, m_DstDesc);
    const bool sourceValid = job.IsValid(true, false);

    QString title = m_strTitle;
    if (sourceValid) {
        // The title names the file without its folder; with no valid source it goes back to the
        // bare dock title.
        title = QString("%1 - %2").arg(m_strTitle, Helper::FileNameOfPath(m_SrcDesc.m_strPath));
        // Asked only while no usable size is known. An answer is kept until the next Reset(),
        // which spares a query at each of the many refreshes.
        if (m_SrcResolution.width() < 1 || m_SrcResolution.height() < 1)
            m_SrcResolution = m_pMovieHandling->SrcFrameSize(m_SrcDesc);
    }
    if (windowTitle() != title)
        setWindowTitle(title);

    // The button is off as long as no result exists for the present settings; the slots clear the
    // destination path to bring that about.
    m_pDstPlayButton->setEnabled(m_pMovieHandling->DstExists(job));

    // A reference, so values stored by a slot during this refresh are seen at once. A box whose
    // selection changes here calls its slot, which runs Update() again; the inner run finds the
    // index already set, and the nesting ends there.
    const SDstDesc::SPersistentSettings& write = m_DstDesc.m_PersistentSettings;
    // Signals stay on: a changed selection stores the same value through its slot.
    if (const int index = FindComboItem(write.eCodec); index != -1)
        GUI::SetCurrentIndex(m_pCodecBox, index, false);
    m_pQualityBox->setEnabled(CMovieHandling::UsesQualityParameter(job));
    if (const int index = FindComboItem(write.eQuality); index != -1)
        GUI::SetCurrentIndex(m_pQualityBox, index, false);
    if (const int index = FindComboItem(write.eArtefact); index != -1)
        GUI::SetCurrentIndex(m_pArtefactBox, index, false);

    const auto setChecked = [](GUI::CPushButton* button, bool checked) {
        GUI::SetButtonChecked(button, checked, true);
        GUI::ApplyButtonStyle(button);
    };
    setChecked(m_pFlipXButton, m_DstDesc.m_bFlipX);
    setChecked(m_pFlipYButton, m_DstDesc.m_bFlipY);
    // The box, the frame steps and the engine's clock all follow the rate the
    // output is written at; the source's average can be one it never shows.
    m_fStepFPS = sourceValid ? m_pMovieHandling->WrittenFPS(CMovieHandling::SJobDesc(m_SrcDesc, m_DstDesc)) : -1.0f;
    // As long as no rate has been typed, the rate follows the source. OnFPS() clears the flag, and
    // from then on the typed rate stays.
    if (m_DstDesc.m_bSrcFPS && m_fStepFPS > 0.0f)
        m_DstDesc.m_fFPS = m_fStepFPS;
    // This change must not reach OnFPS(), which would take it for a typed rate and end the
    // following of the source.
    GUI::SetDoubleSpinBoxValue(m_pFPSSpinBox, m_DstDesc.m_fFPS, true);
    setChecked(m_pCopyMetadataButton, write.bCopyMetadata);
    setChecked(m_pCopyAudioButton, write.bCopyAudio);

    // With the size unknown the label keeps its text, as there is no number to show.
    if (m_SrcResolution.width() >= 1 && m_SrcResolution.height() >= 1)
        m_pResolutionLabel->setText(tr("Auflösung: %1 x %2 px").arg(m_SrcResolution.width()).arg(m_SrcResolution.height()));

    // Both are cleared first, so a failed query leaves 0: SecondStep() then gives 0 and the step
    // buttons move nothing.
    m_iLengthMs = 0;
    m_iFPS = 0;
    // The duration comes in seconds: 12.345 becomes 12345. A negative answer fails the test below
    // just as 0 does.
    const int ms = Helper::Round(m_pMovieHandling->GetDuration(m_SrcDesc) * 1000.0f);
    if (ms > 0) {
        m_iLengthMs = ms;
        m_pLengthLabel->setText(tr("Länge: %1").arg(Helper::MsecToTimeString(ms)));
        const int rate =
            Helper::Round(CMovieHandling::RationalToFloat(m_pMovieHandling->SrcFrameRate(m_SrcDesc, false)));
        // A rate above 300 is not believed and leaves 0, so that FrameStep() does not make steps
        // too small to see. A rate of 23.976 is kept as 24.
        if (rate <= 300)
            m_iFPS = rate;
    }

    // Comes before the labels, because UpdateRangeLabels() reads the stage and its completeness
    // from the timeline.
    m_pTimeline->Update(false);
    UpdateRangeLabels();

    // A button is enabled only where its move can change something: at position 0 the three to the
    // left are off, at 1 the three to the right, and at exactly 0.5 the centre button.
    const float p = clampRel(m_pTimeline->m_fXPosRel);
    for (GUI::CPushButton* button : {m_pPosStartButton, m_pPosLeftButton, m_pPosStepLeftButton})
        button->setEnabled(p > 0.0f);
    m_pPosCenterButton->setEnabled(p != 0.5f);
    for (GUI::CPushButton* button : {m_pPosStepRightButton, m_pPosRightButton, m_pPosEndButton})
        button->setEnabled(p < 1.0f);

    const float s = clampRel(m_SrcDesc.m_fPosRangeMinRel);
    for (GUI::CPushButton* button : {m_pRangeMinStartButton, m_pRangeMinLeftButton, m_pRangeMinStepLeftButton})
        button->setEnabled(s > 0.0f);
    // The range is kept at least 0.02 long, so the start can go no further than 0.98, which is
    // second 98 of a video of 100 seconds. The number has to agree with the timeline's own
    // minimum.
    for (GUI::CPushButton* button : {m_pRangeMinStepRightButton, m_pRangeMinRightButton})
        button->setEnabled(s < 1.0f - 0.02f);

    const float e = clampRel(m_SrcDesc.m_fPosRangeMaxRel);
    // The counterpart for the end handle: below 0.02 there is no room left for the shortest range.
    // The step buttons to the right need only some distance from 1.
    for (GUI::CPushButton* button : {m_pRangeMaxLeftButton, m_pRangeMaxStepLeftButton})
        button->setEnabled(e > 0.02f);
    for (GUI::CPushButton* button : {m_pRangeMaxStepRightButton, m_pRangeMaxRightButton, m_pRangeMaxEndButton})
        button->setEnabled(e < 1.0f);

    // Compared with freshly built settings: with nothing changed from the defaults there is
    // nothing to reset.
    m_pResetDstButton->setEnabled(write != SDstDesc::SPersistentSettings());
}

void CVideoDockWidget::UpdateRangeLabels()
{
    // Expanding needs room for a denser stage and a finished present one. The room depends on the
    // width, which is why resizeEvent() calls this method too.
    m_pExpandTimelineButton->setEnabled(m_pTimeline->m_iActiveStage
                                            < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width())
                                        && m_pTimeline->IsStageComplete());
    // The fraction is clamped before it is turned into a time, so a label never shows a time
    // outside the video: 0.25 of 60000 milliseconds gives 15000.
    const auto timeAt = [this](float rel) { return Helper::MsecToTimeString(Helper::Round(m_iLengthMs * clampRel(rel))); };
    m_pRangeMinLabel->setText(tr("Start: %1").arg(timeAt(m_SrcDesc.m_fPosRangeMinRel)));
    m_pRangeMaxLabel->setText(tr("Ende: %1").arg(timeAt(m_SrcDesc.m_fPosRangeMaxRel)));
}

int CVideoDockWidget::GetFrameNr(CMovieHandling::SJobDesc job)
{
    const float duration = m_pMovieHandling->GetDuration(job.m_SrcDesc);
    const float rate = m_pMovieHandling->WrittenFPS(job);
    // A negative duration or rate means that the probe gave no answer; -1 tells UpdateMainImage()
    // to skip the extraction.
    if (duration < 0.0f || rate < 0.0f)
        return -1;
    // Counts at the rate of the output and not of the source: 10 seconds written at 25 frames per
    // second give frame 125 at position 0.5.
    const int frame = Helper::Round((rate * duration) * clampRel(m_pTimeline->m_fXPosRel));
    if (frame >= 0) {
        Log(QString("CVideoDockWidget::GetFrameNr() -> Frame: %1").arg(frame));
        // Besides returning the number, the method passes it on here, so a call changes state
        // outside the dock. Frame 0 is passed on as well, a failed query is not.
        MP_SetFrameNumber(frame);
    }
    return frame;
}

void CVideoDockWidget::UpdateMainImage()
{
    const float p = clampRel(m_pTimeline->m_fXPosRel);
    Log(QString("CVideoDockWidget::UpdateMainImage(): %1").arg(p));
    // A job that is already open (the video run) is someone else's: the open
    // below is refused then, and that job must stay open with its files.
    if (m_pMovieHandling->IsJobOpen())
        return;
    // From here on each path has to reach CloseJob() below. An early return would leave the job
    // open, and the check above would then turn away each later call.
    const CMovieHandling::SJobDesc job = m_pMovieHandling->OpenJob(m_SrcDesc, m_DstDesc);
    // A job opened for an invalid source is closed at once, so that no later
    // open is refused because of it.
    if (job.IsValid(true, false)) {
        const int frame = GetFrameNr(job);
        if (frame < 0) {
            Log("CVideoDockWidget::UpdateMainImage() -> Skipped.");
        } else {
            // Holds the main window disabled until the end of this block, so that the user cannot
            // start something else there while the frame is extracted and loaded.
            Helper::CDisableWidgetGuard guard(MainWindowInstance(), false, true);
            // The marker's place in milliseconds, cut to a whole number: half of 12.5 seconds
            // gives 6250.
            const int ms = int(m_pMovieHandling->GetDuration(job.m_SrcDesc) * 1000.0f * p);
            const QString path = m_pMovieHandling->ExtractSrcFrame(job, "jpg", ms, 5000, true, QSize(-1, -1));
            // When the extraction fails there is no file, and the picture shown so far stays.
            if (Helper::FileExists(path)) {
                // The picture is extracted without flips and artefact level; they are handed over
                // beside it. That is why the slots for these settings load the frame again.
                const int level = m_DstDesc.ArtefactLevel();
                if (m_FrameImageViewer)
                    m_FrameImageViewer(path, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY, level);
                else if (m_pHost)
                    m_pHost->LoadVideoFrameImage(path, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY, level);
                Log(QString("CVideoDockWidget::UpdateMainImage() -> Frame: %1").arg(frame));
            }
        }
    }
    // Comes after the frame has been loaded, as its file was extracted under this job.
    m_pMovieHandling->CloseJob(job);
}

void CVideoDockWidget::ReleaseSaveButton()
{
    // The save signal is sent while the button is pressed. A window opened by the receiver can
    // take the mouse release, and the button would then stay down without this call.
    if (m_pSaveButton->isDown())
        m_pSaveButton->setDown(false);
}

// --- Events ---------------------------------------------------------------

void CVideoDockWidget::showEvent(QShowEvent* event)
{
    Log("CVideoDockWidget::showEvent()");
    const QSize hint = sizeHint();
    // A negative side means that the layout gives no hint. A valid hint becomes the minimum size,
    // so the rows cannot be squeezed below what they need.
    if (hint.width() >= 0 && hint.height() >= 0) {
        setMinimumSize(hint);
        Log(QString("CVideoDockWidget::showEvent() -> SizeHint -> w: %1 - h: %2").arg(hint.width()).arg(hint.height()));
    }
    // The frame is loaded each time the dock appears, so the main window shows the marker's frame
    // and not what was there before.
    UpdateMainImage();
    Update();
    QDockWidget::showEvent(event);
}

void CVideoDockWidget::resizeEvent(QResizeEvent* event)
{
    Log("CVideoDockWidget::resizeEvent()");
    UpdateRangeLabels();
    QDockWidget::resizeEvent(event);
}

// --- Settings slots -------------------------------------------------------

void CVideoDockWidget::ClearDstPath()
{
    // A file written with the former settings no longer fits the new ones. The path has to be
    // cleared before Update(), which asks whether a result exists and sets the play button by the
    // answer.
    m_DstDesc.m_strPath.clear();
}

void CVideoDockWidget::OnCodecSelected(int iIdx)
{
    Log(QString("CVideoDockWidget::OnCodecSelected(): %1").arg(iIdx));
    // A box without a selection reports -1. The upper bound is the box's own count, because the
    // number of codecs offered can vary.
    if (iIdx < 0 || iIdx >= m_pCodecBox->count())
        return;
    m_DstDesc.m_PersistentSettings.eCodec = itemValue<ECodec>(m_pCodecBox->itemData(iIdx));
    ClearDstPath();
    Update();
}

void CVideoDockWidget::OnQualitySelected(int iIdx)
{
    Log(QString("CVideoDockWidget::OnQualitySelected(): %1").arg(iIdx));
    if (iIdx < 0 || iIdx >= kChoices)
        return;
    // Read from the table by position, so index 2 gives eNORMAL; this holds only while the box
    // lists its items in the table's order.
    m_DstDesc.m_PersistentSettings.eQuality = kQualityByIndex[iIdx];
    ClearDstPath();
    Update();
}

void CVideoDockWidget::OnArtefactSelected(int iIdx)
{
    Log(QString("CVideoDockWidget::OnArtefactSelected(): %1").arg(iIdx));
    if (iIdx < 0 || iIdx >= kChoices)
        return;
    m_DstDesc.m_PersistentSettings.eArtefact = kArtefactByIndex[iIdx];
    ClearDstPath();
    // The artefact level goes to the viewer together with the frame, so the picture changes too.
    // Codec and quality affect only the written file and need no new frame.
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipX(bool bState)
{
    Log(QString("CVideoDockWidget::OnFlipX(): %1").arg(bState));
    m_DstDesc.m_bFlipX = bState;
    ClearDstPath();
    // Passes the frame on again with the new flip state; the flip is otherwise not seen in the
    // main window.
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipY(bool bState)
{
    Log(QString("CVideoDockWidget::OnFlipY(): %1").arg(bState));
    m_DstDesc.m_bFlipY = bState;
    ClearDstPath();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFPS(double dVal)
{
    Log(QString("CVideoDockWidget::OnFPS(): %1").arg(dVal));
    // A typed rate ends the following of the source; otherwise the next Update() would overwrite
    // it. The frame step takes up the new rate only with that refresh.
    m_DstDesc.m_bSrcFPS = false;
    m_DstDesc.m_fFPS = static_cast<float>(dVal);
}

void CVideoDockWidget::OnCopyMetadata(bool bState)
{
    Log(QString("CVideoDockWidget::OnCopyMetadata(): %1").arg(bState));
    m_DstDesc.m_PersistentSettings.bCopyMetadata = bState;
    ClearDstPath();
    Update();
}

void CVideoDockWidget::OnCopyAudio(bool bState)
{
    Log(QString("CVideoDockWidget::OnCopyAudio(): %1").arg(bState));
    m_DstDesc.m_PersistentSettings.bCopyAudio = bState;
    ClearDstPath();
    Update();
}

// --- Other slots ----------------------------------------------------------

void CVideoDockWidget::OnSrcPlay()
{
    Log("CVideoDockWidget::OnSrcPlay()");
    CMovieHandling::PlaySrc(m_SrcDesc);
}

void CVideoDockWidget::OnDstPlay()
{
    Log("CVideoDockWidget::OnDstPlay()");
    m_pMovieHandling->PlayDst(CMovieHandling::SJobDesc(m_SrcDesc, m_DstDesc));
}

void CVideoDockWidget::OnSave()
{
    Log("CVideoDockWidget::OnSave()");
    // The dock does not write the video itself; whoever is connected to this signal starts the
    // job.
    emit SigSave();
}

void CVideoDockWidget::OnResetDstSettings()
{
    Log("CVideoDockWidget::OnResetDstSettings()");
    if (!GUI::SecurityQuery(this, tr("Ziel Einstellungen zurücksetzen"),
                            tr("Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // Resets codec, quality, artefact level and the two copy switches. The flips and the frame
    // rate lie outside these settings and stay.
    m_DstDesc.m_PersistentSettings.Reset();
    // The artefact level may have changed with the reset, and it is part of how the frame is
    // shown.
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnExpandTimeline()
{
    Log("CVideoDockWidget::OnExpandTimeline()");
    // Asked again at the press, because the button's state dates from the last refresh. Each press
    // goes up by a single stage, so the thumbnails grow denser step by step.
    if (m_pTimeline->m_iActiveStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width())) {
        m_pTimeline->SetImageActiveState(m_pTimeline->m_iActiveStage + 1);
        Update();
    }
}

// --- Position and range ---------------------------------------------------

float CVideoDockWidget::SecondStep() const
{
    // One second as a fraction of the video: 0.05 for a length of 20 seconds. An unknown length
    // gives 0, which stepBy() takes as no move.
    const float seconds = m_iLengthMs / 1000.0f;
    return seconds > 0.0f ? 1.0f / seconds : 0.0f;
}

float CVideoDockWidget::FrameStep() const
{
    // A step is one frame of the output; rates the probe could not give, or
    // gave as implausible, step at 29.97.
    const float rate = m_fStepFPS > 0.0f ? m_fStepFPS : m_iFPS > 0 ? float(m_iFPS) : 29.97f;
    // A frame is its share of a second's step: 20 seconds at 25 frames per second give 0.05 * 0.04
    // = 0.002. With an unknown length this is 0 as well.
    return SecondStep() * (1.0f / rate);
}

namespace {

// Moves by the step unless it is 0 (unknown length): then nothing moves.
template <class Setter>
void stepBy(float from, float step, Setter set)
{
    // The sum is not clamped here: from 0.98 a step of 0.05 hands 1.03 to the setter.
    if (step != 0.0f)
        set(from + step);
}

}  // namespace

void CVideoDockWidget::OnPosStart()
{
    Log("CVideoDockWidget::OnPosStart()");
    // The setter refuses while ffprobe or ffmpeg runs. The marker then stays, and the next call
    // works with its old position.
    m_pTimeline->SetPosVideoRel(0.0f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosLeft()
{
    Log("CVideoDockWidget::OnPosLeft()");
    // The sign of the step gives the direction: in a video of 50 seconds the marker goes from 0.5
    // to 0.48. A stored position outside 0..1 is first brought back to the nearer end.
    stepBy(clampRel(m_pTimeline->m_fXPosRel), -SecondStep(), [this](float x) { m_pTimeline->SetPosVideoRel(x); });
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStepLeft()
{
    Log("CVideoDockWidget::OnPosStepLeft()");
    // Moves by one frame of the output, so after a change of the rate the same button covers a
    // different distance.
    stepBy(clampRel(m_pTimeline->m_fXPosRel), -FrameStep(), [this](float x) { m_pTimeline->SetPosVideoRel(x); });
    UpdateMainImage();
}

void CVideoDockWidget::OnPosCenter()
{
    Log("CVideoDockWidget::OnPosCenter()");
    m_pTimeline->SetPosVideoRel(0.5f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStepRight()
{
    Log("CVideoDockWidget::OnPosStepRight()");
    stepBy(clampRel(m_pTimeline->m_fXPosRel), FrameStep(), [this](float x) { m_pTimeline->SetPosVideoRel(x); });
    UpdateMainImage();
}

void CVideoDockWidget::OnPosRight()
{
    Log("CVideoDockWidget::OnPosRight()");
    stepBy(clampRel(m_pTimeline->m_fXPosRel), SecondStep(), [this](float x) { m_pTimeline->SetPosVideoRel(x); });
    UpdateMainImage();
}

void CVideoDockWidget::OnPosEnd()
{
    Log("CVideoDockWidget::OnPosEnd()");
    // At position 1 UpdateMainImage() asks for the time of the full duration, the very end of the
    // video.
    m_pTimeline->SetPosVideoRel(1.0f);
    UpdateMainImage();
}

namespace {

// The range buttons set the strip to be redrawn with its new shading; they
// leave the frame shown as it is.
void setRangeEnd(CTimelineLabel* timeline, bool bStart, float x)
{
    // Has to be set before the setter is called: the setter refreshes the dock, and that refresh
    // draws the strip anew only with the flag set.
    timeline->m_bUpdateImages = true;
    if (bStart)
        timeline->SetRangeMinVideoRel(x);
    else
        timeline->SetRangeMaxVideoRel(x);
}

void stepRangeEnd(CTimelineLabel* timeline, bool bStart, float from, float step)
{
    // Set here too because with an unknown length stepBy() does not call the setter; the strip is
    // then redrawn at the next refresh.
    timeline->m_bUpdateImages = true;
    stepBy(clampRel(from), step, [&](float x) { setRangeEnd(timeline, bStart, x); });
}

}  // namespace

void CVideoDockWidget::OnRangeMinLeft()
{
    Log("CVideoDockWidget::OnRangeMinLeft()");
    // The range is read from the source description, where the timeline's setters keep it, so each
    // press starts from the value the last one left.
    stepRangeEnd(m_pTimeline, true, m_SrcDesc.m_fPosRangeMinRel, -SecondStep());
}

void CVideoDockWidget::OnRangeMinStepLeft()
{
    Log("CVideoDockWidget::OnRangeMinStepLeft()");
    stepRangeEnd(m_pTimeline, true, m_SrcDesc.m_fPosRangeMinRel, -FrameStep());
}

void CVideoDockWidget::OnRangeMinStepRight()
{
    Log("CVideoDockWidget::OnRangeMinStepRight()");
    stepRangeEnd(m_pTimeline, true, m_SrcDesc.m_fPosRangeMinRel, FrameStep());
}

void CVideoDockWidget::OnRangeMinRight()
{
    Log("CVideoDockWidget::OnRangeMinRight()");
    // The other end gives way when the range would get too short: in a video of 50 seconds, a
    // range from 0.50 to 0.53 becomes 0.52 to 0.54.
    stepRangeEnd(m_pTimeline, true, m_SrcDesc.m_fPosRangeMinRel, SecondStep());
}

void CVideoDockWidget::OnRangeMaxLeft()
{
    Log("CVideoDockWidget::OnRangeMaxLeft()");
    // Works the other way round: moved close to the start, the end handle pushes the start handle
    // ahead of it.
    stepRangeEnd(m_pTimeline, false, m_SrcDesc.m_fPosRangeMaxRel, -SecondStep());
}

void CVideoDockWidget::OnRangeMaxStepLeft()
{
    Log("CVideoDockWidget::OnRangeMaxStepLeft()");
    stepRangeEnd(m_pTimeline, false, m_SrcDesc.m_fPosRangeMaxRel, -FrameStep());
}

void CVideoDockWidget::OnRangeMaxStepRight()
{
    Log("CVideoDockWidget::OnRangeMaxStepRight()");
    stepRangeEnd(m_pTimeline, false, m_SrcDesc.m_fPosRangeMaxRel, FrameStep());
}

void CVideoDockWidget::OnRangeMaxRight()
{
    Log("CVideoDockWidget::OnRangeMaxRight()");
    stepRangeEnd(m_pTimeline, false, m_SrcDesc.m_fPosRangeMaxRel, SecondStep());
}

void CVideoDockWidget::OnRangeMinStart()
{
    Log("CVideoDockWidget::OnRangeMinStart()");
    // Needs no length, unlike the steps, and so works before the duration is known. The handle
    // turns green at this value.
    setRangeEnd(m_pTimeline, true, 0.0f);
}

void CVideoDockWidget::OnRangeMaxEnd()
{
    Log("CVideoDockWidget::OnRangeMaxEnd()");
    setRangeEnd(m_pTimeline, false, 1.0f);
}
