#pragma once

// The dock that lists the current image's metadata: one collapsible group per
// metadata model (main and advanced EXIF, GPS, maker note, interoperability,
// IPTC, XMP, GeoTIFF), each an HTML table with one row per tag, and a button
// that opens a map page at the image's GPS position.
//
// The dock keeps its own copy of the tables, never a pointer into the
// exposure, so it stays valid whatever becomes of the series.

#include "gui/widgets/dock_widget.h"

#include <QMap>
#include <QUrl>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT

public:
    static constexpr int kGroupCount = 8;

    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Title "<title>: <file name>"; shows the groups the exposure's metadata
    // fills and hides the others. Null forgets the shown data.
    void SetExifData(CExposure* exposure);
    // Groups 1 and 2 expanded, the others collapsed; the data is forgotten,
    // as a new project follows.
    void ResetGroups();
    // The EXIF dock has no help text.
    void getInfoText(QString&) override {}

    // The map page at a position: the base address with the fragment
    // "map=17/<lat>/<lon>", negative for "S" and "W".
    static QUrl MapAddress(const QString& base, const QString& latitudeRef, const QString& latitude,
                           const QString& longitudeRef, const QString& longitude);
    // The key "mapbase" of the link settings, or the default map service.
    static QString MapBaseAddress();

    HDRCollapsible* m_pGroups[kGroupCount] = {};
    QTextBrowser* m_pTextViews[kGroupCount] = {};
    QPushButton* m_pGPSButton = nullptr;

signals:
    void closeClicked();

public slots:
    // Sizes the groups by their rows and the content by the groups; nothing
    // without data.
    void resizeContent();
    // Opens the map page at the series' image position in the desktop's browser.
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void dropExifData();

    bool m_bHasExifData = false;
    QMap<unsigned int, QString> m_ExifTitles;
    QMap<unsigned int, QString> m_ExifTables;
};
