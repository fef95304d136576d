// The shortcut reader: a key of the current group read as a key sequence.

#include "app/shortcut_reader.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QShortcut>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ShortcutReader, ReadsTextValuesOfTheCurrentGroup)
{
    const QString path = testsupport::tempDir() + "/shortcuts-reader.ini";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Menu]\nexitAct=Ctrl+Q\nempty=\n[Crop]\nmove=Left\n");
    }
    CShortcutReader reader(path);
    EXPECT_TRUE(reader.ReadKeySequence("exitAct", 0).isEmpty());  // no group yet
    reader.SetGroup("Menu");
    EXPECT_EQ(reader.ReadKeySequence("exitAct", 0), QKeySequence("Ctrl+Q"));
    EXPECT_TRUE(reader.ReadKeySequence("empty", 0).isEmpty());
    EXPECT_TRUE(reader.ReadKeySequence("missing", 0).isEmpty());
    reader.SetGroup("Crop");
    EXPECT_EQ(reader.ReadKeySequence("move", 0), QKeySequence("Left"));
    EXPECT_EQ(reader.ReadKeySequence("move", 1), QKeySequence("Shift+Left"));
    EXPECT_EQ(reader.ReadKeySequence("move", 2), QKeySequence("Ctrl+Left"));
    EXPECT_EQ(reader.ReadKeySequence("move", 7), QKeySequence("Left"));

    QWidget parent;
    EXPECT_EQ(reader.CreateShortcut(&parent, "missing", 0), nullptr);
    QShortcut* shortcut = reader.CreateShortcut(&parent, "move", 0);
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &parent);
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
}

TEST(ShortcutReader, MissingFileHasNoKeys)
{
    CShortcutReader reader(testsupport::tempDir() + "/no-such-folder/shortcuts.ini");
    reader.SetGroup("Menu");
    EXPECT_TRUE(reader.ReadKeySequence("exitAct", 0).isEmpty());
}
