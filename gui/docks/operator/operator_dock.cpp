// The fusion dock's frame: construction, the operator list and its parameter
// pages, the readers of the series, resets, the plug-in export buttons and
// the style slots.

#include "gui/docks/operator/operator_dock.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/screen_scaling.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// Builds the fusion dock's widgets from the parsed catalogue and answers the engine's questions
// about the current operator from them. One row number ties three structures together: the list
// entry, the page in the stacked widget and the slider array in m_ppParameterSliders, filled in
// the same catalogue order. A changed row, a moved slider or a double click goes through
// afterOperatorChange, which brings the preset and smoothing choices in line, and then
// operatorUpdated tells the window. The readers take the kernel from the list entry and the values
// from the sliders, so the widgets themselves are the state.
HDROperatorDockWidget* g_pFusionDock = nullptr;
// Read by the constructor alone, so a path set through SetCataloguePath counts only for docks
// built afterwards.
QString g_strFusionCataloguePath = ":/operators/HDROperators.xml";

// The shipped catalogue's texts, translated at run time in the context of
// the catalogue.
[[maybe_unused]] const char* const kFusionCatalogueTexts[] = {
    QT_TRANSLATE_NOOP("HDROperators.xml", "Durchschnitt"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip MP_calcPixelHDRaverage"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Halo-Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Glättung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "niedrig"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hoch"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "gering"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "scharf"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "weich"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Nacht"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "hart"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Radius"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Halo Anpassung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Entrauschung"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Nacht-Tag"),
    QT_TRANSLATE_NOOP("HDROperators.xml", "tooltip Glättung"),
};

// The lookup matches the key's UTF-8 bytes, which matters for keys with umlauts such as
// "Glättung". A key without a translation comes back unchanged.
QString fusionCatalogueText(const QString& key)
{
    return QCoreApplication::translate("HDROperators.xml", key.toUtf8().constData());
}

