/*
 * Lets the user choose the interface colour and the rounded design. A press or drag on the colour
 * field becomes a position between 0 and 1, and UpdateColor renders the field for that position,
 * takes the colour found there and fills the preview with it. The choice lives in the selected
 * members and reaches the applied ones only through confirmClicked. SetStyle has to supply the
 * current style before the window is shown, because showEvent derives the brightness switch and
 * the picker position from it.
 */
#include "gui/windows/style_select_window.h"

#include "app/thread_safe_pixmap.h"
#include "engine/render/style_color_field.h"
#include "engine/settings.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/text_helpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <vector>

namespace {

bool StyleWindowIsLarge()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

QSize StyleFieldSize()
{
    return StyleWindowIsLarge() ? QSize(525, 225) : QSize(350, 150);
}

int StylePreviewSide()
{
    return StyleWindowIsLarge() ? 225 : 150;
}

// The pixels as a pixmap; an empty pixmap when the memory cannot be had.
template <typename Fill>
QPixmap StylePixmap(int w, int h, Fill fill)
{
    std::vector<uint32_t> pixels;
    try {
        pixels.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc&) {
        // The fill function is not called in this case, so whatever it would have set keeps its
        // old value.
        return QPixmap();
    }
    fill(pixels.data());
    // The image only wraps the vector's memory, with w * 4 bytes per row, so the pixmap has to be
    // made while the vector is still alive.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4, QImage::Format_ARGB32);
    CThreadSafePixmap request(&image);
    return request.pixmap;
}

const char* const kStyleLabelSheet = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

}  // namespace

HDRStyleColorLabel::HDRStyleColorLabel(QWidget* parent) : QLabel(parent) {}

