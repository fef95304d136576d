// The five pages of the options window, built once with every caption, size,
// tooltip and connection; hidden groups and unshown pages hold options all
// the same.

#include "gui/options/options_layout.h"
#include "gui/options/options_window.h"

#include "app/application_state.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/spin_boxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using OptionsLayout::IsLargeScreen;
using OptionsLayout::SliderWidth;
using OptionsLayout::ToolTip;

namespace {

// Starts a page as a widget without a parent, so whoever takes it into the window also takes
// ownership. BuildProgramPage and BuildExternalPage pass the same object name, so a style rule or
// a lookup by that name cannot tell these two apart.
QWidget* makePage(const char* objectName)
{
    auto* page = new QWidget();
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    // Ties the page to the size its layout asks for: it cannot be stretched, and it shrinks or
    // grows when a group is hidden or shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

// The usual inner layout of a program-page group: vertical, margins 12, 4, 12, 4.
QVBoxLayout* programGroupLayout(QGroupBox* group)
{
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(12, 4, 12, 4);
    // On large screens the first row sits 12 pixels lower, in addition to the top margin of 4.
    if (IsLargeScreen())
        layout->addSpacing(12);
    return layout;
}

// Group layout of the calculation, file format and automatics pages: it keeps the style's own
// margins and holds its content to the left, where programGroupLayout sets margins and leaves the
// alignment to the caller.
QVBoxLayout* plainGroupLayout(QGroupBox* group)
{
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (IsLargeScreen())
        layout->addSpacing(12);
    return layout;
}

// Appends a horizontal row and returns it for filling. The parent layout owns the row from
// addLayout() on, so callers never delete it.
QHBoxLayout* addRow(QBoxLayout* parent)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parent->addLayout(row);
    return row;
}

// The fixed width lines up what follows in rows below each other. With an empty text the label
// serves as a blank column, as in the second undo row.
QLabel* fixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

// Takes up the free width of a row; several of them in one row divide it among themselves. The row
// owns the spacer item.
void addExpandingSpacer(QBoxLayout* row, int width)
{
    row->addSpacerItem(new QSpacerItem(width, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
}

// Used for the paths, the export prefix and suffix, and the editor programs alike. Without a
// context menu policy of its own, a right click is left to the parent widget.
GUI::CLineEdit* pathEdit(QWidget* parent, QSize size)
{
    auto* edit = new GUI::CLineEdit(true, QString(), parent);
    edit->setFixedSize(size);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

GUI::CDoubleSpinBox* optionSpinBox(QWidget* parent, int width, int decimals, double minimum, double maximum,
                                   double step)
{
    auto* spin = new GUI::CDoubleSpinBox(parent);
    spin->setFixedWidth(width);
    spin->setFixedHeight(IsLargeScreen() ? 32 : 24);
    // Set before the range, because QDoubleSpinBox rounds its limits to the decimals in force: a
    // minimum of 0.1 would become 0 with no decimals.
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setAccelerated(true);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    spin->setAlignment(Qt::AlignCenter);
    return spin;
}

GUI::CComboBox* optionCombo(QWidget* parent, int width, bool largeHeight = true)
{
    auto* combo = new GUI::CComboBox(parent, false);
    combo->setFixedWidth(width);
    // On smaller screens the height is left to the combo box itself; only the width is fixed in
    // both cases.
    if (largeHeight && IsLargeScreen())
        combo->setFixedHeight(32);
    return combo;
}

// A slider of the full constructor with the options window's common settings.
HDRSlider* optionSlider(QWidget* parent, const QString& title, const QString& left, const QString& right,
                        const QString& unit, int minimum, int maximum, int singleStep, const QString& stops,
                        int defaultValue)
{
    // The slider is returned unconnected. Callers connect valueUpdated afterwards, so neither the
    // constructor nor the default value set here can reach a slot of the window.
    auto* slider =
        new HDRSlider(parent, title, left, right, unit, minimum, maximum, singleStep, 1, true, stops, false, 1);
    slider->setDefaultValue(defaultValue);
    slider->setFixedWidth(SliderWidth());
    return slider;
}

// The fixed size applies at once, before any layout runs. The drawing slots depend on that, since
// they take their picture size from the label's width() and height(), even for a page that was
// never shown.
QLabel* previewLabel(QWidget* parent, QSize size)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    // Pictures appear pixel for pixel in the centre. qualityChanged needs this: it draws a smaller
    // picture for a lower quality, which scaling would blow up to the same size again.
    label->setScaledContents(false);
    // arg() fills all three %1 places, giving rgb(46,46,46), before the border colour token is
    // replaced.
    label->setStyleSheet(ExpandStyleTokens(
        QString("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: "
                "rgb(%1,%1,%1);")
            .arg(46),
        STYLE_ALL_GROUPS));
    return label;
}

}  // namespace

// Builds the groups from top to bottom, most of them hidden. Start values are set before the
// matching connect(), because anythingChanged reads widgets of the external page and the apply
// button, which need not exist yet while this runs.
void HDROptionsWindow::BuildProgramPage()
{
    const bool large = IsLargeScreen();
    m_pProgramPage = makePage("properties_program");
    QWidget* page = m_pProgramPage;

    // 1: default paths; only the results row is shown.
    m_pStandardPathsGroup = AddGroup(page, tr("Standardpfade"));
    {
        auto* outer = new QHBoxLayout(m_pStandardPathsGroup);
        outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* rows = new QVBoxLayout();
        if (large)
            rows->addSpacing(12);
        outer->addLayout(rows);
        outer->addSpacing(25);
        // Captions and tips share the row index with the label, field and button arrays, so a new
        // path has to go to the same place in each of them.
        const QString captions[kPathCount] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                              tr("Ergebnisvideos"), tr("Voreinstellungen")};
        const QString tips[kPathCount] = {tr("PATH_PROJECTS"), tr("PATH_SERIES"), tr("PATH_SINGLE"),
                                          tr("PATH_RESULTVIDEOS"), tr("PATH_PRESETS")};
        for (int i = 0; i < kPathCount; ++i) {
            auto* row = new QHBoxLayout();
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            rows->addLayout(row);
            m_pPathLabel[i] = fixedLabel(captions[i], large ? 240 : 160, m_pStandardPathsGroup);
            // Field and button have equal heights, 32 pixels on large screens and 24 on others;
            // change them together.
            m_pPathLineEdit[i] = pathEdit(m_pStandardPathsGroup, large ? QSize(500, 32) : QSize(400, 24));
            m_pPathLineEdit[i]->setToolTip(ToolTip(tips[i]));
            m_pPathButton[i] = new QPushButton("...", m_pStandardPathsGroup);
            m_pPathButton[i]->setFixedSize(large ? QSize(64, 32) : QSize(64, 24));
            m_pPathButton[i]->setToolTip(ToolTip(tr("Pfad auswählen")));
            row->addWidget(m_pPathLabel[i]);
            row->addWidget(m_pPathLineEdit[i]);
            row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
            // textChanged also fires for setText(), so a folder picked by selectPathClicked is
            // reported without a further call.
            connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
            // Index 3 is the results row. The others are hidden one by one but stay in the arrays,
            // so that an index means the same path everywhere.
            if (i != 3) {
                m_pPathLabel[i]->hide();
                m_pPathLineEdit[i]->hide();
                m_pPathButton[i]->hide();
            }
        }
    }

    // 2: gamma (hidden).
    {
        QGroupBox* group = AddGroup(page, tr("Gamma Optionen"));
        QHBoxLayout* row = addRow(programGroupLayout(group));
        row->addWidget(fixedLabel(tr("HDR Gamma-Wert"), 160, group));
        // One decimal and a step of 0.1, from 0.1 to 9.9: zero cannot be entered.
        m_pGammaSpinBox = optionSpinBox(group, 65, 1, 0.1, 9.9, 0.1);
        m_pGammaSpinBox->setToolTip(ToolTip(tr("Tooltip HDR Gamma Wert")));
        row->addWidget(m_pGammaSpinBox);
        row->addSpacing(110);
        row->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), group));
        m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), group);
        m_pGammaViewCheckBox->setToolTip(ToolTip(tr("Tooltip HDR Gamma View")));
        // Hidden on its own as well as with its group, so showing the group alone would not bring
        // it back.
        m_pGammaViewCheckBox->hide();
        row->addWidget(m_pGammaViewCheckBox);
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // 3: language.
    {
        m_pLanguageGroup = AddGroup(page, tr("Sprache"));
        QHBoxLayout* row = addRow(programGroupLayout(m_pLanguageGroup));
        m_pLanguageLabel = fixedLabel(tr("Anzeigesprache"), 160, m_pLanguageGroup);
        // Not connected here: FillLanguageList does that once the list is filled, so the combo box
        // must exist before that call.
        m_pLanguageComboBox = optionCombo(m_pLanguageGroup, 150);
        m_pRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), m_pLanguageGroup);
        row->addWidget(m_pLanguageLabel);
        row->addWidget(m_pLanguageComboBox);
        row->addSpacing(10);
        row->addWidget(m_pRestartLabel);
        FillLanguageList();
    }

    // 4: OpenCL, only when the calculation is not forced to the CPU.
    {
        m_pOpenCLGroup = AddGroup(page, tr("GPU Beschleunigung"));
        QHBoxLayout* row = addRow(programGroupLayout(m_pOpenCLGroup));
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), m_pOpenCLGroup);
        m_pOpenCLCheckBox->setToolTip(ToolTip(tr("OpenCL aktivieren/deaktivieren")));
        row->addWidget(m_pOpenCLCheckBox);
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        // A force mode of 0 leaves the choice of device open. Any other value disables the box,
        // but it still exists and keeps its checked state for the code that reads it.
        const bool available = MP_UI_GetCalcForceMode() == 0;
        m_pOpenCLCheckBox->setEnabled(available);
        if (!available) {
            // The title gets the reason even though the group is hidden next, so it would be right
            // if the group were shown.
            m_pOpenCLGroup->setTitle(m_pOpenCLGroup->title() + " (" + tr("OpenCL nicht verfügbar") + ")");
            m_pOpenCLGroup->hide();
        }
    }

    // 5: tooltips.
    {
        QGroupBox* group = AddGroup(page, tr("Groupbox ToolTips"));
        auto* layout = new QHBoxLayout(group);
        if (large)
            layout->addSpacing(12);
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), group);
        // On until loaded settings say otherwise, and set before the connect() below so that it
        // does not count as a change.
        m_pToolTipsCheckBox->setChecked(true);
        m_pToolTipsCheckBox->setToolTip(ToolTip(tr("ToolTips aktivieren/deaktivieren")));
        layout->addWidget(m_pToolTipsCheckBox);
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        // The group has a parent, so this opens no window; it appears together with the page.
        group->setVisible(true);
    }

    // 6: progress display (hidden).
    {
        QGroupBox* group = AddGroup(page, tr("Fortschrittsanzeige"));
        QVBoxLayout* layout = programGroupLayout(group);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout* row = addRow(layout);
        m_pProgressBarLabel = fixedLabel(tr("Fortschrittsbalken:"), 160, group);
        m_pProgressBarComboBox = optionCombo(group, 250);
        m_pProgressBarComboBox->setToolTip(ToolTip(tr("tooltip ProgressBar ComboBox")));
        // The entries carry no data, so their order is their meaning: row 3, "always", is selected
        // as the start value. A new entry in between would shift the rows after it.
        m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                          tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
        m_pProgressBarComboBox->setCurrentIndex(3);
        row->addWidget(m_pProgressBarLabel);
        row->addWidget(m_pProgressBarComboBox);
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // 7: project compression (hidden).
    {
        QGroupBox* group = AddGroup(page, tr("Projekte"));
        QHBoxLayout* row = addRow(programGroupLayout(group));
        row->addWidget(fixedLabel(tr("Kompression"), 160, group));
        // Levels 0 to 5 with 2 as default. CompressionLevelChanged multiplies the position by 5 to
        // get the level back, 0.4 * 5 = 2, so a new maximum has to be changed there as well.
        m_pCompressionSlider = optionSlider(group, tr("Stufe"), tr("aus"), tr("hoch"), " ", 0, 5, 1,
                                            "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", 2);
        m_pCompressionSlider->setToolTip(ToolTip(tr("Tooltip Projektkompression")));
        row->addWidget(m_pCompressionSlider);
        row->addWidget(fixedLabel(QString(), 40, group));
        m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), group);
        m_pMultithreadCompressionCheckBox->setToolTip(ToolTip(tr("Tooltip MultithreadCompressionCheckBox")));
        row->addWidget(m_pMultithreadCompressionCheckBox);
        row->addSpacing(110);
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        // Connected through clicked, not toggled: only the user's click is reported, while
        // setChecked() from code stays silent.
        connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // 8: undo (hidden).
    {
        QGroupBox* group = AddGroup(page, tr("Undo"));
        QVBoxLayout* layout = programGroupLayout(group);
        layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QHBoxLayout* first = addRow(layout);
        first->addWidget(fixedLabel(tr("Undo-Speicherung"), 160, group));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), group);
        m_pUndoSaveCheckBox->setToolTip(ToolTip(tr("Tooltip Undo in Projekten speichern")));
        first->addWidget(m_pUndoSaveCheckBox);
        first->addSpacing(110);
        // Also clicked, so loading the box's state does not reset the engine's flag in
        // UndoSaveChanged.
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);

        QHBoxLayout* second = addRow(layout);
        // A blank column as wide as the caption above, so that the second row starts below the
        // check box.
        second->addWidget(fixedLabel(QString(), 160, group));
        second->addWidget(fixedLabel(tr("maximale Undo-Stufen"), large ? 180 : 140, group));
        m_pUndoMaxAmount = optionCombo(group, large ? 140 : 100);
        // The rows are a choice of counts, not the counts themselves: row 3 means 20 steps and the
        // last row, 5, means no limit.
        m_pUndoMaxAmount->addItems({"1", "5", "10", "20", "50", tr("beliebig")});
        m_pUndoMaxAmount->setToolTip(ToolTip(tr("tooltip m_pUndoMaxAmount")));
        second->addWidget(m_pUndoMaxAmount);
        second->addWidget(fixedLabel(QString(), 20, group));
        second->addWidget(fixedLabel(tr("minimal freier Speicherplatz"), large ? 227 : 147, group));
        // The range of 1 to 1 is replaced below by 1 up to the size of the drive in whole GB, so
        // 931.5 gives 931. An unknown size arrives as -1; a maximum below the minimum leaves
        // QDoubleSpinBox with the minimum as its only value.
        m_pUndoSafetyMemSpinBox = optionSpinBox(group, 75, 0, 1, 1, 1);
        m_pUndoSafetyMemSpinBox->setToolTip(ToolTip(tr("Tooltip UndoSafetySpeicherplatz")));
        m_pUndoSafetyMemSpinBox->setSuffix(tr(" GB"));
        // The value comes with the program page's defaults.
        m_pUndoSafetyMemSpinBox->setRange(1, double(int(OptionsLayout::UserFolderDriveGB())));
        second->addWidget(m_pUndoSafetyMemSpinBox);
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pUndoSafetyMemSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // 9: preview size (hidden).
    {
        QGroupBox* group = AddGroup(page, tr("Groupbox Previewgröße"));
        QHBoxLayout* row = addRow(programGroupLayout(group));
        row->addWidget(fixedLabel(tr("Previewgröße"), 160, group));
        const QSize buttonSize = large ? QSize(150, 26) : QSize(120, 18);
        m_pPreviewOneToOneButton = new QPushButton(tr("1:1 Pixel"), group);
        m_pPreviewFastButton = new QPushButton(tr("schnell"), group);
        m_pPreviewOneToOneButton->setToolTip(ToolTip(tr("Tooltip 1:1 Pixel")));
        m_pPreviewFastButton->setToolTip(ToolTip(tr("Tooltip Schnell")));
        // Two plain checkable buttons without an exclusive group, since such a group would not let
        // both be off. previewSizeClicked keeps them from being on together.
        for (QPushButton* button : {m_pPreviewOneToOneButton, m_pPreviewFastButton}) {
            button->setCheckable(true);
            button->setFixedSize(buttonSize);
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        }
        row->addSpacing(30);
        row->addWidget(new QLabel(group));
        // The arrows move in steps of 0.1, while two decimals let a value such as 1.25 be typed.
        m_pPreviewSizeSpinBox = optionSpinBox(group, 150, 2, 0.3, 8.3, 0.1);
        m_pPreviewSizeSpinBox->setToolTip(ToolTip(tr("Tooltip HDR Preview Size")));
        m_pPreviewSizeSpinBox->setSuffix(" " + tr("Megapixel"));
        row->addWidget(m_pPreviewSizeSpinBox);
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }
}

