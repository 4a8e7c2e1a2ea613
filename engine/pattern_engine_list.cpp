/*
 * Creates the single pattern engine and gives the list its ownership.
 */
#include "engine/pattern_engine_list.h"

#include <memory>

namespace tormo {

PatternEngineList::PatternEngineList(EngineModel& model) : model_(model) {
  engines_.Adopt(std::make_unique<PatternEngine>(model));
}

}  // namespace tormo
