#pragma once

// One image of the series inside the exposure dock: its file name as the
// title with a check box that switches the image on and off, thumbnails of
// the image and of its weight map (clicked, they show in the main view), a
// "Master" mark, a delete button and sliders for the global weight and the
// exposure value. The box changes nothing in the model: every user action
// leaves as a signal carrying the exposure, and the main window applies it.

#include "engine/progress/progress_message.h"
#include "gui/docks/dock_host.h"

#include <QGroupBox>

class CExposure;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

class HDRExposureGroupBox : public QGroupBox, public CDockHostHolder
{
    Q_OBJECT

public:
    explicit HDRExposureGroupBox(QWidget* parent);

    // Pixmaps only: renews the two thumbnails of the given exposure and
    // nothing else. Otherwise shows the exposure (null: empties and hides the
    // box). Never emits a signal.
    void SetExposure(CExposure* exposure, bool pixmapsOnly);
    void SetLabelHighlights(bool image, bool weightMap);

    CExposure* m_pExposure = nullptr;
    // Set by a thumbnail click to whether that thumbnail is being switched on.
    bool m_bDisplayToggle = false;

    HDRExposureLabel* m_pImageLabel = nullptr;
    HDRExposureLabel* m_pWeightMapLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);

public slots:
    // The only active image cannot be switched off.
    void activateClicked(bool checked);
    void setMasterClicked();
    void syntheticClicked();
    // Deleting the only active image is refused with a message box.
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setThumbnails(CExposure* exposure);
    void resetExposureDockSelection();
    void swapWithNeighbour(int offset);

    QWidget* m_pSpacer = nullptr;
    bool m_bPolished = false;
};
