/*
 * Shows an image's metadata as collapsible HTML tables and opens a map page at the position the
 * series' first image holds. SetExifData copies titles and tables out of the exposure, fills and
 * shows the groups that have a title, and ends in resizeContent, which derives fixed sizes from
 * the row counts. The same sizing runs again when a group reports a fold and when the dock is
 * shown. m_bHasExifData gates it, so the flag and the two maps are set and cleared together. The
 * map button ignores these copies and asks the global series at the moment of the click.
 */
#include "gui/docks/exif/exif_dock.h"

#include "engine/settings.h"
#include "gui/mainwindow/addons/link_settings.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace {

constexpr int kMinimumSize = 282;
constexpr int kGroupWidth = 580;
constexpr int kRowHeight = 17;
constexpr int kExpandedExtra = 67;
constexpr int kCollapsedHeight = 50;
const char* const kDefaultMapBase = "https://www.openstreetmap.org/";

// Groups 1 and 2 (main and advanced EXIF) open, the rest folded.
bool expandedByDefault(int index) { return index < 2; }

}  // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kMinimumSize, kMinimumSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int n = 0; n < kGroupCount; ++n) {
        auto* group = new HDRCollapsible(this);
        m_pContentLayout->addWidget(group);
        group->setStyleSheet("padding-top: 0px;");
        auto* view = new QTextBrowser(this);
        group->addWidget(view, true, true);
        view->setStyleSheet("padding-top: 6px;");
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        view->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        group->setExpanded(expandedByDefault(n));
        connect(group, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_pGroups[n] = group;
        m_pTextViews[n] = view;
    }

    auto* spacer = new QLabel(this);
    spacer->setFixedHeight(10);
    m_pContentLayout->addWidget(spacer);

    m_pGPSButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
    m_pContentLayout->addWidget(m_pGPSButton);
    m_pGPSButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGPSButton->setFixedHeight(30);
    connect(m_pGPSButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    ResetGroups();
}

void HDRExifDockwidget::SetExifData(CExposure* exposure)
{
    // Without an exposure the method returns before resizeContent, so the content keeps its last
    // size while its groups are hidden.
    if (!exposure) {
        setWindowTitle(m_strTitle);
        dropExifData();
        for (HDRCollapsible* group : m_pGroups)
            group->hide();
        return;
    }
    setWindowTitle(m_strTitle + ": " + exposure->GetFileName());
    const auto [titles, tables] = exposure->GetExifData();
    m_ExifTitles = *titles;
    m_ExifTables = *tables;
    // Has to be set before the resizeContent call below, which returns at once while the flag is
    // false.
    m_bHasExifData = true;
    for (int n = 0; n < kGroupCount; ++n) {
        // Metadata models are keyed from 1 and the widget arrays from 0: group 0 shows model 1,
        // group 7 shows model 8.
        const unsigned int model = unsigned(n + 1);
        if (m_ExifTitles.contains(model)) {
            m_pGroups[n]->setHeadline(m_ExifTitles.value(model));
            m_pTextViews[n]->setHtml(m_ExifTables.value(model));
            m_pGroups[n]->show();
        } else {
            m_pGroups[n]->hide();
        }
    }
    resizeContent();
}

void HDRExifDockwidget::ResetGroups()
{
    for (int n = 0; n < kGroupCount; ++n) {
        // Blocking keeps a collapse signal from running resizeContent against the old tables,
        // which are dropped after the loop. The earlier blocking state is put back, not simply
        // cleared.
        const bool blocked = m_pGroups[n]->blockSignals(true);
        m_pGroups[n]->setExpanded(expandedByDefault(n));
        m_pGroups[n]->blockSignals(blocked);
    }
    dropExifData();
}

void HDRExifDockwidget::dropExifData()
{
    m_bHasExifData = false;
    m_ExifTitles.clear();
    m_ExifTables.clear();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasExifData)
        return;
    int sum = 0;
    for (int n = 0; n < kGroupCount; ++n) {
        HDRCollapsible* group = m_pGroups[n];
        // isHidden is true for a group hidden explicitly, not for one whose dock is still closed,
        // so the sizes can be worked out before the dock is on screen.
        if (group->isHidden())
            continue;
        // Counts the literal tag "<tr>" in either case; a row tag written with attributes would
        // not be counted and the group would come out too short.
        const int rows = int(m_ExifTables.value(unsigned(n + 1)).count("<tr>", Qt::CaseInsensitive));
        // An open group with 10 rows gets 17 * 10 + 67 = 237 pixels; a folded one gets 50 whatever
        // its rows.
        const int height = group->isExpanded() ? kRowHeight * rows + kExpandedExtra : kCollapsedHeight;
        group->setFixedHeight(height);
        group->setFixedWidth(kGroupWidth);
        sum += height;
    }
    m_pContentWidget->setFixedWidth(kGroupWidth + 20);
    m_pContentWidget->setFixedHeight(sum + 50);
    // The content is 580 + 20 = 600 wide, so the dock may grow to 620.
    setMaximumWidth(m_pContentWidget->width() + 20);
}

QString HDRExifDockwidget::MapBaseAddress()
{
    const QString path = LinkSettingsFilePath();
    const QString base =
        QFileInfo::exists(path) ? QSettings(path, QSettings::IniFormat).value("mapbase").toString() : QString();
    // An empty base covers both a missing settings file and a file without the key.
    return base.isEmpty() ? QString(kDefaultMapBase) : base;
}

QUrl HDRExifDockwidget::MapAddress(const QString& base, const QString& latitudeRef, const QString& latitude,
                                   const QString& longitudeRef, const QString& longitude)
{
    // Any reference other than exactly "S" or "W", an empty one included, leaves the number
    // positive. "S", "33.9", "E", "18.4" give "map=17/-33.9/18.4".
    const QString latitudeSign = latitudeRef == "S" ? "-" : "";
    const QString longitudeSign = longitudeRef == "W" ? "-" : "";
    QUrl address(base);
    address.setFragment("map=17/" + latitudeSign + latitude + "/" + longitudeSign + longitude);
    return address;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    CExposure* exposure = g_pExposureSeries ? g_pExposureSeries->GetExposure(0) : nullptr;
    if (!exposure)
        return;
    const QUrl address = MapAddress(MapBaseAddress(), exposure->GetGPSLatitudeRef(),
                                    exposure->GetGPSLatitudeDecimal(), exposure->GetGPSLongitudeRef(),
                                    exposure->GetGPSLongitudeDecimal());
    QDesktopServices::openUrl(address);
    if (MP_UI_GetDebugOutput())
        std::cout << "OpenURL: " << address.toString().toStdString() << std::endl;
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    // Emitted ahead of the base handler, so directly connected slots run before the close event is
    // processed.
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    m_pGPSButton->hide();
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (!isVisible())
        return;
    if (isFloating()) {
        setMinimumWidth(kMinimumSize);
        setMaximumWidth(m_pContentWidget->width() + 20);
    } else {
        // Comes after resizeContent, which has raised the maximum width; a docked dock is held at
        // 282, a floating one may range up to the content width plus 20.
        setFixedWidth(kMinimumSize);
    }
}
