/*
 * Builds the post-processing dock: zoom panel, two effect lists with category buttons, the stack
 * of chosen filters and the effects' control pages. The constructor runs phases that depend on
 * each other: lists and buttons first, then the stack with its connections, then the catalogue,
 * the list entries and the first filtering. Category clicks, including those triggered from
 * context menus, end in updateFilterList, which shows or hides rows and then has updateListHeader
 * recount them. One effect index is shared by the catalogue containers and is looked up from the
 * id in a row's user data.
 */
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/text_helpers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

// Set in the constructor and cleared in the destructor, there only if it still points to the dock
// being destroyed.
HDRPostProcessingDockWidget* g_pPostProcessingDockWidget = nullptr;

namespace {

// Height of one stack row in pixels for the screen class; single precision,
// so that 30 rows give 539 pixels on a normal screen.
float stackRowHeight()
{
    // The two width steps add up: 17.9 pixels below a width of 2560, 22.9 from 2560 and 27.9 from
    // 3840.
    const int screenWidth = MP_UI_GetScreenWidth();
    return 17.9f + (screenWidth >= 2560 ? 5.0f : 0.0f) + (screenWidth >= 3840 ? 5.0f : 0.0f);
}

// Writes " <ms> ms - <name>" when the phase ends.
class CDockPhaseTimer
{
public:
    // The name is kept as a pointer and read again in the destructor, so it must outlive the
    // timer; the string literals passed in this file do.
    explicit CDockPhaseTimer(const char* name) : m_pName(name), m_dStamp(MP_GetTimeStamp()) {}
    ~CDockPhaseTimer()
    {
        // The cast drops the fraction, so a phase of 1.9 ms is logged as 1 ms.
        std::printf(" %d ms - %s\n", static_cast<int>(MP_GetElapsedMs(m_dStamp)), m_pName);
        // Flushing after each line keeps the log current when standard output is buffered, for
        // example into a file, so the last line shows how far construction got.
        std::fflush(stdout);
    }
    // A copy would have its own destructor run and log the same phase twice.
    CDockPhaseTimer(const CDockPhaseTimer&) = delete;
    CDockPhaseTimer& operator=(const CDockPhaseTimer&) = delete;

private:
    const char* m_pName;
    double m_dStamp;
};

}  // namespace

