/*
 * Runs the profile bar: it fills the list from disk, turns a choice in the combo box into the
 * current record, and writes changes back. m_Profiles is the list in memory, the combo rows carry
 * keys into it, and m_Profile is a copy of the selected entry as last loaded or saved, while the
 * edited values stay in the module. After a change to the list FillProfileBox has to run; it
 * leaves nothing selected, so the caller selects a row again, and that selection sends the record
 * to the window through OnProfileSelected.
 */
#include "gui/raw/raw_profile_controls.h"

#include "app/startup_log.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/input_dialogs.h"
#include "gui/widgets/message_box.h"
#include "gui/widgets/push_buttons.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/text_helpers.h"
#include "model/exposure_series.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace {

// (display name, key) of one combo entry.
struct SRawProfileItem {
    QString strName;
    // Travels as the item data of the combo row; rows are found again by this key, not by position
    // or shown text.
    CRawModuleProfile::SDesc Desc;
};

// A camera without a description has the name "Unknown" in its file and key;
// the window shows that name in the user's language.
QString rawShownProfileName(const CRawModuleProfile& profile)
{
    // Only the shown text is translated. File name and key keep "Unknown", so a change of language
    // doesn't lose the profile. A user profile that someone named "Unknown" is shown as typed.
    const QString name = profile.GetDisplayName();
    if (profile.Data.iType != 1 && name == QLatin1String("Unknown"))
        return CRawModuleProfileControls::tr("Unbekannt");
    return name;
}

void sortRawProfileItems(QVector<SRawProfileItem>& items)
{
    // Case is ignored, and entries with equal names keep their order in m_Profiles. The comparison
    // goes by character code, not by locale, so a name starting with "Ä" comes after one starting
    // with "z".
    std::stable_sort(items.begin(), items.end(), [](const SRawProfileItem& a, const SRawProfileItem& b) {
        return a.strName.toLower() < b.strName.toLower();
    });
}

}  // namespace

