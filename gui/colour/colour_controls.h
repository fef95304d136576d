#pragma once

// The colour module's layer list: up to ten layer panels one below the other
// in calculation order. It adds, removes and reorders them, keeps a clipboard
// of one layer's settings, hands a picked colour to the panel that asked for
// it, carries out the module's shortcuts on the open panel, passes every
// panel's update on to the module, refreshes all panels afterwards, and
// writes and reads all layers as a layer file (".cml", Qt's INI format:
// VersionMajor 1, VersionMinor 0, Layer = count, groups Layer0, Layer1, ...).

#include "gui/colour/colour_scroll_area.h"
#include "model/colour_layer_settings.h"

#include <QColor>
#include <QList>
#include <QPointF>

class QSettings;
class QVBoxLayout;

namespace GUI {
class CPushButton;
}

namespace ColorModule {

class CColorLayer;
class CColorModule;

class CColorControls : public CScrollArea
{
    Q_OBJECT

public:
    static const int kMaxLayers = 10;

    // With the picking lock the list disables itself while a pick runs.
    CColorControls(CColorModule* module, QWidget* parent, bool pickingLock);
    ~CColorControls() override;

    bool AddLayer();
    bool RemoveLayer(int index);
    bool SwapLayers(int a, int b);
    bool MoveLayerUp(int index);
    bool MoveLayerDown(int index);
    void RebuildLayout();
    void Clear();
    void StopPicking();
    void UpdateControls(uint flags);
    QList<SLayerSettings> GetLayerSettings() const;
    bool IsPickingSource() const;
    bool IsPickingDestination() const;
    bool IsModifiedMaskShown() const;
    void tSave(QSettings& settings);
    void tLoad(QSettings& settings);
    // Replaces all layers by those of the file when its VersionMajor is 1;
    // false, with the layers as they were, otherwise.
    bool LoadLayerFile(const QString& path);

    const QList<CColorLayer*>& GetLayers() const { return m_Layers; }
    CColorModule* GetModule() const { return m_pModule; }
    const SLayerSettings& GetClipboard() const { return m_Clipboard; }
    bool IsClipboardFilled() const { return m_bClipboardFilled; }
    void SetClipboard(const SLayerSettings& settings);
    GUI::CPushButton* NewLayerButton() const { return m_pNewLayerButton; }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }

signals:
    void SigUpdate(uint);

private slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnAddLayer();
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnRemoveLayer(int iIdx);
    void OnMoveLayerUp(int iIdx);
    void OnMoveLayerDown(int iIdx);
    void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void OnSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void OnSCOpenLayer(int iIdx);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    void NudgeCursor();
    CColorLayer* FirstOpenLayer() const;

    CColorModule* m_pModule;
    bool m_bPickingLock;
    GUI::CPushButton* m_pNewLayerButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pLoadButton = nullptr;
    QVBoxLayout* m_pPanelBox = nullptr;
    QList<CColorLayer*> m_Layers;
    SLayerSettings m_Clipboard;
    bool m_bClipboardFilled = false;
};

}  // namespace ColorModule
