/*
 * Runs the crop dialog and hands the accepted crop back as a separate record. Show sets the mode
 * and starts the modal run; showEvent then prepares the record and selection and draws the first
 * view. Later changes from the label and the subtitle row arrive in OnUpdate and end in
 * UpdateView, which renders the image and refreshes buttons and status text. Subtitle and aspect
 * live in m_sCropData, but the rectangle being shaped lives in the label's selection and reaches
 * m_sCropData only when the modal run has ended.
 */
#include "gui/tools/crop/crop_window.h"

#include "app/thread_safe_pixmap.h"
#include "engine/helper/helper_numbers.h"
#include "engine/render/crop_view.h"
#include "gui/mainwindow/display/current_image.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/tools/crop/crop_bottom_controls.h"
#include "gui/tools/crop/crop_label.h"
#include "gui/tools/crop/crop_selection.h"
#include "gui/tools/crop/crop_subtitle_controls.h"
#include "gui/tools/crop/crop_subtitle_paint.h"
#include "gui/widgets/text_helpers.h"

#include <QApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr quint32 kUpdateButtons = 1;
// Includes kUpdateButtons. UpdateView renders whatever the flags are, so bit 1 is the one that
// changes its behaviour.
constexpr quint32 kUpdateAll = 3;

const char* const kStatusStyle = "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; "
                                 "padding: 2px; border-color: #STYLE_BORDERCOLOR; }";
const char* const kSeparatorStyle = "background-color: #STYLE_BORDERCOLOR;";

// One of these on each side of the status label shares the spare width equally and so keeps the
// label centred.
QSpacerItem* statusSpacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// Megapixels at the fewest decimals (2 to 4) that do not round to 0.
float megapixels(int width, int height)
{
    // Widening to double before the multiplication keeps large images from overflowing int. For 50
    // x 40 pixels the exact value is 0.002: two decimals give 0, three give 0.002 and the loop
    // stops. A crop of 5 x 5 still yields 0 after four decimals.
    const float exact = static_cast<float>(static_cast<double>(width) * height / 1000000.0);
    float rounded = 0.0f;
    for (unsigned decimals = 2; decimals <= 4; ++decimals) {
        rounded = Helper::RoundToDecimals(exact, decimals);
        if (rounded != 0.0f || std::isnan(rounded))
            break;
    }
    return rounded;
}

}  // namespace

CCropWindow::CCropWindow(QWidget* parent)
    : GUI::CDialog(parent)
{
    RegisterProjectParticipant();

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1440 x 900 one is assumed, which makes the window 1152 x 720.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    const int fixedWidth = static_cast<int>(0.8 * geometry.width());
    const int fixedHeight = static_cast<int>(0.8 * geometry.height());
    // Scales with screen width and never falls below 3: a width of 1440 gives 3 and 1920 gives 4.
    m_iHandleUnit = std::max(3, Helper::Round(geometry.width() / 1440.0f * 3.0f));

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    // Has to precede the subtitle controls, whose constructor derives the text field's width from
    // this window's width.
    setFixedSize(fixedWidth, fixedHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* inner = new QVBoxLayout();
    inner->setSpacing(2);
    CreateLabel(inner);
    CreateStatusRow(inner);
    CreateSeparator(inner);
    outer->addLayout(inner);
    m_pSubtitleControls = new CCropSubtitleControls(this, this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    outer->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this, this);
    outer->addWidget(m_pBottomControls);

    // Comes last because it uses the label and the subtitle controls, and a toggled background
    // button can lead through OnUpdate to the bottom controls. The creation flag skips reading the
    // current image.
    Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::CreateLabel(QLayout* layout)
{
    m_pLabel = new CCropLabel(this);
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    layout->addWidget(m_pLabel);
}

void CCropWindow::CreateStatusRow(QLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 8);
    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setToolTip(GUI::HeadlineToolTip(tr("tooltip Crop Window Image Crop Size")));
    m_pStatusLabel->setObjectName("StatusLabel");
    m_pStatusLabel->setStyleSheet(ExpandStyleTokens(kStatusStyle));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    // Stays until UpdateStatusLabel finds a selection it can measure.
    m_pStatusLabel->setText("___EMPTY___");
    row->addItem(statusSpacer());
    row->addWidget(m_pStatusLabel);
    row->addItem(statusSpacer());
    // QLayout itself has no addLayout, so callers must pass a box layout; the constructor passes a
    // QVBoxLayout.
    static_cast<QBoxLayout*>(layout)->addLayout(row);
}

void CCropWindow::CreateSeparator(QLayout* layout)
{
    m_pSeparator = new QWidget(this);
    // A plain widget has no size hint of its own, so this minimum is what gives the line its
    // height of one pixel. Its colour comes later from UpdateSeparatorStyle.
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pSeparator);
}