// The tags make Qt treat the tooltip as rich text, which wraps long lines. The text goes in
// unescaped, so markup inside a translation takes effect.
QString fusionToolTip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

}  // namespace

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    RegisterProjectParticipant();
    m_uiOperatorCount = 0;

    SFusionCatalogue catalogue;
    {
        QFile file(g_strFusionCataloguePath);
        QByteArray xml;
        if (file.open(QIODevice::ReadOnly))
            xml = file.readAll();
        // A file that cannot be opened leaves xml empty and still goes through the reader, so both
        // cases share one path. After an error the dock is built all the same, with an empty
        // operator list.
        catalogue = ReadFusionCatalogue(xml);
        if (!catalogue.error.isEmpty()) {
            printf("ERROR in HDROperators.xml: %s\n", catalogue.error.toUtf8().constData());
            fflush(stdout);
        }
    }

    const int step = ScreenSizeStep();
    const bool tall = MP_UI_GetScreenWidth() >= 3840;
    // Holds the widget that owns this layout at its size hint, so it follows when groups are shown
    // or hidden.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    const int dockWidth = tall ? 442 : step + 287;
    setFixedWidth(dockWidth);

    // Runs before the groups are added, which puts the export buttons above them in the column.
    InitializeExportArea();

    // The groups in the order of the column; their controls follow below.
    m_pHDRMethodGroupBox = new QGroupBox(tr("HDR Methode"), m_pContentWidget);
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion HDR-Sums Groupbox"), m_pContentWidget);
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), m_pContentWidget);
    m_pOperatorList = new _QListWidgetWithContextMenu(m_pContentWidget);
    m_pSmoothingGroupBox = new QGroupBox(m_pContentWidget);
    m_pParameterGroupBox = new QGroupBox(m_pContentWidget);
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), m_pContentWidget);
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), m_pContentWidget);
    m_pSigmoidGroupBox = new QGroupBox(tr("HDR-Dynamik"), m_pContentWidget);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pHDRMethodGroupBox, m_pFusionSumGroupBox, m_pPresetGroupBox, m_pOperatorList, m_pSmoothingGroupBox,
             m_pParameterGroupBox, m_pDeGhostGroupBox, m_pDepthmapGroupBox, m_pSigmoidGroupBox})
        m_pContentLayout->addWidget(widget);
    buildMethodGroups();
    buildPresetGroups();

    // Creates m_pParameterPages, so it has to run before the first connection below, which uses
    // the pages as its receiver.
    buildOperatorList(catalogue);
    fillPresetComboBox();

    // Qt calls slots in the order of their connection. The page is therefore already switched when
    // operatorSelected, connected next, emits operatorUpdated.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterPages, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Without mouse tracking Qt reports itemEntered only while a mouse button is held, and the
    // tooltips would not follow the pointer.
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    SetDynamicStyleSheets();
    buildDeGhostGroup();
    buildDepthmapGroup();
    buildSigmoidGroup();
    UpdateSigmoidCurve();

    // The window's recalculation slots; a parent without them (a test's
    // widget) gets no connection.
    if (parent) {
        // Connections by SIGNAL and SLOT strings are resolved at run time and log a warning when
        // the slot is missing. Asking the meta object first avoids that, separately for each of
        // the two slots.
        const QMetaObject* meta = parent->metaObject();
        if (meta->indexOfSlot("operatorUpdated()") >= 0)
            connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
        if (meta->indexOfSlot("operatorUpdatedForced()") >= 0)
            connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    }

    m_pPresetComboBox->setFixedWidth(dockWidth - 40);
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    m_pSigmoidGroupBox->hide();

    {
        // ResetToDefaults can change the current row, which runs operatorSelected. Blocking the
        // dock's own signals lets that slot set the title and the choices, but keeps
        // operatorUpdated from starting a recalculation during construction.
        const QSignalBlocker blocker(this);
        ResetToDefaults();
    }
    // Set near the end, so Instance() does not hand out this dock while its controls are still
    // being built. A second dock takes the place of the first.
    g_pFusionDock = this;
    m_pContentWidget->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    // A newer dock may have taken over the pointer; destroying the older one must not clear it.
    if (g_pFusionDock == this)
        g_pFusionDock = nullptr;
}

HDROperatorDockWidget* HDROperatorDockWidget::Instance() { return g_pFusionDock; }

void HDROperatorDockWidget::SetCataloguePath(const QString& path) { g_strFusionCataloguePath = path; }

QString HDROperatorDockWidget::CataloguePath() { return g_strFusionCataloguePath; }

void HDROperatorDockWidget::getInfoText(QString& text) { text = tr("HDROperatorDockWidget quorvel"); }

// Looks the key up in the class's own translation context, unlike fusionCatalogueText, which uses
// the catalogue's.
QString HDROperatorDockWidget::tooltip(const char* key) const { return fusionToolTip(tr(key)); }

