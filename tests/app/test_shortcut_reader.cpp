// The shortcut reader: a key of the current group read as a key sequence in
// its three value forms, and the table of sequences handed out.

#include "app/shortcut_reader.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QShortcut>
#include <QWidget>
#include <gtest/gtest.h>

// Writes small ini files to the test folder and reads them back through CShortcutReader. SetGroup
// picks the section that later ReadKeySequence calls look in, so it has to come before them, and
// the type argument picks the modifier. Sequences that come back non-empty are also kept in a
// table by group and key, which GetKeySequenceCount and GetKeySequence read.
TEST(ShortcutReader, ReadsTextValuesOfTheCurrentGroup)
{
    const QString path = testsupport::tempDir() + "/shortcuts-reader.ini";
    {
        // The block ends before the reader is made, so QFile has closed and its buffered text is
        // on disk.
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
    // Only 1 and 2 add a modifier, Shift and Ctrl. A type outside 0 to 2 gives the bare key, as 0
    // does.
    EXPECT_EQ(reader.ReadKeySequence("move", 7), QKeySequence("Left"));

    QWidget parent;
    // A key without a sequence yields no object, so a caller has to check for null before using
    // the result.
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

namespace {

// Each call truncates and rewrites the same file. EXPECT_TRUE is used because the ASSERT macros
// return without a value, which a function with a result does not allow.
CShortcutReader readerOf(const QByteArray& content)
{
    const QString path = testsupport::tempDir() + "/shortcuts-forms.ini";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    return CShortcutReader(path);
}

}  // namespace

TEST(ShortcutReader, ValueForms)
{
    // The name "open" stands both above the first section and in [Keys], with different values, so
    // a read from the wrong place shows: Ctrl+P instead of the standard Open sequence.
    CShortcutReader reader = readerOf("open=Ctrl+P\n"
                                      "[Keys]\n"
                                      "open=QKeySequence::Open\n"
                                      "lower=QKeySequence::open\n"
                                      "unknown=QKeySequence::FullScreen\n"
                                      "left=Qt::Key_Left\n"
                                      "enter=Qt::Key_Enter\n"
                                      "foo=Qt::Key_Foo\n"
                                      "plain=A\n");
    reader.SetGroup("Keys");
    // Names are matched with their case, so "open" after QKeySequence:: gives nothing. An unknown
    // Qt::Key_ name adds no key: type 0 leaves an empty sequence, type 1 leaves Shift.
    struct Case {
        const char* name;
        int type;
        QKeySequence expected;
    } const cases[] = {
        {"open", 0, QKeySequence(QKeySequence::Open)},
        {"open", 2, QKeySequence(QKeySequence::Open)},  // the modifier does not apply
        {"lower", 0, QKeySequence()},
        {"unknown", 0, QKeySequence()},  // beyond the 65 standard keys of the table
        {"left", 2, QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {"left", 0, QKeySequence(Qt::Key_Left)},
        {"enter", 0, QKeySequence(Qt::Key_Enter)},
        {"foo", 0, QKeySequence()},
        {"foo", 1, QKeySequence(Qt::SHIFT)},  // the modifier alone
        {"plain", 1, QKeySequence(Qt::SHIFT | Qt::Key_A)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reader.ReadKeySequence(c.name, c.type), c.expected) << c.name << " type " << c.type;
    // Two empty sequences would compare equal in the table above, so this pins what Open really
    // stands for here.
    EXPECT_EQ(QKeySequence(QKeySequence::Open), QKeySequence("Ctrl+O"));

    reader.SetGroup(QString());  // the top-level key is not reachable
    EXPECT_TRUE(reader.ReadKeySequence("open", 0).isEmpty());
}

TEST(ShortcutReader, RemembersEachDistinctSequenceHandedOut)
{
    CShortcutReader reader = readerOf("[CropWindow]\nmoveLeft=QKeySequence::Back\nmoveUp=Up\nnone=\n");
    reader.SetGroup("CropWindow");
    // A standard key ignores the type, so three reads give one sequence and the count stays 1.
    // Empty results are not stored at all.
    for (int type : {0, 1, 2}) {
        reader.ReadKeySequence("moveLeft", type);
        reader.ReadKeySequence("none", type);
    }
    // Yields Up, Ctrl+Up, Up. The third equals the first and is not added again, so the count is
    // 2, in the order of first reading.
    reader.ReadKeySequence("moveUp", 0);
    reader.ReadKeySequence("moveUp", 2);
    reader.ReadKeySequence("moveUp", 0);

    EXPECT_EQ(reader.GetKeySequenceCount("CropWindow", "moveLeft"), 1);
    EXPECT_EQ(reader.GetKeySequenceCount("CropWindow", "none"), 0);
    ASSERT_EQ(reader.GetKeySequenceCount("CropWindow", "moveUp"), 2);
    EXPECT_EQ(reader.GetKeySequence("CropWindow", "moveUp", 0), QKeySequence("Up"));
    EXPECT_EQ(reader.GetKeySequence("CropWindow", "moveUp", 1), QKeySequence("Ctrl+Up"));
    // Valid indexes run from 0 to count - 1, and one outside gives an empty sequence.
    EXPECT_TRUE(reader.GetKeySequence("CropWindow", "moveUp", -1).isEmpty());
    EXPECT_TRUE(reader.GetKeySequence("CropWindow", "moveUp", 2).isEmpty());
    EXPECT_EQ(reader.GetKeySequenceCount("Menu", "moveUp"), 0);
    EXPECT_TRUE(reader.GetKeySequence("Menu", "moveUp", 0).isEmpty());
}