SCropResult CCropWindow::Show(int iMode)
{
    SCropResult result;
    // Must be set before the modal run, because showEvent and MakeResultData read the mode from
    // the member.
    m_iMode = iMode;
    UpdateWindowTitle();
    m_pBottomControls->SelectMode(iMode);
    const bool resultMode = iMode == eCWM_RESULT;
    m_pSeparator->setVisible(resultMode);
    m_pSubtitleControls->setVisible(resultMode);
    MainWindowLog(QStringLiteral("CCropWindow::Show(): %1 Aspect presets found.").arg(int(SCropAspect::ePRESET_COUNT)));

    // Return and Enter must not end the window by accident; the filter lives
    // exactly as long as the modal run.
    struct SFilterGuard {
        CCropWindow* window;
        explicit SFilterGuard(CCropWindow* w) : window(w) { qApp->installEventFilter(window); }
        ~SFilterGuard() { qApp->removeEventFilter(window); }
    } guard(this);
    // The selection can still be read after this returns, since hideEvent clears only the label's
    // picture.
    const EResult answer = GUI::CDialog::Show();

    // Taken from the selection on every way out, so an earlier cancelled crop
    // that the user no longer sees never comes back.
    const CCropSelection* selection = m_pLabel->Selection();
    m_sCropData.bCropUsed = selection->IsChanged();
    m_sCropData.rectRelative = selection->GetRelativeRect();

    if (answer == eACCEPTED) {
        result.bCancelled = false;
        result.sData = MakeResultData(m_sCropData);
        if (result.sData.bCropUsed)
            MainWindowLog("CCropWindow::Show() -> Crop is used...");
    }
    return result;
}

// Starts from a fresh record, so aspect settings do not travel with the result. Outside result
// mode the subtitle is left out too, even if m_sCropData still holds one from an earlier run.
SCropData CCropWindow::MakeResultData(const SCropData& data) const
{
    SCropData made;
    made.bCropUsed = data.bCropUsed;
    made.rectRelative = data.rectRelative;
    if (m_iMode == eCWM_RESULT) {
        made.bTextBottom = data.bTextBottom;
        made.bTextBackground = data.bTextBackground;
        made.iTextSize = data.iTextSize;
        made.strText = data.strText;
        made.strFont = data.strFont;
    }
    return made;
}

void CCropWindow::UpdateWindowTitle()
{
    if (m_iMode == eCWM_RESULT)
        setWindowTitle(tr("Crop Window Title"));
    else if (m_iMode == eCWM_EXPOSURE_SERIES)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle("___UNKNOWN___");
}

// With bResetData false the record survives from one run to the next, which is how a subtitle
// reappears when the window is opened again.
void CCropWindow::Reset(bool bResetData, bool bCreation)
{
    MainWindowLog(QStringLiteral("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Creation: %3")
            .arg(m_iMode)
            .arg(bResetData ? 1 : 0)
            .arg(bCreation ? 1 : 0));
    if (bResetData) {
        // The defaults must be in place before the subtitle controls reset, because those read
        // their button states from this record.
        m_sCropData.SetToDefaults();
        m_pLabel->Selection()->Reset();
        m_pLabel->ClearImageRect();
        m_pSubtitleControls->Reset();
    }
    if (!bCreation) {
        int width = 0;
        int height = 0;
        GetCurrentImage(&width, &height);
        SCropAspect& aspect = m_sCropData.sAspect;
        if (width > 0 && height > 0) {
            const float ratio = static_cast<float>(width) / static_cast<float>(height);
            // The shorter side becomes 1: an image of 3000 x 2000 gives 1.5 to 1, and 2000 x 3000
            // gives 1 to 1.5. Without an image the ratio is 1 to 1.
            aspect.fCustomWidth = ratio >= 1.0f ? ratio : 1.0f;
            aspect.fCustomHeight = ratio >= 1.0f ? 1.0f : static_cast<float>(height) / static_cast<float>(width);
        } else {
            aspect.fCustomWidth = 1.0f;
            aspect.fCustomHeight = 1.0f;
        }
    }
}

