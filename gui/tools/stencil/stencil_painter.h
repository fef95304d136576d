#pragma once

// The modal stencil painter: clone-and-heal corrections on the current
// post-processing image. The window reads the image it is shown and never
// writes it; the corrections are applied to its own preview. The stencils,
// the search quality, the switches and the new-stencil template persist
// between runs until Reset (construction, new project).

#include "app/thread_safe_pixmap.h"
#include "engine/helper/growing_buffer.h"
#include "engine/helper/image_ref.h"
#include "gui/tools/stencil/stencil_records.h"
#include "gui/widgets/dialog.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QEnterEvent;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CPushButton;
class CSlider;
}  // namespace GUI

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    enum EQualities {
        eQUALITY_FAST = 0,
        eQUALITY_GOOD = 1,
        eQUALITY_EXCELLENT = 2,
        eQUALITY_WIDERANGE = 3,
        eQUALITY_ULTRAWIDERANGE = 4,
    };
    Q_ENUM(EQualities)

    explicit CStencilPainter(QWidget* parent);
    ~CStencilPainter() override;

    // Runs the window modally on an RGB48 image (read only). False without
    // an image, when its buffers cannot be had, or when the program closed
    // the window.
    bool Show(const unsigned short* data, int width, int height);
    void Reset();

    SStencilData GetNewStencilData() const { return m_NewStencil; }
    void ResizeSelected(bool finished);
    void SetBestMatch(bool toggle);

    // Pixmap 0: the corrected (or variation) image; 1: the plain image. Null
    // without buffers or image.
    QPixmap CreatePixmap(int index);
    void UpdateView();
    void UpdateControls();

    // The file behind the buttons: false, with an error shown, when it
    // cannot be written; the older file then stays.
    bool ExportTo(const QString& fileName);
    void ImportFrom(const QString& fileName);

    // Replaces the file dialogs (bSave, caption, start path) -> chosen name.
    using FileNameQuery = std::function<QString(bool bSave, const QString& caption, const QString& start)>;
    void SetFileNameQuery(FileNameQuery query) { m_FileNameQuery = std::move(query); }

    const Helper::SImageRef& ImageRef() const { return m_ImageRef; }
    QSize ImageSize() const { return m_ImageRef.size; }
    int Quality() const { return m_iQuality; }
    bool IsNewStencilMode() const { return m_bNewStencilMode; }
    bool ShowsSources() const { return m_bShowSources; }
    bool StencilsOn() const { return m_bStencilsOn; }
    bool VariationOn() const { return m_bVariationOn; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    bool IsPointerInside() const { return m_bPointerInside; }
    bool NeedsRebuild() const { return m_bRebuild; }
    QSize WindowSize() const { return m_WindowSize; }

    CStencilLabel* Label() const { return m_pLabel; }
    CStencilPainterRadarLabel* Radar() const { return m_pRadar; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    QPushButton* VariationButton() const { return m_pVariationButton; }
    HDRSlider* VariationSlider() const { return m_pVariationSlider; }
    QPushButton* StencilsButton() const { return m_pStencilsButton; }
    QPushButton* SourcesButton() const { return m_pSourcesButton; }
    GUI::CComboBox* QualityCombo() const { return m_pQualityCombo; }
    GUI::COpacityGroupBox* ParameterGroup() const { return m_pParameterGroup; }
    GUI::COpacityGroupBox* UnitsGroup() const { return m_pUnitsGroup; }
    GUI::COpacityGroupBox* SelectedGroup() const { return m_pSelectedGroup; }
    GUI::COpacityPushButton* NewStencilButton() const { return m_pNewStencilButton; }
    GUI::CSlider* NewSizeSlider() const { return m_pNewSizeSlider; }
    GUI::COpacityPushButton* RecalcButton() const { return m_pRecalcButton; }
    GUI::COpacityPushButton* DeleteAllButton() const { return m_pDeleteAllButton; }
    GUI::CSlider* SelectedSizeSlider() const { return m_pSelectedSizeSlider; }
    GUI::COpacityPushButton* BestMatchButton() const { return m_pBestMatchButton; }
    GUI::COpacityPushButton* DeleteButton() const { return m_pDeleteButton; }
    GUI::CPushButton* ExportButton() const { return m_pExportButton; }
    GUI::CPushButton* ImportButton() const { return m_pImportButton; }
    QPushButton* FinishButton() const { return m_pFinishButton; }

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool bState);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool bState);
    void OnShowSources(bool bState);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool bState);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnExport();
    void OnImport();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int iIdx);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls(QVBoxLayout* column, int columnWidth);
    bool AllocateBuffers();
    void FreeBuffers();
    QString AskFileName(bool bSave, const QString& caption, const QString& start);
    void StoreStencilData(int slot, const SStencilData& data);

    QSize m_WindowSize;
    Helper::SImageRef m_ImageRef;
    SStencilData m_NewStencil;
    float m_fVariationIntensity = 0.5f;
    bool m_bRebuild = true;
    bool m_bPointerInside = false;
    bool m_bNewStencilMode = false;
    bool m_bVariationOn = false;
    bool m_bStencilsOn = true;
    bool m_bShowSources = false;
    int m_iQuality = eQUALITY_GOOD;
    Helper::CGrowingBuffer<unsigned short> m_WorkBuffer;
    // The display pictures the pixmaps are made from, one each: a pixmap
    // shares its picture's memory, so a rebuild needs no copy.
    QImage m_aDisplay[2];
    std::unique_ptr<CThreadSafePixmap> m_apPixmaps[2];
    FileNameQuery m_FileNameQuery;

    CStencilLabel* m_pLabel = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    QPushButton* m_pStencilsButton = nullptr;
    QPushButton* m_pSourcesButton = nullptr;
    GUI::COpacityGroupBox* m_pParameterGroup = nullptr;
    GUI::CComboBox* m_pQualityCombo = nullptr;
    GUI::COpacityGroupBox* m_pUnitsGroup = nullptr;
    GUI::COpacityPushButton* m_pNewStencilButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSelectedSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    GUI::CPushButton* m_pExportButton = nullptr;
    GUI::CPushButton* m_pImportButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
};
