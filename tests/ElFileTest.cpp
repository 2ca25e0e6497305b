/*
 * Checks how a file slot splits full names, presets dialogs and writes its status text. A name
 * chosen in a dialog goes into the slot's directory and file name, and both serve as presets for
 * the slot's next dialog. ScriptedDialog stands in for the user: its argument is the name chosen,
 * and an empty one is a cancel.
 */
#include "files/ElFile.h"
#include "ModelFixture.h"
#include "platform/StatusBar.h"

using ElFileTest = ModelTest;

TEST_F(ElFileTest, SplitTakesTheLastSeparatorBeforeTheFinalCharacter) {
    struct Case {
        const char* full;
        const char* dir;
        const char* name;
    };
    // A closing slash does not count as the separator, so "/data/sub/" splits into "/data/" and
    // "sub/".
    const Case cases[] = {
        {"/data/lang.trl", "/data/", "lang.trl"},
        {"/a/b/c.gen", "/a/b/", "c.gen"},
        {"/x", "/", "x"},
        {"plain.trl", "", ""}, // no separator: both keep their values
        {"/data/sub/", "/data/", "sub/"},
    };
    for (const Case& c : cases) {
        CElFile slot("F|*.X", "x", "C: ", 0, false);
        slot.SplitFullName(c.full);
        EXPECT_EQ(slot.Dir(), c.dir) << c.full;
        EXPECT_EQ(slot.FileName(), c.name) << c.full;
    }
}

TEST_F(ElFileTest, DialogsArePresetPerSlotAndCancelChangesNothing) {
    CFileDialog dialog = ScriptedDialog("/home/x/t1.trl");
    EXPECT_EQ(g_Trail.m_File.ChooseOpenFile(dialog), "/home/x/t1.trl");
    EXPECT_EQ(dialog.Filter, "Parcours-Dateien (*.trl)|*.TRL");

    CFileDialog save = ScriptedDialog("");
    EXPECT_EQ(g_Trail.m_File.ChooseSaveFile(save), "");
    EXPECT_EQ(save.InitialDir, "/home/x/");
    EXPECT_EQ(save.FileName, "t1.trl");
    EXPECT_EQ(save.DefaultExt, "trl");
    EXPECT_EQ(g_Trail.m_File.Dir(), "/home/x/");

    // Each kind's open dialog offers its own last file, never another kind's.
    EXPECT_EQ(g_Gen.m_File.ChooseOpenFile(save), "");
    EXPECT_EQ(save.Filter, "Genom-Dateien (*.gen)|*.GEN");
    // The same dialog object is passed on, so the genome slot must clear the trail's name left in
    // it.
    EXPECT_EQ(save.FileName, "");
    EXPECT_EQ(g_Trail.m_File.ChooseOpenFile(save), "");
    EXPECT_EQ(save.FileName, "t1.trl");
}

TEST_F(ElFileTest, StatusTexts) {
    g_Trail.m_File.SplitFullName("/data/lang.trl");
    g_Trail.m_File.ShowStatus(false);
    EXPECT_EQ(g_StatusBar.PanelText(0), "Parcours: lang.trl");
    g_Trail.m_File.ShowStatus(true);
    // Showing the modified state twice must not add a second asterisk.
    g_Trail.m_File.ShowStatus(true);
    EXPECT_EQ(g_StatusBar.PanelText(0), "Parcours: lang.trl*");
    g_Param.m_File.SplitFullName("/data/std.par");
    g_Param.m_File.ShowStatus(false);
    // The parameter panel shows the full name, the trail panel only the file name.
    EXPECT_EQ(g_StatusBar.PanelText(1), "Parameter: /data/std.par");
    g_Gen.m_File.ShowStatus(true);
    EXPECT_EQ(g_StatusBar.PanelText(2), "Genom: *");
}

TEST_F(ElFileTest, DialogsStartInTheFirstDirUntilTheSlotHasADirOfItsOwn) {
    g_FirstDir = "/usr/share/zorbel/examples/";
    CFileDialog open = ScriptedDialog("/home/x/t1.trl");
    g_Trail.m_File.ChooseOpenFile(open);
    EXPECT_EQ(open.InitialDir, "/usr/share/zorbel/examples/");

    CFileDialog save = ScriptedDialog("");
    g_Trail.m_File.ChooseSaveFile(save);
    // Opening gave the trail slot a directory; the genome slot has none yet and still uses
    // g_FirstDir.
    EXPECT_EQ(save.InitialDir, "/home/x/");
    g_Gen.m_File.ChooseSaveFile(save);
    EXPECT_EQ(save.InitialDir, "/usr/share/zorbel/examples/");
    // Nothing of it reaches a status text, which shows what was loaded or saved.
    g_Param.m_File.ShowStatus(false);
    EXPECT_EQ(g_StatusBar.PanelText(1), "Parameter: ");
}
