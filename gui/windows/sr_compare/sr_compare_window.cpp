/*
 * Builds the modal dialog that compares an enlarged image with its source and returns the user's
 * decision to keep or drop it. The control bar holds the view state in plain fields: its slots
 * change a field and then emit SigUpdate with CSuRe_Image flags. OnUpdate hands these flags to the
 * image view first and then calls SyncControls, which writes the fields back into the buttons with
 * their signals blocked. Show copies the caller's record before the dialog appears, and the title
 * and captions are read from that copy.
 */
#include "gui/windows/sr_compare/sr_compare_window.h"

#include "app/shortcut_reader.h"
#include "gui/options/options_layout.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/windows/sr_compare/sr_compare_image.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

using OptionsLayout::ToolTip;

namespace {

// The layout that receives the item owns it. One at each end centres a row, as in the control bar;
// a single one in front pushes the row to the right, as with Discard and Accept.
QSpacerItem* stretch() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// Modes 0 and 1 share one layout, 2 and 3 the other, so a change within a pair needs no new
// layout.
bool isSplitMode(int mode) { return mode == 0 || mode == 1; }

// Tool tip keys of the display mode buttons, by mode, and of the zoom mode buttons.
const char* const kDisplayModeTips[4] = {
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode0"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode1"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode2"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode3"),
};
// Captions of the magnifier strengths 2 to 10.
const char* const kZoomStrengthCaptions[9] = {
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 0"), QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 1"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 2"), QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 3"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 4"), QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 5"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 6"), QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 7"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "Zoom Strength 8"),
};
const char* const kZoomModeTips[2] = {
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Mode0"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Mode1"),
};

}  // namespace

// ---- top controls ----

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* parent)
    : GUI::CGlobalSectionFrame(parent)
    , m_pWindow(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    layout->addItem(stretch());

    // The button ids are display modes, not positions in the bar, so OnDisplayModeChanged can
    // store the id as it comes.
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    // Maps bar position to mode: position 0 gets mode 1, position 1 mode 0, then 3 and 2. Each
    // pair thus starts with the mode that has the original on the left. The mode also picks icon
    // and tool tip, while m_pDisplayModeButton is indexed by position.
    const int barModes[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const int mode = barModes[i];
        if (i == 2)
            layout->addSpacing(10);
        QPushButton* button =
            AddButton(QStringLiteral("SRCompare_DisplayType_%1").arg(mode),
                      kDisplayModeTips[mode], 50);
        // Replaces the square size set by AddButton, since these icons are wider than high.
        button->setFixedSize(ScaledSize(50, 1.0f), ScaledSize(34, 1.0f));
        layout->addWidget(button);
        m_pDisplayModeGroup->addButton(button, mode);
        m_pDisplayModeButton[i] = button;
    }
    // idPressed comes when the button goes down, so the view changes before the release. Setting a
    // check state in code does not raise it.
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);

    layout->addSpacing(50);
    m_pQualityButton =
        AddButton("SRCompare_DisplayQuality", QT_TR_NOOP("tooltip Super Resolution Compare Window Quality Mode"), 34);
    layout->addWidget(m_pQualityButton);
    // Unlike idPressed, toggled also fires when code changes the check state, which is why
    // SyncControls has to block this button and the radar and zoom buttons.
    connect(m_pQualityButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnQualityModeChanged);
    layout->addSpacing(10);
    m_pRadarButton = AddButton("SRCompare_Radar", QT_TR_NOOP("tooltip Super Resolution Compare Window Radar"), 34);
    layout->addWidget(m_pRadarButton);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addSpacing(10);
    m_pZoomButton = AddButton("SRCompare_Zoom", QT_TR_NOOP("tooltip Super Resolution Compare Window Zoom"), 34);
    layout->addWidget(m_pZoomButton);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);

    m_pZoomStrengthComboBox = new GUI::CComboBox(this, false);
    m_pZoomStrengthComboBox->setToolTip(ToolTip(tr("tooltip Super Resolution Compare Window Zoom Strength")));
    m_pZoomStrengthComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pZoomStrengthComboBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pZoomStrengthComboBox->setEnabled(false);
    m_pZoomStrengthComboBox->m_bAdjustWidth = true;
    // The item data is the strength itself: index 0 carries 2, index 2 the default 4 and index 8
    // carries 10.
    for (int i = 0; i <= 8; ++i)
        m_pZoomStrengthComboBox->addItem(tr(kZoomStrengthCaptions[i]), i + 2);
    layout->addWidget(m_pZoomStrengthComboBox);
    // Connected only after the items are in. The first addItem makes index 0 current, and with the
    // slot attached that would overwrite the default strength 4 with 2.
    connect(m_pZoomStrengthComboBox, &QComboBox::currentIndexChanged, this, &CSuRe_TopControls::OnZoomStrength);

    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    for (int i = 0; i < 2; ++i) {
        m_pZoomModeButton[i] =
            AddButton(QStringLiteral("SRCompare_ZoomMode%1").arg(i + 1),
                      kZoomModeTips[i], 22);
        layout->addWidget(m_pZoomModeButton[i]);
        m_pZoomModeGroup->addButton(m_pZoomModeButton[i], i);
    }
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    layout->addItem(stretch());
}