// The order of the phases matters. InitializeFilterStack connects widgets that
// InitializeTonemappingPostprocessList creates, and updateListHeader reads both effect lists and
// the stack list, so it can only run after both. Each block limits the life of its timer to one
// phase, which is why a block holding nothing but a timer still logs a line.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // These are starting capacities that save reallocations while the catalogue is read, not
    // limits; a larger catalogue simply makes the containers grow.
    m_aEffectItems.reserve(256);
    m_vDefaultOperators.reserve(256);
    m_aEffectDescs.reserve(256);
    {
        CDockPhaseTimer phase("Clear Data");
        m_slKernelNames.clear();
        m_slCategories.clear();
        auto* titleBar = new QWidget(this);
        titleBar->setFixedWidth(width() - 10);
        titleBar->setLayout(m_pInnerLayout);
        setTitleBarWidget(titleBar);
        // Overwrites the zeros from the member initialiser with 1.0 for the 4 values of each of
        // the 11 rows.
        for (auto& row : m_afStructureRecover)
            for (float& value : row)
                value = 1.0f;
        m_pContentLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The content widget is held at the layout's size hint, so it follows when
        // updateListHeader changes the height of the stack list.
        m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
        m_pContentLayout->setSpacing(5);
        m_pContentLayout->setContentsMargins(9, 11, 7, 11);
        // Other code can reach the dock from here on, although the zoom panel, lists and pages are
        // still null until their phases have run.
        g_pPostProcessingDockWidget = this;
        // Presets read from now on are checked against this catalogue.
        CPostProcessing::SetEffectKernelCheck([this](const QString& kernel) { return HasEffectKernel(kernel); });
        CPostProcessing::SetEffectCurveRowCheck(
            [this](const QString& kernel, int row) { return IsEffectCurveRow(kernel, row); });
        for (SOptimizerTrend& trend : m_aOptimizerTrends)
            trend.fBase = 0.5f;
    }
    {
        CDockPhaseTimer phase("SetupOptimizerTrends");
        for (SOptimizerTrend& trend : m_aOptimizerTrends)
            trend.fTrend = trend.fSavedTrend;
    }
    {
        CDockPhaseTimer phase("InitializeEditingMode");
        InitializeEditingMode();
    }
    {
        CDockPhaseTimer phase("InitializeExportArea");
        InitializeExportArea();
    }
    {
        CDockPhaseTimer phase("InitializeVideoSplitArea");
        for (QWidget*& control : m_pVideoSplitControls)
            control = nullptr;
    }
    InitializeSRArea();
    { CDockPhaseTimer phase("InitializeExpertInfoArea"); }
    {
        CDockPhaseTimer phase("InitializeTonemappingPostprocessList");
        InitializeTonemappingPostprocessList();
    }
    // The panels are built in the order of this table. Each entry pairs the name for the log with
    // the member function to call, so a new panel needs only one more line here.
    const std::pair<const char*, void (HDRPostProcessingDockWidget::*)()> assistants[] = {
        {"InitializeGreyConversion", &HDRPostProcessingDockWidget::InitializeGreyConversion},
        {"InitializeFilmtypes", &HDRPostProcessingDockWidget::InitializeFilmtypes},
        {"InitializeMultipleTonemapping", &HDRPostProcessingDockWidget::InitializeMultipleTonemapping},
        {"InitializeStructureDetection", &HDRPostProcessingDockWidget::InitializeStructureDetection},
        {"InitializeOptimizerArea", &HDRPostProcessingDockWidget::InitializeOptimizerArea},
        {"InitializeColorTones", &HDRPostProcessingDockWidget::InitializeColorTones},
        {"InitializeStencilPainter", &HDRPostProcessingDockWidget::InitializeStencilPainter},
        {"InitializeWebAnimArea", &HDRPostProcessingDockWidget::InitializeWebAnimArea},
    };
    for (const auto& [name, build] : assistants) {
        CDockPhaseTimer phase(name);
        (this->*build)();
    }
    {
        CDockPhaseTimer phase("InitializeFilterStack");
        InitializeFilterStack();
    }
    // The pages' controls follow once the event loop runs (the window waits
    // for its splash meanwhile); anything that needs a page earlier builds it.
    m_bDeferPageControls = true;
    {
        CDockPhaseTimer phase("AddEffectsToStackedWidget");
        ReadBuiltInCatalogue();
    }
    {
        CDockPhaseTimer phase("Addons AddEffectsToStackedWidget");
        ReadAddonCatalogues();
    }
    // Cleared as soon as both catalogue reads are done, so the deferral is limited to the pages
    // read during construction.
    m_bDeferPageControls = false;
    // A zero timeout queues the call until control returns to the event loop. With the dock as
    // context object, Qt drops the call if the dock is destroyed before that.
    QTimer::singleShot(0, this, &HDRPostProcessingDockWidget::BuildPendingEffectPages);
    {
        CDockPhaseTimer phase("AddEffectsToListWidgets");
        AddEffectsToListWidgets();
    }
    { CDockPhaseTimer phase("RecalcExpertInfoArea"); }
    {
        CDockPhaseTimer phase("updateListHeader");
        updateListHeader();
    }
    updateFilterTMList();
    {
        CDockPhaseTimer phase("SetDynamicStyleSheets");
        SetDynamicStyleSheets();
    }
    {
        CDockPhaseTimer phase("ResetAllFilterButtons");
        // A simulated click takes the same path as the user's: filterButtonClicked checks the
        // seven category buttons, updateFilterList shows the matching rows and updateListHeader
        // refreshes the counts. It must come after the lists are filled, or there would be no rows
        // to filter.
        m_pFilterAllButton->click();
    }
    {
        CDockPhaseTimer phase("SetupDockWidgetByMode");
        SetupDockWidgetByMode();
    }
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // The preset loader tests the pointer; it must not outlive the dock.
    if (g_pPostProcessingDockWidget == this) {
        // Both checks hold lambdas that captured this dock, so they have to go together with the
        // pointer; a later call would use a destroyed object. If another dock has registered
        // itself since, the pointer and the checks belong to that one and stay.
        g_pPostProcessingDockWidget = nullptr;
        CPostProcessing::SetEffectKernelCheck(nullptr);
        CPostProcessing::SetEffectCurveRowCheck(nullptr);
    }
}

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent* event) { HDRDockWidget::paintEvent(event); }

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event) { HDRDockWidget::showEvent(event); }

