#pragma once

// The dock that presents the document's series: a hidden list of weight
// presets, kept in the project as "ExposureDock/Preset", and one group box
// that always shows the series' first image. The group box's signals go
// straight to the main window's slots of the same names.

#include "engine/progress/progress_message.h"
#include "gui/docks/dock_host.h"
#include "gui/widgets/dock_widget.h"
#include "model/project_participant.h"

class CExposureSeries;
class HDRExposureGroupBox;
class QComboBox;
class QGroupBox;

class HDRExposureDockWidget : public HDRDockWidget, public IProject, public CDockHostHolder
{
    Q_OBJECT

public:
    // The parent is the main window, whose slots receive the group box's
    // signals; a parent without those slots gets no connection.
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRExposureDockWidget() override;

    void SaveProject(QSettings* settings, QString dataFolder) override;
    // Sets the preset without signals, so loading never recomputes weights;
    // a missing or unknown preset reads as 0 ("custom").
    void LoadProject(QSettings* settings, QString dataFolder) override;

    void getInfoText(QString& text) override;

    // Pixmaps only: renews the first exposure's thumbnails. Otherwise shows
    // the first exposure and counts the series in the title; without a
    // series, or an empty one, the box is emptied and hidden.
    void UpdateExposures(CExposureSeries* series, bool pixmapsOnly);
    void ResetDisplayState(CExposureSeries* series);
    // Handed on to the exposures' group box.
    void SetDockHost(IDockHost* host) override;
    void ScrollToTop();
    // 0 for the dock's group box, else -1.
    int IndexOfGroupBox(QObject* object) const;

    HDRExposureGroupBox* m_pGroupBox = nullptr;
    QComboBox* m_pWeightPresetComboBox = nullptr;

public slots:
    void resetLabelHighlights();
    void invertOrder();
    void removeUnused();
    void skipImagesNone();
    void skipImagesSecond();
    void skipImagesThird();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void selectWeightColor();
    // Applies weight preset `index` to the series (0 keeps the weights).
    void comboBoxIndexChanged(int index);
    void weightPresetButtonClicked();
    void ResetPresetToIndex(int idx);
    // The thresholds of the series analysis; null pointers are skipped.
    void GetAnalyseExposureValues(f32* sharpness, f32* shadow, f32* light);
    void SetWeightPresetButtonByComboBoxIndex();

private:
    void connectToMainWindow(QWidget* mainWindow);

    QGroupBox* m_pWeightPresetGroupBox = nullptr;
    int m_iShownExposures = 0;
};
