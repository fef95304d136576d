// Themes: "stylecode.ini" read at start, the choices of the view menu, the
// menu updates and the start page.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/settings.h"
#include "gui/docks/info/info_dock.h"
#include "gui/mainwindow/style_tokens.h"
#include "tests/support/modal_box_answerer.h"

#include <QAction>
#include <QMenu>

namespace {

// Writes a stylecode.ini into the user folder, builds the main window from it and checks what the
// menus, the log and the start page make of it. WriteStyle has to come before Construct, because
// the window takes its style while it starts. Choose then triggers a menu action and hands back
// the lines printed meanwhile, and Stored reads the file again to show what was saved. Check
// marks, titles and icons must agree with those stored values.
class ThemeTest : public MainWindowTest
{
protected:
    void WriteStyle(const QByteArray& general) { WriteUserFile("stylecode.ini", "[General]\n" + general); }
    // Each call opens the file through a new object, so a check made after a choice sees what that
    // choice saved. QSettings cannot be copied; returning the temporary works because C++17 builds
    // it directly in the caller.
    QSettings Stored() { return QSettings(UserFolder() + "stylecode.ini", QSettings::IniFormat); }

    // Triggers the action and returns what the slot logged.
    QStringList Choose(QAction* action)
    {
        // Googletest allows one stdout capture at a time, so nothing run by the trigger may start
        // another.
        testing::internal::CaptureStdout();
        action->trigger();
        return QString::fromStdString(testing::internal::GetCapturedStdout()).split('\n', Qt::SkipEmptyParts);
    }
};

}  // namespace

