#pragma once

// The presets dock: one tile per post-processing preset file of three origins
// (system presets of the program folder, presets of accepted add-ons, the
// user's own presets, each in file-name order), arranged in a grid (one
// column while docked), filtered by category, with previews computed in the
// background of the event loop. A click on a tile applies its chain to the
// main view through the main window. As a project participant the dock keeps
// its highlight, scroll positions, filter and modified presets in projects.
//
// Without any system preset the program cannot work: the constructor says so
// and ends the process with exit code -1.

#include "gui/docks/dock_host.h"
#include "gui/docks/presets/category_button.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/widgets/dock_widget.h"
#include "model/project_participant.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>

class CPostProcessing;
class QGridLayout;
class QScrollArea;

class HDRPresetsDockWidget : public HDRDockWidget, public IProject, public CDockHostHolder
{
    Q_OBJECT

public:
    // The parent should be the main window: the two updatePostProcessing
    // signals go to its slots of the same signatures.
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;

    void getInfoText(QString& text) override;
    QString infoText();

    // A tile for the file, appended to the list but not yet placed.
    HDRPresetGroupBox* createPresetGroupBox(const QString& filePath, bool editable);
    // Places the visible tiles: a grid while floating, one column docked.
    void arrangePresetGroupBoxes();
    // 0 <= index < number of tiles.
    HDRPresetGroupBox* presetGroupBox(int index) const { return m_PresetGroupBoxes.at(index); }
    // Every chain from its file again; every reset button disabled.
    void reloadAllPresets();

    void SaveProject(QSettings* settings, QString dataFolder) override;
    void LoadProject(QSettings* settings, QString dataFolder) override;

    // Previews.
    void waitForPreviewCreation();
    void updateAllPreviews(bool deferred);
    void clearAllPreviews();
    // The first highlighted tile, or null.
    HDRPresetGroupBox* highlightedPresetGroupBox() const;
    // Grey conversion (relative hue, intensity), film type and structure
    // overlay into every chain, last tile first.
    void setGreyScale(float hue, float intensity);
    void setFilmType(int id);
    void setStructure(int type, float value1, float value2, float value3, float value4, float value5, bool flag,
                      uint32_t colour1, uint32_t colour2, uint32_t colour3, uint32_t colour4);

    // Category filter.
    QWidget* createCategoryArea();
    _QPushButton* createCategoryButton(QWidget* parent, const QString& caption, const QString& key, int height);
    QString checkedCategoryCaption() const;
    void enableFilterButtons();
    void updateFilterButtonTexts();
    void activateFirstPresetInCategory();
    void ensureHighlightedVisible();

    void scrollToEnd();

    QWidget* m_pCategoryArea = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_FilterButtons;
    QStringList m_FilterCaptions;
    QStringList m_SearchTags;
    QPushButton* m_pBrowserButton = nullptr;
    QScrollArea* m_pPresetScrollArea = nullptr;
    QGridLayout* m_pPresetLayout = nullptr;
    QList<HDRPresetGroupBox*> m_PresetGroupBoxes;
    int m_iPendingScrollVerPos = -1;
    int m_iPendingScrollHorPos = -1;
    QString m_strInfoText;
    bool m_bActivateFirstPreset = true;
    QTimer m_PreviewTimer;
    int m_iPreviewsRunning = 0;

public slots:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void combineButtonClicked();
    void resetLabelHighlights();
    void resetCalculatedStates();
    void setAllVisibleStates();
    void filterButtonClicked();
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString FilePath);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);

signals:
    void combineClicked();
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The scroll positions and the filter buttons only show the tiles.
    bool IsViewKey(const QString& key) const override;

private slots:
    void createOnePreview();

private:
    void addSystemPresets();
    void addAddonPresets();
    void addUserPresets();
    // Exchanges two adjacent tiles and the contents of their files; false,
    // with files and order unchanged, when a file could not be written.
    bool exchangePresets(qsizetype first, qsizetype second);
    // The first setAllVisibleStates only sets the flags: the dock has no size yet.
    bool m_bVisibleStatesSet = false;
    QElapsedTimer m_PhaseClock;

    // ---- Preset files, browser and gallery: gui/docks/presets/
    // preset_import_export.cpp, preset_browser.cpp, preset_gallery.cpp ----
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
};

// The one presets dock, set by its constructor; null before and after.
extern HDRPresetsDockWidget* g_pPresetsDockWidget;
