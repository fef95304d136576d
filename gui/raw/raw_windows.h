#pragma once

// The RAW adjustment window. This form holds the value records, the image
// side (exposure strip, preview, options, information and histogram areas),
// the update routing between them and the busy state; the profile bar, the
// group pages and the lower controls come with the window's full form.

#include "model/raw_module_data.h"

#include <QDialog>

class CRawModuleExposureSeries;
class CRawModuleHistogrammAera;
class CRawModuleImage;
class CRawModuleInformationAera;
class CRawModuleOptionsAera;
class CShortcutReader;

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // Takes the module's keys from the reader's group "RawModule"; keeps no
    // reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
    void SetShortcuts(CShortcutReader* reader);

    SRawModuleData& GetCurrentData() { return m_CurrentData; }
    const SRawModuleData& GetDefaultData() const { return m_DefaultData; }

    CRawModuleExposureSeries* GetExposureSeries() const { return m_pExposureSeries; }
    CRawModuleImage* GetImage() const { return m_pImage; }
    CRawModuleOptionsAera* GetOptionsAera() const { return m_pOptionsAera; }
    CRawModuleInformationAera* GetInformationAera() const { return m_pInformationAera; }
    CRawModuleHistogrammAera* GetHistogrammAera() const { return m_pHistogrammAera; }

    // The rotation slider's value and range for the rotation pick; false
    // while the window has no group pages.
    bool GetRotationControl(int& value, int& minimum, int& maximum) const;

    // One calculation or one pick mode at a time: false while busy. While
    // busy the application's input is filtered (mouse only to the receiver,
    // when one is given) and the cursor shows that nothing can be done.
    bool BeginBusy(QObject* receiver);
    void EndBusy();
    bool IsBusy() const { return m_bBusy; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SigAbort();

public slots:
    void OnUpdate(quint32 uiUpdateFlags);

private:
    SRawModuleData m_DefaultData;
    SRawModuleData m_CurrentData;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleOptionsAera* m_pOptionsAera = nullptr;
    CRawModuleInformationAera* m_pInformationAera = nullptr;
    CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
    bool m_bBusy = false;
    QObject* m_pBusyReceiver = nullptr;
};
