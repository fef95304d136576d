#pragma once

// One preset tile: a group box titled with the preset's name around a preview
// label that shows the current picture processed with the preset. The tile
// owns the preset's chain and binds it to its file. Its action buttons exist
// but stay hidden; a click on the label is the only direct interaction, the
// actions are slots that the dock and other callers reach.
//
// Saving (save, rename) reports a file that could not be written: the tile
// then keeps its modified mark (reset and save enabled) and tells the user.

#include "gui/docks/exposure/exposure_label.h"

#include <QGroupBox>
#include <QString>

class CPostProcessing;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    // Editable tiles (add-on and user presets) also get save, rename and delete.
    HDRPresetGroupBox(QWidget* parent, bool editable);
    ~HDRPresetGroupBox() override;

    // Binds the tile to the file and loads its chain; clears the modified mark.
    // A path holding "_vu_" (case-sensitive) is a user preset.
    void setPresetFile(const QString& path);
    void setHighlighted(bool highlighted);
    void clearPreview();
    // The secondary display buffer into the label; computes nothing. A null
    // picture leaves the label as it was.
    void showPreview();
    // The document's preview picture through the chain into the label.
    void createPreview();
    void setResetEnabled(bool enabled);
    // Hides every action button and gives the label its normal border without
    // changing its stored highlight.
    void hideButtons();

    HDRExposureLabel* m_pLabel = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    // Enabled exactly while the chain differs from its file.
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr;
    QPushButton* m_pMoveDownButton = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    // The main view shows this tile's chain.
    bool m_bCalculated = false;
    bool m_bPreviewCreated = false;
    // The tile passes the category filter.
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bLoadFailed = false;

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    QPushButton* createActionButton(const char* iconName, const char* tooltip);
    // Whether the chain reached its file; on failure the modified mark stays
    // and the user is told.
    bool reportSave(bool saved);
    void setModified(bool modified);
};