QString CRawModuleProfileControls::GetHash(const QString& fileName)
{
    // The name must carry its ".prf": Create and ReadFolder both pass it that way, and without it
    // the same profile would get another hash and be refused.
    const QByteArray text = (fileName + QLatin1String(kRawModuleProfileSalt)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule* module)
    : GUI::CGlobalSectionFrame(module), m_pModule(module)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_Profile.Data.Reset();
    m_ProjectProfile.Data.Reset();
    m_SavedProjectProfile.Data.Reset();
    m_Profiles.reserve(256);

    const int unit = ScaledSize(26, 1.0f);
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    // This spacer and its twin at the end take up spare width on both sides; their height keeps
    // the row 10 above the button size.
    row->addItem(new QSpacerItem(10, unit + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // QT_TR_NOOP only marks the key for the translation tools; the lookup itself happens in
    // AddButton, through tr().
    m_pAddButton = AddButton(QStringLiteral("RawProfileNew"), QT_TR_NOOP("tooltip Raw Adjust Window Add User Profile"));
    row->addWidget(m_pAddButton);
    m_pAddExtButton = AddButton(QStringLiteral("RawProfileNewExt"),
                                QT_TR_NOOP("tooltip Raw Adjust Window Add User Profile Extended"));
    row->addWidget(m_pAddExtButton);
    row->addSpacing(2 * unit);
    m_pLabel = new QLabel(this);
    row->addWidget(m_pLabel);
    row->addSpacing(unit / 2);
    m_pDefaultsButton = AddButton(QStringLiteral("RAWunbearbeitet"),
                                  QT_TR_NOOP("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pDefaultsButton);
    m_pResetButton = AddButton(QStringLiteral("RAWreset"), QT_TR_NOOP("tooltip Raw Adjust Window Reset To Profile"));
    row->addWidget(m_pResetButton);

    m_pProfileBox = new GUI::CComboBox(this, true);
    m_pProfileBox->setToolTip(GUI::HeadlineToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pProfileBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileBox->setMaxVisibleItems(30);
    row->addWidget(m_pProfileBox);

    m_pSaveButton = AddButton(QStringLiteral("RAWsave"), QT_TR_NOOP("tooltip Raw Adjust Window Save Profile"));
    row->addWidget(m_pSaveButton);
    row->addSpacing(2 * unit);
    m_pAutoButton = AddButton(QStringLiteral("AutoProfile"), QT_TR_NOOP("tooltip Raw Adjust Window Set Auto Profile"));
    row->addWidget(m_pAutoButton);
    row->addItem(new QSpacerItem(10, unit + 10, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    connect(m_pAddExtButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfileExt);
    connect(m_pDefaultsButton, &QPushButton::clicked, module, &CRawModule::OnResetToDefaults);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    connect(m_pAutoButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    // Fires for a setCurrentIndex in code as well as for a click, so the context menu, the auto
    // button and a newly added profile all load their record through OnProfileSelected.
    connect(m_pProfileBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileBox, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);

    // Reads the module's default data, so the module must have it ready before it creates this
    // bar.
    Reset();
}

GUI::CPushButton* CRawModuleProfileControls::AddButton(const QString& iconName, const char* toolTipKey)
{
    const int unit = ScaledSize(26, 1.0f);
    auto* button = new GUI::CPushButton(this, false);
    button->setFixedSize(unit, unit);
    button->setIcon(QIcon::fromTheme(iconName));
    // GetButton searches by this name, so a changed icon name changes the lookup too.
    button->setObjectName(iconName);
    button->setToolTip(GUI::HeadlineToolTip(tr(toolTipKey)));
    return button;
}

GUI::CPushButton* CRawModuleProfileControls::GetButton(const QString& iconName) const
{
    for (GUI::CPushButton* button :
         {m_pAddButton, m_pAddExtButton, m_pDefaultsButton, m_pResetButton, m_pSaveButton, m_pAutoButton})
        if (button->objectName() == iconName)
            return button;
    return nullptr;
}

void CRawModuleProfileControls::Reset()
{
    m_Profile.strFileName.clear();
    m_Profile.Data.Reset();
    m_Profiles.clear();
    const QString name = QStringLiteral("Video Profile");
    // Gives the key {"Video_Profile", 0}, the same one AutoProfileDesc returns for a video. The
    // combo box isn't touched here; its rows stay until the next FillProfileBox.
    m_ProjectProfile = CRawModuleProfile::Create(m_pModule->GetDefaultData(), name, name + QStringLiteral(".prf"), 0);
}

CRawModuleProfile::SDesc CRawModuleProfileControls::AutoProfileDesc() const
{
    // A loaded video comes first, then the camera of the exposure series, then "Unknown". The name
    // has to be the one LoadProfiles uses for the camera's file; otherwise the search there would
    // miss the profile and write it anew at each opening.
    QString name = QStringLiteral("Video Profile");
    if (!m_pModule->IsVideoLoaded())
        name = g_pExposureSeries ? g_pExposureSeries->GetCameraName(true) : QStringLiteral("Unknown");
    return {CRawModuleProfile::ToKeyName(name), 0};
}

void CRawModuleProfileControls::LoadProfiles()
{
    m_Profile.strFileName.clear();
    m_Profile.Data.Reset();
    m_Profiles.clear();
    if (m_pModule->IsVideoLoaded()) {
        m_Profiles.append(m_ProjectProfile);
        // A snapshot of the values at opening, handed out by GetSavedProjectData, while
        // m_ProjectProfile itself can be changed through GetProjectProfile.
        m_SavedProjectProfile.Data = m_ProjectProfile.Data;
        FillProfileBox();
        hide();
        return;
    }
    const SRawModuleData& defaults = m_pModule->GetDefaultData();
    m_Profiles += CRawModuleProfile::ReadFolder(CRawModuleProfile::GetUserProfileFolder(), 1, defaults, true);
    m_Profiles += CRawModuleProfile::ReadFolder(CRawModuleProfile::GetCameraProfileFolder(), 0, defaults, true);

    if (FindProfile(AutoProfileDesc()) < 0) {
        // The camera's own profile, made from the defaults on first use.
        const QString fileName = g_pExposureSeries ? g_pExposureSeries->GetCameraName(true) : QStringLiteral("Unknown");
        // The two names differ in use: GetCameraName(true) makes the file name and key,
        // GetCameraName(false) the text the user sees.
        const QString displayName = g_pExposureSeries ? g_pExposureSeries->GetCameraName(false) : fileName;
        const CRawModuleProfile camera =
            CRawModuleProfile::Create(defaults, displayName, fileName + QStringLiteral(".prf"), 0);
        QDir().mkpath(camera.GetFolder());
        camera.Save();
        // Appended whether or not the file could be written. Where no profile folder may be used,
        // Save does nothing and the camera profile lives in this list alone.
        m_Profiles.append(camera);
    }
    // Nothing is selected after this, and m_Profile is still blank; m_iAutoProfile is set, so
    // OnSetAutoProfile can make the first choice.
    FillProfileBox();
    show();
}

bool CRawModuleProfileControls::LoadProjectProfile(const QString& folder)
{
    const QVector<CRawModuleProfile> found =
        CRawModuleProfile::ReadFolder(folder, 0, m_pModule->GetDefaultData(), false);
    for (const CRawModuleProfile& profile : found) {
        // Kept apart from the list because LoadProfiles clears m_Profiles and, for a video, fills
        // it again from this record.
        m_ProjectProfile = profile;
        m_Profiles.append(profile);
    }
    if (m_Profiles.isEmpty())
        return false;
    m_Profile = m_Profiles.first();
    return !found.isEmpty();
}

void CRawModuleProfileControls::AddProfileItem(const QString& displayName, const CRawModuleProfile::SDesc& desc)
{
    // Only keys that m_Profiles knows get a row, so a row's key can be resolved when it is chosen.
    if (FindProfile(desc) < 0)
        return;
    m_pProfileBox->addItem(QIcon(), displayName, QVariant::fromValue(desc));
}

void CRawModuleProfileControls::FillProfileBox()
{
    m_iAutoProfile = -1;
    m_strNewUserProfile.clear();
    QVector<SRawProfileItem> users;
    QVector<SRawProfileItem> cameras;
    for (const CRawModuleProfile& profile : m_Profiles)
        (profile.Data.iType == 1 ? users : cameras).append({rawShownProfileName(profile), profile.GetDesc()});
    sortRawProfileItems(users);
    sortRawProfileItems(cameras);
    // Depends on the list and on the files in the user folder, so it is worked out again with each
    // refill; AddUserProfile uses it as it stands.
    m_strNewUserProfile = CRawModuleProfile::FreeUserProfileFileName(m_Profiles);

    {
        // Clearing the box and adding the first row both change the current index. Unblocked, each
        // change would run OnProfileSelected and overwrite m_Profile in the middle of the refill.
        const QSignalBlocker blocker(m_pProfileBox);
        m_pProfileBox->clear();
        for (const SRawProfileItem& item : users)
            AddProfileItem(item.strName, item.Desc);
        // The separator takes a row of its own. With two user and three camera profiles the users
        // have rows 0 and 1, the separator 2 and the cameras 3 to 5, so a row number is not an
        // index into m_Profiles.
        if (!users.isEmpty() && !cameras.isEmpty())
            m_pProfileBox->insertSeparator(m_pProfileBox->count());
        for (const SRawProfileItem& item : cameras)
            AddProfileItem(item.strName, item.Desc);
        // From -1, selecting any row counts as a change and emits the signal, even for the row
        // that was selected before the refill.
        m_pProfileBox->setCurrentIndex(-1);
    }
    m_iAutoProfile = FindProfileItem(AutoProfileDesc());
    // Counts profiles, not rows: in the example above it shows 5, though the box has 6 rows.
    m_pLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& key) const
{
    // Returns a position in m_Profiles, whereas FindProfileItem returns a combo row; the two must
    // not be mixed.
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].GetDesc() == key)
            return i;
    return -1;
}

int CRawModuleProfileControls::FindProfileItem(const CRawModuleProfile::SDesc& key) const
{
    for (int i = 0; i < m_pProfileBox->count(); ++i) {
        const QVariant data = m_pProfileBox->itemData(i);
        // A separator has no key in its data and is passed over by the first test.
        if (data.canConvert<CRawModuleProfile::SDesc>() && data.value<CRawModuleProfile::SDesc>() == key)
            return i;
    }
    return -1;
}

int CRawModuleProfileControls::ProfileOfItem(int iCBIdx) const
{
    if (iCBIdx < 0 || iCBIdx >= m_pProfileBox->count())
        return -1;
    const QVariant data = m_pProfileBox->itemData(iCBIdx);
    if (!data.canConvert<CRawModuleProfile::SDesc>())
        return -1;
    return FindProfile(data.value<CRawModuleProfile::SDesc>());
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    std::cout << "GCRawModuleProfileControls::OnProfileSelected() -> Index: " << iCBIdx << std::endl;
    // Starts from a blank selection with default values. For index -1 or a row without a profile
    // it stays so, and the empty file name keeps AskSaveProfile from asking.
    m_Profile.strFileName.clear();
    m_Profile.Data = m_pModule->GetDefaultData();
    const int i = ProfileOfItem(iCBIdx);
    // A copy: changes made in the window reach the list only through SaveCurrentProfile.
    if (i >= 0)
        m_Profile = m_Profiles[i];
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    // If the auto profile is already selected the index doesn't change, no signal follows and
    // edited values stay.
    if (m_iAutoProfile >= 0 && m_iAutoProfile < m_pProfileBox->count())
        m_pProfileBox->setCurrentIndex(m_iAutoProfile);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    // Nothing is read from disk: m_Profile still holds the values last loaded or saved, so sending
    // the signal again is enough for a reset.
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SaveCurrentProfile();
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::SaveCurrentProfile()
{
    // Replaces the whole record, header included. Folder, key and display name therefore come from
    // the module's data from here on, and that data must carry the header of the selected profile.
    m_Profile.Data = m_pModule->GetCurrentData();
    m_Profile.Save();
    const int i = FindProfile(m_Profile.GetDesc());
    // Without this the list would keep the old values, and choosing the profile again later would
    // bring them back.
    if (i >= 0 && i < m_Profiles.size())
        m_Profiles[i] = m_Profile;
}

void CRawModuleProfileControls::AskSaveProfile()
{
    // An empty file name means that nothing is selected, so there is no file to save into.
    if (m_Profile.strFileName.isEmpty() || m_pModule->GetCurrentData().IsEqual(m_Profile.Data))
        return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveCurrentProfile();
}

void CRawModuleProfileControls::UpdateButtons()
{
    const int index = m_pProfileBox->currentIndex();
    if (index < 0 || index >= m_pProfileBox->count()) {
        // The plain add button is left out on purpose of the list: it starts from the defaults and
        // needs no selection.
        for (GUI::CPushButton* button : {m_pAddExtButton, m_pDefaultsButton, m_pResetButton, m_pSaveButton, m_pAutoButton})
            button->setEnabled(false);
        return;
    }
    const SRawModuleData& current = m_pModule->GetCurrentData();
    const bool changedFromDefaults = !current.IsEqual(m_pModule->GetDefaultData());
    const bool changedFromProfile = !current.IsEqual(m_Profile.Data);
    const bool autoOther = m_iAutoProfile >= 0 && m_iAutoProfile < m_pProfileBox->count() && m_iAutoProfile != index;
    m_pDefaultsButton->setEnabled(changedFromDefaults);
    // The extended add copies the current values; while these equal the defaults it would give the
    // same profile as the plain add.
    m_pAddExtButton->setEnabled(changedFromDefaults);
    m_pResetButton->setEnabled(changedFromProfile);
    m_pSaveButton->setEnabled(changedFromProfile);
    m_pAutoButton->setEnabled(autoOther);
}

void CRawModuleProfileControls::OnProfileContextMenu(int iCBIdx, QPoint GlobalPos)
{
    if (iCBIdx < 0 || iCBIdx >= m_pProfileBox->count())
        return;
    QMenu menu(this);
    QAction* select = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileActivate")), tr("Auswählen"));
    select->setData(0);
    QAction* rename = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileRename")), tr("Umbennen"));
    rename->setData(1);
    QAction* remove = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileDelete")), tr("Löschen"));
    remove->setData(2);
    const bool other = iCBIdx != m_pProfileBox->currentIndex();
    // The selected row can be neither chosen again nor deleted from this menu, only renamed.
    select->setEnabled(other);
    remove->setEnabled(other);
    menu.adjustSize();
    // Opens the menu upwards with its lower edge at the mouse: for y = 500 and a height of 90 the
    // top is at 410. The height is right only after adjustSize.
    QAction* chosen = menu.exec(QPoint(GlobalPos.x(), GlobalPos.y() - menu.height()));
    if (!chosen)
        return;
    m_pProfileBox->hidePopup();
    switch (chosen->data().toInt()) {
    case 0:
        m_pProfileBox->setCurrentIndex(iCBIdx);
        break;
    case 1:
        RenameProfile(iCBIdx);
        break;
    default:
        DeleteProfile(iCBIdx);
        break;
    }
}

void CRawModuleProfileControls::RenameProfile(int iCBIdx)
{
    const int i = ProfileOfItem(iCBIdx);
    if (i < 0)
        return;
    // Only the display name changes. File name, key and hash stay, so the renamed profile is still
    // valid for its file.
    CRawModuleProfile profile = m_Profiles[i];
    const QString text = GUI::TextInput(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                        rawShownProfileName(profile), tr("OK"), tr("Abbrechen"));
    if (text.isEmpty())
        return;
    const int current = m_pProfileBox->currentIndex();
    // The key is remembered, not the row, because the new name can sort to another place and shift
    // the rows between.
    const QVariant remembered = current >= 0 ? m_pProfileBox->itemData(current) : QVariant();
    profile.Data.strName = text;
    profile.Save();
    m_Profiles[i] = profile;
    // Keeps the selected copy in step, or a later comparison or save would work with the old name.
    if (m_Profile.GetDesc() == profile.GetDesc())
        m_Profile.Data.strName = text;
    FillProfileBox();
    // The refill left the index at -1, so this runs OnProfileSelected and loads the remembered
    // profile from the list again.
    if (remembered.canConvert<CRawModuleProfile::SDesc>())
        m_pProfileBox->setCurrentIndex(FindProfileItem(remembered.value<CRawModuleProfile::SDesc>()));
}

void CRawModuleProfileControls::DeleteProfile(int iCBIdx)
{
    if (iCBIdx < 0 || iCBIdx >= m_pProfileBox->count())
        return;
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const int i = ProfileOfItem(iCBIdx);
    if (i >= 0 && !m_Profiles[i].strFileName.isEmpty() && !m_Profiles[i].GetFolder().isEmpty()) {
        const CRawModuleProfile& profile = m_Profiles[i];
        // The entry goes only when its file is gone. If it were dropped after a failed removal,
        // the profile would be back at the next LoadProfiles.
        if (QFile::remove(profile.GetFolder() + QLatin1Char('/') + profile.GetFileName()))
            m_Profiles.removeAt(i);
    }
    FillProfileBox();
    // Deleting a row above the selected one moves that one up, hence the search by key.
    if (!m_Profile.strFileName.isEmpty())
        m_pProfileBox->setCurrentIndex(FindProfileItem(m_Profile.GetDesc()));
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    LogLine(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
    AddUserProfile(false);
}

void CRawModuleProfileControls::OnAddUserProfileExt()
{
    LogLine(QStringLiteral("CRawModuleProfileControls::OnAddUserProfileExt()"));
    AddUserProfile(true);
}

void CRawModuleProfileControls::AddUserProfile(bool bExtended)
{
    // Empty when all 250 names, 0 to 249, are taken by listed profiles or by files.
    if (m_strNewUserProfile.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true, true);
        return;
    }
    const QString text = GUI::TextInput(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"),
                                        tr("Mein Profil"), tr("OK"), tr("Abbrechen"));
    if (text.isEmpty())
        return;
    const SRawModuleData& base = bExtended ? m_pModule->GetCurrentData() : m_pModule->GetDefaultData();
    const CRawModuleProfile profile = CRawModuleProfile::Create(base, text, m_strNewUserProfile, 1);
    QDir().mkpath(profile.GetFolder());
    profile.Save();
    m_Profiles.append(profile);
    // Also looks for the next free file name; without it a second new profile would be given the
    // name just used.
    FillProfileBox();
    m_pProfileBox->setCurrentIndex(FindProfileItem(profile.GetDesc()));
    emit SigUpdate(4);
}
