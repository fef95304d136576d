/*
 * Checks how the dock's labels, buttons and step slots follow the timeline position, the range,
 * the codec and the frame rate. A test sets the state directly or invokes a slot by name, calls
 * Update where widgets have to catch up, and then reads them back. The step tests derive the
 * expected move from the clip's length and its written frame rate. The last two tests share the
 * fixture's CMovieHandling with the dock and check who may open and close its job.
 */
#include "tests/gui/docks/video/test_video_timeline_fixture.h"
#include "tests/support/modal_box_answerer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>

namespace {

using SDstDesc = CMovieHandling::SDstDesc;

TEST_F(VideoTimelineTest, LabelsShowTheLengthAndTheRangeAsTimes)
{
    Open(Clip("ninety", "90.5", "2"));
    EditSrc([&](CMovieHandling::SSrcDesc& src) {
        src.m_fPosRangeMinRel = 0.25f;
        src.m_fPosRangeMaxRel = 0.75f;
    });
    m_dock->Update();
    // The times follow from 90.5 s: a quarter is 22.625 s and three quarters are 67.875 s, or
    // 00:01:07.875. Both fractions are exact as floats, so the milliseconds come out exact too.
    EXPECT_EQ(m_dock->GetLengthMs(), 90500);
    const QStringList texts = LabelTexts();
    EXPECT_TRUE(texts.contains("Länge: 00:01:30.500")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Start: 00:00:22.625"));
    EXPECT_TRUE(texts.contains("Ende: 00:01:07.875"));
    EXPECT_TRUE(texts.contains("Auflösung: 320 x 180 px"));
}

TEST_F(VideoTimelineTest, ButtonsFollowPositionRangeAndCodec)
{
    const QStringList position = {"PosStart", "PosLeft", "PosStepLeft", "PosCenter", "PosStepRight", "PosRight",
                                  "PosEnd"};
    // Makes one character for a button, in list order, so a whole row is compared as one string
    // and a failure shows which place differs.
    const auto enabledOf = [&](const QStringList& names) {
        QString flags;
        for (const QString& name : names)
            flags += Button(name.toLatin1().constData())->isEnabled() ? '1' : '0';
        return flags;
    };
    // In the middle just PosCenter is off, as there is nowhere to go. At 0 the three leftward
    // buttons are off, at 1 the three rightward ones, and at 0.3 none.
    const struct
    {
        float p;
        const char* enabled;
    } positions[] = {{0.5f, "1110111"}, {0.0f, "0001111"}, {1.0f, "1111000"}, {0.3f, "1111111"}};
    for (const auto& c : positions) {
        Timeline()->m_fXPosRel = c.p;
        m_dock->Update();
        EXPECT_EQ(enabledOf(position), c.enabled) << c.p;
    }

    const QStringList range = {"RangeMinStart", "RangeMinLeft", "RangeMinStepLeft", "RangeMinStepRight",
                               "RangeMinRight", "RangeMaxLeft", "RangeMaxStepLeft", "RangeMaxStepRight",
                               "RangeMaxRight", "RangeMaxEnd"};
    // The two ends keep a distance of 0.02. With 0.98 to 1 the start cannot go further right, but
    // the end may still go left, as that pushes the start back. With 0 to 0.02 it is the mirror
    // image.
    const struct
    {
        float start, end;
        const char* enabled;
    } ranges[] = {{0.0f, 1.0f, "0001111000"}, {0.98f, 1.0f, "1110011000"}, {0.0f, 0.02f, "0001100111"}};
    for (const auto& c : ranges) {
        EditSrc([&](CMovieHandling::SSrcDesc& src) {
            src.m_fPosRangeMinRel = c.start;
            src.m_fPosRangeMaxRel = c.end;
        });
        // The buttons are refreshed by Update, not by the edit of the description.
        m_dock->Update();
        EXPECT_EQ(enabledOf(range), c.enabled) << c.start << "-" << c.end;
    }

    auto* quality = m_dock->findChild<QComboBox*>("Quality");
    EditDst([&](CMovieHandling::SDstDesc& dst) { dst.m_PersistentSettings.eCodec = SDstDesc::eCODEC1; });
    m_dock->Update();
    EXPECT_FALSE(quality->isEnabled());
    EditDst([&](CMovieHandling::SDstDesc& dst) { dst.m_PersistentSettings.eCodec = SDstDesc::eCODEC0; });
    m_dock->Update();
    EXPECT_TRUE(quality->isEnabled());
}

TEST_F(VideoTimelineTest, FpsBoxFrameStepsAndFrameNumbersFollowTheWrittenRate)
{
    // A 50 fps recording that lost the frames of 0.40 to 0.99 s: its average
    // is about 40 fps, but it is written at 50, one place a frame.
    const QString gap = testsupport::tempDir() + "/gap.mp4";
    // The clip is made once and reused if it is there. The filter drops 30 of 150 frames, which
    // leaves 120 in 3 s, or 40 fps on average. Passthrough keeps the time stamps, so the gap is
    // not filled up again.
    if (!QFileInfo::exists(gap))
        ASSERT_TRUE(videotest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=50", "-t", "3", "-vf",
                                          "select='not(between(t,0.40,0.99))'", "-fps_mode", "passthrough", "-c:v",
                                          "libx264", "-x264-params", videotest::kMachineIndependentX264Params, "-pix_fmt",
                                          "yuv420p", gap}));
    // An fps of 0 means that the rounded average is not checked for that clip. The 400 fps clip is
    // written at 120.
    const struct
    {
        QString clip;
        int fps;         // the rounded average, as the timeline reads it
        float written;   // the box, the steps and the frame numbers
    } cases[] = {{Clip("ntsc", "2", "30000/1001"), 30, 30000.0f / 1001.0f},
                 {Clip("fast", "2", "400"), 0, 120.0f},
                 {gap, 0, 50.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip.toStdString());
        // The case before left a moved range start behind, so both descriptions go back to their
        // defaults first.
        m_dock->Reset(true);
        Open(c.clip);
        if (c.fps > 0)
            EXPECT_EQ(m_dock->GetFPS(), c.fps);
        EXPECT_NEAR(m_dock->GetStepFPS(), c.written, 1e-3f);
        const auto* box = m_dock->findChild<QDoubleSpinBox*>("FPS");
        ASSERT_TRUE(box);
        // The box rounds to the decimals it shows, so it gets a wider tolerance than the step
        // rate.
        EXPECT_NEAR(box->value(), c.written, 0.005);
        EXPECT_TRUE(m_dock->GetDstDesc().m_bSrcFPS);

        const float length = m_dock->GetLengthMs() / 1000.0f;
        ASSERT_GT(length, 0.0f);
        Timeline()->m_fXPosRel = 0.5f;
        Invoke("OnPosStepRight");
        // One frame lasts 1 / written seconds, and dividing by the length makes it a share of the
        // timeline. At 50 fps and 3 s that is 0.02 / 3, about 0.0067.
        EXPECT_NEAR(Timeline()->m_fXPosRel, 0.5f + (1.0f / c.written) / length, 1e-6f);
        Invoke("OnPosLeft");
        // OnPosLeft goes back one full second, a share of 1 / length, starting from the place the
        // frame step reached.
        EXPECT_NEAR(Timeline()->m_fXPosRel, 0.5f + (1.0f / c.written) / length - 1.0f / length, 1e-6f);

        EditSrc([&](CMovieHandling::SSrcDesc& src) { src.m_fPosRangeMinRel = 0.2f; });
        Invoke("OnRangeMinStepRight");
        EXPECT_NEAR(m_dock->GetSrcDesc().m_fPosRangeMinRel, 0.2f + (1.0f / c.written) / length, 1e-6f);

        // Ten frames in, the frame number the engine gets is 10.
        Timeline()->m_fXPosRel = 10.0f / c.written / m_movie.GetDuration(m_dock->GetSrcDesc());
        // The job is only described here and not opened, so there is nothing to close afterwards.
        const CMovieHandling::SJobDesc job(m_dock->GetSrcDesc(), m_dock->GetDstDesc());
        EXPECT_EQ(m_dock->GetFrameNr(job), 10);
    }

