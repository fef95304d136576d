#pragma once

// One series of the batch window: a checkable group box (checked = the series
// is processed). Least form; the full form comes with the series view.

#include <QGroupBox>

class HDRBatchExposureWidget : public QGroupBox
{
public:
    explicit HDRBatchExposureWidget(QWidget* parent) : QGroupBox(parent) { setCheckable(true); }
};