// Offers only languages whose translation is available. The row therefore differs from the table
// position: with only British English and French present they are rows 0 and 1, so a language has
// to be identified by the item data, the locale.
void HDROptionsWindow::FillLanguageList()
{
    struct Language {
        QString name;
        const char* locale;
    };
    const Language languages[] = {
        {tr("Deutsch"), "de_DE"},    {tr("English GB"), "en_GB"}, {tr("English US"), "en_US"},
        {tr("French"), "fr_FR"},     {tr("Italian"), "it_IT"},    {tr("Espanol"), "es_ES"},
        {tr("Japanese"), "jp_JP"},   {tr("Russian"), "ru_RU"},
    };
    for (const Language& language : languages) {
        if (CApplicationState::IsTranslationAvailable(QLatin1String(language.locale)))
            m_pLanguageComboBox->addItem(language.name, QLatin1String(language.locale));
    }
    // Keeps the list from being empty, so that there is a row to select even when no translation
    // was found.
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    // Has to follow the filling, as only a listed language can be selected.
    SelectCurrentLanguage();
    // Connected only now, so that filling and selecting report no change.
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

// Builds the export naming and one row per external editor. The group ends up hidden, but
// anythingChanged reads these widgets on every change of any page, so they must be built all the
// same.
void HDROptionsWindow::BuildExternalPage()
{
    const bool large = IsLargeScreen();
    m_pExternalPage = makePage("properties_program");
    QGroupBox* group = AddGroup(m_pExternalPage, tr("Externe Programme"));
    auto* outer = new QHBoxLayout(group);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* rows = new QVBoxLayout();
    if (large)
        rows->addSpacing(12);
    outer->addLayout(rows);
    outer->addSpacing(25);

    QHBoxLayout* formatRow = addRow(rows);
    m_pExportFormatLabel = fixedLabel(tr("Exportformat:"), large ? 214 : 164, group);
    m_pExportFormatComboBox = optionCombo(group, large ? 180 : 130);
    // Row order matters here: anythingChanged picks the extension for its example by row, not from
    // the item data set here.
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), ".tif");
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), ".jpg");
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), ".tiff");
    // Chosen before the connect() below, so the 16-bit default does not run anythingChanged.
    m_pExportFormatComboBox->setCurrentIndex(2);
    m_pExportFormatComboBox->setToolTip(ToolTip(tr("tooltip Exportformat")));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), group);
    m_pUseOriginalPathCheckBox->setToolTip(ToolTip(tr("Tooltip im Originalpfad speichern")));
    formatRow->addWidget(m_pExportFormatLabel);
    formatRow->addWidget(m_pExportFormatComboBox);
    // Pushes the check box to the right end of the row.
    addExpandingSpacer(formatRow, 1);
    formatRow->addWidget(m_pUseOriginalPathCheckBox);
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // With clicked, a setChecked() from code leaves the naming fields as they are until
    // ShowExportNaming or anythingChanged runs.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    rows->addSpacing(10);

    QHBoxLayout* nameRow = addRow(rows);
    const QSize editSize = large ? QSize(150, 32) : QSize(110, 24);
    m_pExportPrefixLabel = fixedLabel(tr("Datei-Prefix:"), large ? 110 : 70, group);
    m_pExportPrefixLineEdit = pathEdit(group, editSize);
    m_pExportPrefixLineEdit->setToolTip(ToolTip(tr("Prefix eingeben")));
    // Set before the field is connected. The example label therefore starts empty and gets its
    // text on the first run of anythingChanged.
    m_pExportPrefixLineEdit->setText("Export");
    m_pExportSuffixLabel = fixedLabel(tr("Datei-Suffix:"), large ? 110 : 70, group);
    m_pExportSuffixLineEdit = pathEdit(group, editSize);
    m_pExportSuffixLineEdit->setToolTip(ToolTip(tr("Suffix eingeben")));
    m_pExportExampleLabel = fixedLabel(QString(), 210, group);
    m_pExportExampleLabel->setToolTip(ToolTip(tr("Suffix Extend on FileExist")));
    nameRow->addWidget(m_pExportPrefixLabel);
    nameRow->addWidget(m_pExportPrefixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportSuffixLabel);
    nameRow->addWidget(m_pExportSuffixLineEdit);
    nameRow->addSpacing(20);
    nameRow->addWidget(m_pExportExampleLabel);
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    rows->addSpacing(10);

    // Start names of the editors, by editor index. selectRenameExternalClicked replaces single
    // entries, and anythingChanged copies them to the check boxes.
    m_strExternalEditorName = {tr("Bildbearbeiter"), tr("Bildbearbeiter CS6"), tr("Bildbearbeiter LR4"),
                               tr("Bildbearbeiter ELE11"), "---", "---", "---", "---", "---", "---", "---", "---"};
    for (int i = 0; i < kEditorCount; ++i) {
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        rows->addLayout(row);
        // Editors 1 to 3 stand for particular programs: their rename button is disabled and shows
        // another icon and tip. Editor 0 and those from 4 on can be renamed.
        const bool fixedName = i >= 1 && i <= 3;
        m_pExternalEditorCheckBox[i] = new QCheckBox(m_strExternalEditorName[i], group);
        m_pExternalEditorCheckBox[i]->setFixedWidth(large ? 240 : 160);
        m_pExternalEditorRenameButton[i] = new QPushButton(group);
        m_pExternalEditorRenameButton[i]->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
        m_pExternalEditorRenameButton[i]->setIcon(
            QIcon::fromTheme(fixedName ? "RenameExternalEditorNo" : "RenameExternalEditor"));
        m_pExternalEditorRenameButton[i]->setToolTip(
            ToolTip(fixedName ? tr("tooltip Externe Anwendung kann nicht umbenannt werden")
                              : tr("tooltip Externe Anwendung umbenennen")));
        m_pExternalEditorRenameButton[i]->setEnabled(!fixedName);
        m_pExternalEditorLineEdit[i] = pathEdit(group, large ? QSize(466, 32) : QSize(376, 24));
        m_pExternalEditorButton[i] = new QPushButton("...", group);
        m_pExternalEditorButton[i]->setFixedSize(large ? QSize(64, 32) : QSize(64, 24));
        m_pExternalEditorButton[i]->setToolTip(ToolTip(tr("Programm auswählen")));
        row->addWidget(m_pExternalEditorCheckBox[i]);
        row->addWidget(m_pExternalEditorRenameButton[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(m_pExternalEditorLineEdit[i]);
        row->addWidget(m_pExternalEditorButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        // clicked keeps CheckOnlyEditor, which sets these boxes from code, from starting the slot
        // again.
        connect(m_pExternalEditorCheckBox[i], &QCheckBox::clicked, this,
                &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalEditorRenameButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectRenameExternalClicked);
        // Runs for typed and chosen paths alike, so both pass the test for this program's own path
        // in anythingChanged.
        connect(m_pExternalEditorLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalEditorButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
        // Only editor 0 has a visible row. The others are still created because anythingChanged
        // walks through all kEditorCount boxes and fields without a null test.
        if (i >= 1) {
            for (QWidget* widget : {static_cast<QWidget*>(m_pExternalEditorCheckBox[i]),
                                    static_cast<QWidget*>(m_pExternalEditorRenameButton[i]),
                                    static_cast<QWidget*>(m_pExternalEditorLineEdit[i]),
                                    static_cast<QWidget*>(m_pExternalEditorButton[i])})
                widget->hide();
        }
    }
    m_pExternalEditorLineEdit[0]->setToolTip(ToolTip(tr("EXTERNAL_EDITOR")));
    group->hide();
}

// Builds the calculation options, of which only the luminance group is left visible. The picture
// labels are filled later by the slots of their sliders, so they are empty when this returns.
void HDROptionsWindow::BuildCalcPage()
{
    m_pCalcPage = makePage("properties_calc");
    QWidget* page = m_pCalcPage;

    m_pQualityGroup = AddGroup(page, tr("Qualität"));
    {
        auto* outer = new QHBoxLayout(m_pQualityGroup);
        outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* column = new QVBoxLayout();
        if (IsLargeScreen())
            column->addSpacing(12);
        outer->addLayout(column);
        outer->addSpacing(56);
        column->addWidget(new QLabel(tr("Warnung CalcOptions"), m_pQualityGroup), 0, Qt::AlignLeft);
        // A fixed blank label, 6 pixels high, that separates the warning text from the controls.
        auto* gap = new QLabel(" ", m_pQualityGroup);
        gap->setFixedSize(10, 6);
        column->addWidget(gap);
        auto* row = new QHBoxLayout();
        column->addLayout(row);

        auto* sliders = new QVBoxLayout();
        // The default of 100 lies about in the middle of 1 to 200, so qualityChanged draws its
        // picture about 68 pixels wide in the label of 101.
        m_pQualitySlider = optionSlider(m_pQualityGroup, tr("Berechnungsqualität"), "-", "+", "%", 1, 200, 5,
                                        "stop:0 #3f3f3f, stop:1 #bfbfbf", 100);
        m_pQualitySlider->setToolTip(ToolTip(tr("m_pQualitySlider")));
        // The default of 50 is about the middle as well, which gives an exponent of about (1 -
        // 0.5) * 7 = 3.5 in qualityChanged.
        m_pSuperquadricSlider = optionSlider(m_pQualityGroup, tr("Superquadrik"), "-", "+", "%", 1, 100, 5,
                                             "stop:0 #3f3f3f, stop:1 #bfbfbf", 50);
        m_pSuperquadricSlider->setToolTip(ToolTip(tr("m_pSuperquadricSlider")));
        sliders->addWidget(m_pQualitySlider);
        sliders->addWidget(m_pSuperquadricSlider);
        row->addLayout(sliders);
        row->addSpacing(10);
        m_pQualityLabel = previewLabel(m_pQualityGroup, QSize(101, 101));
        m_pQualityLabel->setToolTip(ToolTip(tr("m_pQualityLabel")));
        row->addWidget(m_pQualityLabel);
        row->addSpacing(10);

        auto* rates = new QVBoxLayout();
        rates->setSpacing(1);
        auto* rateLabel = new QLabel(tr("Abtastrate"), m_pQualityGroup);
        rateLabel->setFixedSize(160, 18);
        rateLabel->setAlignment(Qt::AlignTop);
        rates->addWidget(rateLabel);
        const QString rateNames[6] = {tr("niedrig"), tr("normal"), tr("hoch"), tr("ultra"), tr("extrem"),
                                      tr("ultimativ")};
        // The button index is the sample rate level that sampleRateClicked works with, so the
        // order of the names must stay from low to high.
        for (int i = 0; i < 6; ++i) {
            m_pSampleRateButton[i] = new QPushButton(rateNames[i], m_pQualityGroup);
            m_pSampleRateButton[i]->setCheckable(true);
            m_pSampleRateButton[i]->setFixedSize(160, 18);
            m_pSampleRateButton[i]->setToolTip(ToolTip(tr("Tooltip Abtastrate low")));
            rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
            connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
            // The two highest levels are hidden. They are the indices 4 and 5 for which
            // sampleRateClicked shows a warning, so adding a level before them means changing both
            // places.
            if (i >= 4) {
                m_pSampleRateButton[i]->setFlat(true);
                m_pSampleRateButton[i]->hide();
            }
        }
        row->addLayout(rates);
        // Both sliders share one slot because a single picture shows them together, one as size
        // and the other as shape.
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        m_pQualityGroup->hide();
    }

    m_pHDROptionsGroup = AddGroup(page, tr("HDR Optionen"));
    {
        QVBoxLayout* layout = plainGroupLayout(m_pHDROptionsGroup);
        QHBoxLayout* first = addRow(layout);
        m_pBlurModeLabel = fixedLabel(tr("Glättungsmodus"), 160, m_pHDROptionsGroup);
        m_pBlurModeComboBox = optionCombo(m_pHDROptionsGroup, 150);
        // The item data equals the row here, 0 to 3, unlike in the luminance presets below.
        m_pBlurModeComboBox->addItem(tr("Linear"), 0);
        m_pBlurModeComboBox->addItem(tr("Bilinear"), 1);
        m_pBlurModeComboBox->addItem(tr("Trilinear"), 2);
        m_pBlurModeComboBox->addItem(tr("Quadlinear"), 3);
        m_pBlurModeComboBox->setToolTip(ToolTip(tr("m_pBlurModeComboBox")));
        first->addWidget(m_pBlurModeLabel);
        first->addWidget(m_pBlurModeComboBox);
        // Connected after the items are added: the first item in an empty combo box becomes the
        // current one, which already emits currentIndexChanged.
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        layout->addSpacing(5);
        auto* separator = new QWidget(m_pHDROptionsGroup);
        separator->setFixedHeight(1);
        separator->setStyleSheet(ExpandStyleTokens("border: 1px solid #STYLE_BORDERCOLOR+3;", STYLE_ALL_GROUPS));
        layout->addWidget(separator);
        layout->addSpacing(5);
        QHBoxLayout* second = addRow(layout);
        // Runs to both sides of 0. The default sits in the middle, position 0.5, for which
        // optimizeChanged computes a power of 2.125.
        m_pOptimizeSlider = optionSlider(m_pHDROptionsGroup, tr("Belichtungskurve"), "-", "+", "%", -100, 100, 5,
                                         "stop:0 #0f0f0f, stop:1 #efefef", 0);
        m_pOptimizeSlider->setToolTip(ToolTip(tr("m_pOptimizeSlider")));
        second->addWidget(m_pOptimizeSlider);
        second->addSpacing(10);
        // Half as high as the other pictures. optimizeChanged reads the size from the label, so
        // the drawing follows a change made here.
        m_pOptimizeLabel = previewLabel(m_pHDROptionsGroup, QSize(101, 51));
        m_pOptimizeLabel->setToolTip(ToolTip(tr("m_pOptimizeLabel")));
        second->addWidget(m_pOptimizeLabel);
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        m_pHDROptionsGroup->hide();
    }

    {
        QGroupBox* group = AddGroup(page, tr("Tonemapping Optionen"));
        QVBoxLayout* layout = plainGroupLayout(group);
        // TM3dChanged multiplies the position by 20 to get the number of iterations back, for
        // example 0.25 * 20 = 5; the maximum here and the factor there belong together.
        m_pTM3dRSlider = optionSlider(group, tr("Iterationen"), tr("keine"), tr("maximal"), " ", 0, 20, 1,
                                      "stop:0 #1f1f1f, stop:1 #dfdfdf", 0);
        m_pTM3dRSlider->setToolTip(ToolTip(tr("Tooltip Options m_pTM3dRSlider")));
        layout->addWidget(m_pTM3dRSlider);
        connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
        group->hide();
    }

    m_pLuminanceGroup = AddGroup(page, tr("Luminanzkonvertierung"));
    {
        QVBoxLayout* layout = plainGroupLayout(m_pLuminanceGroup);
        QHBoxLayout* first = addRow(layout);
        m_pLuminancePresetsLabel = fixedLabel(tr("Voreinstellungen"), 160, m_pLuminanceGroup);
        // The user's entry has to stay in row 0: luminanceSliderUpdated selects that row when a
        // slider is moved, and luminancePresetSelected ignores it.
        m_pLuminancePresetsComboBox = optionCombo(m_pLuminanceGroup, 150);
        // The item data is the engine's preset number, not the row.
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        m_pLuminancePresetsComboBox->setToolTip(ToolTip(tr("m_pLuminancePresetsComboBox")));
        first->addWidget(m_pLuminancePresetsLabel);
        first->addWidget(m_pLuminancePresetsComboBox);
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);

        QHBoxLayout* second = addRow(layout);
        auto* sliders = new QVBoxLayout();
        // Holds the address of the member pointer, not the slider, so that the loop below can
        // create each slider and store it in its member.
        struct Weight {
            HDRSlider** slider;
            QString title;
            const char* stops;
            QString tip;
        };
        const Weight weights[] = {
            {&m_pLuminanceRSlider, tr("Rot"), "stop:0 #080000, stop:1 #f80000", tr("m_pLuminanceRSlider")},
            {&m_pLuminanceGSlider, tr("Grün"), "stop:0 #000800, stop:1 #00f800", tr("m_pLuminanceGSlider")},
            {&m_pLuminanceBSlider, tr("Blau"), "stop:0 #000008, stop:1 #0000f8", tr("m_pLuminanceBSlider")},
        };
        // Each slider is connected right after it is made, when the later ones do not exist yet.
        // luminanceSliderUpdated uses all three, so no value may be changed before the loop has
        // ended.
        for (const Weight& weight : weights) {
            *weight.slider = optionSlider(m_pLuminanceGroup, weight.title, QString(), QString(), "%", 0, 100, 5,
                                          weight.stops, 50);
            (*weight.slider)->setToolTip(ToolTip(weight.tip));
            sliders->addWidget(*weight.slider);
            connect(*weight.slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
        }
        second->addLayout(sliders);
        second->addSpacing(10);
        // Its empty pixmap tells luminanceUpdated that the colour wheel is still to be drawn, so
        // no picture may be set here.
        m_pLuminanceColorLabel = previewLabel(m_pLuminanceGroup, QSize(101, 101));
        m_pLuminanceColorLabel->setToolTip(ToolTip(tr("m_pLuminanceColorLabel")));
        second->addWidget(m_pLuminanceColorLabel);
        second->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel(m_pLuminanceGroup);
        m_pLuminanceArrowLabel->setPixmap(QIcon::fromTheme("PfeilRechts").pixmap(32, 16));
        // As high as the pictures on both sides, so the centred arrow points from the middle of
        // one to the middle of the other.
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setScaledContents(false);
        second->addWidget(m_pLuminanceArrowLabel);
        second->addSpacing(10);
        // Copies the size of the colour label, already valid through setFixedSize().
        // luminanceUpdated draws both pictures with the colour label's measures, so the sizes must
        // not differ.
        m_pLuminanceGrayLabel = previewLabel(m_pLuminanceGroup, m_pLuminanceColorLabel->size());
        m_pLuminanceGrayLabel->setToolTip(ToolTip(tr("m_pLuminanceGrayLabel")));
        second->addWidget(m_pLuminanceGrayLabel);
    }
}

// Builds one group each for Jpeg, Tiff and Png, all visible. The widgets only hold values and
// report changes; nothing here reaches the engine directly.
void HDROptionsWindow::BuildFileFormatPage()
{
    const bool large = IsLargeScreen();
    m_pFileFormatPage = makePage("properties_fileformat");
    QWidget* page = m_pFileFormatPage;
    // A common fixed width makes the groups line up although their contents differ.
    // BuildAutomaticsPage uses the same pair, 877 and 689, so pages keep their width only if both
    // are changed together.
    auto fileGroup = [&](const QString& title) {
        QGroupBox* group = AddGroup(page, title);
        group->setFixedWidth(large ? 877 : 689);
        return group;
    };

    QGroupBox* jpeg = fileGroup(tr("Jpeg"));
    QHBoxLayout* jpegRow = addRow(plainGroupLayout(jpeg));
    // Starts at 100 and goes no lower than 10. It is connected straight to anythingChanged, as no
    // preview or engine value depends on it.
    m_pJpegQualitySlider = optionSlider(jpeg, tr("Qualität"), tr("kleine Datei"), tr("hoch"), "%", 10, 100, 1,
                                        "stop:0 #bf3f3f, stop:1 #3fbf3f", 100);
    m_pJpegQualitySlider->setToolTip(ToolTip(tr("Tooltip jpg qualität")));
    m_pJpegOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), jpeg);
    m_pJpegOptimizeCheckBox->setToolTip(ToolTip(tr("Tooltip Jpeg optimize")));
    m_pJpegProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), jpeg);
    m_pJpegProgressiveCheckBox->setToolTip(ToolTip(tr("Tooltip Jpeg progressive")));
    jpegRow->addWidget(m_pJpegQualitySlider);
    // This spacer and the two below share the free width, which spreads the controls over the row
    // and keeps the last one off the right edge.
    addExpandingSpacer(jpegRow, 10);
    jpegRow->addWidget(m_pJpegOptimizeCheckBox);
    addExpandingSpacer(jpegRow, 10);
    jpegRow->addWidget(m_pJpegProgressiveCheckBox);
    addExpandingSpacer(jpegRow, 10);
    connect(m_pJpegQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    // toggled, unlike clicked, also fires when code changes the box, so loading a different value
    // enables the apply button too.
    connect(m_pJpegOptimizeCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    connect(m_pJpegProgressiveCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    QGroupBox* tiff = fileGroup(tr("Tiff"));
    QHBoxLayout* tiffRow = addRow(plainGroupLayout(tiff));
    m_pTiffCompressionLabel = fixedLabel(tr("Kompression"), 120, tiff);
    m_pTiffCompressionComboBox = optionCombo(tiff, 200);
    // No item data: the row number alone tells the compression, so new kinds belong at the end.
    m_pTiffCompressionComboBox->addItems({tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")});
    m_pTiffCompressionComboBox->setToolTip(ToolTip(tr("Tooltip Fileformat Tif Compression Type")));
    tiffRow->addWidget(m_pTiffCompressionLabel);
    tiffRow->addWidget(m_pTiffCompressionComboBox);
    connect(m_pTiffCompressionComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    QGroupBox* png = fileGroup(tr("Png"));
    QHBoxLayout* pngRow = addRow(plainGroupLayout(png));
    m_pPngCompressionLabel = fixedLabel(tr("Kompression"), 120, png);
    m_pPngCompressionComboBox = optionCombo(png, 200);
    // Here too the row is the only key, going from no compression to the strongest.
    m_pPngCompressionComboBox->addItems({tr("nicht komprimiert"), tr("png compress schnell"),
                                         tr("png compress normal"), tr("png compress maximal")});
    m_pPngCompressionComboBox->setToolTip(ToolTip(tr("Tooltip Fileformat Png Compression Type")));
    m_pPngInterlacedCheckBox = new QCheckBox(tr("Interlaced"), png);
    m_pPngInterlacedCheckBox->setToolTip(ToolTip(tr("Tooltip png interlace")));
    pngRow->addWidget(m_pPngCompressionLabel);
    pngRow->addWidget(m_pPngCompressionComboBox);
    addExpandingSpacer(pngRow, 10);
    pngRow->addWidget(m_pPngInterlacedCheckBox);
    addExpandingSpacer(pngRow, 10);
    connect(m_pPngCompressionComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pPngInterlacedCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
}

// Builds the automatics groups; only the confirmation boxes and the video settings stay visible.
// Each hidden group still creates its option widgets, so code that uses them needs no null test.
void HDROptionsWindow::BuildAutomaticsPage()
{
    const bool large = IsLargeScreen();
    m_pAutomaticsPage = makePage("properties_automatics");
    QWidget* page = m_pAutomaticsPage;
    auto autoGroup = [&](const QString& title) {
        QGroupBox* group = AddGroup(page, title);
        group->setFixedWidth(large ? 877 : 689);
        return group;
    };
    // Makes a box with its tip and its connection in one go. The box is connected before the
    // caller has stored it in its member, so nothing may toggle it until then: anythingChanged
    // compares the sender with such a member.
    auto checkBox = [&](QWidget* parent, const QString& text, const QString& tip) {
        auto* box = new QCheckBox(text, parent);
        box->setToolTip(ToolTip(tip));
        connect(box, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return box;
    };

    QGroupBox* first = autoGroup(tr("Primäre Anzeige"));
    {
        QHBoxLayout* row = addRow(plainGroupLayout(first));
        m_pAutoFirstImageLabel = fixedLabel(tr("Erste Bildanzeige:"), 150, first);
        m_pAutoFirstImageComboBox = optionCombo(first, large ? 280 : 200);
        // Row 0 is the HDR image and row 1 the processed one; without item data the order carries
        // the meaning.
        m_pAutoFirstImageComboBox->addItems({tr("HDR-Bild"), tr("Tonemapping/Post-Processing")});
        m_pAutoFirstImageComboBox->setToolTip(ToolTip(tr("Tooltip AutoFirstImage ComboBox")));
        row->addWidget(m_pAutoFirstImageLabel);
        row->addWidget(m_pAutoFirstImageComboBox);
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
        first->hide();
    }

    QGroupBox* safety = autoGroup(tr("Sicherheitsabfragen"));
    {
        QVBoxLayout* layout = plainGroupLayout(safety);
        layout->setSpacing(12);
        // Switching this box off brings the warning in anythingChanged, which recognises it by
        // this member. The box for information dialogs below goes off without a question.
        m_pAutoSafeBoxCheckBox = checkBox(safety, tr("Sicherheitsabfragen immer anzeigen"),
                                          tr("Tooltip Sicherheitsabfragen CheckBox"));
        m_pAutoInfoBoxCheckBox = checkBox(safety, tr("Informationsdialoge immer anzeigen"),
                                          tr("Tooltip Informationsdialoge CheckBox"));
        layout->addWidget(m_pAutoSafeBoxCheckBox);
        layout->addWidget(m_pAutoInfoBoxCheckBox);
    }

    QGroupBox* undo = autoGroup(tr("automatische Undo-Punkte"));
    {
        QVBoxLayout* layout = plainGroupLayout(undo);
        layout->setSpacing(12);
        m_pAutoUndoRAWCheckBox = checkBox(undo, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"),
                                          tr("Tooltip AutoUndoRAW CheckBox"));
        m_pAutoUndoHDRpaintCheckBox = checkBox(undo, tr("automatischen Undo-Punkt vor dem HDR-Painter"),
                                               tr("Tooltip AutoUndoHDRpaint CheckBox"));
        m_pAutoUndoStencilCheckBox = checkBox(undo, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                                              tr("Tooltip AutoUndoStencil CheckBox"));
        m_pAutoUndoSelectivePaintCheckBox =
            checkBox(undo, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                     tr("Tooltip AutoUndoSelectivePaint CheckBox"));
        m_pAutoUndoColorModuleCheckBox = checkBox(undo, tr("automatischen Undo-Punkt vor dem Farbmodul"),
                                                  tr("Tooltip AutoUndoColorModule CheckBox"));
        // The boxes are hidden one by one and again with their group, so bringing an option back
        // takes showing both the box and the group.
        for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox}) {
            layout->addWidget(box);
            box->hide();
        }
        undo->hide();
    }

    QGroupBox* preparation = autoGroup(tr("Bildvorbereitung"));
    {
        QHBoxLayout* row = addRow(plainGroupLayout(preparation));
        // Only the group is hidden here, not the box, so showing the group is enough to offer this
        // option.
        m_pAutoRawDevOnImportCheckBox = checkBox(preparation, tr("Bildvorbereitung bei Import anzeigen"),
                                                 tr("Tooltip BildvorbereitungImport CheckBox"));
        row->addWidget(m_pAutoRawDevOnImportCheckBox);
        preparation->hide();
    }

    QGroupBox* saving = autoGroup(tr("Bildspeicherung"));
    plainGroupLayout(saving)->setSpacing(12);
    saving->hide();

    QGroupBox* video = autoGroup(tr("Video Einstellungen"));
    {
        QVBoxLayout* layout = plainGroupLayout(video);
        layout->setSpacing(12);
        // Both video boxes start unchecked, as a new QCheckBox does, until defaults or stored
        // settings are put in.
        m_pVideoSettingsResetCheckBox = checkBox(video, tr("Video-Einstellungen mit neuem Video zurücksetzen"),
                                                 tr("Tooltip VideoSettingsReset CheckBox"));
        m_pVideoTimelineReducedCheckBox =
            checkBox(video, tr("Video Timline reduced"), tr("Tooltip TimelineReduced CheckBox"));
        layout->addWidget(m_pVideoSettingsResetCheckBox);
        layout->addWidget(m_pVideoTimelineReducedCheckBox);
    }
}