    // A rate the user types is the written one from then on.
    Open(Clip("ntsc", "2", "30000/1001"));
    auto* box = m_dock->findChild<QDoubleSpinBox*>("FPS");
    box->setValue(12.5);
    // Update must not put the clip's own rate back into the box once a typed value has switched
    // m_bSrcFPS off.
    m_dock->Update();
    EXPECT_FALSE(m_dock->GetDstDesc().m_bSrcFPS);
    EXPECT_EQ(box->value(), 12.5);
    EXPECT_NEAR(m_dock->GetStepFPS(), 12.5f, 1e-6f);
}

TEST_F(VideoTimelineTest, WithoutALengthTheSecondAndFrameSlotsMoveNothing)
{
    Timeline()->m_fXPosRel = 0.5f;
    EditSrc([&](CMovieHandling::SSrcDesc& src) {
        src.m_fPosRangeMinRel = 0.2f;
        src.m_fPosRangeMaxRel = 0.8f;
    });
    m_dock->Update();
    // A second is worth 1 / length of the timeline, which has no value at length 0. The slots must
    // then leave the numbers exactly as they are, hence the comparisons without tolerance.
    ASSERT_EQ(m_dock->GetLengthMs(), 0);
    for (const char* slot : {"OnPosLeft", "OnPosStepLeft", "OnPosStepRight", "OnPosRight", "OnRangeMinLeft",
                             "OnRangeMinStepLeft", "OnRangeMinStepRight", "OnRangeMinRight", "OnRangeMaxLeft",
                             "OnRangeMaxStepLeft", "OnRangeMaxStepRight", "OnRangeMaxRight"})
        Invoke(slot);
    EXPECT_EQ(Timeline()->m_fXPosRel, 0.5f);
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMinRel, 0.2f);
    EXPECT_EQ(m_dock->GetSrcDesc().m_fPosRangeMaxRel, 0.8f);
    // The absolute ones still move.
    Invoke("OnPosEnd");
    EXPECT_EQ(Timeline()->m_fXPosRel, 1.0f);
}

