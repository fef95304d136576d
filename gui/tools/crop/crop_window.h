#pragma once

// The modal crop window: the current image scaled into a large view on which
// the user shapes a crop rectangle (crop_label.h), a status row with the
// crop's size in source pixels, the subtitle row in result-image mode and the
// buttons. Show returns the accepted crop as a record; the window is a
// project participant that stores nothing.

#include "engine/helper/growing_buffer.h"
#include "gui/tools/crop/crop_data.h"
#include "gui/widgets/dialog.h"
#include "model/project_participant.h"

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CShortcutReader;
class QLabel;
class QPainter;

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT

public:
    enum ECropWindowMode { eCWM_RESULT = 0, eCWM_EXPOSURE_SERIES = 1 };
    // The mode before the first Show.
    static constexpr int kNoMode = -1;

    explicit CCropWindow(QWidget* parent);
    ~CCropWindow() override;

    // Runs the window modally on the current image. Cancelled unless
    // accepted; an accepted record carries the crop and, for the result
    // image, the subtitle.
    SCropResult Show(int iMode);
    // With bResetData the record and the selection start afresh; without
    // bCreation the image's own ratio is read from the current image.
    void Reset(bool bResetData, bool bCreation);
    // One of the 72 aspect presets; the selection restarts at the new ratio.
    void SetAspect(int iAspect);
    // The crop label creates its key moves from the reader's group "CropWindow".
    void InitShortcuts(CShortcutReader& reader);
    // Renders the view while visible; flag 1 re-evaluates the accept button.
    void UpdateView(quint32 uiUpdateFlags);
    // The record's subtitle over the painter's whole device, without the
    // preview's background box: what saved images get.
    static void PaintSubTitle(QPainter* painter, const SCropData* data);

    // A project file never holds a crop.
    void SaveProject(QSettings*, QString) override {}
    void LoadProject(QSettings*, QString) override {}
    // While it is open, the crop the user has shaped and not yet applied.
    QByteArray KeptState(const QString& scratchFolder) override;

    int m_iHandleUnit;
    int m_iMode = kNoMode;
    SCropData m_sCropData;
    CCropLabel* m_pLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateLabel(QLayout* layout);
    void CreateStatusRow(QLayout* layout);
    void CreateSeparator(QLayout* layout);
    void UpdateWindowTitle();
    void UpdateStatusLabel();
    void UpdateSeparatorStyle();
    SCropData MakeResultData(const SCropData& data) const;

    Helper::CGrowingBuffer<unsigned int> m_DisplayBuffer;
};