void HDRPostProcessingDockWidget::getInfoText(QString& text)
{
    // Translated anew on each call, so the text follows the current language; whatever the caller
    // had in its string is replaced.
    m_strInfoText = tr("HDRPostProcessingDockWidget quorvel VERSION_NORMAL") + "</br>";
    text = m_strInfoText;
}

int HDRPostProcessingDockWidget::FindEffectIndexById(unsigned int id) const
{
    // A linear search in catalogue order, so with duplicate ids the earlier entry wins. The
    // fallback 0 looks the same as a match on the first effect and is not a valid index while the
    // catalogue is empty, so callers must check the bounds before using it, as updateFilterList
    // does.
    for (size_t i = 0; i < m_aEffectItems.size(); ++i)
        if (m_aEffectItems[i]->data(Qt::UserRole).toUInt() == id)
            return static_cast<int>(i);
    return 0;
}

void HDRPostProcessingDockWidget::InitializeSRArea()
{
    // SetDockHost and the inline forwarding methods in the header use this pointer without a null
    // test, so the panel must exist before any of them is called.
    m_pZoomPanel = new HDRZoomPanel(this);
    m_pContentLayout->addWidget(m_pZoomPanel);
}

void HDRPostProcessingDockWidget::SetDockHost(IDockHost* host)
{
    CDockHostHolder::SetDockHost(host);
    m_pZoomPanel->setHost(host);
}

QString HDRPostProcessingDockWidget::tooltip(const char* key) const
{
    // The key doubles as the source text for tr(), so a key without a translation shows up as its
    // own text.
    return GUI::HeadlineToolTip(tr(key));
}

// ---------------------------------------------------------------------------
// Effect groups, category buttons and the chosen filters

