#pragma once

// Least forms of the docks that show the loaded series: exposure list, EXIF
// data, histogram and the help-text dock. Each full dock replaces its class
// here; the signals are those the main window connects.

#include "gui/widgets/dock_widget.h"

#include <QDockWidget>

class CExposure;
class CExposureSeries;
class QCheckBox;
class QLabel;
class QTextEdit;

class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void getInfoText(QString& text) override;
    // Least forms: the title follows the series; the dock has no boxes yet,
    // so highlights, display state, preset and scrolling have nothing to do.
    void UpdateExposures(CExposureSeries* series, bool picturesOnly);
    void resetLabelHighlights() {}
    void ResetDisplayState(CExposureSeries*) {}
    void ResetPresetToIndex(int) {}
    void ScrollToTop() {}
};

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // The EXIF dock has no help text.
    void getInfoText(QString&) override {}
    // Least form: the title names the exposure; the rows come with the full dock.
    void SetExifData(CExposure* exposure);
signals:
    void closeClicked();
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // The histogram dock has no help text.
    void getInfoText(QString&) override {}
    // Least form: the five curve switches and the picture label.
    void SetPixmap(const QPixmap& pixmap);
    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    QLabel* m_pHistogramLabel = nullptr;
signals:
    void closeClicked();
    void updateHistogram();
    void showHistogram();
};

// The help text of the tool windows, and the start page.
class HDRInfoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void setHtml(const QString& html);
    // The text last given to setHtml.
    QString getHtml() const { return m_strHtml; }
    // True gives the dock its fixed size; false frees it.
    void setSizeConstrained(bool constrained);
    // The text fills the dock, centred, without scroll bars.
    void SetStartPageMode(bool startPage);

    // A window that shows its own help keeps the dock's text here meanwhile.
    QString m_strSavedHtml;

signals:
    void closeClicked();

private:
    QTextEdit* m_pTextEdit = nullptr;
    QString m_strHtml;
    bool m_bSizeConstrained = true;
};

// The info dock the tool windows write their help text into.
extern HDRInfoDockWidget* g_pInfoDockWidget;
