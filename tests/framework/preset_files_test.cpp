/*
 * Checks that presets and banks are written byte for byte, read back, and refused when damaged.
 * Four sample files cover programs and banks, each as single values and as a state chunk, and the
 * parameterized tests run over all four. A fake editor supplies the path that a user would pick,
 * so saving and loading take the same route as from a menu. Failed saves must leave the old file
 * alone and failed loads the old values. The tests at the end cover slots that do not match a
 * bank, and the export of presets as source code.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "tests/framework/test_plugin.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/scratch_folder.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace tormo {
namespace {

std::string Padded(std::string text, size_t size = 28) {
  text.resize(size);
  return text;
}

// The files of a plug-in "Test", version 1.2.3, whose slots hold "One" (5, 0, 0) and "Two"
// (-10, 1, 1), of which the second is current.
const std::string kIdentity = "Test" + Hex("000027DB");
// States are little-endian doubles with the plain values, so 5.0 ends in 14 40. The constants are
// built in the order they stand in, so each has to follow those it uses.
const std::string kStateOne = Hex("0000000000001440 0000000000000000 0000000000000000");
const std::string kStateTwo = Hex("00000000000024C0 000000000000F03F 000000000000F03F");
const std::string kValueHeader =
    "CcnK" + Hex("00000000") + "FxCk" + Hex("00000001") + kIdentity + Hex("00000003");
// These are big-endian floats on the host's scale from 0 to 1. A level of 5 in the range from -10
// to 10 becomes 0.75, which is 3F400000.
const std::string kValuesOne = kValueHeader + Padded("One") + Hex("3F400000 00000000 00000000");
const std::string kValuesTwo = kValueHeader + Padded("Two") + Hex("00000000 3F000000 3F800000");
const std::string kBankFields =
    Hex("00000002") + kIdentity + Hex("00000002 00000001") + Padded("", 124);

struct FileCase {
  const char* name;
  bool usesStateChunks;
  bool isBank;
  std::string bytes;
  /// Where the file holds a count or a size.
  std::vector<int> countOffsets;
};

// In the last entry, 00000040 is the size of the chunk: two programs of 4 + 3 + 1 + 24 bytes, 64
// in all. The lengths of the names inside it are little-endian, unlike the header. Its second
// field holds the length of the whole file, 224, where the other kinds hold 0.
const FileCase kFiles[] = {
    {"FxCk", false, false, kValuesTwo, {24}},
    {"FPCh",
     true,
     false,
     "CcnK" + Hex("00000000") + "FPCh" + Hex("00000001") + kIdentity + Hex("00000003") +
         Padded("Two") + Hex("00000018") + kStateTwo,
     {24, 56}},
    {"FxBk",
     false,
     true,
     "CcnK" + Hex("00000000") + "FxBk" + kBankFields + kValuesOne + kValuesTwo,
     {24, 248}},
    {"FBCh",
     true,
     true,
     "CcnK" + Hex("000000E0") + "FBCh" + kBankFields + Hex("00000040") + Hex("03000000") + "One" +
         Hex("01") + kStateOne + Hex("03000000") + "Two" + Hex("01") + kStateTwo,
     {24, 156, 192}},
};

struct PresetFiles : testing::TestWithParam<FileCase> {
  // The path has to be built before this runs, and it is, since the members are declared in the
  // order folder, path, plug-in.
  PresetFiles() { plug.AttachFakeEditor()->chosenFile = path; }

  bool Save() { return GetParam().isBank ? plug.SaveBankFile("") : plug.SaveProgramFile(""); }

  bool Load(const std::string& bytes) {
    PutFileContents(path, bytes);
    return GetParam().isBank ? plug.LoadBankFile() : plug.LoadProgramFile();
  }

  ScratchFolder folder;
  std::string path = folder.PathOf("pr\xC3\xA9set");
  TestPlugin plug{nullptr, WithPresets(GetParam().usesStateChunks)};
};

INSTANTIATE_TEST_SUITE_P(Each, PresetFiles, testing::ValuesIn(kFiles),
                         [](const auto& info) { return info.param.name; });

TEST_P(PresetFiles, IsWrittenByteForByte) {
  plug.MakePresetFromArguments("One", 5.0, 0, 0);
  plug.MakePresetFromArguments("Two", 0.0, 1, 1);
  // Makes the second slot current, so the edit of the level that follows belongs to "Two". The
  // expected bytes hold -10 for it, so saving must first store the current values in the slot.
  plug.RecallPreset(1);
  // An edit that the slot does not hold yet.
  plug.SetParameterFromGUI(TestPlugin::kLevel, 0);
  PutFileContents(path, "an older file");
  ASSERT_TRUE(Save());
  EXPECT_EQ(FileContents(path), GetParam().bytes);
  // A second file here would be a temporary one left behind.
  EXPECT_EQ(folder.FileCount(), 1);
}

TEST_P(PresetFiles, IsLoaded) {
  plug.FillAllDefaultPresets();
  std::string bytes = GetParam().bytes;
  std::string name = "Two";
  // The new name fills its field of 28 bytes completely, with no terminating zero, so the reader
  // must not run on into the data behind it.
  if (!GetParam().isBank) bytes.replace(28, 28, name = "Twenty-eight characters long");

  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(plug.Values(), (std::vector<double>{-10, 1, 1}));
  EXPECT_EQ(plug.PresetNameAt(plug.CurrentPresetIndex()), name);
  EXPECT_GT(plug.changes, 0);
  // A program file brings one preset and no "One"; a bank brings both.
  EXPECT_EQ(plug.RecallPresetByName("One"), GetParam().isBank);
}

TEST_P(PresetFiles, IsRejectedWhenCutForeignOrOverstated) {
  const std::string& whole = GetParam().bytes;
  for (size_t size = 0; size < whole.size(); ++size)
    ASSERT_FALSE(Load(whole.substr(0, size))) << size;

  std::vector<int> offsets = GetParam().countOffsets;
  // Besides the counts, these are the words for the file mark, the kind, the format version and
  // the plug-in's identity.
  offsets.insert(offsets.end(), {0, 8, 12, 16});
  for (const int offset : offsets) {
    // The first word reads the same in both byte orders, so it is a huge count for big-endian and
    // little-endian fields alike. The second is -1 if taken as signed.
    for (const char* word : {"7F00007F", "FFFFFFFF"}) {
      EXPECT_FALSE(Load(std::string(whole).replace(offset, 4, Hex(word)))) << offset;
    }
  }
  // The values are checked after all the refused loads, so one that had applied part of a file
  // before failing would show up here.
  EXPECT_EQ(plug.Values(), (std::vector<double>{5, 0, 0}));
  EXPECT_EQ(plug.changes, 0);
  EXPECT_STREQ(plug.PresetNameAt(0), "empty");
}

TEST_P(PresetFiles, FailedSaveLeavesTheOldFile) {
#ifndef _WIN32
  PutFileContents(path, "an older file");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may not grow beyond 20 bytes, so the save fails part way. The old text has 13 and was
  // written before.
  const rlimit fullDisk{20, usual.rlim_max};
  // Exceeding the limit raises this signal, which would end the process. Ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool saved = Save();
  // The usual limit is restored before the checks, so that nothing after this is cut off.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(saved);
  EXPECT_EQ(FileContents(path), "an older file");
  EXPECT_EQ(folder.FileCount(), 1);
#endif
  for (const std::string& file : {folder.PathOf("missing/preset"), std::string()}) {
    plug.AttachFakeEditor()->chosenFile = file;
    EXPECT_FALSE(Save());
  }
}

TEST(PresetProgram, IsAnnouncedEvenWithoutASlotInUse) {
  ScratchFolder folder;
  EffectDescription description = WithPresets(false);
  for (const int slots : {0, 1}) {
    description.presetCount = slots;
    TestPlugin plug(nullptr, description);
    FakeEditor* const editor = plug.AttachFakeEditor();
    PutFileContents(editor->chosenFile = folder.PathOf("program"), kValuesTwo);
    // Read after the editor is attached, so that just the refreshes of the load are counted.
    const int refreshes = editor->refreshes;
    ASSERT_TRUE(plug.LoadProgramFile());
    // One change for each of the three values in the file, with or without a slot to keep them in.
    EXPECT_EQ(plug.changes, 3) << slots;
    EXPECT_EQ(editor->refreshes, refreshes + 1) << slots;
  }
}

#ifdef _WIN32
TEST(PresetBank, IsNotSavedWhenMemoryRunsOut) {
  ScratchFolder folder;
  const std::string path = folder.PathOf("bank");
  EffectDescription twoSlots = kInstrument;
  twoSlots.presetCount = 2;
  TestPlugin plug(nullptr, twoSlots);
  plug.FillAllDefaultPresets();
  PutFileContents(plug.AttachFakeEditor()->chosenFile = path, "an older file");
  // Enough for one state, but not for both.
  LimitAllocations(5000, [&] { EXPECT_FALSE(plug.SaveBankFile("")); });
  EXPECT_EQ(FileContents(path), "an older file");
}
#endif

TEST(PresetBank, IsNotSavedWhenTheCurrentValuesCannotBeStored) {
  struct Failing : TestPlugin {
    using TestPlugin::TestPlugin;
    bool SerializeParams(IStateChunk*) override { return false; }
  } plug(nullptr, WithPresets(true));
  ScratchFolder folder;
  plug.MakePresetFromArguments("One", 5.0, 0, 0);
  plug.AttachFakeEditor()->chosenFile = folder.PathOf("bank");
  EXPECT_FALSE(plug.SaveBankFile(""));
  // The save gives up before it creates a file.
  EXPECT_EQ(folder.FileCount(), 0);
}

TEST(PresetBank, EachProgramLandsInItsOwnSlotEvenOverAShortState) {
  ScratchFolder folder;
  TestPlugin plug(nullptr, WithPresets(false));
  plug.FillDefaultPresets("Whole", 1);
  // The second slot holds a state of 8 bytes where three doubles take 24. Such a slot must not
  // stop the loader from moving on to it and filling it.
  plug.MakePresetFromBlob("Short", "", 8);
  PutFileContents(plug.AttachFakeEditor()->chosenFile = folder.PathOf("bank"), kFiles[2].bytes);
  ASSERT_TRUE(plug.LoadBankFile());
  EXPECT_STREQ(plug.PresetNameAt(0), "One");
  EXPECT_STREQ(plug.PresetNameAt(1), "Two");
  EXPECT_TRUE(plug.RecallPreset(1));
  EXPECT_EQ(plug.Values(), (std::vector<double>{-10, 1, 1}));
}

TEST(PresetBank, ProgramsBeyondTheLastSlotDoNotOverwriteIt) {
  ScratchFolder folder;
  EffectDescription oneSlot = WithPresets(false);
  // The bank holds two programs and names the second as current, but there is just one slot. "Two"
  // has to be dropped, not written over "One".
  oneSlot.presetCount = 1;
  TestPlugin plug(nullptr, oneSlot);
  PutFileContents(plug.AttachFakeEditor()->chosenFile = folder.PathOf("bank"), kFiles[2].bytes);
  ASSERT_TRUE(plug.LoadBankFile());
  EXPECT_STREQ(plug.PresetNameAt(0), "One");
}

TEST(PresetSource, IsCodeForTheMakers) {
  ScratchFolder folder;
  const std::string path = folder.PathOf("pr\xC3\xA9set.txt");
  const auto text = [&] {
    std::string contents = FileContents(path);
    // Line ends may be written as two characters on Windows, so the carriage returns are removed
    // before comparing.
    std::erase(contents, '\r');
    return contents;
  };
  TestPlugin plug(nullptr, WithPresets(false));
  plug.FillAllDefaultPresets();

  const char* const identifiers[] = {"kLevel", "kMode", "kSwitch"};
  plug.DumpPresetSource(path.c_str(), identifiers);
  // Each value is written in the form its type needs: six decimals for the level, a whole number
  // for the mode, and a word for the switch.
  EXPECT_EQ(text(),
            "  MakePresetFromNamedParams(\"name\", 3,\n    kLevel, 5.000000,\n    kMode, 0,\n"
            "    kSwitch, false);\n");

  plug.DumpPresetBlobSource(path.c_str());
  const std::string blob = "AAAAAAAAFEAAAAAAAAAAAAAAAAAAAAAA";
  EXPECT_EQ(text(), "MakePresetFromBlob(\"name\", \"" + blob + blob + "\", 24);\n");
}

}  // namespace
}  // namespace tormo
