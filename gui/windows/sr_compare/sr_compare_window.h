#pragma once

// The modal window in which the user compares an enlarged still with its
// source before it is saved: a bar of view controls, two captions, the view
// (sr_compare_image.h) and the Discard and Accept buttons. The images travel
// in the caller's SSRCompareData, which the window copies and the view renders.

#include "gui/widgets/dialog.h"
#include "gui/widgets/panel_frames.h"
#include "gui/windows/sr_compare/sr_compare_data.h"

#include <QSize>
#include <QWidget>

class CShortcutReader;
class CSuRe_Image;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace GUI {
class CComboBox;
}

class CSRCompareWindow;

class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    explicit CSuRe_TopControls(CSRCompareWindow* parent);

    // Sets the buttons from the state without letting them emit.
    void SyncControls();
    void SetShortcuts(CShortcutReader& reader);

    CSRCompareWindow* m_pWindow;
    int m_iDisplayMode = 1;
    int m_iQualityMode = 0;
    int m_iZoomMode = 0;  // magnifier placement: 0 on the cursor, 1 beside it
    bool m_bRadarEnabled = true;
    bool m_bZoomEnabled = false;
    int m_iZoomStrength = 4;
    QButtonGroup* m_pDisplayModeGroup;
    QButtonGroup* m_pZoomModeGroup;
    QPushButton* m_pDisplayModeButton[4];  // bar order: modes 1, 0, 3, 2
    QPushButton* m_pQualityButton;
    QPushButton* m_pRadarButton;
    QPushButton* m_pZoomButton;
    QPushButton* m_pZoomModeButton[2];
    GUI::CComboBox* m_pZoomStrengthComboBox;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnQualityModeChanged(bool bState);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);
    void OnZoomStrength(int iIdx);

private:
    QPushButton* AddButton(const QString& icon, const QString& tooltipKey, int size);
};

class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_InfoAera(CSRCompareWindow* parent);

    CSRCompareWindow* m_pWindow;
    QLabel* m_pLeftLabel;
    QLabel* m_pRightLabel;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;
};

class CSuRe_PageControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_PageControls(QWidget* parent);

    QPushButton* m_pDiscardButton;
    QPushButton* m_pAcceptButton;

protected:
    void showEvent(QShowEvent* event) override;
};

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT

public:
    explicit CSRCompareWindow(QWidget* parent);

    // Copies the record and runs the window modally; the images must stay
    // valid until it returns. eACCEPTED, eREJECTED or eCONTROLLED_CLOSED.
    EResult Show(const SSRCompareData* pData);
    // Takes the window's keys from the reader's group "SRCompareWindow";
    // keeps no reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
    // The control states of a new project.
    void ResetControls();

    // The captions with their defaults for null strings.
    QString OriginalCaption() const;
    QString ProcessedCaption() const;

    SSRCompareData m_sData{};
    QSize m_sFixedSize;
    CSuRe_TopControls* m_pTopControls;
    CSuRe_InfoAera* m_pInfoAera;
    CSuRe_PageControls* m_pPageControls;
    CSuRe_Image* m_pImage;

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;
};
