// Save names: numbered names beside a file, and the save dialog that never
// gives back the source, whatever name or extension the user types.

#include "gui/widgets/file_names.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class SaveNames : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = testsupport::tempDir() + "/save-names";
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        m_source = m_folder + "/holiday.mp4";
        touch(m_source);
        GUI::SetSaveFileDialog([this](QWidget*, const QString& caption, const QString& start, const QString& filter,
                                      QFileDialog::Options) {
            m_caption = caption;
            m_start = start;
            m_filter = filter;
            return m_choice;
        });
    }
    void TearDown() override { GUI::SetSaveFileDialog({}); }

    QString save(const QString& proposal)
    {
        return GUI::GetSaveFileNameNotSource(nullptr, "Video speichern", proposal, "*.mp4", "mp4", m_source, {});
    }

    QString m_folder;
    QString m_source;
    QString m_choice;
    QString m_caption;
    QString m_start;
    QString m_filter;
};

}  // namespace

TEST(NumberedFileName, BuildsFindsAndRefuses)
{
    const QString folder = testsupport::tempDir() + "/numbered";
    QDir().mkpath(folder);
    touch(folder + "/clip 2.mp4");
    EXPECT_EQ(GUI::NumberedFileName(folder + "/clip.mp4", true), folder + "/clip 3.mp4");
    EXPECT_EQ(GUI::NumberedFileName(folder + "/clip.mp4", false), folder + "/clip 2.mp4");
    EXPECT_EQ(GUI::BuildNumberedFileName("/t", "clip", "mp4", 10), "/t/clip 10.mp4");
    for (const char* path : {"/t/clip", "clip.mp4", "", "/t/.mp4"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(GUI::NumberedFileName(path, true), "");
    }
}

TEST_F(SaveNames, TheSourceIsNeverChosen)
{
    touch(m_folder + "/holiday 2.mp4");
    const QString free = m_folder + "/holiday 3.mp4";
    struct SCase {
        QString choice;
        QString result;
    };
    const SCase cases[] = {
        {m_source, free},
        // Typed with another extension or none: the caller would write the source.
        {m_folder + "/holiday.mov", free},
        {m_folder + "/holiday", free},
        {m_folder + "/../save-names/holiday.mp4", free},
        // Linux dialogs leave the suffix off; the caller's suffix is added.
        {m_folder + "/other", m_folder + "/other.mp4"},
        {m_folder + "/other.mp4", m_folder + "/other.mp4"},
        {m_folder + "/my.videos/clip", m_folder + "/my.videos/clip.mp4"},
        {"", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        m_choice = c.choice;
        EXPECT_EQ(save(m_folder + "/Mein Video"), c.result);
        EXPECT_EQ(m_start, m_folder + "/Mein Video");
        EXPECT_EQ(m_caption, "Video speichern");
        EXPECT_EQ(m_filter, "*.mp4");
    }
}

TEST_F(SaveNames, AProposalThatIsTheSourceStartsNumbered)
{
    m_choice = "";
    EXPECT_EQ(save(m_folder + "/holiday"), "");
    EXPECT_EQ(m_start, m_folder + "/holiday 2.mp4");
}