// The key reaches tr() at run time, where the translation tools cannot find it, so callers must
// mark it with QT_TR_NOOP or QT_TRANSLATE_NOOP. The button belongs to the bar, but the caller
// still has to place it in the layout.
QPushButton* CSuRe_TopControls::AddButton(const QString& icon, const QString& tooltipKey, int size)
{
    auto* button = new QPushButton(this);
    button->setCheckable(true);
    button->setChecked(false);
    button->setFixedSize(ScaledSize(size, 1.0f), ScaledSize(size, 1.0f));
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(ToolTip(tr(tooltipKey.toUtf8().constData())));
    return button;
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    std::cout << "CSuRe_TopControls::OnDisplayModeChanged() -> " << iDisplayMode << std::endl;
    // Must be worked out before the new mode is stored. Going from 1 to 0 only swaps the sides and
    // asks for a new view; going from 1 to 3 changes the pair and asks for a new layout as well.
    const bool layoutChanges = isSplitMode(m_iDisplayMode) != isSplitMode(iDisplayMode);
    m_iDisplayMode = iDisplayMode;
    // Sent first, so the captions already match the new mode when the view is updated.
    emit SigDisplayModeChanged();
    emit SigUpdate(layoutChanges ? CSuRe_Image::eUPDATE_LAYOUT | CSuRe_Image::eUPDATE_VIEW : CSuRe_Image::eUPDATE_VIEW);
}

void CSuRe_TopControls::OnQualityModeChanged(bool bState)
{
    std::cout << "CSuRe_TopControls::OnQualityModeChanged() -> " << bState << std::endl;
    m_iQualityMode = bState ? 1 : 0;
    emit SigUpdate(CSuRe_Image::eUPDATE_VIEW);
}

// Asks for the view only; the radar picture is requested once per showing, in
// CSRCompareWindow::showEvent.
void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    std::cout << "CSuRe_TopControls::OnRadarEnabled() -> " << bState << std::endl;
    m_bRadarEnabled = bState;
    emit SigUpdate(CSuRe_Image::eUPDATE_VIEW);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    std::cout << "CSuRe_TopControls::OnZoomEnabled() -> " << bState << std::endl;
    m_bZoomEnabled = bState;
    // Switching on needs a reset magnifier and a fresh picture for it; switching off only has to
    // paint the view without it.
    emit SigUpdate(bState ? CSuRe_Image::eUPDATE_RESET_LOUPE | CSuRe_Image::eUPDATE_LOUPE
                          : CSuRe_Image::eUPDATE_REPAINT);
}

// Stores the placement without emitting SigUpdate, so the change by itself requests neither a
// render nor a repaint.
void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    std::cout << "CSuRe_TopControls::OnZoomModeChanged() -> " << iZoomMode << std::endl;
    if (iZoomMode == 0 || iZoomMode == 1)
        m_iZoomMode = iZoomMode;
}

void CSuRe_TopControls::OnZoomStrength(int iIdx)
{
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> " << iIdx << std::endl;
    // An index without an item, such as -1 for no selection, yields 0 from toInt and is raised to
    // 2, so the strength stays within 2 to 10. It is stored even while the magnifier is off and
    // then applies when it is switched on.
    m_iZoomStrength = std::clamp(m_pZoomStrengthComboBox->itemData(iIdx).toInt(), 2, 10);
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> Strength: " << m_iZoomStrength << std::endl;
    if (m_bZoomEnabled)
        emit SigUpdate(CSuRe_Image::eUPDATE_LOUPE | CSuRe_Image::eUPDATE_REPAINT);
}