// Runs before the constructor connects the list, so adding entries reaches none of the dock's
// slots. Both passes walk the operators in the same order; skipping an entry in only one of them
// would pair a list row with another operator's sliders.
void HDROperatorDockWidget::buildOperatorList(const SFusionCatalogue& catalogue)
{
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    m_pParameterPages = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterPages);

    for (const SFusionOperator& op : catalogue.operators) {
        auto* item = new QListWidgetItem(fusionCatalogueText(op.name), m_pOperatorList);
        // The visible text depends on the language, so the engine name travels as user data.
        // GetCurrentOperatorKernel and the tooltip lookup both read it from there.
        item->setData(Qt::UserRole, op.kernel);
        // The opacity is the alpha of a white background and must lie in 0..255 for QColor; a
        // catalogue value of 300 becomes 255.
        item->setBackground(QColor(255, 255, 255, std::clamp(op.whiteOpacity, 0, 255)));
        ++m_uiOperatorCount;
    }
    if (m_pOperatorList->count() > 0) {
        const QSignalBlocker blocker(m_pOperatorList);
        // A filled list has no current row of its own accord, and the readers would find no
        // operator. The stacked widget shows its first added page by default, so row 0 matches it
        // without a signal.
        m_pOperatorList->setCurrentRow(0);
    }
    // Leaves room for one row more than there are entries: 5 entries of 20 pixels give 120. For an
    // empty list the size hint is -1, so the lower bound of 8 keeps the height positive.
    m_pOperatorList->setFixedHeight(static_cast<int>(m_uiOperatorCount + 1) *
                                    std::max(8, m_pOperatorList->sizeHintForRow(0)));

    // Gives each operator an array of null pointers. Positions the catalogue does not describe
    // stay null, and the code that walks the arrays relies on that.
    m_ppParameterSliders.assign(catalogue.operators.size(), {});
    for (size_t row = 0; row < catalogue.operators.size(); ++row) {
        auto* page = new QWidget(m_pParameterPages);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pParameterPages->addWidget(page);
        for (const SFusionSlider& description : catalogue.operators[row].sliders) {
            // A negative grating is raised to 0 before the cast, because -1 as unsigned would
            // become 4294967295.
            auto* slider = new HDRSlider(
                page, fusionCatalogueText(description.name), fusionCatalogueText(description.low),
                fusionCatalogueText(description.high), description.unit, description.minimum, description.maximum, 5,
                static_cast<unsigned>(std::max(0, description.grating)), false,
                fusionCatalogueText(description.style), false, 1);
            layout->addWidget(slider);
            slider->setToolTip(fusionToolTip(fusionCatalogueText(description.tooltip)));
            // Value and default are both set before the connection below, so building a slider
            // does not run parameterSliderValueChanged.
            slider->setRelativeValue(description.defaultValue);
            slider->setRelativeDefaultValue(description.defaultValue);
            connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            // Stored by parameter position, not by place on the page. A slider that stands first
            // but has position 4 feeds row 4 of the engine's block. The position must lie in
            // 0..10, the bounds of the array.
            m_ppParameterSliders[row][static_cast<size_t>(description.position)] = slider;
        }
    }
}

void HDROperatorDockWidget::InitializeExportArea()
{
    struct SExportButton {
        // Address of the dock's member, through which the loop below stores the new button.
        QPushButton** member;
        const char* caption;
        const char* icon;
        const char* tip;
        int height;
        void (HDROperatorDockWidget::*slot)();
    };
    // The texts are only marked for translation here; the loop translates them with tr() when it
    // creates each button.
    const SExportButton buttons[] = {
        {&m_pExportLRButton, QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, &HDROperatorDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46, &HDROperatorDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46,
         &HDROperatorDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         &HDROperatorDockWidget::exportCancelButtonClicked},
    };
    for (const SExportButton& entry : buttons) {
        // The two spaces set the caption off from the icon and stay outside tr(), so they are not
        // part of the translation key.
        auto* button = new QPushButton("  " + tr(entry.caption), m_pContentWidget);
        button->setIcon(QIcon::fromTheme(entry.icon));
        button->setToolTip(tooltip(entry.tip));
        button->setFixedHeight(entry.height);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, entry.slot);
        m_pContentLayout->addWidget(button);
        // An explicit hide keeps the button hidden when its parent is shown; SetImportApplication
        // decides which ones appear.
        button->hide();
        *entry.member = button;
    }
}

HDRSlider* HDROperatorDockWidget::ParameterSlider(int row, int position) const
{
    // The sign is tested before the cast to size_t, where -1 would turn into a huge index. Callers
    // may therefore pass the -1 of currentRowWithSliders and get null.
    if (row < 0 || static_cast<size_t>(row) >= m_ppParameterSliders.size() || position < 0 ||
        position >= kFusionParameterRows)
        return nullptr;
    return m_ppParameterSliders[static_cast<size_t>(row)][static_cast<size_t>(position)];
}

int HDROperatorDockWidget::currentRowWithSliders() const
{
    const int row = m_pOperatorList->currentRow();
    return row >= 0 && static_cast<size_t>(row) < m_ppParameterSliders.size() ? row : -1;
}