TEST_F(ThemeTest, FreshInstallStartsInTheFreeColourTheme)
{
    const QStringList lines = Construct();
    HDRMainWindow* window = Window();
    // Code 99 is the free colour, and the colour is logged in hex without a prefix. Size 2 counts
    // from zero, which is why fontSize3Act is the checked entry below.
    for (const char* line : {"StyleCodeFromFolderSettings: 99", "StyleColorFromFolderSettings: 63635b",
                             "StyleBorderFromFolderSettings: 0", "StyleFontSizeFromFolderSettings: 2",
                             "StyleFontFamilyFromFolderSettings: "})
        EXPECT_TRUE(lines.contains(line)) << line;
    EXPECT_EQ(window->styleMenu->title(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(window->styleSheetFreeAct->isChecked());
    EXPECT_TRUE(window->fontSize3Act->isChecked());
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font...");
    for (QAction* preset : {window->styleSheet1Act, window->styleSheet4Act, window->styleSheet7Act})
        EXPECT_FALSE(preset->isChecked());
    const SStyleState& state = GetStyleState();
    EXPECT_EQ(state.m_iStyleCode, 99);
    EXPECT_EQ(state.m_iStyleColor, 0x63635B);
    EXPECT_FALSE(state.m_bStyleBorder);
    // Starting with the defaults must not create the file.
    EXPECT_FALSE(QFileInfo::exists(UserFolder() + "stylecode.ini"));
}

TEST_F(ThemeTest, PresetFourIsStoredAndAppliedOnce)
{
    // 6513499 is 0x63635B, the free colour of a fresh start. Border, size and family differ from
    // the fresh values, so the test can tell what a preset resets (the border) from what it leaves
    // alone (the font).
    WriteStyle("stylecode=99\nstylecolor=6513499\nstyleborder=true\nstylefontsize=4\nstylefontfamily=Foo Sans\n");
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font... (Foo Sans)");

    Choose(window->styleSheet4Act);
    QSettings stored = Stored();
    // Entry 4 is stored as 3, because the codes of the presets count from zero.
    EXPECT_EQ(stored.value("stylecode").toInt(), 3);
    EXPECT_EQ(stored.value("stylecolor").toInt(), 12566463);
    // Compared as text, since toBool() would also give false for a missing key.
    EXPECT_EQ(stored.value("styleborder").toString(), "false");
    EXPECT_EQ(stored.value("stylefontsize").toInt(), 4);
    EXPECT_EQ(stored.value("stylefontfamily").toString(), "Foo Sans");
    // The window background is a value of its own: the stored colour 12566463 is 0xBFBFBF, not
    // 0x989898.
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    EXPECT_TRUE(window->styleSheet4Act->isChecked());
    EXPECT_FALSE(window->styleSheetFreeAct->isChecked());
    EXPECT_EQ(window->styleMenu->title(), "Styles... (StyleSheet 4)");
    EXPECT_EQ(window->styleMenu->icon().name(), "StyleSheet4");
    EXPECT_TRUE(window->m_pInfoDockWidgetStart->getHtml().contains("bgcolor=\"#989898\""));
    // The second info dock keeps its page until the next reset.
    EXPECT_FALSE(window->m_pInfoDockWidget->getHtml().contains("#989898"));

    // The same choice again writes the file but re-styles nothing.
    window->setStyleSheet("QWidget {}");
    const QStringList lines = Choose(window->styleSheet4Act);
    EXPECT_TRUE(lines.contains("StyleCodeFromFolderSettings: 3"));
    EXPECT_EQ(window->styleSheet(), "QWidget {}");
    EXPECT_EQ(Stored().value("stylecode").toInt(), 3);
    // Triggering the checked entry leaves it checked.
    EXPECT_TRUE(window->styleSheet4Act->isChecked());
}

TEST_F(ThemeTest, StartPageUnderThemeCodeTwo)
{
    WriteStyle("stylecode=2\nstylecolor=6776679\nstyleborder=false\nstylefontsize=2\n");
    Construct();
    // The page is compared literally, spaces included. Its background #282828 differs from the
    // stored colour 6776679, which is 0x676767.
    EXPECT_EQ(Window()->GetStartPageHtml(),
              "<html><body bgcolor=\"#282828\"><center> <p><img src=\"images/quorvelback.png\" ></p></center>");
    EXPECT_EQ(Window()->m_pInfoDockWidgetStart->getHtml(), Window()->GetStartPageHtml());
}

TEST_F(ThemeTest, FreeColourDialogClosedUnchangedKeepsThePreset)
{
    WriteStyle("stylecode=1\nstylecolor=6776671\nstyleborder=false\nstylefontsize=2\n");
    Construct();
    HDRMainWindow* window = Window();
    EXPECT_TRUE(window->styleSheet2Act->isChecked());
    // Armed before the trigger, which does not return while the modal dialog is open.
    testsupport::EscapeNextModalBox();
    Choose(window->styleSheetFreeAct);
    EXPECT_EQ(Stored().value("stylecode").toInt(), 1);
    EXPECT_EQ(Stored().value("stylecolor").toInt(), 0x67675F);
    // The trigger came from the free colour entry, so the check mark has to end up on the preset
    // again once the dialog is dismissed.
    EXPECT_TRUE(window->styleSheet2Act->isChecked());
    EXPECT_FALSE(window->styleSheetFreeAct->isChecked());
}

TEST_F(ThemeTest, FontChoicesKeepTheTheme)
{
    WriteStyle("stylecode=5\nstylecolor=7298911\nstyleborder=false\nstylefontsize=2\nstylefontfamily=Foo Sans\n");
    Construct();
    HDRMainWindow* window = Window();

    Choose(window->fontSize5Act);
    // The fifth size entry is stored as 4, again counted from zero.
    EXPECT_EQ(Stored().value("stylefontsize").toInt(), 4);
    EXPECT_EQ(Stored().value("stylecode").toInt(), 5);
    EXPECT_EQ(Stored().value("stylecolor").toInt(), 0x6F5F5F);
    EXPECT_TRUE(window->fontSize5Act->isChecked());
    EXPECT_FALSE(window->fontSize3Act->isChecked());
    EXPECT_EQ(window->fontSizeMenu->icon().name(), "FontSize5");

    Choose(window->fontFamilyResetAct);
    EXPECT_EQ(Stored().value("stylefontfamily").toString(), "");
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font...");
    EXPECT_EQ(Stored().value("stylecode").toInt(), 5);

    // The slot for a family entry can be null; this part is then skipped.
    if (QAction* family = window->fontFamilyActs[1]) {
        Choose(family);
        EXPECT_EQ(Stored().value("stylefontfamily").toString(), window->fontFamilyNames[1]);
        EXPECT_EQ(window->fontFamilyMenu->title(), "Font... (" + window->fontFamilyNames[1] + ")");
    }
}

TEST_F(ThemeTest, UnknownCodeChecksNothingAndKeepsThePlainTitle)
{
    WriteStyle("stylecode=7\n");
    const QStringList lines = Construct();
    HDRMainWindow* window = Window();
    // A present file with missing keys gives zeros and an empty family.
    EXPECT_TRUE(lines.contains("StyleColorFromFolderSettings: 0"));
    EXPECT_TRUE(lines.contains("StyleFontSizeFromFolderSettings: 0"));
    EXPECT_EQ(window->styleMenu->title(), "Styles...");
    EXPECT_EQ(window->styleMenu->icon().name(), "StyleMenu");
    for (QAction* action : window->styleMenu->actions())
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    // A missing size key reads as 0 and checks the first entry, while a missing file gives size 2
    // and the third.
    EXPECT_TRUE(window->fontSize1Act->isChecked());
}