void CSuRe_TopControls::SyncControls()
{
    for (QAbstractButton* button : m_pDisplayModeGroup->buttons()) {
        const QSignalBlocker block(button);
        // In an exclusive group Qt ignores unchecking the checked button. On a change from mode 1
        // to 0 the first call therefore does nothing, and checking the button of mode 0 releases
        // the other one.
        button->setChecked(m_pDisplayModeGroup->id(button) == m_iDisplayMode);
    }
    {
        const QSignalBlocker block(m_pQualityButton);
        m_pQualityButton->setChecked(m_iQualityMode == 1);
    }
    {
        const QSignalBlocker block(m_pRadarButton);
        // Availability is read from the view, so the view has to be updated before this runs. Only
        // the enabled state depends on it; the check mark keeps showing the user's choice.
        m_pRadarButton->setEnabled(m_pWindow->m_pImage->m_bRadarAvailable);
        m_pRadarButton->setChecked(m_bRadarEnabled);
    }
    {
        const QSignalBlocker block(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoomEnabled);
        m_pZoomButton->setVisible(true);
    }
    m_pZoomStrengthComboBox->setEnabled(m_bZoomEnabled);
    const int strengthIndex = m_pZoomStrengthComboBox->findData(m_iZoomStrength);
    // The combo box is not blocked. If the index differs, OnZoomStrength runs, stores the same
    // strength again and, with the magnifier on, triggers another update. That nested pass finds
    // the index already set, so it goes no deeper.
    if (strengthIndex >= 0)
        m_pZoomStrengthComboBox->setCurrentIndex(strengthIndex);
    // A disabled widget does not accept focus, so this takes effect only while the magnifier is
    // on.
    if (!m_pZoomStrengthComboBox->hasFocus())
        m_pZoomStrengthComboBox->setFocus();
    for (QAbstractButton* button : m_pZoomModeGroup->buttons()) {
        const QSignalBlocker block(button);
        button->setEnabled(m_bZoomEnabled);
        button->setChecked(m_pZoomModeGroup->id(button) == m_iZoomMode);
        button->setVisible(true);
    }
}

void CSuRe_TopControls::SetShortcuts(CShortcutReader& reader)
{
    // The reader may return null, in which case there is no key for the magnifier. Going through
    // click() makes the key take the same path as the mouse, including OnZoomEnabled and the
    // update that follows.
    if (QShortcut* shortcut = reader.CreateShortcut(this, "toggleZoom", 0))
        connect(shortcut, &QShortcut::activated, m_pZoomButton, &QPushButton::click);
}

// ---- captions ----

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* parent)
    : QWidget(parent)
    , m_pWindow(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    QFont font("Arial", 20);
    // Iterates over the addresses of the members because the loop assigns them. The placeholder
    // text is replaced by OnSetInfo before the captions are first shown.
    for (QLabel** label : {&m_pLeftLabel, &m_pRightLabel}) {
        *label = new QLabel("___EMPTY___", this);
        (*label)->setFont(font);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        layout->addWidget(*label);
    }
}

// Even modes (0 and 2) have the processed image on the left, odd modes (1 and 3) the original. The
// texts are fetched anew each time, as every Show can bring another record.
void CSuRe_InfoAera::OnSetInfo()
{
    const bool processedLeft = m_pWindow->m_pTopControls->m_iDisplayMode % 2 == 0;
    const QString processed = m_pWindow->ProcessedCaption();
    const QString original = m_pWindow->OriginalCaption();
    m_pLeftLabel->setText(processedLeft ? processed : original);
    m_pRightLabel->setText(processedLeft ? original : processed);
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    QMargins margins = layout()->contentsMargins();
    // Without a bottom margin the captions sit closer to the image below them.
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

// ---- Discard and Accept ----

CSuRe_PageControls::CSuRe_PageControls(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->addItem(stretch());
    m_pDiscardButton = new QPushButton(tr("Compare Window Discard FAMILY_TESMAR"), this);
    m_pDiscardButton->setToolTip(ToolTip(tr("tooltip Compare Window Discard FAMILY_TESMAR")));
    m_pAcceptButton = new QPushButton(tr("Compare Window Accept FAMILY_TESMAR"), this);
    m_pAcceptButton->setToolTip(ToolTip(tr("tooltip Compare Window Accept FAMILY_TESMAR")));
    for (QPushButton* button : {m_pDiscardButton, m_pAcceptButton}) {
        button->setFixedSize(2 * ScaledSize(76, 1.0f), ScaledSize(34, 1.0f));
        layout->addWidget(button);
    }
    m_pDiscardButton->hide();
}

void CSuRe_PageControls::showEvent(QShowEvent* event)
{
    SetRedButtonStyle(m_pDiscardButton);
    m_pDiscardButton->setVisible(true);
    SetGreenButtonStyle(m_pAcceptButton);
    QWidget::showEvent(event);
}

// ---- the window ----

CSRCompareWindow::CSRCompareWindow(QWidget* parent)
    : GUI::CDialog(parent)
{
    // Without a primary screen the null rectangle has width and height 0, and so has the dialog.
    // Otherwise it covers 85 percent of each side: 1920 x 1080 gives 1632 x 918.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    m_sFixedSize = QSize((int)(0.85 * screen.width()), (int)(0.85 * screen.height()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_sFixedSize);

    // The bar and the captions get the window pointer before their siblings exist, so their
    // constructors only store it. They follow it to the siblings in SyncControls and OnSetInfo,
    // which need the finished window.
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoAera = new CSuRe_InfoAera(this);
    m_pImage = new CSuRe_Image(this);
    m_pPageControls = new CSuRe_PageControls(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoAera);
    layout->addWidget(m_pImage);
    layout->addWidget(m_pPageControls);

    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoAera, &CSuRe_InfoAera::OnSetInfo);
    connect(m_pPageControls->m_pDiscardButton, &QPushButton::clicked, this, &CSRCompareWindow::OnDiscard);
    connect(m_pPageControls->m_pAcceptButton, &QPushButton::clicked, this, &CSRCompareWindow::OnAccept);
}

