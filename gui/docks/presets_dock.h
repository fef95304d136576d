#pragma once

// Least form of the presets dock; the full dock replaces it here.

#include <QGroupBox>
#include <QList>
#include <QTimer>
#include "gui/widgets/dock_widget.h"

class CPostProcessing;
class QLabel;
class QPushButton;

// Least form of a preset tile: its chain, preview label, reload and (for
// some tiles) save button, highlight and calculated flag.
class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(CPostProcessing* chain, bool withSaveButton, QWidget* parent);
    // The secondary display buffer into the preview label; computes nothing.
    void showPreview();

    CPostProcessing* m_pPostProcessing = nullptr;
    QLabel* m_pPreviewLabel = nullptr;
    QPushButton* m_pReloadButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    bool m_bHighlighted = false;
    bool m_bCalculated = false;
};

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;
    void getInfoText(QString& text) override;
    // The least dock computes no previews: nothing to wait for or redo.
    void waitForPreviewCreation() { m_PreviewTimer.stop(); }
    void updateAllPreviews(bool) {}
    // The first highlighted tile, or null.
    HDRPresetGroupBox* highlightedPresetGroupBox() const;
    // Hand the grey conversion (relative hue, intensity) and the film type
    // to every tile's chain, last tile first.
    void setGreyScale(float hue, float intensity);
    void setFilmType(int id);

    QList<HDRPresetGroupBox*> m_listPresetGroupBoxes;
    QTimer m_PreviewTimer;

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();

signals:
    void combineClicked();
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);

    // ---- Preset files, browser and gallery: gui/docks/presets/
    // preset_import_export.cpp, preset_browser.cpp, preset_gallery.cpp.
    // Declared once the dock with its tiles is in the tree. ----
#if __has_include("gui/docks/presets/preset_group_box.h")
public slots:
    void importButtonClicked();
    void exportButtonClicked();
    void presetBrowserButtonClicked();
    void galleryButtonClicked();

public:
    // The import code (EImportPresetCode) of the preset file at path.
    int checkImportPreset(const QString& path);

private:
    // As a click on the tile: its preset computed and shown, only this tile
    // highlighted and scrolled into view.
    void applyPresetOfTile(HDRPresetGroupBox* tile);
    // The last highlighted tile, or null.
    HDRPresetGroupBox* referencePresetGroupBox() const;
    // A yes/no question box of the commands; true only for "Ja".
    bool askPresetQuestion(const QString& title, const QString& text);
    // The last dialog folder, or the options' presets folder when the
    // options name a results folder.
    QString presetDialogStartFolder() const;
#endif
};
