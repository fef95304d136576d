/*
 * Pairs the thumbnail page with a small control block for the set as a whole. CSePa_Selector keeps
 * its thumbnails in a flat list reached by position, while the selection is kept as a slot number,
 * so the two kinds of index must not be mixed. CSePa_TextureDatabaseControls holds a pointer to
 * the selector it is built for.
 */
#pragma once

// The page of the selective painter that shows the 64 user texture slots
// (800 to 863) as thumbnails: pick a texture, load a picture into a slot,
// save or delete a slot, and load, save or reset the whole set.

#include <QTimer>
#include <QWidget>

#include <array>
#include <vector>

class CSelectivePainter;
class CSePa_Selector;
class CSePa_TextureThumbnail;
class QPushButton;

namespace GUI {
class CPushButtonHideCapsule;
}

class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* pSelector);

    void UpdateControls();
    bool IsShowingSetControls() const { return m_bSetControls; }
    // Not range-checked: i must be 0, 1 or 2.
    QPushButton* GetButton(int i) const { return m_pButtons[i]; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

private:
    CSePa_Selector* m_pSelector = nullptr;
    bool m_bSetControls = false;
    QPushButton* m_pOpenWidget = nullptr;
    QPushButton* m_pHideButton = nullptr;
    std::array<GUI::CPushButtonHideCapsule*, 3> m_pCapsules{};
    std::array<QPushButton*, 3> m_pButtons{};
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    // Both ends count: 863 - 800 + 1 = 64 slots, which fills the default grid of 8 columns by 8
    // rows exactly.
    static constexpr int kFirstSlot = 800;
    static constexpr int kLastSlot = 863;

    CSePa_Selector(CSelectivePainter* pWindow, QWidget* parent, int iColumns = 8, int iRows = 8);

    void UpdateThumbnails();
    void HideAllThumbnailButtons();
    // Just stores the number, with no range check, signal or redraw.
    void SetSelectedSlot(int iSlot) { m_iSelectedSlot = iSlot; }
    int GetSelectedSlot() const { return m_iSelectedSlot; }
    bool HasUserTexture() const { return m_bUserTexture; }
    int GetThumbnailCount() const { return int(m_pThumbnails.size()); }
    CSePa_TextureThumbnail* GetThumbnail(int i) const { return m_pThumbnails[size_t(i)]; }
    CSePa_TextureDatabaseControls* GetSetControls() const { return m_pSetControls; }
    // Dims the empty slots towards the target, 0.2 a tick.
    void StartDimming(float fTarget);
    float GetDimOpacity() const { return m_fDimOpacity; }
    QTimer& GetDimTimer() { return m_DimTimer; }

signals:
    void SigTextureSelect(int iTextureIdx);
    void SigClose();

public slots:
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes a position in m_pThumbnails, not a slot number: with 64 thumbnails 0 and 63 pass,
    // while -1, 64 and 800 fail.
    bool IsValidIndex(int iIdx) const { return iIdx >= 0 && iIdx < GetThumbnailCount(); }
    bool Exists(int iSlot) const;

    CSelectivePainter* m_pWindow = nullptr;
    int m_iColumns = 8;
    int m_iRows = 8;
    // -1 lies outside 800 to 863, so no slot is selected at the start.
    int m_iSelectedSlot = -1;
    bool m_bUserTexture = false;
    std::vector<CSePa_TextureThumbnail*> m_pThumbnails;
    CSePa_TextureDatabaseControls* m_pSetControls = nullptr;
    QTimer m_DimTimer;
    float m_fDimOpacity = 1.0f;
    float m_fDimTarget = 1.0f;
};
