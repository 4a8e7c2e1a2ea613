/*
 * Loads the built plug-in DLL through PluginLibrary and checks it from outside: its export and
 * import tables, what stays in use after repeated rounds, and whether it can be let go while its
 * own code is still on the stack. Hosts and editor windows are made after the library they depend
 * on, so scope exit tears them down first. The leak checks compare counts for the whole process,
 * so stray work elsewhere in it would show up too.
 */
#include <filesystem>
#include <set>
#include <span>
#include <thread>

#include "gui/win32/win32_graphics.h"
#include "tests/support/tormo_host.h"
#include "tests/support/win32/window_driver.h"
#include "tools/host/win32/editor_window.h"
#include "tools/host/win32/plugin_library.h"

// A program of its own, because these tests need the DLL not to be loaded already.

namespace tormo {
namespace {

using Names = std::set<std::string>;

// The handle of a loaded module is its base address, so a relative address from the image becomes
// a pointer by plain addition. This holds for a mapped image, not for the bytes of the file on
// disk.
template <class T>
const T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module) + offset);
}

// The entry has to be present in the image, since an absent one has address zero and would yield
// the DOS header instead.
template <class T>
const T* Directory(HMODULE module, int entry) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  return At<T>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

size_t HeapBytesInUse() {
  HANDLE heaps[32];
  size_t bytes = 0;
  for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
    // The lock keeps other threads from changing the heap between two steps of the walk.
    HeapLock(heap);
    // A zeroed entry tells HeapWalk to start at the beginning, and its false return ends the loop.
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

// Handle values are multiples of four, so the loop probes every candidate below 0x2000 and counts
// those that Windows recognizes as open.
int CountKernelHandles() {
  int count = 0;
  DWORD flags = 0;
  for (uintptr_t handle = 4; handle < 0x2000; handle += 4) {
    count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
  }
  return count;
}

// Slots are handed out lowest first, so this grows when one is never given back.
DWORD NextThreadLocalSlot() {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

// What is in use must be the same after many rounds as after the first few.
void ExpectNoLeak(int rounds, const std::function<void()>& round) {
  const auto measure = [] {
    // Messages still queued may hold or free resources, so they are dealt with before anything is
    // counted.
    PumpMessages();
    return std::tuple(CountKernelHandles(), CountGdiObjects(), CountWindows(),
                      NextThreadLocalSlot(), HeapBytesInUse());
  };
  // Warm-up rounds let one-time allocations happen before the baseline is taken.
  for (int i = 0; i < 3; ++i) round();
  // This result is dropped on purpose: whatever the measuring itself sets up at first use then
  // belongs to the baseline.
  measure();
  const auto before = measure();
  for (int i = 0; i < rounds; ++i) round();
  EXPECT_EQ(measure(), before);
}

void PlayWithEditorOpen(const PluginLibrary& library) {
  TormoHost host(library.Entry());
  const EditorWindow window(&host);
  host.NoteOn(60);
  host.Run(2000);
  // A status text with a fraction, and a label in a Windows font.
  host.Set(ParamGate, "-12.5");
  host.Set(ParamStepLengthFirst, "3");
  TickFrame(window.Editor());
}

void WithMenuOpen(const EditorWindow& window, const std::function<void()>& act) {
  EXPECT_TRUE(AnswerModal(
      kMenuWindowClass, [&] { Mouse(window.Editor(), WM_LBUTTONDOWN, 160, 77, MK_LBUTTON); },
      [&](HWND) { act(); }));
}

TEST(Library, ExportsItsTwoEntriesAndNeedsOnlyWindows) {
  const PluginLibrary library(TORMO_DLL);
  const HMODULE module = library.Module();
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
  Names exported, imported;
  // The name table holds relative addresses of strings, so each element needs a second lookup.
  for (const DWORD name :
       std::span(At<DWORD>(module, exports->AddressOfNames), exports->NumberOfNames)) {
    exported.insert(At<char>(module, name));
  }
  EXPECT_EQ(exported, (Names{"VSTPluginMain", "main"}));
  EXPECT_EQ(GetProcAddress(module, "main"), GetProcAddress(module, "VSTPluginMain"));

  // The import table carries no count; a descriptor with a zero Name ends it.
  for (const auto* import =
           Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
       import->Name; ++import) {
    // A copy is needed because CharLowerA writes in place, and the image should not be modified.
    std::string name = At<char>(module, import->Name);
    imported.insert(CharLowerA(name.data()));
  }
  EXPECT_EQ(imported, (Names{"advapi32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll",
                             "msvcrt.dll", "shell32.dll", "user32.dll", "wininet.dll"}));
  EXPECT_LT(std::filesystem::file_size(TORMO_DLL), 3'000'000);
}

TEST(Library, TwoThreadsMayMakeTheFirstCall) {
  const PluginLibrary library(TORMO_DLL);
  const auto play = [&] {
    TormoHost host(library.Entry());
    host.NoteOn(60);
    EXPECT_EQ(host.PlaySteps(1), Pitches{60});
  };
  // Declared after the library, the threads are joined before it is unloaded.
  const std::jthread one(play), other(play);
}

TEST(Library, InstancesLeakNothing) {
  const PluginLibrary library(TORMO_DLL);
  ExpectNoLeak(1000, [&] { TormoHost(library.Entry()).RunBlock(64); });
}

TEST(Library, LoadingAndUnloadingLeaksNothing) {
  // Windows' own libraries are not what is being measured.
  for (const wchar_t* name : {L"comdlg32", L"shell32", L"wininet"}) LoadLibraryW(name);
  ExpectNoLeak(100, [] {
    // The temporary library lives until the call returns, so it is gone by the next line.
    PlayWithEditorOpen(PluginLibrary(TORMO_DLL));
    ASSERT_EQ(GetModuleHandleW(L"Tormo.dll"), nullptr);
  });
}

TEST(Library, IsUnloadedAfterItsEditorClosedOverAMenu) {
  {
    const PluginLibrary library(TORMO_DLL);
    TormoHost host(library.Entry());
    const EditorWindow window(&host);
    // The scope ends after this, which destroys the window, the host and the library before the
    // module is looked up.
    WithMenuOpen(window, [&] { host.Dispatch(effEditClose); });
  }
  EXPECT_EQ(GetModuleHandleW(L"Tormo.dll"), nullptr);
}

// The host closes the plug-in and lets go of the library at once, at an awkward moment.
struct Abandoned {
  void CloseAndUnload() {
    // A callback can arrive more than once for the same moment, so later calls must do nothing.
    if (std::exchange(isClosed, true)) return;
    host.Close();
    library.reset();
  }

  void PressKnob() const { Mouse(window.Editor(), WM_LBUTTONDOWN, 439, 134, MK_LBUTTON); }

  void ExpectNothingLeft() const {
    PumpMessages();
    WNDCLASSW info;
    EXPECT_TRUE(isClosed);
    // A class still registered here would keep a window procedure that points into unmapped code.
    // The module handle serves merely as a key, since the library is already gone.
    EXPECT_FALSE(GetClassInfoW(module, Win32Graphics::kWindowClassName, &info));
    EXPECT_EQ(GetModuleHandleW(L"Tormo.dll"), nullptr);
  }

  // The order of these members matters: the handle and the host are read from the library, and the
  // window takes the host.
  std::optional<PluginLibrary> library{TORMO_DLL};
  HMODULE module = library->Module();
  TormoHost host{library->Entry()};
  EditorWindow window{&host};
  bool isClosed = false;
};

TEST(Library, MayBeUnloadedWhileItsMenuIsOpen) {
  Abandoned plug;
  WithMenuOpen(plug.window, [&] { plug.CloseAndUnload(); });
  plug.ExpectNothingLeft();
}

TEST(Library, MayBeUnloadedWhileTheHostHearsOfAnEdit) {
  for (const bool fromAnotherThread : {false, true}) {
    for (const HostOpcode moment :
         {audioMasterBeginEdit, audioMasterAutomate, audioMasterEndEdit}) {
      Abandoned plug;
      plug.host.duringCallback = [&](HostOpcode opcode) {
        if (opcode != moment) return;
        if (!fromAnotherThread) return plug.CloseAndUnload();
        // Joining makes the callback return only after the other thread has finished closing, so
        // the plug-in is unloaded while it waits in its call to the host.
        std::thread([&] { plug.CloseAndUnload(); }).join();
      };
      Drag(plug.window.Editor(), 439, 134, 439, 100);
      plug.ExpectNothingLeft();
    }
  }
}

TEST(Library, MayBeUnloadedByAnotherThreadDuringADrag) {
  for (int round = 0; round < 10; ++round) {
    Abandoned plug;
    // Taken before the other thread starts, so the loop below works with a plain value whatever
    // becomes of the editor.
    const HWND editor = plug.window.Editor();
    plug.PressKnob();
    std::thread closer([&] { plug.CloseAndUnload(); });
    for (int i = 0; i < 500; ++i) Mouse(editor, WM_MOUSEMOVE, 439, i % 100, MK_LBUTTON);
    // isClosed is an ordinary bool, and the join is what makes reading it afterwards well defined.
    closer.join();
    if (round % 2 != 0) DestroyWindow(plug.window.Frame());
    plug.ExpectNothingLeft();
  }
}

}  // namespace
}  // namespace tormo
