/*
 * Builds and runs one series' group box: a row of thumbnail labels, a preview label and a context
 * menu. Adding or taking an image changes the series and then calls RebuildThumbnails, which
 * redraws the row, fuses the images and shows the fusion result; UpdatePreview later replaces that
 * picture with the output of the preset chain. Menu clicks and double-clicks leave as signals,
 * while hovering is handled here through one popup label. The popup, the cut source and the menu
 * flag are shared by the series widgets, so the destructor withdraws its own pointers from them.
 */
#include "gui/batch/batch_exposure_widget.h"

#include "app/application_state.h"
#include "engine/settings.h"
#include "gui/batch/batch_window.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/window_host.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"
#include "postprocessing/post_processing.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

// True from just before a series menu opens until it has closed; labelEntered and labelLeft do
// nothing in that time.
bool g_bBatchMenuOpen = false;
// The widget an image was cut from, null when there is none. It is not owned: PrepareContextMenu
// compares its series with the paste target, and the destructor clears it together with the label
// below.
HDRBatchExposureWidget* g_pBatchCutSource = nullptr;
HDRExposureLabel* g_pBatchCutLabel = nullptr;
// In this code the mode only decides whether UpdateTitle appends the file extension.
int g_iBatchMatchMode = 0;

namespace {

struct SBatchWidgetAction {
    const char* icon;
    const char* text;
};

// Indexed by EAction, so the rows must stay in the order of that enum; a swapped row would put the
// wrong text and icon on an action.
const SBatchWidgetAction kBatchWidgetActions[HDRBatchExposureWidget::eACTION_COUNT] = {
    {"BatchSeriesLoad", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Als Projekt öffnen")},
    {"BatchSeriesDeactivate", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe deaktivieren")},
    {"BatchSeriesDelete", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe entfernen")},
    {"BatchSeriesNew", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild in neue Reihe verschieben")},
    {"BatchImageCut", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild ausschneiden")},
    {"BatchImagePaste", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild einfügen")},
    {"BatchImageDelete", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild entfernen")},
};

// Forgets the hovered thumbnail even if there is no popup label. labelEntered ignores the label
// stored there, so a pointer left behind would keep the popup from returning over the same
// thumbnail.
void batchHideHoverPreview()
{
    if (g_pBatchPreviewLabel) {
        g_pBatchPreviewLabel->clear();
        g_pBatchPreviewLabel->hide();
    }
    g_pBatchHoveredThumbnail = nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Labels

_HDRExposureLabel::_HDRExposureLabel(QWidget* parent) : HDRExposureLabel(parent) {}

// Leaves a border of at least one pixel on each side and keeps the aspect ratio. A 300x200 pixmap
// in a 44x34 label has 42x32 to fill and becomes 42x28, placed at (1, 3).
QRect _HDRExposureLabel::PixmapRect(QSize pixmap, QSize label)
{
    const QSize scaled = pixmap.scaled(label - QSize(2, 2), Qt::KeepAspectRatio);
    return QRect(QPoint((label.width() - scaled.width()) / 2, (label.height() - scaled.height()) / 2), scaled);
}

// Calls QFrame's painting directly, so the label classes in between do not draw the pixmap
// themselves, stretched over the whole label. The pixmap is then drawn once, at the fitted size.
void _HDRExposureLabel::paintEvent(QPaintEvent* event)
{
    // Frame and background come from the style sheet.
    QFrame::paintEvent(event);
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    // The target already has the pixmap's proportions, so ignoring the aspect ratio in the scaling
    // below distorts nothing and hits the exact target size.
    const QRect target = PixmapRect(shown.size(), size());
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), shown.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------
// Construction

HDRBatchExposureWidget::HDRBatchExposureWidget(int browserMode) : QGroupBox(nullptr), m_iBrowserMode(browserMode)
{
    // Only a widget outside browser mode gets a check box. In browser mode the setChecked calls
    // here and in PrepareContextMenu have no effect, because QGroupBox ignores them while it is
    // not checkable.
    setCheckable(browserMode == 0);
    setChecked(true);
    const QString key = browserMode ? tr("gefundene Belichtungsreihe qorvel Browser")
                                    : tr("gefundene Belichtungsreihe quorvel");
    setToolTip(GUI::HeadlineToolTip(key));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 10 : 2, 4, 4);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    outer->addLayout(column);
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(0);
    column->addLayout(row);
    m_vThumbnails.reserve(256);
    // The full number of labels is created once and reused; RebuildThumbnails only changes their
    // content and visibility. All of them share two slots, which find the label through sender().
    for (int index = 0; index < kThumbnailCount; ++index) {
        auto* label = new _HDRExposureLabel(this);
        label->setScaledContents(true);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->m_bHighlightable = false;
        connect(label, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
        connect(label, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
        row->addWidget(label);
        m_vThumbnails.append(label);
    }
    outer->addSpacing(57);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->m_bHighlightable = false;
    m_pPreviewLabel->setStyleSheet(
        ExpandStyleTokens("QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                          "background: #STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; "
                          "background: #STYLE_MAINCOLOR-2; }"));
    connect(m_pPreviewLabel, &HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    outer->addWidget(m_pPreviewLabel);

    // The actions live as long as the widget and are added to a fresh menu each time. They share
    // one slot, which tells them apart by pointer.
    for (int action = 0; action < eACTION_COUNT; ++action) {
        m_pActions[action] = new QAction(QIcon::fromTheme(kBatchWidgetActions[action].icon, QIcon()),
                                         tr(kBatchWidgetActions[action].text), this);
        connect(m_pActions[action], &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
    }
    m_pSeries = new CExposureSeries();
}

// The shared pointers must be withdrawn here: the labels are children of this widget and are
// destroyed after this body, and other widgets would go on reading the stale addresses.
HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    if (g_pBatchCutSource == this) {
        g_pBatchCutSource = nullptr;
        g_pBatchCutLabel = nullptr;
    }
    if (g_pBatchHoveredThumbnail && g_pBatchHoveredThumbnail->parent() == this)
        batchHideHoverPreview();
    delete m_pSeries;
}

// ---------------------------------------------------------------------------
// Series

bool HDRBatchExposureWidget::AddExposure(CExposureBatch* exposure)
{
    if (!m_pSeries || !exposure)
        return false;
    // Whether the series took the image is read from its count before and after the call. An
    // unchanged count means refusal, and the image still belongs to the caller.
    const int before = m_pSeries->GetExposureCount();
    m_pSeries->AddBatchExposure(exposure);
    if (m_pSeries->GetExposureCount() == before)
        return false;
    RebuildThumbnails(false);
    return true;
}

// The position of the label in the row is the index of the image in the series, which holds
// because RebuildThumbnails fills the labels in series order. With deleteExposure false the
// returned image passes to the caller.
CExposure* HDRBatchExposureWidget::TakeExposure(HDRExposureLabel* label, bool deleteExposure)
{
    if (!m_pSeries || m_pSeries->GetExposureCount() == 0)
        return nullptr;
    // The cast only serves the search, which compares pointers; a null or foreign label gives -1
    // and is turned away below. So is a label beyond the last image.
    const int index = m_vThumbnails.indexOf(static_cast<_HDRExposureLabel*>(label));
    if (index < 0 || index >= m_pSeries->GetExposureCount())
        return nullptr;
    // Fetched before the removal, as the index means another image, or none, afterwards.
    CExposure* exposure = m_pSeries->GetExposure(index);
    m_pSeries->RemoveExposure(exposure, deleteExposure, true);
    RebuildThumbnails(false);
    if (m_pSeries->GetExposureCount() > 0)
        UpdateTitle();
    return deleteExposure ? nullptr : exposure;
}

// Clears the first labels, fills one label per image, then fuses the series and shows the plain
// fusion result. An emptied series stops after the clearing, so its title and preview picture stay
// as they were.
void HDRBatchExposureWidget::RebuildThumbnails(bool force)
{
    if (!m_pSeries)
        return;
    const int count = m_pSeries->GetExposureCount();
    // A series holds at most three images, so the step is 1 and every call rebuilds.
    const int step = count < 10 ? 1 : count < 16 ? 3 : count < 25 ? 4 : count < 36 ? 5 : count < 50 ? 6
                   : count < 75 ? 10 : count < 100 ? 15 : count < 150 ? 25 : 50;
    if (!force && count % step != 0)
        return;
    for (int index = 0; index < 3; ++index) {
        _HDRExposureLabel* label = m_vThumbnails[index];
        label->setStyleSheet(QString());
        label->setPixmap(QPixmap());
        label->setLineWidth(0);
        // The first two labels stay visible as empty places even without images; the third appears
        // only when an image fills it.
        label->setVisible(index < 2);
    }
    const QString style = ExpandStyleTokens(
        QString("QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
                "background: rgb(%1, %2, %3); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  "
                "background: #STYLE_MAINCOLOR-2; } QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }")
            .arg(46)
            .arg(46)
            .arg(46));
    for (int index = 0; index < count && index < kThumbnailCount; ++index) {
        CExposure* exposure = m_pSeries->GetExposure(index);
        _HDRExposureLabel* label = m_vThumbnails[index];
        label->setStyleSheet(style);
        label->setPixmap(exposure->GetPixmap(exposure->m_iPreviewWidth, exposure->m_iPreviewHeight));
        label->setLineWidth(2);
        label->show();
    }
    if (count == 0)
        return;
    // Must come before the test below, since the fusion fills the buffers from which the preview
    // pixmap is made.
    CalcFusion();
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    // Preview mode works on the reduced buffer, otherwise on the full one; the one in use must
    // exist before a pixmap is asked for.
    if (preview ? m_pSeries->m_pPreviewRGB : m_pSeries->m_pRGB) {
        const QPixmap pixmap = m_pSeries->GetPixmap(m_pSeries->m_iPreviewWidth, m_pSeries->m_iPreviewHeight);
        if (!pixmap.isNull())
            m_pPreviewLabel->setPixmap(pixmap);
    }
    UpdateTitle();
}

// Takes the extension after the last dot of the first image's name. In matching mode 0 a first
// image "a.b.jpg" adds "_jpg" to the series' default name.
void HDRBatchExposureWidget::UpdateTitle()
{
    if (!m_pSeries || m_pSeries->GetExposureCount() == 0)
        return;
    const QString fileName = m_pSeries->GetExposure(0)->GetFileName();
    const int dot = fileName.lastIndexOf('.');
    const QString extension = dot >= 0 ? fileName.mid(dot + 1) : QString();
    QString title = m_pSeries->GetDefaultFileName(30, false);
    if (g_iBatchMatchMode == 0)
        title += "_" + extension;
    setTitle(title);
}

// Takes operator and parameters from the operator dock at each call, so a changed setting counts
// from the next fusion on. Without a window or dock the series keeps the values it has.
void HDRBatchExposureWidget::CalcFusion()
{
    if (!m_pSeries)
        return;
    if (HDROperatorDockWidget* dock = WindowHost() ? WindowHost()->GetOperatorDock() : nullptr) {
        m_pSeries->m_strOperator = dock->GetCurrentOperatorKernel();
        dock->GetOperatorParameters(m_pSeries->m_fParameters);
    }
    m_pSeries->CalcHDR(false, true);
}

// Runs the preset's chain on the existing fusion result and leaves the output in the display
// buffer, from which UpdatePreview makes its pixmap. It does not fuse, so CalcFusion must have run
// before.
bool HDRBatchExposureWidget::ApplyPostProcessing()
{
    if (!m_pSeries || !g_pPresetsDockWidget)
        return false;
    const QList<HDRPresetGroupBox*>& boxes = g_pPresetsDockWidget->m_PresetGroupBoxes;
    // An index outside the list of preset boxes counts as no preset.
    if (g_iBatchPostProcessingPreset < 0 || g_iBatchPostProcessingPreset >= boxes.size())
        return false;
    CPostProcessing* chain = boxes[g_iBatchPostProcessingPreset]->m_pPostProcessing;
    const bool preview = CApplicationState::Instance()->m_bPreviewMode;
    const uint16_t* source = preview ? m_pSeries->m_pPreviewRGB : m_pSeries->m_pRGB;
    const int width = preview ? m_pSeries->m_iPreviewWidth : m_pSeries->m_iWidth;
    const int height = preview ? m_pSeries->m_iPreviewHeight : m_pSeries->m_iHeight;
    if (!chain || !source)
        return false;
    // The chain belongs to the preset box and not to this widget, so it has to be pointed at this
    // series before every run.
    chain->SetExposureSeries(m_pSeries);
    if (!CPostProcessing::PrepareDisplayBuffer(source, width, height, width, height, false))
        return false;
    chain->Process(width, height, preview);
    return true;
}

// With recompute false only the chain runs again, on the last fusion result. Invisible widgets are
// skipped, and any failure leaves the old picture in place.
void HDRBatchExposureWidget::UpdatePreview(bool recompute)
{
    if (!m_pSeries || m_pSeries->GetExposureCount() == 0 || !isVisible())
        return;
    if (recompute)
        CalcFusion();
    if (!ApplyPostProcessing())
        return;
    // The display buffer is reached through static functions and is not tied to a widget, so the
    // pixmap is made right after the chain, before another series can fill the buffer.
    const QPixmap pixmap = CPostProcessing::CreateDisplayPixmap(CApplicationState::Instance()->m_bPreviewMode, false);
    if (!pixmap.isNull())
        m_pPreviewLabel->setPixmap(pixmap);
}

void HDRBatchExposureWidget::RebuildFileList()
{
    if (!m_pSeries)
        return;
    m_vFileList.clear();
    for (CExposure* exposure : m_pSeries->GetExposures()) {
        SExp entry;
        entry.m_strFilePath = exposure->GetFilePath();
        m_vFileList.append(entry);
    }
}

// Leaves the widget alive without a series; this is why the other methods test m_pSeries first.
void HDRBatchExposureWidget::DeleteSeries()
{
    delete m_pSeries;
    m_pSeries = nullptr;
}

// Only labels that currently stand for an image are matched; an empty place gives null. The
// preview label is found whatever the count is.
HDRExposureLabel* HDRBatchExposureWidget::FindSenderLabel(QObject* sender) const
{
    const int count = m_pSeries ? m_pSeries->GetExposureCount() : 0;
    for (int index = 0; index < count && index < m_vThumbnails.size(); ++index)
        if (m_vThumbnails[index] == sender)
            return m_vThumbnails[index];
    return sender == m_pPreviewLabel ? m_pPreviewLabel : nullptr;
}

// ---------------------------------------------------------------------------
// Menu, hover and double-click

void HDRBatchExposureWidget::PrepareContextMenu(QMenu& menu, HDRExposureLabel* underMouse)
{
    // Done first because labelLeft ignores leave events while the menu is open, so the popup would
    // stay on screen.
    batchHideHoverPreview();
    setChecked(true);
    // Kept for contextMenuClicked, which passes it on as the image to cut, remove or move.
    m_pMenuLabel = underMouse;
    const bool browser = m_iBrowserMode != 0;
    const int count = m_pSeries ? m_pSeries->GetExposureCount() : 0;
    if (m_bConnected) {
        // Pasting needs a cut from another widget, a target that does not hold exactly one image,
        // and equal dimensions: an image from a 6000x4000 series cannot go into a 4000x6000 one.
        const bool pasteable = g_pBatchCutSource && g_pBatchCutSource != this && count != 1 && m_pSeries &&
                               g_pBatchCutSource->m_pSeries &&
                               g_pBatchCutSource->m_pSeries->m_iWidth == m_pSeries->m_iWidth &&
                               g_pBatchCutSource->m_pSeries->m_iHeight == m_pSeries->m_iHeight;
        // With a single image the move would only recreate the same series, so two are needed.
        m_pActions[eNEW_SERIES]->setEnabled(underMouse && count > 1);
        m_pActions[eCUT]->setEnabled(underMouse != nullptr);
        m_pActions[ePASTE]->setEnabled(pasteable);
        m_pActions[eREMOVE_IMAGE]->setEnabled(underMouse != nullptr);
        menu.addAction(m_pActions[eOPEN]);
        menu.addSeparator();
        if (!browser) {
            menu.addAction(m_pActions[eDEACTIVATE]);
            menu.addAction(m_pActions[eREMOVE_SERIES]);
        }
        // In browser mode this follows the first separator directly; QMenu collapses neighbouring
        // separators by default, so just one shows.
        menu.addSeparator();
        menu.addAction(m_pActions[eNEW_SERIES]);
        menu.addSeparator();
        menu.addAction(m_pActions[eCUT]);
        menu.addAction(m_pActions[ePASTE]);
        menu.addAction(m_pActions[eREMOVE_IMAGE]);
    } else if (!browser) {
        // An unconnected widget offers only this action, the one that contextMenuClicked carries
        // out without the window.
        menu.addAction(m_pActions[eDEACTIVATE]);
    }
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    HDRExposureLabel* underMouse = nullptr;
    const int count = m_pSeries ? m_pSeries->GetExposureCount() : 0;
    for (int index = 0; m_bConnected && index < count && index < m_vThumbnails.size() && !underMouse; ++index)
        if (m_vThumbnails[index]->testAttribute(Qt::WA_UnderMouse))
            underMouse = m_vThumbnails[index];
    // Set before exec(), which runs its own event loop: thumbnails can still be entered and left
    // while the menu is open.
    g_bBatchMenuOpen = true;
    QMenu menu(this);
    PrepareContextMenu(menu, underMouse);
    menu.exec(event->globalPos());
    g_bBatchMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

// Apart from deactivating, which just clears the check mark, each action becomes a signal.
void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* action = sender();
    if (action == m_pActions[eOPEN])
        emit openSeriesAsProject();
    else if (action == m_pActions[eDEACTIVATE])
        setChecked(false);
    else if (action == m_pActions[eREMOVE_SERIES])
        emit removeSeries();
    else if (action == m_pActions[eNEW_SERIES])
        emit createNewSeries(m_pMenuLabel);
    else if (action == m_pActions[eCUT])
        emit cutExposure(m_pMenuLabel);
    else if (action == m_pActions[ePASTE])
        emit pasteExposure();
    else if (action == m_pActions[eREMOVE_IMAGE])
        emit removeExposure(m_pMenuLabel);
}

// Shows the popup for a label that has a pixmap. Entering the label already shown changes nothing.
void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bConnected || g_bBatchMenuOpen || !g_pBatchPreviewLabel)
        return;
    HDRExposureLabel* label = FindSenderLabel(sender());
    if (!label || label == g_pBatchHoveredThumbnail || label->pixmap().isNull())
        return;
    const QPixmap pixmap = label->pixmap();
    g_pBatchPreviewLabel->setPixmap(pixmap);
    // The size is set before the move below, which reads the popup's width and height.
    g_pBatchPreviewLabel->setFixedSize(pixmap.size());
    g_pBatchPreviewLabel->show();
    const QPoint global = label->mapToGlobal(QPoint(0, 0));
    // Centres the popup over the label, 10 pixels above it. For a 44 wide label at (500, 400) and
    // a 300x200 popup this gives x = 500 + 22 - 150 = 372 and y = 400 - 200 - 10 = 190.
    g_pBatchPreviewLabel->move(global.x() + label->width() / 2 - g_pBatchPreviewLabel->width() / 2,
                               global.y() - g_pBatchPreviewLabel->height() - 10);
    g_pBatchHoveredThumbnail = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bConnected || g_bBatchMenuOpen)
        return;
    // Only leaving the label that owns the popup hides it, so a late leave event cannot close the
    // popup of the next one. The second test keeps null from matching null.
    if (FindSenderLabel(sender()) == g_pBatchHoveredThumbnail && g_pBatchHoveredThumbnail)
        batchHideHoverPreview();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bConnected)
        emit openSeriesAsProject();
}