QString HDROperatorDockWidget::GetCurrentOperatorKernel() const
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetOperatorParameters(
    float (&parameters)[kFusionParameterRows][kFusionParameterValues]) const
{
    for (auto& row : parameters)
        std::fill(std::begin(row), std::end(row), 0.0f);
    // Without a current row this is -1, each lookup below gives null and the cleared block stays
    // as it is, with no special case.
    const int row = currentRowWithSliders();
    for (int p = 0; p < kFusionParameterRows; ++p)
        if (const HDRSlider* slider = ParameterSlider(row, p))
            parameters[p][0] = slider->getRelativeValue();
}

void HDROperatorDockWidget::ResetOperatorParameters(unsigned row)
{
    if (row >= m_uiOperatorCount || row >= m_ppParameterSliders.size())
        return;
    for (HDRSlider* slider : m_ppParameterSliders[row]) {
        if (!slider)
            continue;
        // Keeps the reset silent, so a row of several sliders does not trigger a recalculation for
        // each one. Callers that need one emit operatorUpdated themselves.
        const QSignalBlocker blocker(slider);
        slider->resetToDefault();
    }
}

void HDROperatorDockWidget::ResetToDefaults()
{
    // The sliders go back before the row changes, so operatorSelected already compares default
    // values with the preset.
    for (unsigned row = 0; row < m_uiOperatorCount; ++row)
        ResetOperatorParameters(row);
    // The default operator is the second entry, or the first when it is the only one. If that row
    // is already current, Qt sends no change and operatorSelected does not run.
    if (m_uiOperatorCount > 0)
        m_pOperatorList->setCurrentRow(m_uiOperatorCount > 1 ? 1 : 0);
    m_pSigmoidSlider->resetToDefault();
    UpdateSigmoidCurve();
}

void HDROperatorDockWidget::operatorSelected(int row)
{
    afterOperatorChange();
    // Row -1 has no item, and the title then keeps its last text.
    if (QListWidgetItem* item = m_pOperatorList->item(row))
        m_pParameterGroupBox->setTitle(item->text());
    emit operatorUpdated();
}

// Emits nothing of its own; the slots that call it send operatorUpdated afterwards, when the
// choices already fit the new state.
void HDROperatorDockWidget::afterOperatorChange()
{
    if (IsPresetModified())
        m_pPresetComboBox->setCurrentIndex(0);
    UpdateSmoothingComboBox();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    afterOperatorChange();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    // Without an item nothing is reset, but the choices are still refreshed and the signal still
    // goes out. The reset is silent, so the emit below is what announces the new values.
    const int row = item ? m_pOperatorList->row(item) : -1;
    if (row >= 0)
        ResetOperatorParameters(static_cast<unsigned>(row));
    afterOperatorChange();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    // The key is built from the engine name, for example "tooltip MP_calcPixelHDRaverage". The
    // tooltip belongs to the whole list and is replaced whenever the pointer enters another entry.
    m_pOperatorList->setToolTip(
        fusionToolTip(fusionCatalogueText("tooltip " + item->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::SetImportApplication(const QString& application, const QString& pluginType)
{
    // Whole names are compared, so "Photoshop Elements" does not also show the Photoshop button.
    // An unknown or empty name hides all three; the cancel button depends on the plug-in type
    // alone.
    m_pExportLRButton->setVisible(application == "Lightroom");
    m_pExportPSButton->setVisible(application == "Photoshop");
    m_pExportPSEButton->setVisible(application == "Photoshop Elements");
    m_pExportCancelButton->setVisible(pluginType == "FILTER");
}

void HDROperatorDockWidget::SetExportButtonStyles()
{
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        SetGreenButtonStyle(button);
    SetRedButtonStyle(m_pExportCancelButton);
}

void HDROperatorDockWidget::SetDynamicStyleSheets()
{
    // The pages exist only once buildOperatorList has run.
    if (m_pParameterPages)
        m_pParameterPages->setStyleSheet(ExpandStyleTokens("QWidget { background-color: transparent; }"));
}