TEST_F(VideoTimelineTest, ResettingTheDestinationRestoresItsDefaults)
{
    EditDst([&](CMovieHandling::SDstDesc& dst) {
        dst.m_PersistentSettings.eCodec = SDstDesc::eCODEC1;
        dst.m_PersistentSettings.bCopyAudio = false;
    });
    // This refers to the dock's own description, so the check after the reset sees the new values.
    // A copy would still hold the old ones.
    const SDstDesc::SPersistentSettings& write = m_dock->GetDstDesc().m_PersistentSettings;
    m_dock->Update();
    ASSERT_TRUE(Button("ResetDstSettings")->isEnabled());
    // The answer is arranged beforehand because the slot does not return until its question box is
    // closed.
    testsupport::AnswerNextModalBox("Ja");
    Invoke("OnResetDstSettings");
    EXPECT_FALSE(write != SDstDesc::SPersistentSettings());
    EXPECT_FALSE(Button("ResetDstSettings")->isEnabled());
}

TEST_F(VideoTimelineTest, TheDockNeverClosesAJobItDidNotOpen)
{
    const QString clip = Clip("four", "4");
    Open(clip);
    Show();
    CMovieHandling::SSrcDesc src;
    src.m_strPath = clip;
    // The test plays the part of another user of the engine and holds a job open while the dock is
    // resized, stepped and updated.
    const CMovieHandling::SJobDesc running = m_movie.OpenJob(src, CMovieHandling::SDstDesc());
    // The extracted file is a second witness beside IsJobOpen: it must still exist when the dock
    // is done.
    const QString tmpFile = m_movie.ExtractSrcFrame(running, "png", 0, 0, false, QSize(-1, -1));
    ASSERT_TRUE(QFileInfo::exists(tmpFile));

    m_dock->resize(m_dock->width() - 50, m_dock->height());
    QApplication::processEvents();
    Invoke("OnPosRight");
    Invoke("OnRangeMaxLeft");
    // Marks the thumbnails as outdated, so that Update has a reason to extract frames while the
    // job is taken.
    Timeline()->m_bUpdateImages = true;
    m_dock->Update();
    EXPECT_TRUE(m_movie.IsJobOpen());
    EXPECT_TRUE(QFileInfo::exists(tmpFile));
    // The marker moved, but no preview was shown, because the dock had no job of its own to take
    // the frame from.
    EXPECT_TRUE(m_shownFrames.isEmpty());
    m_movie.CloseJob(running);
}

TEST_F(VideoTimelineTest, TheFramePreviewLeavesNoJobOpen)
{
    // Two previews that cannot work come first: one with no source set, then one with a path to a
    // missing file.
    Invoke("OnPosCenter");
    EXPECT_FALSE(m_movie.IsJobOpen());
    m_dock->SetSrcPath(testsupport::tempDir() + "/missing.mp4");
    m_dock->UpdateMainImage();
    EXPECT_FALSE(m_movie.IsJobOpen()) << "a job for a missing source would refuse every later open";

    Open(Clip("four", "4"));
    Timeline()->m_fXPosRel = 0.5f;
    EditDst([&](CMovieHandling::SDstDesc& dst) {
        dst.m_bFlipX = true;
        dst.m_PersistentSettings.eArtefact = SDstDesc::eSTRONG;
    });
    m_dock->UpdateMainImage();
    ASSERT_EQ(m_shownFrames.size(), 1);
    // The record ends with the horizontal flip (1), the vertical flip (0) and the artefact level,
    // where eSTRONG is 2. Being the single entry, it also shows that the failed attempts displayed
    // nothing.
    EXPECT_TRUE(m_shownFrames[0].endsWith(".jpg 1 0 2")) << m_shownFrames[0].toStdString();
    EXPECT_FALSE(m_movie.IsJobOpen());
}

}  // namespace
