#pragma once

// The RAW window's profile bar above the preview: the list of camera and
// user profiles, the buttons that add, save, reset and choose them, and the
// project profile that stands in for all of them while a video is loaded.
// Choosing a profile hands its record to the window (SigProfileDataSet).
// GUI thread only.

#include "gui/raw/raw_profile.h"
#include "gui/widgets/panel_frames.h"

#include <QPoint>
#include <QString>
#include <QVector>

class CRawModule;
class QLabel;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The profile-hash salt of the whole program. Profiles written with another
// salt are refused, so every build that is to read this build's profiles
// keeps this value.
inline constexpr char kRawModuleProfileSalt[] = "b9182915";

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleProfileControls(CRawModule* module);

    // The hash that binds a profile to its file: MD5 over the UTF-8 bytes of
    // fileName (with ".prf", without folder) followed by the salt, as 32
    // lower-case hexadecimal digits. It proves the name, not the contents.
    static QString GetHash(const QString& fileName);

    // No selection, an empty list, the project profile back to the defaults
    // under the name "Video Profile".
    void Reset();
    // At every opening: the profiles of both folders (a profile for the
    // document's camera is made when missing), or only the project profile
    // while a video is loaded (the bar is hidden then).
    void LoadProfiles();
    // The valid ".prf" files of a project's "RawModule" folder; the first
    // becomes the project profile and the selection. False when none was valid.
    bool LoadProjectProfile(const QString& folder);
    void FillProfileBox();

    // The current record into the selected profile and its file.
    void SaveCurrentProfile();
    // When the selected profile's values were changed: asks whether to keep them.
    void AskSaveProfile();
    void UpdateButtons();

    int FindProfile(const CRawModuleProfile::SDesc& key) const;
    int FindProfileItem(const CRawModuleProfile::SDesc& key) const;
    void RenameProfile(int iCBIdx);
    void DeleteProfile(int iCBIdx);
    void AddUserProfile(bool bExtended);

    const CRawModuleProfile& GetProfile() const { return m_Profile; }
    const QVector<CRawModuleProfile>& GetProfiles() const { return m_Profiles; }
    CRawModuleProfile& GetProjectProfile() { return m_ProjectProfile; }
    const SRawModuleData& GetSavedProjectData() const { return m_SavedProjectProfile.Data; }
    int GetAutoProfileIndex() const { return m_iAutoProfile; }
    QString GetNewUserProfileName() const { return m_strNewUserProfile; }
    GUI::CComboBox* GetProfileBox() const { return m_pProfileBox; }
    QLabel* GetLabel() const { return m_pLabel; }
    // By theme icon name: "RawProfileNew", "RawProfileNewExt",
    // "RAWunbearbeitet", "RAWreset", "RAWsave", "AutoProfile"; null otherwise.
    GUI::CPushButton* GetButton(const QString& iconName) const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();

private slots:
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnAddUserProfile();
    void OnAddUserProfileExt();

private:
    GUI::CPushButton* AddButton(const QString& iconName, const char* toolTipKey);
    void AddProfileItem(const QString& displayName, const CRawModuleProfile::SDesc& desc);
    // The profile of a combo entry; -1 for an invalid index or an entry
    // without profile.
    int ProfileOfItem(int iCBIdx) const;
    // The key of the auto profile: the camera, or "Video Profile" for a video.
    CRawModuleProfile::SDesc AutoProfileDesc() const;

    CRawModule* m_pModule;
    int m_iAutoProfile = -1;
    QString m_strNewUserProfile;
    QLabel* m_pLabel = nullptr;
    GUI::CPushButton* m_pAddButton = nullptr;
    GUI::CPushButton* m_pAddExtButton = nullptr;
    GUI::CPushButton* m_pDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAutoButton = nullptr;
    GUI::CComboBox* m_pProfileBox = nullptr;
    CRawModuleProfile m_Profile;
    QVector<CRawModuleProfile> m_Profiles;
    CRawModuleProfile m_ProjectProfile;
    CRawModuleProfile m_SavedProjectProfile;
};
