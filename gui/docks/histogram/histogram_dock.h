#pragma once

// The dock that shows the histogram of the current picture: five check boxes
// choose the curves (luminance, red, green, blue) and the cumulative form,
// and the main window draws into the picture label. The dock computes
// nothing: a check box asks for a new histogram, a click on the picture asks
// to show it large in the central preview.

#include "gui/widgets/dock_widget.h"

class QCheckBox;
class _QLabel;

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void SetPixmap(const QPixmap& pixmap);
    // The histogram dock has no help text.
    void getInfoText(QString&) override {}

    // The main window reads their states, in this order, for every rendering.
    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    // (s + 248) x (s * 3/4 + 150) by the screen size step s: the histogram size.
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

private slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};