QPushButton* HDRPostProcessingDockWidget::CreateCategoryButton(const QString& tooltipKey, const QColor& colour,
                                                               const QString& icon)
{
    // Expects m_pFilterButtonLayout to exist already. An empty icon name gives a checkable button
    // in the category's colour, whose state updateFilterList reads; an icon name gives a plain
    // push button that never holds a checked state, and the colour is then ignored.
    auto* button = new QPushButton(this);
    button->setFixedSize(18, 18);
    if (!tooltipKey.isEmpty())
        button->setToolTip(tooltip(tooltipKey.toUtf8().constData()));
    if (icon.isEmpty()) {
        button->setCheckable(true);
        button->setStyleSheet(QString::asprintf("QPushButton { background: rgba(%i,%i,%i,%i); }", colour.red(),
                                                colour.green(), colour.blue(), colour.alpha()));
    } else {
        button->setIcon(QIcon::fromTheme(icon));
    }
    // Slots run in the order they were connected, so the list is filtered before the dock is
    // highlighted. A checkable button has already changed its state when clicked is emitted, so
    // the slot sees the new value.
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
    connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::HighlightInWindow);
    m_pFilterButtonLayout->addWidget(button);
    return button;
}

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    const int step = ScreenSizeStep();
    m_pTonemappingBox = new HDRCollapsible(this);
    m_pTonemappingBox->setHeadline(tr("Tonemapping"));
    // Equal minimum and maximum fix the width of the box; the list inside is 24 pixels narrower at
    // each screen step.
    m_pTonemappingBox->setMinimumWidth(254 + step);
    m_pTonemappingBox->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(m_pTonemappingBox);
    m_pTonemappingBox->setStyleSheet("padding-top: 0px;");
    m_pTonemappingBox->setToolTip(tooltip("tooltip Tonemapping groupBox"));
    m_pTonemappingBox->moveToolTipToHeadline();
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingBox->addWidget(m_pTonemappingList);
    m_pTonemappingList->setFixedWidth(230 + step);
    m_pTonemappingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With this policy the scroll bar offers no menu of its own and passes the request on to its
    // parent.
    m_pTonemappingList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTonemappingBox->hide();

    m_pPostProcessBox = new HDRCollapsible(this);
    m_pPostProcessBox->setHeadline(tr("Post-Processing Filter"));
    m_pPostProcessBox->setMinimumWidth(254 + step);
    m_pPostProcessBox->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(m_pPostProcessBox);
    m_pPostProcessBox->setStyleSheet("padding-top: 0px;");
    m_pPostProcessBox->setToolTip(tooltip("tooltip Post-Processing Filter groupBox"));
    m_pPostProcessBox->moveToolTipToHeadline();

    auto* buttonRow = new QWidget(this);
    // Has to be created before the first CreateCategoryButton call, which adds its button to this
    // layout.
    m_pFilterButtonLayout = new QHBoxLayout(buttonRow);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
    m_pFilterButtonLayout->setSpacing(0);
    m_pPostProcessBox->addWidget(buttonRow);
    // An invalid colour that only fills the argument; buttons with an icon do not read it.
    const QColor none;
    m_pFilterAllButton = CreateCategoryButton("alle aktivieren", none, "FilterListAllActive");
    // The category number must be the one paired with this button in updateFilterList, because
    // rows are matched to buttons through the colour of that number.
    m_pFilterMaskButton = CreateCategoryButton("Masken Filter", EffectCategoryColour(7), QString());
    m_pFilterEnhanceButton = CreateCategoryButton("Kantenfilter", EffectCategoryColour(1), QString());
    m_pFilterGeometryButton = CreateCategoryButton("Geometriefilter", EffectCategoryColour(2), QString());
    m_pFilterExposureButton = CreateCategoryButton("Belichtungsfilter", EffectCategoryColour(3), QString());
    m_pFilterColorizeButton = CreateCategoryButton("Farbfilter", EffectCategoryColour(4), QString());
    m_pFilterSmoothButton = CreateCategoryButton("Glättungsfilter", EffectCategoryColour(5), QString());
    m_pFilterArtisticButton = CreateCategoryButton("künstlerische Filter", EffectCategoryColour(6), QString());
    // Panorama has no category number. Its grey is only the look of the button, and
    // updateFilterList treats it as an additional restriction on top of the categories.
    m_pFilterPanoramaButton = CreateCategoryButton("360 Grad Panorama Filter", QColor(128, 128, 128, 28), QString());
    m_pFilterNoneButton = CreateCategoryButton("alle deaktivieren", none, "FilterListAllInActive");

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessBox->addWidget(m_pPostProcessList);
    const int screenWidth = MP_UI_GetScreenWidth();
    // Gives 207 pixels below a width of 2560, 262 from 2560 and 317 from 3840.
    m_pPostProcessList->setFixedHeight(207 + (screenWidth >= 2560 ? 55 : 0) + (screenWidth >= 3840 ? 55 : 0));
    m_pPostProcessList->setFixedWidth(230 + step);
    m_pPostProcessList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPostProcessList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPostProcessBox->hide();
}

