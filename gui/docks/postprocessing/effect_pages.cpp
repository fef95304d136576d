// Reading the effect catalogues into the dock: every accepted operator
// element becomes a default operator, a list entry, a control page and the
// table of that page's controls.
#include "gui/docks/postprocessing/post_processing_dock.h"

#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "engine/texture_store.h"
#include "gui/docks/postprocessing/effect_acceptance.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/screen_step.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/position_picker.h"
#include "gui/widgets/spin_boxes.h"
#include "gui/widgets/text_helpers.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Gives the free functions below the HDRPostProcessingDockWidget translation context.
class DockText
{
    Q_DECLARE_TR_FUNCTIONS(HDRPostProcessingDockWidget)
};
// Texts of add-on catalogues are looked up in the same translation context as those of the
// built-in one. A key without a translation comes back unchanged, so plain text in a catalogue is
// shown as written.
QString catalogueText(const QString& key)
{
    return QCoreApplication::translate("PPOperators.xml", key.toUtf8().constData());
}

// Builds the controls of one page and records them in its control table.
class CEffectPageBuilder
{
public:
    // The screen measures are read once, so all controls of a page share one step. The control
    // table is held by reference and must stay in place as long as the builder lives.
    CEffectPageBuilder(HDRPostProcessingDockWidget* dock, QGroupBox* page, QVBoxLayout* layout, SPPEffectDesc& desc)
        : m_pDock(dock), m_pPage(page), m_pLayout(layout), m_rDesc(desc), m_iStep(ScreenSizeStep()),
          m_bLarge(IsLargeDockScreen())
    {
    }

    // A parameter that is not shown still gets its control, hidden, because the lists in the
    // control table are matched to the parameters by position. Leaving one out would shift all
    // later entries of its kind.
    void add(const SCatalogueElement& element)
    {
        const bool shown = CatalogueParameterShown(element);
        switch (element.eKind) {
        case ECatalogueKind::Combo:
            addBlendModeRow(element, shown);
            break;
        case ECatalogueKind::Geometry:
            addGeometry(element, shown);
            break;
        case ECatalogueKind::Slider:
            addSlider(element, shown);
            break;
        case ECatalogueKind::Line:
        case ECatalogueKind::Position:
        case ECatalogueKind::Spline:
        case ECatalogueKind::Color:
            addPicker(element, shown);
            break;
        }
    }

    void addNoParametersLabel()
    {
        auto* label = new QLabel(DockText::tr("keine Parameter verfügbar"), m_pPage);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet("font: italic");
        // The width follows the screen step: 283 pixels at step 50 and 333 at step 100.
        label->setFixedSize(m_iStep + 233, 15);
        m_pLayout->addWidget(label);
    }

private:
    using Dock = HDRPostProcessingDockWidget;

