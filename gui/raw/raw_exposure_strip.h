#pragma once

// The strip of exposures on the left of the RAW window: one item per usable
// exposure with its thumbnail (the current values applied), its file name
// and, for the master, the caption "Masterbild". Clicking an item shows that
// exposure in the preview. Thumbnails are calculated one at a time and only
// while visible.

#include "gui/raw/raw_module_label.h"
#include "gui/widgets/panel_frames.h"

#include <QGroupBox>
#include <QVarLengthArray>

class CRawModuleExposure;
class QLabel;
class QSignalMapper;
class QVBoxLayout;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModuleExposure* owner, CRawModule* module);
    ~CRawModuleExposureLabel() override;

    void Update(bool bRecalc, const SRawModuleData* pData);

protected:
    void paintEvent(QPaintEvent* event) override;
    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override;
    void OnPixmapSet(const SRawModuleBuffer&) override {}

private:
    void DrawSelectionFrame(QPainter& painter);

    CRawModuleExposure* m_pOwner;
};

class CRawModuleExposureSeries;

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    CRawModuleExposure(CRawModuleExposureSeries* strip, CRawModule* module);
    ~CRawModuleExposure() override;

    void Reset();
    void UpdateTitle();

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool bSelected);
    bool IsMaster() const { return m_bMaster; }
    void SetMaster(bool bMaster) { m_bMaster = bMaster; }
    int GetExposureIndex() const { return m_iExposureIndex; }
    void SetExposureIndex(int iIndex) { m_iExposureIndex = iIndex; }
    CRawModuleExposureLabel* GetLabel() const { return m_pLabel; }
    QLabel* GetCaption() const { return m_pCaption; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CRawModuleExposureSeries* m_pStrip;
    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iExposureIndex = -1;
    CRawModuleExposureLabel* m_pLabel = nullptr;
    QLabel* m_pCaption = nullptr;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleExposureSeries(CRawModule* module);
    ~CRawModuleExposureSeries() override;

    void Fill();
    void Clear();
    int GetItemCount() const { return int(m_Items.size()); }
    CRawModuleExposure* GetItem(int i) const { return i >= 0 && i < m_Items.size() ? m_Items[i] : nullptr; }
    // Position of the first selected item; -1 when none is.
    int GetSelectedIndex() const;
    // The series index of the selected item's exposure; -1 when none is selected.
    int GetSelectedExposureIndex() const;
    void UpdateThumbnails(bool bRecalc, const SRawModuleData* pData);
    void ScrollToSelected();

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CRawModule* m_pModule;
    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    QVarLengthArray<CRawModuleExposure*, 256> m_Items;
};
