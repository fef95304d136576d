/*
 * Lets the user pick a texture index for a slider from a modal grid of thumbnails. Select copies
 * the slider's range, takes the smallest candidate grid that holds it and runs the dialog. Being
 * shown makes the dialog call FillGrid, which renders the thumbnails and registers the filled
 * buttons in the button group under their texture index. A press then comes back through the group
 * as that index, OnTextureSelected stores it and ends the modal loop, and Select returns it. The
 * buttons are created once and reused for later ranges, so FillGrid clears them first.
 */
#include "gui/windows/texture_selector.h"

#include "app/thread_safe_pixmap.h"
#include "engine/render/texture_thumbnail.h"
#include "gui/mainwindow/style_tokens.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Candidate grids, smallest first: columns and rows.
constexpr int kTextureGridShapes[CTextureSelector::kLayoutCount][2] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};

// Without a primary screen a 1440 x 900 area stands in, so the size and centring calculations
// still have something to work with.
QRect textureSelectorScreenRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1440, 900);
}

}  // namespace

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout();
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    // idPressed fires when the mouse button goes down, so the dialog closes without waiting for
    // the release.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    for (int row = 0; row < kButtonRows; ++row)
        for (int column = 0; column < kButtonColumns; ++column) {
            auto* button = new QPushButton(this);
            m_apButtons[row * kButtonColumns + column] = button;
            grid->addWidget(button, row, column);
        }
}

// The thumbnail side is the shorter side of a cell less 10 pixels, 5 for the margin on either
// side. With 1344 x 756 pixels available, the 4 x 2 grid gives min(336 - 10, 378 - 10) = 326.
void CTextureSelector::ComputeLayouts()
{
    for (int i = 0; i < kLayoutCount; ++i) {
        const int columns = kTextureGridShapes[i][0];
        const int rows = kTextureGridShapes[i][1];
        const int cw = m_iAvailableWidth / columns - 10;
        const int ch = m_iAvailableHeight / rows - 10;
        // A grid without room for its margins becomes all zeros: it holds no textures for the
        // search in Select, and FillGrid stops at its size of 0.
        m_aLayouts[i] = cw > 0 && ch > 0 ? STextureGridLayout{columns, rows, std::min(cw, ch), 5} : STextureGridLayout{};
    }
}

int CTextureSelector::Select(const QAbstractSlider* slider)
{
    if (!slider)
        return -1;
    const QRect screen = textureSelectorScreenRect();
    m_iAvailableWidth = static_cast<int>(0.7 * screen.width());
    m_iAvailableHeight = static_cast<int>(0.7 * screen.height());
    ComputeLayouts();
    m_iRangeMin = slider->minimum();
    m_iRangeMax = slider->maximum();
    m_iCount = m_iRangeMax - m_iRangeMin + 1;
    m_iSelection = slider->value();
    // The shapes ascend in capacity, so the first match is the smallest: 11 textures get 4 x 3.
    // The preset last shape stays for ranges above 50, of which only the first 50 are then shown.
    m_iLayoutIndex = kLayoutCount - 1;
    for (int i = 0; i < kLayoutCount; ++i)
        if (m_aLayouts[i].iColumns * m_aLayouts[i].iRows >= m_iCount) {
            m_iLayoutIndex = i;
            break;
        }
    if (m_iRangeMin < 0 || m_iRangeMax < 0 || slider->value() < 0 || m_iCount <= 0)
        return slider->value();
    // Blocks until the dialog closes. m_iSelection still holds the slider's value unless a press
    // replaced it.
    exec();
    return m_iSelection;
}

void CTextureSelector::OnTextureSelected(int index)
{
    m_iSelection = index;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    FillGrid();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::ClearGrid()
{
    for (QPushButton* button : m_apButtons) {
        button->hide();
        button->setIcon(QIcon());
        button->setEnabled(false);
        // Qt 6 ignores an id of -1; out of the group a cleared button keeps
        // no texture index at all.
        m_pButtonGroup->removeButton(button);
    }
    adjustSize();
}

void CTextureSelector::DrawSelectionFrame(QImage& image, int size) const
{
    QColor selection(Qt::red);
    bool ok = false;
    const uint rgb = ExpandStyleTokens(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
    if (ok)
        selection = QColor::fromRgb(rgb);
    QPainter painter(&image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(selection, 1));
    // drawRect reaches one pixel past the rectangle's right and bottom, hence size - 2: at size
    // 100 the outer line ends on pixel 99, the last one.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(size - 2, size - 2)));
    painter.drawRect(QRect(QPoint(1, 1), QPoint(size - 3, size - 3)));
    painter.setPen(QPen(QColor(46, 46, 46), 1));
    painter.drawRect(QRect(QPoint(2, 2), QPoint(size - 4, size - 4)));
}

void CTextureSelector::FillGrid()
{
    // The range starts at -1, so a dialog shown without a preceding Select draws nothing.
    if (m_iRangeMin < 0 || m_iRangeMax < 0 || m_iCount <= 0 || m_iSelection < 0 || m_iLayoutIndex > kLayoutCount - 1)
        return;
    ClearGrid();
    const STextureGridLayout& layout = m_aLayouts[m_iLayoutIndex];
    const int s = layout.iThumbnailSize;
    if (s <= 0)
        return;
    m_ThumbnailBuffer.tCreate(static_cast<unsigned>(s) * static_cast<unsigned>(s), Helper::eCP_ON_CREATE);
    uint32_t* buffer = m_ThumbnailBuffer.HandleClearPolicy();
    int index = m_iRangeMin;
    for (int row = 0; row < layout.iRows; ++row)
        for (int column = 0; column < layout.iColumns; ++column, ++index) {
            // The row step is the full 10 columns whatever the layout, because the buttons keep
            // their grid cells: row 1, column 2 is button 12.
            QPushButton* button = m_apButtons[row * kButtonColumns + column];
            button->setFixedSize(2 * layout.iMargin + s, 2 * layout.iMargin + s);
            button->setIconSize(QSize(s, s));
            button->show();
            // A cell past the range or with a failed thumbnail stays visible but blank and
            // disabled, which keeps the grid rectangular.
            if (index > m_iRangeMax || MP_RenderTextureThumbnail(s, s, buffer, index) != 1)
                continue;
            QImage image(reinterpret_cast<const uchar*>(buffer), s, s, 4 * s, QImage::Format_ARGB32);
            if (index == m_iSelection) {
                // The image only wraps the buffer that the next thumbnail overwrites; the copy
                // gives the frame pixels of its own.
                image = image.copy();
                DrawSelectionFrame(image, s);
            }
            const CThreadSafePixmap pixmap(&image);
            button->setIcon(QIcon(pixmap.pixmap));
            button->setEnabled(true);
            m_pButtonGroup->addButton(button, index);
        }
    adjustSize();
    const QRect screen = textureSelectorScreenRect();
    const QRect dialog = geometry();
    move((screen.left() + screen.right()) / 2 - (dialog.right() - dialog.left()) / 2,
         (screen.top() + screen.bottom()) / 2 - (dialog.bottom() - dialog.top()) / 2);
}
