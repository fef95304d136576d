#pragma once

// Least form of the post-processing dock ("Expertenmodus"); the full dock
// replaces it here.

#include "gui/widgets/dock_widget.h"

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void getInfoText(QString& text) override;

    void SetUserFolder(const QString& path) { m_strUserFolder = path; }
    // Re-expands the dock's own style sheets after a theme change.
    void SetDynamicStyleSheets();
    QString GetUserFolder() const { return m_strUserFolder; }

signals:
    void updateCurrentPostProcessing();

private:
    QString m_strUserFolder;
};
