#include "gui/windows/algorithm_browser.h"

#include "app/shortcut_reader.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCellWidth = 240;
constexpr int kCellHeight = 160;

// Half as high as wide, and lower than the screen.
QSize viewSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->geometry().size() : QSize(1920, 1080);
    float factor = 0.9f;
    QSize size;
    do {
        size = QSize(int(available.width() * factor), int(available.width() * factor * 0.5f));
        factor -= 0.05f;
    } while (size.height() >= available.height() && factor > 0.05f);
    return size;
}

QPixmap placeholder()
{
    QPixmap pixmap(kCellWidth, kCellHeight);
    pixmap.fill(QColor(46, 46, 46));
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

}  // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Varianten-Browser"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pInfoLayout->addLayout(column);

    m_pGrid = new QListWidget(this);
    m_pGrid->setViewMode(QListView::IconMode);
    m_pGrid->setMovement(QListView::Static);
    m_pGrid->setResizeMode(QListView::Adjust);
    m_pGrid->setIconSize(QSize(kCellWidth, kCellHeight));
    m_pGrid->setSpacing(6);
    m_pGrid->setFixedSize(viewSize());
    column->addWidget(m_pGrid);
    connect(m_pGrid, &QListWidget::itemDoubleClicked, this, &HDRAlgorithmBrowser::choose);

    auto* row = new QHBoxLayout();
    row->addStretch();
    auto* closeButton = new QPushButton(tr("Browser schließen"), this);
    closeButton->setFixedSize(106, 34);
    connect(closeButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    row->addWidget(closeButton);
    column->addLayout(row);
}

void HDRAlgorithmBrowser::SetVariantImage(const uint8_t* data, int index, int width, int height)
{
    if (index < 0 || index >= kMaxVariants)
        return;
    m_Variants[index] = SVariant{data, width, height};
}

void HDRAlgorithmBrowser::SetVariantCount(int count) { m_iVariantCount = std::clamp(count, 0, kMaxVariants); }

void HDRAlgorithmBrowser::SetVariantNames(const QStringList& names) { m_VariantNames = names; }

const uint8_t* HDRAlgorithmBrowser::VariantImage(int index) const
{
    return index >= 0 && index < m_iVariantCount ? m_Variants[index].data : nullptr;
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutReader& reader)
{
    reader.SetGroup("HDRAlgorithmBrowser");
    if (QShortcut* shortcut = reader.CreateShortcut(this, "select", 0))
        connect(shortcut, &QShortcut::activated, this, &HDRAlgorithmBrowser::shortcutSelect);
}

void HDRAlgorithmBrowser::CancelForProjectReset()
{
    m_iChosenImage = -2;
    reject();
}

void HDRAlgorithmBrowser::exitClicked() { close(); }

void HDRAlgorithmBrowser::shortcutSelect() { choose(m_pGrid->currentItem()); }

void HDRAlgorithmBrowser::choose(QListWidgetItem* item)
{
    // Placeholders carry no index: nothing to choose there.
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    m_iChosenImage = item->data(Qt::UserRole).toInt();
    accept();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    m_iChosenImage = -1;
    fillGrid();
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::fillGrid()
{
    m_pGrid->clear();
    for (int i = 0; i < m_iVariantCount; ++i) {
        const SVariant& variant = m_Variants[i];
        auto* item = new QListWidgetItem(m_VariantNames.value(i), m_pGrid);
        if (variant.data && variant.width > 0 && variant.height > 0) {
            // Wraps the caller's pixels; only the scaled picture is a copy.
            const QImage image(variant.data, variant.width, variant.height, variant.width * 3,
                               QImage::Format_RGB888);
            item->setIcon(QPixmap::fromImage(
                image.scaled(kCellWidth, kCellHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            item->setData(Qt::UserRole, i);
        } else {
            item->setIcon(placeholder());
        }
        if (i == m_iReferenceImage)
            item->setForeground(QColor(128, 255, 128));
    }
}
