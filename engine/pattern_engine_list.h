#pragma once

#include "engine/pattern_engine.h"
#include "framework/containers/ptr_array.h"

namespace tormo {

/// The pattern engines of a plug-in, of which it has exactly one.
class PatternEngineList {
 public:
  explicit PatternEngineList(EngineModel& model);

  /// Null outside the list. [any thread]
  PatternEngine* EngineAt(int index) const { return engines_.Get(index); }
  /// [any thread]
  PatternEngine* CurrentEngine() const { return EngineAt(currentIndex_); }

  EngineModel& Model() const { return model_; }

  /// Nothing may run the model after these.
  void DeleteEngines() { engines_.EmptyViaCopy(true); }
  void DeleteEnginesInPlace() { engines_.Empty(true); }

 private:
  EngineModel& model_;
  OwningPtrArray<PatternEngine> engines_;
  const int currentIndex_ = 0;
};

}  // namespace tormo