void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    const int step = ScreenSizeStep();
    const int screenWidth = MP_UI_GetScreenWidth();
    m_pChosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pChosenFilterGroupBox->setMinimumWidth(254 + step);
    m_pChosenFilterGroupBox->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(m_pChosenFilterGroupBox);
    auto* groupLayout = new QVBoxLayout(m_pChosenFilterGroupBox);
    groupLayout->setContentsMargins(11, screenWidth >= 3840 ? 11 : 5, 11, 11);
    groupLayout->setSpacing(3);
    m_pChosenFilterGroupBox->setToolTip(tooltip("tooltip gewählte Filter groupBox"));

    auto* stackRow = new QHBoxLayout();
    groupLayout->addLayout(stackRow);
    // The four stack buttons share one slot, connected ahead of the highlight so that it runs
    // first.
    auto stackButton = [&](const char* icon, const char* key) {
        auto* button = new QPushButton(this);
        button->setFixedSize(18, 18);
        button->setIcon(QIcon::fromTheme(icon));
        button->setToolTip(tooltip(key));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::HighlightInWindow);
        stackRow->addWidget(button);
        return button;
    };
    m_pStackAllActiveButton = stackButton("StacklistAllActive", "alle gewählten Filter aktivieren");
    m_pStackUpToThisButton = stackButton("StacklistUptothis", "alle bis zum selektierten Filter einschalten");
    m_pStackOnlyThisButton = stackButton("StacklistOnlythis", "nur selektierten Filter einschalten");
    m_pStackAllInactiveButton = stackButton("StacklistAllInActive", "alle gewählten Filter deaktivieren");

    m_pStackList = new _QListWidget(this);
    groupLayout->addWidget(m_pStackList);
    m_iStackListMaxRows = 30;
    // Full height for 30 rows at first. The constructor's later updateListHeader call shrinks it
    // to a single row, since the stack is still empty then.
    m_pStackList->setFixedHeight(static_cast<int>(stackRowHeight() * static_cast<float>(m_iStackListMaxRows)) + 2);
    m_pStackList->setFixedWidth(230 + step);
    m_pStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    using D = HDRPostProcessingDockWidget;
    // Double click and context menu lead to the same slot. It returns the new stack row for direct
    // callers; a signal connection ignores that value.
    connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, &D::addNewOperator);
    connect(m_pTonemappingList, &HDRTonemappingListWidget::contextItemAdd, this, &D::addNewOperator);
    connect(m_pPostProcessBox, &HDRCollapsible::collapse, this, &D::removeFilterButtonMargins);
    connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, &D::addNewOperator);
    connect(m_pPostProcessList, &HDRPostProcessListWidget::contextItemAdd, this, &D::addNewOperator);
    using L = HDRPostProcessListWidget;
    // Menu signals are routed through the buttons instead of straight to filterButtonClicked,
    // because that slot tells the requests apart by sender(). Connected directly, the sender would
    // be the list and neither the "all" nor the "none" case would be recognised. The click also
    // toggles a checkable category button.
    const std::pair<void (L::*)(), QPushButton*> filterSignals[] = {
        {&L::contextFilterAll, m_pFilterAllButton},           {&L::contextFilterMask, m_pFilterMaskButton},
        {&L::contextFilterEnhance, m_pFilterEnhanceButton},   {&L::contextFilterGeometry, m_pFilterGeometryButton},
        {&L::contextFilterExposure, m_pFilterExposureButton}, {&L::contextFilterColorize, m_pFilterColorizeButton},
        {&L::contextFilterSmooth, m_pFilterSmoothButton},     {&L::contextFilterArtistic, m_pFilterArtisticButton},
        {&L::contextFilterPanorama, m_pFilterPanoramaButton}, {&L::contextFilterNone, m_pFilterNoneButton},
    };
    for (const auto& [signal, button] : filterSignals)
        connect(m_pPostProcessList, signal, button, &QPushButton::click);
    // The direct connections run each slot inside the list's signal call, so its work is finished
    // before the list continues and is not queued behind further events.
    connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this, &D::removeAllOperators,
            Qt::DirectConnection);
    connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &D::removeOperator, Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &D::removeOperator, Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &D::copyOperator, Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &D::resetOperator, Qt::DirectConnection);
    // Qt emits itemChanged for any change of an item's data, not only for its check mark. Code
    // that sets a row's icon or text therefore reaches operatorItemChanged too, unless signals are
    // blocked.
    connect(m_pStackList, &QListWidget::itemChanged, this, &D::operatorItemChanged, Qt::DirectConnection);
    // Qt passes -1 when no row is current, for instance after the last row is gone, so
    // selectOperator has to cope with a negative row.
    connect(m_pStackList, &QListWidget::currentRowChanged, this, &D::selectOperator, Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::orderChanged, this, &D::operatorOrderChanged, Qt::DirectConnection);
    connect(m_pStackList, &_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton, &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllDeactivate, m_pStackAllInactiveButton,
            &QPushButton::click);
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingList),
                              static_cast<QListWidget*>(m_pPostProcessList), static_cast<QListWidget*>(m_pStackList)}) {
        connect(list, &QListWidget::itemClicked, this, &D::HighlightInWindow);
        connect(list, &QListWidget::itemEntered, this, &D::listItemEntered);
        // Without mouse tracking Qt emits itemEntered only while a mouse button is held down, so
        // listItemEntered would miss plain hovering.
        list->setMouseTracking(true);
    }

    auto* optionRow = new QHBoxLayout();
    groupLayout->addLayout(optionRow);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaModeCheckBox->setToolTip(tooltip("tooltip 360 Grad Panorama mode"));
    optionRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pRadiusDisplayButton = new QPushButton(this);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme("RadiusDisplay"));
    m_pRadiusDisplayButton->setToolTip(tooltip("Tooltip Radiusanzeige ein/aus"));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    optionRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    // clicked is not emitted by setChecked, so code that restores these two states does not
    // trigger the slots.
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &D::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &D::radiusDisplayClicked);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton->hide();

    // The user reaches these buttons through the lists' context menus.
    for (QPushButton* button :
         {m_pFilterAllButton, m_pFilterMaskButton, m_pFilterEnhanceButton, m_pFilterGeometryButton,
          m_pFilterExposureButton, m_pFilterColorizeButton, m_pFilterSmoothButton, m_pFilterArtisticButton,
          m_pFilterPanoramaButton, m_pFilterNoneButton, m_pStackAllActiveButton, m_pStackUpToThisButton,
          m_pStackOnlyThisButton, m_pStackAllInactiveButton})
        button->hide();

    // Page i belongs to effect i, so pages have to be added in the same order as the entries of
    // the catalogue containers.
    m_pEffectPages = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pEffectPages);
}

