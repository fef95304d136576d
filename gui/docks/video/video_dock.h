#pragma once

// The panel under the picture in which the user prepares one video run: the
// source's size and length, the output's frame rate, codec, quality,
// artefact reduction, mirroring, audio and metadata copy, the timeline, the
// position and range buttons and the save button. It owns the job's source
// and destination descriptions, which the main window's video loading and
// video run read and fill through the setters below, and keeps them in a
// project.

#include "gui/docks/dock_host.h"
#include "model/project_participant.h"
#include "video/movie_descriptors.h"

#include <QDockWidget>
#include <QSize>

#include <functional>

class CTimelineLabel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

class CVideoDockWidget : public QDockWidget, public IProject, public CDockHostHolder
{
    Q_OBJECT

public:
    using ECodec = CMovieHandling::SDstDesc::ECodec;
    using EQuality = CMovieHandling::SDstDesc::EQuality;
    using EArtefact = CMovieHandling::SDstDesc::EArtefact;

    CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* pMovieHandling, Qt::WindowFlags flags);
    ~CVideoDockWidget() override;

    // Back to no video. The controls follow at the next Update.
    void Reset(bool bResetWriteParams);
    void SaveProject(QSettings* settings, QString dataFolder) override;
    void LoadProject(QSettings* settings, QString dataFolder) override;

    // Brings the title, labels and controls in line with the descriptions.
    void Update();
    // Shows the source frame at the timeline's position as the document.
    void UpdateMainImage();
    // The frame at the timeline's position, handed to the engine too; -1
    // when duration or frame rate are unknown.
    int GetFrameNr(CMovieHandling::SJobDesc job);
    void ReleaseSaveButton();

    // Where UpdateMainImage sends the extracted frame (path, flip x, flip y,
    // artefact level); the main window's frame loading unless replaced.
    using FrameImageViewer = std::function<void(const QString&, bool, bool, int)>;
    void SetFrameImageViewer(FrameImageViewer viewer) { m_FrameImageViewer = std::move(viewer); }

    // What the timeline reads of the dock.
    QSize GetSrcResolution() const { return m_SrcResolution; }
    int GetLengthMs() const { return m_iLengthMs; }
    int GetFPS() const { return m_iFPS; }
    // The rate the output is written at, by which the frame buttons step;
    // -1 when unknown.
    float GetStepFPS() const { return m_fStepFPS; }
    CMovieHandling* MovieHandling() const { return m_pMovieHandling; }
    CTimelineLabel* Timeline() const { return m_pTimeline; }

    // Index of the first item of the matching box that carries the value; -1 without one.
    int FindComboItem(ECodec value) const;
    int FindComboItem(EQuality value) const;
    int FindComboItem(EArtefact value) const;

    // The job's descriptions. A setter changes the description only; the
    // controls follow at the next Update, as after Reset.
    const CMovieHandling::SSrcDesc& GetSrcDesc() const { return m_SrcDesc; }
    const CMovieHandling::SDstDesc& GetDstDesc() const { return m_DstDesc; }
    void SetSrcDesc(const CMovieHandling::SSrcDesc& src) { m_SrcDesc = src; }
    void SetDstDesc(const CMovieHandling::SDstDesc& dst) { m_DstDesc = dst; }
    void SetSrcPath(const QString& path) { m_SrcDesc.m_strPath = path; }
    // The destination path without its extension (SDstDesc::SetPath).
    void SetDstPath(const QString& path) { m_DstDesc.SetPath(path); }
    // The output size, normalised by SDstDesc::SetResolution.
    void SetDstResolution(QSize resolution) { m_DstDesc.SetResolution(resolution); }
    // The output frame rate and whether it is the source's.
    void SetDstFPS(float fps, bool bSrcFPS)
    {
        m_DstDesc.m_fFPS = fps;
        m_DstDesc.m_bSrcFPS = bSrcFPS;
    }

signals:
    void SigSave();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The timeline's marker only shows another frame.
    bool IsViewKey(const QString& key) const override;