GUI::CDialog::EResult CSRCompareWindow::Show(const SSRCompareData* pData)
{
    // A null record becomes an empty one. The copy takes over pointers such as pTitle, not the
    // text behind them, so the caller's data must outlive this call.
    m_sData = pData ? *pData : SSRCompareData{};
    setWindowTitle(m_sData.pTitle ? QString::fromUtf16(m_sData.pTitle) : QStringLiteral("Compare view"));
    // The magnifier starts switched off at each opening, while the other control states carry over
    // from the last one.
    m_pTopControls->m_bZoomEnabled = false;
    m_pImage->Reset();
    std::cout << "CSRCompareWindow::Show()-> Original: " << m_sData.iOriginalWidth << " / "
              << m_sData.iOriginalHeight << "    Zoomed: " << m_sData.iProcessedWidth << " / "
              << m_sData.iProcessedHeight << std::endl;
    const EResult result = GUI::CDialog::Show();
    // Runs once the modal dialog has ended, so the view's pictures are not kept between two
    // showings.
    m_pImage->ReleaseImages();
    return result;
}

QString CSRCompareWindow::OriginalCaption() const
{
    return m_sData.pOriginalCaption ? QString::fromUtf16(m_sData.pOriginalCaption)
                                    : tr("Compare Window Original Image FAMILY_QUORVEL");
}

QString CSRCompareWindow::ProcessedCaption() const
{
    return m_sData.pProcessedCaption ? QString::fromUtf16(m_sData.pProcessedCaption)
                                     : tr("Compare Window Processed Image FAMILY_QUORVEL");
}

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    adjustSize();
    // A new record can have other dimensions, so everything is set up again from the layout on,
    // before the base class handles the event. Magnifier flags are left out because Show has just
    // switched it off. SyncControls follows, as it needs the radar availability.
    m_pImage->Update(CSuRe_Image::eUPDATE_LAYOUT | CSuRe_Image::eUPDATE_START_CENTER |
                     CSuRe_Image::eUPDATE_BACKGROUNDS | CSuRe_Image::eUPDATE_VIEW | CSuRe_Image::eUPDATE_RADAR);
    m_pTopControls->SyncControls();
    GUI::CDialog::showEvent(event);
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags)
{
    m_pImage->Update(uiUpdateFlags);
    m_pTopControls->SyncControls();
}

void CSRCompareWindow::OnDiscard()
{
    std::cout << "CSRCompareWindow::OnDiscard()" << std::endl;
    // reject() and accept() end the modal run, after which Show releases the pictures and returns
    // the result.
    reject();
}

void CSRCompareWindow::OnAccept()
{
    std::cout << "CSRCompareWindow::OnAccept()" << std::endl;
    accept();
}

void CSRCompareWindow::SetShortcuts(CShortcutReader& reader)
{
    // The group has to be chosen before the controls look up their keys in it.
    reader.SetGroup("SRCompareWindow");
    m_pTopControls->SetShortcuts(reader);
}

// Only writes the fields and emits nothing; the buttons follow at the next SyncControls, at the
// latest when the window is shown again.
void CSRCompareWindow::ResetControls()
{
    m_pTopControls->m_iDisplayMode = 1;
    m_pTopControls->m_iQualityMode = 0;
    m_pTopControls->m_iZoomMode = 0;
    m_pTopControls->m_bRadarEnabled = true;
    m_pTopControls->m_iZoomStrength = 4;
    m_pTopControls->m_bZoomEnabled = false;
}