void CCropWindow::SetAspect(int iAspect)
{
    MainWindowLog(QStringLiteral("CCropWindow::SetAspect(): %1").arg(iAspect));
    SCropAspect& aspect = m_sCropData.sAspect;
    aspect.SetPreset(iAspect);
    // Index 0 or a side that is not positive yields -1 instead of a ratio, which also rules out a
    // division by zero; 3 to 2 yields 1.5.
    m_sCropData.fAspectRatio = aspect.iIndex != 0 && aspect.fRatioWidth > 0.0f && aspect.fRatioHeight > 0.0f
                                   ? aspect.fRatioWidth / aspect.fRatioHeight
                                   : -1.0f;
    // The old rectangle belongs to the previous ratio, so selection and image rectangle are
    // dropped before the view is rendered again.
    m_pLabel->Selection()->Reset();
    m_pLabel->ClearImageRect();
    UpdateView(kUpdateAll);
}

void CCropWindow::InitShortcuts(CShortcutReader& reader) { m_pLabel->InitShortcuts(reader); }

void CCropWindow::OnUpdate(quint32 uiUpdateFlags) { UpdateView(uiUpdateFlags); }

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    UpdateView(kUpdateAll);
}

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }

// Renders in two passes into one buffer. The first covers the whole image and reports where it
// lands in the view; the label needs that placement before the selection can give its relative
// rectangle. The second pass draws with that rectangle. While the window is hidden or has no
// image, rendering is skipped but buttons and status are still refreshed.
void CCropWindow::UpdateView(quint32 uiUpdateFlags)
{
    int width = 0;
    int height = 0;
    const uint16_t* image = isVisible() ? GetCurrentImage(&width, &height) : nullptr;
    // The view is four handle units smaller than the label in each direction: with a unit of 3, a
    // label 1100 wide gets a view of 1088.
    const int margin = 4 * m_iHandleUnit;
    const int viewWidth = m_pLabel->width() - margin;
    const int viewHeight = m_pLabel->height() - margin;
    if (image && width > 0 && height > 0 && viewWidth > 0 && viewHeight > 0) {
        const unsigned count = static_cast<unsigned>(viewWidth) * static_cast<unsigned>(viewHeight);
        m_DisplayBuffer.tCreate(count, Helper::eCP_ON_CREATE);
        uint32_t* buffer = m_DisplayBuffer.HandleClearPolicy();
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        if (MP_MT_RenderCropView(viewWidth, viewHeight, buffer, width, height, image, 0.0f, 0.0f, 1.0f, 1.0f, &left,
                                 &top, &right, &bottom)) {
            BoundedRectF placement;
            placement.SetValues(left, top, right, bottom);
            CCropSelection* selection = m_pLabel->Selection();
            m_pLabel->UpdateImageRect(placement);
            selection->UpdateHandles();
            const BoundedRectF crop = selection->GetRelativeRect();
            MP_MT_RenderCropView(viewWidth, viewHeight, buffer, width, height, image, crop.left.value,
                                 crop.top.value, crop.right.value, crop.bottom.value, nullptr, nullptr, nullptr,
                                 nullptr);
            // This QImage constructor borrows the buffer without copying, so m_DisplayBuffer must
            // not be resized while the image is in use. Each pixel takes 4 bytes, hence the line
            // length of 4 * viewWidth.
            const QImage view(reinterpret_cast<const uchar*>(buffer), viewWidth, viewHeight, 4 * viewWidth,
                              QImage::Format_ARGB32);
            const CThreadSafePixmap pixmap(&view);
            m_pLabel->setPixmap(pixmap.pixmap);
            update();
        }
    }
    if (uiUpdateFlags & kUpdateButtons)
        m_pBottomControls->UpdateButtons();
    UpdateStatusLabel();
}

void CCropWindow::UpdateSeparatorStyle()
{
    // The line is hidden outside result mode. Since each status refresh comes through here, its
    // colour is set at the next one that finds it visible.
    if (!m_pSeparator->isVisible())
        return;
    const QString style = ExpandStyleTokens(kSeparatorStyle);
    if (m_pSeparator->styleSheet() != style)
        m_pSeparator->setStyleSheet(style);
}