private slots:
    void OnCodecSelected(int iIdx);
    void OnQualitySelected(int iIdx);
    void OnArtefactSelected(int iIdx);
    void OnFlipX(bool bState);
    void OnFlipY(bool bState);
    void OnFPS(double dVal);
    void OnCopyMetadata(bool bState);
    void OnCopyAudio(bool bState);
    void OnSrcPlay();
    void OnDstPlay();
    void OnExpandTimeline();
    void OnSave();
    void OnPosStart();
    void OnPosLeft();
    void OnPosStepLeft();
    void OnPosCenter();
    void OnPosStepRight();
    void OnPosRight();
    void OnPosEnd();
    void OnResetDstSettings();
    void OnRangeMinStart();
    void OnRangeMinLeft();
    void OnRangeMinStepLeft();
    void OnRangeMinStepRight();
    void OnRangeMinRight();
    void OnRangeMaxLeft();
    void OnRangeMaxStepLeft();
    void OnRangeMaxStepRight();
    void OnRangeMaxRight();
    void OnRangeMaxEnd();

private:
    using Slot = void (CVideoDockWidget::*)();

    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;

    void CreateContent(QVBoxLayout* layout);
    QHBoxLayout* AddRow(QVBoxLayout* layout);
    void CreateTopRow(QHBoxLayout* row);
    void CreateTimeline(QHBoxLayout* row);
    void CreateNavigationRow(QHBoxLayout* row);
    void CreateRangeStartButtons(QHBoxLayout* row);
    void CreatePositionButtons(QHBoxLayout* row);
    void CreateRangeEndButtons(QHBoxLayout* row);
    void CreateSaveRow(QHBoxLayout* row);
    GUI::CPushButton* MakeButton(const QString& name, QSize size, const char* tooltipKey, bool bWheelToParent);
    GUI::CPushButton* AddTopButton(QHBoxLayout* row, const QString& name, int side, const char* icon,
                                   const char* tooltipKey);
    GUI::CPushButton* AddNavigationButton(QHBoxLayout* row, const QString& name, int width, const char* icon,
                                          const char* tooltipKey, Slot slot);
    GUI::CComboBox* AddComboBox(QHBoxLayout* row, const QString& name, const char* tooltipKey);
    void UpdateRangeLabels();
    void ClearDstPath();
    // One second and one frame on the timeline's relative scale; 0 when the
    // length is unknown.
    float SecondStep() const;
    float FrameStep() const;
    void Log(const QString& line) const;

    QString m_strTitle;
    QSize m_SrcResolution = QSize(-1, -1);
    CMovieHandling* m_pMovieHandling;
    int m_iLengthMs = 0;
    int m_iFPS = 0;
    float m_fStepFPS = -1.0f;
    FrameImageViewer m_FrameImageViewer;

    GUI::CPushButton* m_pSrcPlayButton = nullptr;
    GUI::CPushButton* m_pDstPlayButton = nullptr;
    QLabel* m_pResolutionLabel = nullptr;
    QLabel* m_pLengthLabel = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CDoubleSpinBox* m_pFPSSpinBox = nullptr;
    GUI::CPushButton* m_pResetDstButton = nullptr;
    GUI::CPushButton* m_pCopyAudioButton = nullptr;
    GUI::CPushButton* m_pCopyMetadataButton = nullptr;
    GUI::CComboBox* m_pCodecBox = nullptr;
    GUI::CComboBox* m_pQualityBox = nullptr;
    GUI::CComboBox* m_pArtefactBox = nullptr;
    GUI::CPushButton* m_pExpandTimelineButton = nullptr;
    CTimelineLabel* m_pTimeline = nullptr;

    GUI::CPushButton* m_pRangeMinStartButton = nullptr;
    GUI::CPushButton* m_pRangeMinLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMinStepLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMinStepRightButton = nullptr;
    GUI::CPushButton* m_pRangeMinRightButton = nullptr;
    QLabel* m_pRangeMinLabel = nullptr;
    GUI::CPushButton* m_pPosStartButton = nullptr;
    GUI::CPushButton* m_pPosLeftButton = nullptr;
    GUI::CPushButton* m_pPosStepLeftButton = nullptr;
    GUI::CPushButton* m_pPosCenterButton = nullptr;
    GUI::CPushButton* m_pPosStepRightButton = nullptr;
    GUI::CPushButton* m_pPosRightButton = nullptr;
    GUI::CPushButton* m_pPosEndButton = nullptr;
    QLabel* m_pRangeMaxLabel = nullptr;
    GUI::CPushButton* m_pRangeMaxLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMaxStepLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMaxStepRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxEndButton = nullptr;

    GUI::CPushButton* m_pSaveButton = nullptr;
};