    // Adds exactly one combo box and one opacity box per element, shown or not, so entry n of both
    // lists belongs to the same combo parameter.
    void addBlendModeRow(const SCatalogueElement& element, bool shown)
    {
        auto* row = new QHBoxLayout();
        m_pLayout->addLayout(row);
        // The browser button is not recorded in the control table, so a hidden row can do without
        // it and no list gets out of step.
        if (shown) {
            auto* browser = new QPushButton(m_pDock);
            browser->setFlat(true);
            browser->setIcon(QIcon::fromTheme("HDRBrowser"));
            browser->setToolTip(GUI::HeadlineToolTip(DockText::tr("Tooltip LayerMode Browser Button")));
            browser->setFixedSize(32, m_bLarge ? 32 : 26);
            row->addWidget(browser);
            QObject::connect(browser, &QPushButton::clicked, m_pDock, &Dock::layermodeTypBrowserButtonClicked);
        }

        auto* combo = new GUI::CComboBox(m_pPage, false);
        row->addWidget(combo);
        if (shown) {
            Dock::FillBlendModeComboBox(combo);
            combo->setToolTip(GUI::HeadlineToolTip(catalogueText(element.text("tooltip"))));
            // Separators count as entries too, so the popup has room for the whole list without
            // scrolling.
            combo->setMaxVisibleItems(combo->count());
            // Multiplied before the integer division, which drops the fraction: step 50 gives 37 +
            // 136 = 173 and step 100 gives 75 + 136 = 211.
            combo->setFixedWidth(m_iStep * 45 / 60 + 136);
            combo->setFixedHeight(m_bLarge ? 32 : 24);
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            combo->setCurrentIndex(0);
        } else {
            combo->setVisible(false);
        }

        auto* opacity = new GUI::CDoubleSpinBox(m_pDock);
        row->addWidget(opacity);
        // A hidden row still stores an opacity, so it gets the same range.
        opacity->setDecimals(0);
        // Must precede setValue(): a new QDoubleSpinBox ends at 99.99 and would cut the 100 off.
        opacity->setRange(0.0, 100.0);
        opacity->setSingleStep(10.0);
        opacity->setValue(100.0);
        if (shown) {
            opacity->setToolTip(GUI::HeadlineToolTip(DockText::tr("Tooltip LayerEffekt SpinBox")));
            opacity->setFixedWidth(m_iStep * 13 / 60 + 55);
            opacity->setFixedHeight(m_bLarge ? 32 : 24);
            opacity->setAccelerated(true);
            opacity->setSuffix("%");
            opacity->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking, valueChanged arrives when typing is finished and not for
            // each digit, so typing 75 does not pass through 7.
            opacity->setKeyboardTracking(false);
        } else {
            opacity->setVisible(false);
        }

        // Connected only now, so filling the combo box and setting the opacity above do not reach
        // the dock as changes by the user.
        QObject::connect(combo, &QComboBox::currentIndexChanged, m_pDock, &Dock::parameterValueChanged);
        QObject::connect(opacity, &QDoubleSpinBox::valueChanged, m_pDock, &Dock::opactiySpinBoxValueChanged);
        m_rDesc.m_aComboBoxes.append(combo);
        m_rDesc.m_aOpacitySpinBoxes.append(opacity);
    }

    // Does what all picker kinds have in common. The caller still has to set the defaults and
    // append the picker to the list of its kind.
    HDRPositionPicker* createPicker(int kind, const SCatalogueElement& element, int family)
    {
        auto* picker = new HDRPositionPicker(kind, catalogueText(element.text("name")), m_pPage, family);
        picker->setFixedWidth(m_iStep + 230);
        m_pLayout->addWidget(picker);
        picker->setToolTip(GUI::HeadlineToolTip(catalogueText(element.text("tooltip"))));
        QObject::connect(picker, &HDRPositionPicker::valueUpdated, m_pDock, &Dock::parameterValueChanged);
        return picker;
    }