void HDRPostProcessingDockWidget::HighlightInWindow()
{
    // Does nothing while no host is set, so buttons can be clicked from code before SetDockHost.
    if (IDockHost* host = GetDockHost())
        host->highlightPostProcessingDockWidget();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    // sender() is only set while a signal is being delivered. Called as a plain function, this
    // slot skips the "all" and "none" handling and just filters again.
    QObject* sender = this->sender();
    if (sender == m_pFilterAllButton || sender == m_pFilterNoneButton) {
        const bool checked = sender == m_pFilterAllButton;
        // setChecked does not emit clicked, so the loop does not re-enter this slot and the list
        // is filtered once, below. The panorama button is not in the set and keeps its state, so
        // its restriction still applies after "all".
        for (QPushButton* button : {m_pFilterEnhanceButton, m_pFilterGeometryButton, m_pFilterExposureButton,
                                    m_pFilterColorizeButton, m_pFilterSmoothButton, m_pFilterArtisticButton,
                                    m_pFilterMaskButton})
            button->setChecked(checked);
    }
    updateFilterList();
}

void HDRPostProcessingDockWidget::updateFilterList()
{
    // These pairs must agree with the colours given to the buttons in
    // InitializeTonemappingPostprocessList.
    const std::pair<int, QPushButton*> typeButtons[] = {
        {1, m_pFilterEnhanceButton}, {2, m_pFilterGeometryButton}, {3, m_pFilterExposureButton},
        {4, m_pFilterColorizeButton}, {5, m_pFilterSmoothButton}, {6, m_pFilterArtisticButton},
        {7, m_pFilterMaskButton},
    };
    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessList->item(row);
        // The background colour is what ties a row to its category here. A row whose colour equals
        // none of the seven keeps the visibility it had, and giving a row another background would
        // detach it from its button.
        const QColor background = item->background().color();
        for (const auto& [category, button] : typeButtons)
            if (background == EffectCategoryColour(category))
                item->setHidden(!button->isChecked());
        // The category test has just set the row's visibility; the panorama step can only hide
        // more rows. A row of an unchecked category thus stays hidden even if its effect has bPano
        // set.
        if (!m_pFilterPanoramaButton->isChecked())
            continue;
        // The bounds check covers an empty catalogue, where the lookup still returns 0. With an
        // unknown id the first effect's bPano decides.
        const size_t effect = static_cast<size_t>(FindEffectIndexById(item->data(Qt::UserRole).toUInt()));
        if (effect < static_cast<size_t>(m_vDefaultOperators.size()) &&
            !m_vDefaultOperators[static_cast<qsizetype>(effect)].bPano)
            item->setHidden(true);
    }
    // Row visibility has changed, so the shown counts in the headlines have to be taken again.
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    // Asks the items for their own hidden flag, so the count is right even while the list widget
    // or its box is not visible.
    auto shownRows = [](QListWidget* list) {
        int shown = 0;
        for (int row = 0; row < list->count(); ++row)
            shown += list->item(row)->isHidden() ? 0 : 1;
        return shown;
    };
    // The headline is put together from the translated title each time, so counts do not pile up.
    // With 120 entries of which 20 are hidden, it ends in " (100/120)".
    m_pTonemappingBox->setHeadline(tr("Tonemapping") + QString(" (%1/%2)")
                                                            .arg(shownRows(m_pTonemappingList))
                                                            .arg(m_pTonemappingList->count()));
    m_pPostProcessBox->setHeadline(tr("Post-Processing Filter") + QString(" (%1/%2)")
                                                                      .arg(shownRows(m_pPostProcessList))
                                                                      .arg(m_pPostProcessList->count()));
    // For the stack the first number counts checked rows, not visible ones: five chosen filters
    // with two unchecked give " (3/5)".
    int checked = 0;
    for (int row = 0; row < m_pStackList->count(); ++row)
        checked += m_pStackList->item(row)->checkState() == Qt::Checked ? 1 : 0;
    m_pChosenFilterGroupBox->setTitle(tr("gewählte Filter") +
                                      QString(" (%1/%2)").arg(checked).arg(m_pStackList->count()));
    // The list grows with the chain, one row to spare, up to its maximum.
    const int rows = std::clamp(m_pStackList->count() + 1, 1, std::max(1, m_iStackListMaxRows));
    // On a normal screen an empty stack gets 1 row, 17 + 2 = 19 pixels, and three filters get 4
    // rows, 71 + 2 = 73. From 29 filters on the height stays at that of 30 rows and the list
    // scrolls. The inner max keeps the upper bound at 1 or more, because std::clamp is undefined
    // when it lies below the lower one.
    m_pStackList->setFixedHeight(static_cast<int>(stackRowHeight() * static_cast<float>(rows)) + 2);
}

// ---------------------------------------------------------------------------
// Catalogue entry points

QString HDRPostProcessingDockWidget::AddonCataloguePath(const QString& userFolder, const QString& name)
{
    // The name comes from the add-on's own settings: it must not reach
    // outside the add-on catalogue folder.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.contains(".."))
        return QString();
    // The parts are joined as they are, so the user folder must end with a separator: "data/" and
    // "a.xml" give "data/Addons/xml/a.xml". Callers must test for the empty result of a refused
    // name; two dots anywhere are enough for that, so "a..b.xml" is refused too.
    return userFolder + "Addons/xml/" + name;
}

// ---------------------------------------------------------------------------
void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_pFilterAllButton->click(); }