void CCropWindow::UpdateStatusLabel()
{
    // Tokens are expanded on every refresh so that a changed style is picked up, but the sheet is
    // set only when the string differs, because Qt restyles the widget on each call.
    const QString style = ExpandStyleTokens(kStatusStyle);
    if (m_pStatusLabel->styleSheet() != style)
        m_pStatusLabel->setStyleSheet(style);
    UpdateSeparatorStyle();

    const CCropSelection* selection = m_pLabel->Selection();
    const BoundedRect& crop = selection->CropRect();
    const BoundedRect& initial = selection->InitialRect();
    const bool atInitial = crop.Left() == initial.Left() && crop.Top() == initial.Top() &&
                           crop.Right() == initial.Right() && crop.Bottom() == initial.Bottom();
    // Goes on for a changed selection, or for an untouched one that has geometry and still sits at
    // its initial rectangle. Otherwise the previous text stays.
    if (!selection->IsChanged() && !(selection->HasGeometry() && atInitial))
        return;

    // The crop fields of m_sCropData are not updated until Show ends, so the live rectangle goes
    // into a copy. That copy is built like the final result and marked as used.
    SCropData data = MakeResultData(m_sCropData);
    data.bCropUsed = true;
    data.rectRelative = selection->GetRelativeRect();
    int width = 0;
    int height = 0;
    GetCurrentCropSize(data, &width, &height);
    const QString text =
        tr("%1 x %2  Pixel  (%3 Megapixel)").arg(width).arg(height).arg(static_cast<double>(megapixels(width, height)));
    m_pStatusLabel->setText(text);
    // One and a half times the text width, capped at 90 percent of the window. A text 240 wide
    // asks for 360 and widens the initial 300; the label never shrinks, so it does not jump as the
    // numbers change.
    const int wanted = std::min(Helper::Round(QFontMetrics(font()).horizontalAdvance(text) * 1.5f),
                                Helper::Round(0.9f * this->width()));
    if (m_pStatusLabel->width() < wanted)
        m_pStatusLabel->setFixedWidth(wanted);
}

// Installed on the application during the modal run, so it sees key presses meant for any widget,
// including the subtitle field. Returning true swallows the press; everything else goes on to
// QDialog.
bool CCropWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

QByteArray CCropWindow::KeptState(const QString&)
{
    // The constructor registers the participant before it creates the label, so the pointer is
    // tested first.
    const CCropSelection* selection = m_pLabel ? m_pLabel->Selection() : nullptr;
    if (!isVisible() || !selection || !selection->IsChanged())
        return QByteArray();
    const BoundedRectF rect = selection->GetRelativeRect();
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // Written as left, top, right, bottom; a reader has to take the values in the same order. An
    // empty array means there is no shaped crop to keep.
    out << rect.left.value << rect.top.value << rect.right.value << rect.bottom.value;
    return state;
}

void CCropWindow::showEvent(QShowEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // Keeps the record but refreshes the custom ratio from the current image before SetAspect
    // applies a preset. SetAspect then restarts the selection, so each run begins without the
    // previous crop.
    Reset(false, false);
    if (m_iMode == eCWM_RESULT)
        m_pSubtitleControls->SetFromData(m_sCropData);
    SetAspect(0);  // ends with a full view update
    QDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent* event)
{
    // Drops the picture while the window is closed; the next showEvent renders a new one.
    m_pLabel->setPixmap(QPixmap());
    QDialog::hideEvent(event);
}

// Draws nothing without a painter, a record or a device that has an area. Otherwise the rectangle
// spans the whole device, so margin and text size follow the size of the image being painted.
void CCropWindow::PaintSubTitle(QPainter* painter, const SCropData* data)
{
    const QPaintDevice* device = painter && data ? painter->device() : nullptr;
    if (!device || device->width() <= 0 || device->height() <= 0)
        return;
    BoundedRect rect;
    rect.SetRangeX(0, device->width());
    rect.SetRangeY(0, device->height());
    rect.SetValues(0, 0, device->width(), device->height());
    PaintCropSubTitle(painter, rect, *data, false);
}