    // The picker holds the points but is never shown by this builder; the four buttons are what
    // the row lays out. Whether the parameter is shown is carried by the picker's enabled state.
    void addGeometry(const SCatalogueElement& element, bool shown)
    {
        HDRPositionPicker* picker = createPicker(HDRPositionPicker::PointGroups, element, 0);
        picker->setVisible(false);
        picker->setEnabled(shown);
        // Gives each of the 128 points a default at the origin before resetValues() is called.
        for (unsigned point = 0; point < 128; ++point)
            picker->setDefaultPoint(0.0f, 0.0f, point);
        picker->resetValues(false);
        m_rDesc.m_aGeometryPickers.append(picker);

        // The picker is already in its list at this point. Returning without the four null entries
        // would give the buttons of the next geometry parameter this one's index.
        if (!shown) {
            m_rDesc.m_aGeometryEditButtons.append(nullptr);
            m_rDesc.m_aGeometryCopyButtons.append(nullptr);
            m_rDesc.m_aGeometryPasteButtons.append(nullptr);
            m_rDesc.m_aGeometryClearButtons.append(nullptr);
            return;
        }
        auto* row = new QHBoxLayout();
        m_pLayout->addLayout(row);
        const int height = m_bLarge ? 40 : 32;
        // Captures by reference, which is fine because it is only called within this method. It
        // also adds the button to the row, so the order of the calls below is the order on screen.
        auto button = [&](const char* key, const char* icon, int width, Qt::Alignment alignment) {
            auto* geometryButton = new QPushButton(m_pPage);
            geometryButton->setToolTip(GUI::HeadlineToolTip(DockText::tr(key)));
            geometryButton->setIcon(QIcon::fromTheme(icon));
            geometryButton->setFixedSize(width, height);
            geometryButton->setVisible(false);
            row->addWidget(geometryButton, 0, alignment | Qt::AlignVCenter);
            // All four buttons of every geometry row end in the same slot.
            QObject::connect(geometryButton, &QPushButton::clicked, m_pDock, &Dock::geometryButtonPressed);
            return geometryButton;
        };
        // Integer division: step 50 gives 6 and thus widths of 58, 38, 38 and 46; step 100 gives
        // 12 and 64, 44, 44 and 52.
        const int step = m_iStep / 8;
        m_rDesc.m_aGeometryEditButtons.append(
            button(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButton Select"), "GeometryEdit", step + 52, Qt::AlignLeft));
        m_rDesc.m_aGeometryCopyButtons.append(
            button(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonCopy Select"), "GeometryCopy", step + 32, Qt::AlignRight));
        QPushButton* paste = button(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPaste Select"), "GeometryPaste", step + 32, Qt::AlignLeft);
        // Paste starts disabled, unlike the other three buttons.
        paste->setEnabled(false);
        m_rDesc.m_aGeometryPasteButtons.append(paste);
        m_rDesc.m_aGeometryClearButtons.append(
            button(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonClear Select"), "GeometryDelete", step + 40, Qt::AlignRight));
    }

    // Builds a slider and, for a parameter with a texture, a button in front of it. The slider
    // then stays invisible but is still created and recorded, so m_aSliders has an entry for each
    // slider parameter.
    void addSlider(const SCatalogueElement& element, bool shown)
    {
        auto* row = new QHBoxLayout();
        m_pLayout->addLayout(row);
        const bool hasTexture = CatalogueFlag(element.text("hastexture"));
        // Only textured sliders add a button, so the indices of the two lists differ: with a
        // plain, a textured and a plain slider, texture button 0 belongs to slider 1.
        if (hasTexture) {
            auto* texture = new QPushButton(m_pPage);
            texture->setToolTip(GUI::HeadlineToolTip(DockText::tr("Tooltip SliderButton Texture Select")));
            // Any step other than 50 and 100 takes the largest icon.
            texture->setIcon(QIcon::fromTheme(m_iStep == 50    ? "TextureSelect_050"
                                              : m_iStep == 100 ? "TextureSelect_100"
                                                               : "TextureSelect_150"));
            texture->setFixedHeight(m_bLarge ? 48 : 40);
            texture->setVisible(shown);
            row->addWidget(texture);
            m_rDesc.m_aTextureButtons.append(texture);
            QObject::connect(texture, &QPushButton::clicked, m_pDock, &Dock::textureButtonPressed);
        }

        // A negative step from a file counts as none.
        const unsigned grating = static_cast<unsigned>(std::max(0, CatalogueInt(element.text("grating"))));
        // Name, end labels and style go through the translation; the unit is passed on as written.
        // A missing min or max reads as 0.
        auto* slider = new HDRSlider(m_pPage, catalogueText(element.text("name")), catalogueText(element.text("low")),
                                     catalogueText(element.text("high")), element.text("unit"),
                                     CatalogueInt(element.text("min")), CatalogueInt(element.text("max")), 5,
                                     grating, false, catalogueText(element.text("style")), false, 1);
        slider->setFixedWidth(m_iStep + 230);
        slider->setToolTip(GUI::HeadlineToolTip(catalogueText(element.text("tooltip"))));
        row->addWidget(slider);
        if (!shown)
            slider->setVisible(false);
        // Visibility cannot tell a hidden parameter from a textured one, since both sliders end up
        // invisible. Only the enabled state keeps that difference.
        slider->setEnabledSilent(shown);
        // The start value and the default are the same relative number; a missing or unreadable
        // attribute makes both 0.
        const float relativeDefault = CatalogueReal(element.text("default"));
        slider->setRelativeValue(relativeDefault);
        slider->setRelativeDefaultValue(relativeDefault);
        if (hasTexture)
            slider->setVisible(false);
        slider->m_bIsRadius = CatalogueFlag(element.text("isradius"));
        // Connected after the start values are set, so building the page does not report them to
        // the dock through this signal.
        QObject::connect(slider, &HDRSlider::valueUpdated, m_pDock, &Dock::parameterValueChanged);
        m_rDesc.m_aSliders.append(slider);
    }

    // Handles the four kinds that are a single picker. The kind is translated for the picker's
    // constructor first, then the switch sets its defaults and files it in the matching list.
    void addPicker(const SCatalogueElement& element, bool shown)
    {
        const auto real = [&](const char* name) { return CatalogueReal(element.text(name)); };
        // Only splines read the category attribute; for the other kinds the family is 0. A
        // category that does not parse as an unsigned number also gives 0.
        const int family = element.eKind == ECatalogueKind::Spline
                               ? static_cast<int>(CatalogueUnsigned(element.text("category")))
                               : 0;
        const int kind = element.eKind == ECatalogueKind::Line       ? HDRPositionPicker::Line
                         : element.eKind == ECatalogueKind::Position ? HDRPositionPicker::Position
                         : element.eKind == ECatalogueKind::Spline   ? HDRPositionPicker::Curve
                                                                     : HDRPositionPicker::Colour;
        HDRPositionPicker* picker = createPicker(kind, element, family);
        if (!shown) {
            picker->setVisible(false);
            picker->setEnabled(false);
        }
        switch (element.eKind) {
        case ECatalogueKind::Line:
            // The two ends of the line are points 0 and 1 of the picker. A coordinate missing from
            // the catalogue becomes 0.
            picker->setDefaultPoint(real("x1"), real("y1"), 0);
            picker->setDefaultPoint(real("x2"), real("y2"), 1);
            picker->resetValues(false);
            m_rDesc.m_aLinePickers.append(picker);
            break;
        case ECatalogueKind::Position:
            picker->setMarkerStyle(static_cast<int>(CatalogueUnsigned(element.text("type"))));
            picker->setDefaultPoint(real("x"), real("y"), 0);
            picker->resetValues(false);
            m_rDesc.m_aPositionPickers.append(picker);
            break;
        case ECatalogueKind::Spline:
            // A curve starts from a numbered preset of its family instead of from points in the
            // catalogue, so the family goes to the constructor and again to this call.
            picker->setDefaultPreset(family, static_cast<int>(CatalogueUnsigned(element.text("default"))));
            picker->setCurveColor(static_cast<int>(CatalogueUnsigned(element.text("color"))));
            m_rDesc.m_aSplinePickers.append(picker);
            break;
        // Only colours get here, because add() passes no other kinds than the three above and
        // Color.
        default:
            picker->setDefaultColorRel(real("r"), real("g"), real("b"));
            picker->resetValues(false);
            m_rDesc.m_aColorPickers.append(picker);
            break;
        }
    }

    HDRPostProcessingDockWidget* m_pDock;
    QGroupBox* m_pPage;
    QVBoxLayout* m_pLayout;
    SPPEffectDesc& m_rDesc;
    int m_iStep;
    bool m_bLarge;
};

// Time spent on and elements met by one step of the reader.
struct SReadStep {
    double dMs = 0.0;
    int iCount = 0;
};

}  // namespace

// The opened flag is not evaluated: a resource that does not open gives an empty document, which
// adds no effects and only prints the timing lines.
void HDRPostProcessingDockWidget::ReadBuiltInCatalogue()
{
    bool opened = false;
    AddEffectsToStackedWidget(ReadCatalogueFile(":/operators/PPOperators.xml", "PPOperators.xml", &opened));
}

// Goes through all add-on records in table order. Whatever is wrong with one catalogue only skips
// that add-on, and the loop goes on with the next.
void HDRPostProcessingDockWidget::ReadAddonCatalogues()
{
    for (int addon = 0; addon < kAddonRecordCount; ++addon) {
        const SAddonRecord* record = AddonRecord(addon);
        const QString name = record->ppxml;
        // A record without a catalogue name or without acceptance is passed over before any path
        // is built or file touched.
        if (name.isEmpty() || !record->accepted)
            continue;
        const QString path = AddonCataloguePath(Helper::UserFolder(), name);
        if (path.isEmpty())
            continue;
        bool opened = false;
        const SCatalogueDocument document = ReadCatalogueFile(path, path, &opened);
        // Skipped without a message, since ReadCatalogueFile logs nothing for a file that did not
        // open.
        if (!opened)
            continue;
        if (document.bTooLarge) {
            // An add-on must never keep the program from starting.
            std::printf("Addon XML %s skipped: more than %d operators, %d elements, %d parameters or %lld bytes\n",
                        qPrintable(path), kCatalogueMaxOperators, kCatalogueMaxElements, kCatalogueMaxParameters,
                        static_cast<long long>(kCatalogueMaxBytes));
            std::fflush(stdout);
            continue;
        }
        // A parse error only withholds this message, as ReadCatalogueFile has already logged it.
        // The document is still passed on, so operators completed before the break become effects.
        if (!document.hasError()) {
            std::printf("Addon XML %s successful\n", qPrintable(path));
            std::fflush(stdout);
        }
        AddEffectsToStackedWidget(document);
    }
}

// Each accepted operator adds one entry to the items, the default operators, the control tables
// and the page stack. Keep these appends together and unconditional: a step that skipped one of
// them would put the later effects out of line.
void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const SCatalogueDocument& document)
{
    SReadStep init;
    SReadStep base;
    SReadStep kinds[kCatalogueKindCount];
    const int step = ScreenSizeStep();
    // Step 50 gives no top margin, step 100 gives 4 and any other step 8.
    const int topMargin = step == 50 ? 0 : (step == 100 ? 4 : 8);

    for (const SCatalogueOperator& element : document.operators) {
        // Counts every operator met, including those skipped or refused below; the base count
        // further down covers only accepted ones. The difference of the two printed counts is the
        // number left out.
        ++init.iCount;
        const QString kernel = element.text("kernel");
        // The element may lack parameters that stood behind the break, so it gets no page at all
        // instead of a partial one.
        if (!element.bComplete) {
            std::printf("HDRPostProcessingDockWidget::AddEffectsToStackedWidget() -> operator %s at line %lld "
                        "breaks off, skipped\n",
                        qPrintable(kernel), static_cast<long long>(element.iLine));
            std::fflush(stdout);
            continue;
        }
        double stamp = MP_GetTimeStamp();
        // Comes before anything is stored, so a refused operator leaves no item, page or table
        // entry behind.
        const bool accepted = AcceptCatalogueEffect(m_slKernelNames, element);
        init.dMs += MP_GetElapsedMs(stamp);
        if (!accepted)
            continue;
        m_mapCurveRows.insert(kernel, CatalogueCurveRows(element));
        const QString name = catalogueText(element.text("name"));

        stamp = MP_GetTimeStamp();
        ++base.iCount;
        const QString type = element.text("type");
        SPPOperator op;
        op.strKernel = kernel;
        op.uiHash = SPPOperator::KernelHash(kernel);
        op.strName = name;
        op.eType = EffectCategoryOfType(type);
        op.bActive = true;
        op.iprecalcSmooth = CatalogueInt(element.text("precalcSmooth"));
        op.bReadBWPoint = CatalogueFlag(element.text("readBWpoint"));
        op.bCalcBW = CatalogueFlag(element.text("calcBW"));
        op.bCalcGradation = CatalogueFlag(element.text("calcGradation"));
        op.bPano = CatalogueFlag(element.text("pano"));

        auto* item = new QListWidgetItem(name);
        // The hash of the kernel ties the list row to its operator; the displayed name is
        // translated and would not serve as a key.
        item->setData(Qt::UserRole, static_cast<unsigned int>(op.uiHash));
        // An unknown type keeps the default background. Its item is still filed below under the
        // type text as written.
        if (op.eType != kUnknownEffectCategory)
            item->setBackground(EffectCategoryColour(op.eType));
        m_aEffectItems.push_back(item);
        // Has to be asked before the next statement, because operator[] creates the missing key.
        // This way each type enters m_slCategories once, in the order of first appearance.
        if (!m_mapCategoryItems.contains(type))
            m_slCategories << type;
        m_mapCategoryItems[type].append(item);
        m_vDefaultOperators.append(op);

        auto* page = new QGroupBox(name, m_pEffectPages);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The page takes the size its layout asks for, so it grows by itself when controls are
        // added later.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(9, topMargin, 10, 11);
        layout->addSpacing(5);
        m_pEffectPages->addWidget(page);
        SPPEffectDesc desc;
        base.dMs += MP_GetElapsedMs(stamp);

        // Counted here and not while building, so the printed counts are right even when the
        // controls are deferred; the times per kind then read 0 ms.
        for (const SCatalogueElement& parameter : element.parameters)
            ++kinds[static_cast<int>(parameter.eKind)].iCount;
        // Runs for every accepted effect, also for hidden parameters and for pages whose controls
        // come later, so the requests do not depend on when a page is built.
        for (const SCatalogueElement& parameter : element.parameters) {
            if (parameter.eKind != ECatalogueKind::Slider || !CatalogueFlag(parameter.text("hastexture")))
                continue;
            // Bounded by the store before the loop: a range from an add-on
            // could otherwise run for billions of slots.
            const STextureSlotRange requested =
                ClampTextureSlotRange(CatalogueInt(parameter.text("min")), CatalogueInt(parameter.text("max")));
            // Both ends are included: min 20 and max 23 request four slots. An empty range has
            // first above last and requests none.
            for (int slot = requested.iFirst; slot <= requested.iLast; ++slot)
                MP_SetTextureRequested(slot, 1);
        }
        // Stored while still empty, then filled through its index by BuildEffectPageControls.
        // Filling the local desc afterwards would not reach the stored table.
        m_aEffectDescs.push_back(desc);
        const int effect = static_cast<int>(m_aEffectDescs.size()) - 1;
        // The page and its layout exist already, so the stack is complete; only the controls wait
        // for BuildPendingEffectPages().
        if (m_bDeferPageControls) {
            m_aPendingPages.push_back({effect, element, page, layout});
        } else {
            // Zeroed for each effect because BuildEffectPageControls adds to what it finds.
            double kindMs[kCatalogueKindCount] = {};
            BuildEffectPageControls(effect, element, page, layout, kindMs);
            for (int kind = 0; kind < kCatalogueKindCount; ++kind)
                kinds[kind].dMs += kindMs[kind];
        }
    }

    const auto line = [](const char* label, const SReadStep& readStep) {
        // Cuts off the fraction before summing, so the total equals the sum of the printed lines:
        // two steps of 0.9 ms count as 0.
        const int ms = static_cast<int>(readStep.dMs);
        std::printf(" %s %d ms (%d)\n", label, ms, readStep.iCount);
        return ms;
    };
    using K = ECatalogueKind;
    const auto kind = [&](K k) -> const SReadStep& { return kinds[static_cast<int>(k)]; };
    int total = line("init   ", init);
    total += line("base   ", base);
    total += line("eCOMBO ", kind(K::Combo));
    total += line("eGEO   ", kind(K::Geometry));
    total += line("eSLIDER", kind(K::Slider));
    total += line("eSPLINE", kind(K::Spline));
    total += line("eLINE  ", kind(K::Line));
    total += line("ePOS   ", kind(K::Position));
    total += line("eCOLOR ", kind(K::Color));
    std::printf(" total   %d ms\n", total);
    std::fflush(stdout);
}

// Fills an existing page and its control table; effect is the index into m_aEffectDescs. kindMs
// must point to kCatalogueKindCount initialised values, one for each kind, to which the time spent
// is added.
void HDRPostProcessingDockWidget::BuildEffectPageControls(int effect, const SCatalogueOperator& element,
                                                          QGroupBox* page, QVBoxLayout* layout, double* kindMs)
{
    // The builder writes straight into the stored table, so no entry may be added to
    // m_aEffectDescs while it is at work.
    SPPEffectDesc& desc = m_aEffectDescs[static_cast<size_t>(effect)];
    CEffectPageBuilder builder(this, page, layout, desc);
    bool hasValueElement = false;
    bool hasShownLayerElement = false;
    // One pass per kind groups the controls by the order of the enum and keeps document order
    // within a kind. A slider, a combo and a colour in the catalogue appear as combo, slider,
    // colour.
    for (int kind = 0; kind < kCatalogueKindCount; ++kind) {
        const double stamp = MP_GetTimeStamp();
        for (const SCatalogueElement& parameter : element.parameters) {
            if (static_cast<int>(parameter.eKind) != kind)
                continue;
            builder.add(parameter);
            const bool layerElement =
                parameter.eKind == ECatalogueKind::Combo || parameter.eKind == ECatalogueKind::Geometry;
            hasValueElement = hasValueElement || !layerElement;
            // A layer element counts only when shown, a value element always. So a page with
            // nothing but a hidden combo gets the label below, while a page with nothing but a
            // hidden slider stays empty.
            hasShownLayerElement = hasShownLayerElement || (layerElement && CatalogueParameterShown(parameter));
        }
        kindMs[kind] += MP_GetElapsedMs(stamp);
    }
    if (!hasValueElement && !hasShownLayerElement)
        builder.addNoParametersLabel();
}

void HDRPostProcessingDockWidget::BuildPendingEffectPages()
{
    // Taken first: a control built here may ask for the pages again.
    std::vector<SPendingEffectPage> pending;
    // After the swap the member is empty, so a nested call finds nothing to do and no page is
    // built twice. Pages queued meanwhile stay for the next call.
    pending.swap(m_aPendingPages);
    // Needed only because the build function writes its times somewhere; these are not printed.
    double kindMs[kCatalogueKindCount] = {};
    for (const SPendingEffectPage& page : pending)
        BuildEffectPageControls(page.iEffect, page.element, page.pPage, page.pLayout, kindMs);
}

// Appends the 48 blend modes and 11 separators, 59 rows in an empty box. The mode number is stored
// as item data, which is what identifies a mode.
void HDRPostProcessingDockWidget::FillBlendModeComboBox(QComboBox* box)
{
    struct SBlendMode {
        const char* key;
        // Not the row in the box: "Blendmode Durchschnitt" stands in row 3 with number 4, and
        // after the separator "Blendmode Addieren" stands in row 5 with number 45. Each number
        // from 0 to 47 occurs once, so reordering rows is possible as long as the numbers stay
        // with their names.
        int number;
    };
    // Twelve groups, each ended by a null entry where a separator follows.
    static const SBlendMode kBlendModes[] = {
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal"), 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen"), 1},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln"), 2},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt"), 4},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren"), 45},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren"), 46},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren"), 47},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren"), 3},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge"), 5},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke"), 6},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch"), 26},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch"), 27},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden"), 30},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz"), 7},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation"), 8},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss"), 10},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren"), 31},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren"), 9},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht"), 12},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht"), 13},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht"), 18},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht"), 19},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt"), 20},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln"), 14},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten"), 15},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln"), 16},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten"), 17},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren"), 22},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten"), 23},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren"), 28},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren"), 29},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung"), 21},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division"), 11},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix"), 24},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division"), 25},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten"), 43},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren"), 32},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren"), 33},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren"), 34},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter"), 44},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren"), 35},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren"), 36},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal"), 37},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal"), 38},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal"), 39},
        {nullptr, 0},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal"), 40},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal"), 41},
        {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal"), 42},
    };
    for (const SBlendMode& mode : kBlendModes) {
        // The keys are only marked for translation in the table; the lookup happens here, in the
        // language active when the box is filled.
        if (mode.key)
            box->addItem(DockText::tr(mode.key), mode.number);
        else
            box->insertSeparator(box->count());
    }
}