void HDRStyleColorLabel::ReportPosition(QMouseEvent* event)
{
    // Over the last pixel, not the width, so that the outermost columns and
    // rows reach the limits.
    const float x = width() > 1 ? float(event->position().x()) / float(width() - 1) : 0.0f;
    const float y = height() > 1 ? float(event->position().y()) / float(height() - 1) : 0.0f;
    // While a button is held, the mouse can leave the label and give values below 0 or above 1;
    // the clamp brings them back. On a field 350 wide, column 349 gives 1.0 and is reported as
    // 0.999, column 0 as 0.001.
    emit valueSelected(std::clamp(x, 0.001f, 0.999f), std::clamp(y, 0.001f, 0.999f));
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    ReportPosition(event);
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // Moves without a pressed button are ignored, so the colour follows a drag but not mere
    // hovering.
    if (event->buttons() != Qt::NoButton)
        ReportPosition(event);
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const bool large = StyleWindowIsLarge();
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(large ? 825 : 550);
    auto* groupLayout = new QVBoxLayout(group);
    column->addWidget(group);

    auto* fieldRow = new QHBoxLayout();
    groupLayout->addLayout(fieldRow);
    m_pColorLabel = new HDRStyleColorLabel(group);
    m_pColorLabel->setToolTip(GUI::HeadlineToolTip(tr("Tooltip ColorSelectLabel")));
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setFixedSize(StyleFieldSize());
    m_pColorLabel->setStyleSheet(kStyleLabelSheet);
    connect(m_pColorLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
    fieldRow->addWidget(m_pColorLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Same class as the field, but its valueSelected is not connected, so clicks on the preview
    // change nothing.
    m_pPreviewLabel = new HDRStyleColorLabel(group);
    m_pPreviewLabel->setToolTip(GUI::HeadlineToolTip(tr("Tooltip ColorLabel")));
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(StylePreviewSide(), StylePreviewSide());
    m_pPreviewLabel->setStyleSheet(kStyleLabelSheet);
    fieldRow->addWidget(m_pPreviewLabel, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* switchRow = new QHBoxLayout();
    groupLayout->addLayout(switchRow);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(GUI::HeadlineToolTip(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    // clicked comes from user action and not from setChecked, so SetStyle and showEvent can set
    // the boxes without starting these slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    switchRow->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBorderCheckBox->setToolTip(GUI::HeadlineToolTip(tr("Tooltip rundes Design")));
    m_pBorderCheckBox->setChecked(true);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    switchRow->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);

    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    buttonRow->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QSize buttonSize = large ? QSize(126, 42) : QSize(86, 34);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(buttonSize);
    m_pConfirmButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Übernehmen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    buttonRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    SetRedButtonStyle(m_pDiscardButton);
    m_pDiscardButton->setFixedSize(buttonSize);
    m_pDiscardButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip Verwerfen")));
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
    buttonRow->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

// Sets the applied and the selected values alike, so confirming without a change gives back the
// same border setting. The brightness box is left to showEvent, which derives it from the colour.
void HDRStyleSelectWindow::SetStyle(int color, bool rounded)
{
    m_iAppliedColor = color;
    m_iSelectedColor = color;
    m_bAppliedBorder = rounded;
    m_bSelectedBorder = rounded;
    m_pBorderCheckBox->setChecked(rounded);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    const int sum = ((m_iAppliedColor >> 16) & 0xFF) + ((m_iAppliedColor >> 8) & 0xFF) + (m_iAppliedColor & 0xFF);
    // Bright means an average channel value of at least 128: 0x808080 adds up to 384 and counts as
    // bright, 0x7F7F7F to 381 and counts as dark.
    m_pBrightCheckBox->setChecked(sum >= 384);
    // Goes the opposite way to UpdateColor, from a colour to its position. The brightness box must
    // be set before, since it is part of the search.
    MP_FindStyleColorPosition(StyleWindowIsLarge() ? 675 : 400, 100, m_iAppliedColor,
                              m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPickerX, &m_fPickerY);
    UpdateColor(m_fPickerX, m_fPickerY);
    HDRInfoDialog::showEvent(event);
}

void HDRStyleSelectWindow::UpdateColor(float x, float y)
{
    const QSize field = StyleFieldSize();
    const int bright = m_pBrightCheckBox->isChecked() ? 1 : 0;
    // StylePixmap runs the lambda before it returns, so m_iSelectedColor is already up to date
    // when the preview colour is formed below. If memory runs out, both the old colour and the old
    // field picture stay.
    const QPixmap fieldPixmap = StylePixmap(field.width(), field.height(), [&](uint32_t* pixels) {
        m_iSelectedColor =
            MP_RenderStyleColorField(pixels, field.width(), field.height(), field.width(), x, y, bright);
    });
    if (!fieldPixmap.isNull())
        m_pColorLabel->setPixmap(fieldPixmap);
    const int side = StylePreviewSide();
    // Keeps the low 24 bits and forces full opacity: 0x00336699 becomes 0xFF336699.
    const uint32_t colour = 0xFF000000u | (uint32_t(m_iSelectedColor) & 0xFFFFFFu);
    const QPixmap preview = StylePixmap(side, side, [&](uint32_t* pixels) {
        std::fill(pixels, pixels + size_t(side) * size_t(side), colour);
    });
    if (!preview.isNull())
        m_pPreviewLabel->setPixmap(preview);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // Remembered so that brightCheckBoxClicked can render the same position again in the other
    // brightness.
    m_fPickerX = x;
    m_fPickerY = y;
    UpdateColor(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    UpdateColor(m_fPickerX, m_fPickerY);
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    // Needs no redraw, as neither the field nor the preview depends on the border setting.
    m_bSelectedBorder = m_pBorderCheckBox->isChecked();
}

void HDRStyleSelectWindow::discardClicked()
{
    close();
}

void HDRStyleSelectWindow::confirmClicked()
{
    // The selection is taken over before close(), so the applied values are final once the window
    // is gone. discardClicked closes without this step and leaves them as they were.
    m_iAppliedColor = m_iSelectedColor;
    m_bAppliedBorder = m_bSelectedBorder;
    close();
}

void HDRStyleSelectWindow::done(int r)
{
    HDRInfoDialog::done(r);
}
