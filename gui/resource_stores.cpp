#include "gui/resource_stores.h"

#include <cstdlib>
#include <cstring>

namespace tormo {
namespace {

void DestroyResourceBitmapStore() { delete &ResourceBitmapStore::Shared(); }
void DestroyFontStore() { delete &FontStore::Shared(); }

// In a DLL, what is given to atexit runs when the library is unloaded.
ResourceBitmapStore* InitResourceBitmapStore() {
  std::atexit(DestroyResourceBitmapStore);
  return new ResourceBitmapStore;
}

FontStore* InitFontStore() {
  std::atexit(DestroyFontStore);
  return new FontStore;
}

ResourceBitmapStore* const kSharedBitmaps = InitResourceBitmapStore();
FontStore* const kSharedFonts = InitFontStore();

bool NeedSameFont(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.orientation == b.orientation && a.style == b.style &&
         std::strcmp(a.face, b.face) == 0;
}

}  // namespace

ResourceBitmapStore& ResourceBitmapStore::Shared() { return *kSharedBitmaps; }

Surface* ResourceBitmapStore::Find(int resourceId) {
  MutexLock lock(&mutex_);
  for (const Entry& entry : entries_) {
    if (entry.resourceId == resourceId) return entry.surface.get();
  }
  return nullptr;
}

Surface* ResourceBitmapStore::Add(std::unique_ptr<Surface> surface, int resourceId) {
  MutexLock lock(&mutex_);
  entries_.push_back({resourceId, std::move(surface)});
  return entries_.back().surface.get();
}

void ResourceBitmapStore::Remove(const Surface* surface) {
  MutexLock lock(&mutex_);
  std::erase_if(entries_, [surface](const Entry& entry) { return entry.surface.get() == surface; });
}

FontStore& FontStore::Shared() { return *kSharedFonts; }

FontFace* FontStore::Find(const TextStyle& style) {
  MutexLock lock(&mutex_);
  for (const Entry& entry : entries_) {
    if (NeedSameFont(entry.style, style)) return entry.font.get();
  }
  return nullptr;
}

FontFace* FontStore::Add(std::unique_ptr<FontFace> font, const TextStyle& style) {
  MutexLock lock(&mutex_);
  entries_.push_back({style, std::move(font)});
  return entries_.back().font.get();
}

}  // namespace tormo
